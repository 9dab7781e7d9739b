/*
 * Carries impairments and measurements between the window and two dialogs. The window reports each
 * analysis to Analysed, which counts it, raises the epoch when the inputs changed and measures
 * only for a visible dialog; impairments entered in their dialog go the other way, to the label
 * and then into a full cycle. The latest result rests in FLast, so one held back during Run can
 * still be shown when RunChanged reports the stop. The spectrum is kept by pointer, so it must
 * live as long as OpenMeasurements may use it.
 */
#include "SignalTools.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QLabel>
#include <QLocale>
#include <QShortcut>
#include <QStatusBar>
#include <QWidget>

#include "ImpairmentsDialog.h"
#include "MeasurementsDialog.h"
#include "Spectrum.h"
#include "SpectrumMeter.h"

namespace {

// The noise does not restart a mean: averaging over it is the point.
TImpairments WithoutNoise(TImpairments Settings) {
  // Fixed values in place of the noise settings make two settings that differ only in their noise
  // compare as equal.
  Settings.NoiseSigma = 0;
  Settings.NoiseSeed = 1;
  Settings.NewNoiseEveryTick = true;
  return Settings;
}

bool SameFrom(const TAnalysedFrom& A, const TAnalysedFrom& B) {
  return A.Signal == B.Signal && A.Window == B.Window && A.Kept == B.Kept && A.Parameter == B.Parameter;
}

}  // namespace

// The window's edits must exist by now: the event filter reaches only those that findChildren
// finds at this moment.
TSignalTools::TSignalTools(QWidget* Window, QStatusBar* Bar, TSignalToolsLinks Links)
    : QObject(Window), FWindow(Window), FLinks(std::move(Links)), FMeter(std::make_unique<TSpectrumMeter>()) {
  FLabel = new QLabel(Bar);
  FLabel->setObjectName(QStringLiteral("ImpairmentsLabel"));
  FLabel->setAccessibleName(QStringLiteral("Impairments"));
  Bar->addPermanentWidget(FLabel);
  FLabel->hide();
  // An edit takes Ctrl+E as "end of line" on X11: in the window's edits the
  // two keys open the dialogs instead.
  for (QLineEdit* Edit : Window->findChildren<QLineEdit*>()) Edit->installEventFilter(this);
  auto* Impair = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_E), Window);
  connect(Impair, &QShortcut::activated, this, &TSignalTools::OpenImpairments);
  auto* Measures = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_M), Window);
  connect(Measures, &QShortcut::activated, this, &TSignalTools::OpenMeasurements);
}

// Defined here because the header only declares TSpectrumMeter, and unique_ptr needs the whole
// type to delete it.
TSignalTools::~TSignalTools() = default;

bool TSignalTools::eventFilter(QObject* Watched, QEvent* Event) {
  // Qt offers a shortcut's keys to the focused widget first; if the edit accepted them, they would
  // become its own key press.
  if (Event->type() == QEvent::ShortcutOverride) {
    const auto* Key = static_cast<QKeyEvent*>(Event);
    const QKeyCombination Keys = Key->keyCombination();
    if (Keys == QKeyCombination(Qt::ControlModifier, Qt::Key_E) ||
        Keys == QKeyCombination(Qt::ControlModifier, Qt::Key_M)) {
      Event->ignore();  // left to the window's shortcut
      return true;
    }
  }
  return QObject::eventFilter(Watched, Event);
}

void TSignalTools::SetImpairments(const TImpairments& Settings) {
  FImpairments = Settings;
  if (FImpairmentsDialog) FImpairmentsDialog->SetImpairments(Settings);
  ShowLabel();
}

void TSignalTools::RunChanged(bool Running) {
  // Cleared at start and at stop, so the first cycle of each run has tick 1.
  FRunTick = 0;
  // What Run held back shows once it stops.
  if (!Running && FOwed && FMeasurementsDialog) FMeasurementsDialog->Show(FLast);
  FOwed = false;
}

void TSignalTools::Analysed(const TSpectrum& Spectrum, const TAnalysedFrom& From, float Correction, bool Running) {
  ++FSerial;
  FSpectrum = &Spectrum;
  FCorrection = Correction;
  const TImpairments Shaping = WithoutNoise(FImpairments);
  if (!SameFrom(From, FFrom) || !SameImpairments(Shaping, FAveragedWith)) {
    ++FEpoch;
    FFrom = From;
    FAveragedWith = Shaping;
  }
  if (!FMeasurementsDialog || !FMeasurementsDialog->isVisible()) return;
  const std::int64_t Now = FLinks.Clock();
  // With a result shown at 1000 ms, an analysis at 1200 is measured but only owed, and one at 1500
  // is shown. FShownAt 0 means none was shown yet.
  if (Running && FShownAt != 0 && Now - FShownAt < MeasurePaceMs) {
    Measure(Spectrum, From, Correction);
    FOwed = true;
    return;
  }
  Measure(Spectrum, From, Correction);
  FMeasurementsDialog->Show(FLast);
  FShownAt = Now;
  FOwed = false;
}

void TSignalTools::Measure(const TSpectrum& Spectrum, const TAnalysedFrom& From, float Correction) {
  FMeter->SetTaper(From.Window, From.Kept, From.Signal.WindowKeptSamples, From.Parameter);
  FLast = FMeter->Measure(Spectrum, Correction);
}

TImpairmentsDialog* TSignalTools::ImpairmentsDialog() {
  if (!FImpairmentsDialog) {
    FImpairmentsDialog = new TImpairmentsDialog(FWindow);
    // Filled before the signals are connected, so that filling it cannot come back as an entry.
    FImpairmentsDialog->SetImpairments(FImpairments);
    connect(FImpairmentsDialog, &TImpairmentsDialog::Entered, this, &TSignalTools::Entered);
    connect(FImpairmentsDialog, &TImpairmentsDialog::Refused, this, [this] { FLinks.ShowInvalidEntry(); });
  }
  return FImpairmentsDialog;
}

TMeasurementsDialog* TSignalTools::MeasurementsDialog() {
  if (!FMeasurementsDialog) FMeasurementsDialog = new TMeasurementsDialog(FWindow);
  return FMeasurementsDialog;
}

void TSignalTools::OpenImpairments() { ImpairmentsDialog()->Open(); }

// Opened, the dialog shows the last analysis at once.
void TSignalTools::OpenMeasurements() {
  TMeasurementsDialog* Dialog = MeasurementsDialog();
  if (FSpectrum) {
    // Measured anew, because Analysed skips the measuring while the dialog is closed and FLast may
    // be old.
    Measure(*FSpectrum, FFrom, FCorrection);
    Dialog->Show(FLast);
  }
  Dialog->Open();
}

void TSignalTools::Entered(const TImpairments& Settings) {
  // Stored before the full cycle, which generates the signal with them.
  FImpairments = Settings;
  ShowLabel();
  FLinks.FullCycle();
}

void TSignalTools::ShowLabel() {
  const std::string Text = ImpairmentsLabel(FImpairments, QLocale::system().decimalPoint().toStdString());
  FLabel->setText(QString::fromStdString(Text));
  FLabel->setVisible(!Text.empty());
}
