// The main window's controller: start-up, the full cycle, the pane updates
// and the window actions.

#include "Test.h"

#include <QCheckBox>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QToolButton>
#include <QScreen>
#include <QWindow>

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QUrl>
#include <string_view>

#include "About.h"
#include "MainMenu.h"
#include "SetupDocument.h"
#include "AccessibleControls.h"
#include "ChartPane.h"
#include "Analysis.h"
#include "QtCodes.h"
#include "SignalTools.h"
#include "TechGraph.h"
#include "QtChartLocale.h"
#include "WindowChoice.h"
#include "WindowFiguresDialog.h"
#include "WindowLabels.h"

#include <chrono>

namespace {

constexpr std::int32_t StartSampleRate = 1024;
constexpr std::int32_t StartSignalSeconds = 1;

}  // namespace

TTestForm::TTestForm(QWidget* Owner) : QMainWindow(Owner), FDocument(std::make_unique<TSetupDocument>(*this)) {
  // The order matters. The hooks come first because the tools take the clock from them, the
  // window's controls must exist before the tools put their filter on the edits, and FormCreate
  // comes last because its first full cycle reads both. FDocument gets a form still under
  // construction, but its constructor only stores the reference.
  SetDefaultHooks();
  InstallAccessibleControls();
  BuildWindow();
  FAdded.Tools = new TSignalTools(this, StatusBar,
                                  {[this] { FullCycle(); },
                                   [this] { ShowOutcome({false, " Invalid data entry!", StatusRed}); }, FHooks.Clock});
  WireControls();
  BuildMainMenu(*this);
  PlaceAtStart();
  WireShortcuts();
  WireFocusChain();
  SetAccessibleNames();
  AboutForm = new TAboutForm(this);
  setAcceptDrops(true);
  FormCreate();
}

TTestForm::~TTestForm() { FormDestroy(); }

void TTestForm::SetDefaultHooks() {
  FHooks.ShowWarning = [this](const QString& Text) { QMessageBox::warning(this, "Warning", Text); };
  // A steady clock never runs backwards, so setting the system time does not disturb the pace of
  // the measurements during Run.
  FHooks.Clock = [] {
    const auto Now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Now).count());
  };
  FHooks.AskToSave = [this](const QString& Name) {
    const auto Answer = QMessageBox::question(this, QStringLiteral("Quenzel"),
                                              QStringLiteral("Save the changes to \"%1\"?").arg(Name),
                                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                                              QMessageBox::Save);
    // Any answer but Save and Discard counts as Cancel, also a box closed with Escape, so the
    // changes are kept unless the user gave them up.
    if (Answer == QMessageBox::Save) return TUnsavedAnswer::Save;
    return Answer == QMessageBox::Discard ? TUnsavedAnswer::Discard : TUnsavedAnswer::Cancel;
  };
  FHooks.OpenPrompt = [](QWidget* Parent, const QString& Caption, const QString& Path, const QString& Filter) {
    return QFileDialog::getOpenFileName(Parent, Caption, Path, Filter);
  };
  FHooks.SavePrompt = [](QWidget* Parent, const QString& Caption, const QString& Path, const QString& Filter) {
    return QFileDialog::getSaveFileName(Parent, Caption, Path, Filter);
  };
  FHooks.ShowNotes = [this](const QString& Title, const QString& Notes) {
    QMessageBox::information(this, Title, Notes);
  };
}

void TTestForm::closeEvent(QCloseEvent* Event) {
  // False also when the user chose to save and the save failed or its prompt was cancelled; the
  // window then stays open with its changes.
  if (FDocument->MayDiscardChanges()) QMainWindow::closeEvent(Event);
  else Event->ignore();
}

// The first local file of a drop opens; anything else is not taken.
static QString DroppedFile(const QMimeData* Data) {
  if (!Data || !Data->hasUrls()) return QString();
  for (const QUrl& Url : Data->urls())
    if (Url.isLocalFile()) return Url.toLocalFile();
  return QString();
}

void TTestForm::dragEnterEvent(QDragEnterEvent* Event) {
  // A drag without a local file is left unaccepted on entering, and Qt then delivers no drop for
  // it.
  if (!DroppedFile(Event->mimeData()).isEmpty()) Event->acceptProposedAction();
}

void TTestForm::dropEvent(QDropEvent* Event) {
  // Taken out as a string now, since the event and its data are gone by the time the timer below
  // fires.
  const QString Path = DroppedFile(Event->mimeData());
  if (Path.isEmpty()) return;
  Event->acceptProposedAction();
  // The drag's source waits for the drop to end: the question and the
  // opening come after it.
  QTimer::singleShot(0, this, [this, Path] { FDocument->Open(Path); });
}

// The limits depend on the screen the window is on, and on its frame,
// known once it is shown.
void TTestForm::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  ApplyWindowLimits();
  // A window can be shown many times, and the flag keeps the connection to a single one. The
  // window handle is null until the native window exists.
  if (windowHandle() && !FWatchingScreen) {
    connect(windowHandle(), &QWindow::screenChanged, this, &TTestForm::ApplyWindowLimits);
    WatchFrame();
    FWatchingScreen = true;
  }
}

void TTestForm::FormCreate() {
  SampleOffset = 0;
  FSignal = std::make_unique<TTImeSignal>();
  // SignalData and SpectrumData only borrow the objects; FSignal and FSpectrum own them.
  SignalData = FSignal.get();
  FSpectrum = std::make_unique<TSpectrum>();
  SpectrumData = FSpectrum.get();
  AmpltGraph = std::make_unique<TAmpltGraph>();
  TimeGraph = std::make_unique<TTimeGraph>();
  PhaseGraph = std::make_unique<TPhaseGraph>();
  SampleRate = StartSampleRate;
  SignalSeconds = StartSignalSeconds;
  WindowBox->setCurrentIndex(0);  // raises no change event; WindowType is 0 already
  WindowType = 0;
  FullCycle();
}

void TTestForm::FormDestroy() {
  // The borrowed pointers are cleared before their objects go, and UpdatePane draws nothing while
  // either is null.
  SignalData = nullptr;
  SpectrumData = nullptr;
  FSignal.reset();
  FSpectrum.reset();
}

// Takes the controls' state all the way to the picture: samples, spectrum, both panes, the figures
// dialog and last the document's modified mark. While a setup is being applied it does nothing, so
// no cycle runs on controls that are only partly set.
void TTestForm::FullCycle() {
  if (WarningOpen() || FApplyingSetup) return;  // the open box's event loop must not start another cycle
  // A window parameter that does not read stops the cycle before it starts,
  // so the panes keep their picture and the samples are not windowed again.
  if (!FAdded.WindowChoice->ReadTyped()) return ShowOutcome(InvalidEntryOutcome());
  Recompute();
  UpdateGraph1();
  UpdateGraph2();
  // The dialog computes only on a change.
  if (FAdded.FiguresDialog)
    FAdded.FiguresDialog->SetState(WindowType, FKeptSamples, FAdded.KeptSamplesBox->isChecked(),
                                   FAdded.WindowChoice->Parameters());
  FDocument->Refresh();
}

void TTestForm::Recompute() {
  // With no seconds to generate, the samples and the spectrum stay as they are, and the full cycle
  // draws them again.
  if (SignalSeconds == 0) return;
  // A failed generation keeps the previous, already windowed samples;
  // analysing them again would window them twice.
  if (CreateSignal()) AnalyzeSignal();
}

bool TTestForm::CreateSignal() {
  TSignalSettings Settings = ReadSettings();
  const TGenerationOutcome Outcome =
      GenerateSignal(Settings, FAdded.Tools->Impairments(), FAdded.Tools->RunTick(), *SignalData);
  ShowOutcome(Outcome);
  // On a failure only the status changes. FKeptSamples and FGenerated go on describing the samples
  // still held in SignalData, which the legend and the next analysis rely on.
  if (Outcome.Ok) {
    FKeptSamples = Outcome.KeptSamples;
    // Whether Run was on says nothing about the samples, so it is kept out of what later signals
    // are compared with.
    Settings.TimerEnabled = false;
    FGenerated = std::move(Settings);
  }
  return Outcome.Ok;
}

// With "Window the kept samples" the window covers only what the zero
// padding kept, so the padding is padding with zeros.
void TTestForm::AnalyzeSignal() {
  // With 1024 samples of which the padding kept 768, the window covers 768 with the box checked
  // and all 1024 without.
  const int Length = FAdded.KeptSamplesBox->isChecked() ? FKeptSamples : SignalData->Count;
  const double Parameter = FAdded.WindowChoice->Parameter(WindowType);
  AnalyzeTimeSignal(*SignalData, *SpectrumData, WindowType, Length, Parameter);
  // Must stay ahead of the assignment to FAnalysed: after it, the comparison inside would miss a
  // changed signal or parameter and keep the old legend.
  DescribeAnalysis(Length);
  FAnalysed = {{FGenerated, FAdded.KeptSamplesBox->isChecked()}, {WindowType, Parameter}};
  // Only marked here; the transform runs when a pane asks for the continuous spectrum.
  FContinuousStale = true;
  TAnalysedFrom From{{ReadSettings(), FAdded.KeptSamplesBox->isChecked()}, WindowType, FKeptSamples, Parameter};
  // With the timer's state left in, starting or stopping Run would count as changed inputs and
  // raise the epoch that the panes' means follow.
  From.Signal.Settings.TimerEnabled = false;
  FAdded.Tools->Analysed(*SpectrumData, From, AmplitudeCorrection(WindowType, SignalData->Count, Length, Parameter),
                         Timer->isActive());
}

// The legend is rebuilt only when it says something new, so Run builds no
// text; FAnalysed still holds the analysis before.
void TTestForm::DescribeAnalysis(int Length) {
  const double Parameter = FAdded.WindowChoice->Parameter(WindowType);
  // The legend is empty until the first analysis, which forces the first build.
  const bool Same = !FLiveLegend.empty() && FAnalysedWindow == WindowType && FAnalysedLength == Length &&
                    FAnalysed.Window.Parameter == Parameter && FLiveKept == FKeptSamples &&
                    FLiveKeptOnly == FAdded.KeptSamplesBox->isChecked() &&
                    SameCaption(FAnalysed.Signal.Settings, FGenerated);
  // Recorded because WindowType may run ahead of the analysis: WindowBoxChange sets it before the
  // cycle, and a cycle stopped by an unreadable parameter leaves the samples and spectrum of the
  // window before. The continuous spectrum and the peak marks need the window that was really
  // used.
  FAnalysedWindow = WindowType;
  FAnalysedLength = Length;
  if (Same) return;
  FLiveKept = FKeptSamples;
  FLiveKeptOnly = FAdded.KeptSamplesBox->isChecked();
  const std::string Separator = LocaleDecimalSeparator();
  const std::string Caption = WindowTitle(WindowType, Parameter, Separator);
  const std::string Signal = SignalCaption(FGenerated, Separator);
  FTraceLegend = TraceLegend(Caption, Signal, FLiveKept, SignalData->Count, FLiveKeptOnly);
  FLiveLegend = LiveLegend(Caption, Signal, FLiveKept, SignalData->Count, FLiveKeptOnly);
}

const float* TTestForm::ContinuousSpectrum() {
  // Computed at most once for each analysis: if both panes show it, the first call computes and
  // the second gets the same buffer. The pointer stays the form's own, and its values change with
  // a later computation.
  if (FContinuousStale) {
    const float Correction =
        AmplitudeCorrection(FAnalysedWindow, SignalData->Count, FAnalysedLength, FAnalysed.Window.Parameter);
    FTransform->Compute(SignalData->Samples, Correction, FContinuous.data());
    FContinuousStale = false;
  }
  return FContinuous.data();
}

// The edits are copied as typed, without a check; whether they can be used shows only in the
// outcome of GenerateSignal. Both the generation and the record of what was analysed take their
// settings from here.
TSignalSettings TTestForm::ReadSettings() const {
  TSignalSettings Settings;
  Settings.FreqDivide = FreqDivide->text().toStdString();
  Settings.Signal1Frequency = Signal1Frequency->text().toStdString();
  Settings.Signal1PhaseShift = Signal1PhaseShift->text().toStdString();
  Settings.Signal1Amplitude = Signal1Amplitude->text().toStdString();
  Settings.Signal1DC = Signal1DC->text().toStdString();
  Settings.Signal2Frequency = Signal2Frequency->text().toStdString();
  Settings.Signal2PhaseShift = Signal2PhaseShift->text().toStdString();
  Settings.Signal2Amplitude = Signal2Amplitude->text().toStdString();
  Settings.Signal2DC = Signal2DC->text().toStdString();
  Settings.Signal3Frequency = Signal3Frequency->text().toStdString();
  Settings.Signal3PhaseShift = Signal3PhaseShift->text().toStdString();
  Settings.Signal3Amplitude = Signal3Amplitude->text().toStdString();
  Settings.Signal3DC = Signal3DC->text().toStdString();
  Settings.ZeroPadd = ZeroPadd->text().toStdString();
  Settings.SignalType = FAdded.SignalTypeItems->checkedId();
  Settings.TiedFrequency = TiedFrequency->isChecked();
  Settings.PhaseBox = PhaseBox->isChecked();
  Settings.TimerEnabled = Timer->isActive();
  return Settings;
}

void TTestForm::ShowOutcome(const TGenerationOutcome& Outcome) {
  // A changed copy of the label's palette is set back, so its other colours stay as they are.
  QPalette Palette = FAdded.StatusPanel->palette();
  Palette.setColor(QPalette::WindowText, QtColor(Outcome.StatusColor));
  FAdded.StatusPanel->setPalette(Palette);
  FAdded.StatusPanel->setText(Outcome.StatusText);
  MarkInvalidEntry(Outcome.Ok);
}

void TTestForm::UpdateGraph1() {
  if (FPanes[0]) UpdatePane(*FPanes[0], PeakScale1);
}

void TTestForm::UpdateGraph2() {
  if (FPanes[1]) UpdatePane(*FPanes[1], PeakScale2);
}

// One pane: the log flag is False only with Lin down and Log up; each view
// button is tested on its own, so exactly one view draws.
void TTestForm::UpdatePane(TChartPane& Pane, bool& PeakScale) {
  if (FApplyingSetup) return;
  // The pointers are null after FormDestroy, and the record may be empty before a first good
  // cycle; the pane then keeps what it shows.
  if (!SignalData || !SpectrumData || SpectrumData->Lines <= 0 || SignalData->Count <= 0) return;
  const TPaneButtons& Buttons = Pane.Buttons();
  TTechGraph* Chart = Pane.Chart();
  bool Scale = true;
  // A reference to PeakScale1 or PeakScale2, so the pane's choice can still be read after the
  // drawing.
  PeakScale = false;
  if (Buttons.Lin->isChecked()) Scale = false;
  if (Buttons.Peak->isChecked()) PeakScale = true;
  if (Buttons.Log->isChecked()) Scale = true;
  TPaneTraces& Traces = Pane.Traces();
  Traces.LiveLegend = FLiveLegend;
  // Cleared for each drawing, as only DrawAmplitude sets the note and the marks; otherwise the
  // phase and time views would take over those of an earlier spectrum view.
  Traces.TitleNote.clear();
  Traces.MarkView = false;
  // Both panes draw with the same three graph objects. Whatever belongs to a pane, such as its
  // traces, chart and scale, must be set again before each Draw, or one pane would show the
  // other's.
  for (TGraph* View : {static_cast<TGraph*>(AmpltGraph.get()), static_cast<TGraph*>(PhaseGraph.get()),
                       static_cast<TGraph*>(TimeGraph.get())})
    View->BackTraces = &Traces;
  // The null matters as much as the pointer: it takes away the spectrum that the other pane may
  // have set on the shared graph.
  AmpltGraph->Continuous = Pane.ShowsSpectrum() && Traces.ContinuousShown ? ContinuousSpectrum() : nullptr;
  if (Buttons.Amplt->isChecked()) DrawAmplitude(Pane, Scale, "Amplitude", PeakScale);
  if (Buttons.Rms->isChecked()) DrawAmplitude(Pane, Scale, "Rms", PeakScale);
  if (Buttons.Power->isChecked()) DrawAmplitude(Pane, Scale, "Power", PeakScale);
  if (Buttons.Phase->isChecked()) {
    PhaseGraph->TechGraph = Chart;
    PhaseGraph->Spectrum = SpectrumData;
    PhaseGraph->LogScale = Scale;
    PhaseGraph->Draw();
  }
  if (Buttons.Time->isChecked()) {
    TimeGraph->PeakScale = PeakScale;
    TimeGraph->TechGraph = Chart;
    TimeGraph->Signal = SignalData;
    TimeGraph->LogScale = Scale;
    TimeGraph->Draw();
  }
  UpdateChartAccessibility(Pane);
  // A pane can also be redrawn without a full cycle, so the document is compared here as well.
  FDocument->Refresh();
}

// An averaging pane draws the mean of its analyses' powers, the record's
// own spectrum otherwise.
void TTestForm::DrawAmplitude(TChartPane& Pane, bool LogScale, const char* Kind, bool PeakScale) {
  TPaneAverage& Average = Pane.Average();
  AmpltGraph->TechGraph = Pane.Chart();
  // The serial tells a new analysis from a mere redraw of the same one, and the epoch tells
  // changed inputs from another record of the same signal. Without them a redraw could not be told
  // from a further spectrum for the mean.
  AmpltGraph->Spectrum = &Average.Shown(*SpectrumData, FAdded.Tools->AnalysisSerial(), FAdded.Tools->AverageEpoch());
  // Read after Shown, which may just have taken this analysis into the mean.
  if (Average.On()) Pane.Traces().TitleNote = Average.Note();
  AmpltGraph->LogScale = LogScale;
  AmpltGraph->DbReference = Pane.Traces().DbReference;
  AmpltGraph->Stems = Pane.Traces().Stems;
  AmpltGraph->Kind = Kind;
  AmpltGraph->PeakScale = PeakScale;
  // The marks come from the current analysis, whose phases the estimate
  // needs, also while the pane draws a mean.
  TPaneTraces& Traces = Pane.Traces();
  if (Traces.PeaksShown) {
    // As a string_view, == compares the characters; two plain char pointers would compare their
    // addresses.
    const std::string_view Name = Kind;
    const double Parameter = FAnalysed.Window.Parameter;
    TPaneTraces::TMarkInput& Input = Traces.MarkInput;
    Input.Spectrum = SpectrumData;
    // The window, length and parameter are those of the analysis and not the controls' present
    // ones, so that they fit the spectrum given above.
    Input.Analysis = {FAnalysedWindow, FLiveKept, FLiveKeptOnly, Parameter,
                      AmplitudeCorrection(FAnalysedWindow, SignalData->Count, FAnalysedLength, Parameter)};
    Input.Graph = AmpltGraph.get();
    Input.Scale.Kind = Name == "Rms" ? TMarkKind::Rms : Name == "Power" ? TMarkKind::Power : TMarkKind::Amplitude;
    Input.Scale.Decibel = LogScale;
    Input.Scale.Absolute = Traces.DbReference == TDecibelReference::OneMmPerSecond;
    Traces.MarkView = true;
  }
  AmpltGraph->Draw();
}

void TTestForm::UpdatePane(int Pane) {
  if (Pane == 0) UpdateGraph1();
  else UpdateGraph2();
}

void TTestForm::WindowBoxChange() {
  const int Window = TWindowChoice::WindowOf(WindowBox->currentIndex());
  if (Window < 0) return;  // a header or the separator: not a window
  WindowType = Window;
  // Comes before the full cycle, which starts by reading the typed parameter and then analyses
  // with the one that belongs to WindowType.
  FAdded.WindowChoice->FollowBox();
  FullCycle();
}

// Enter runs the full cycle whatever modifiers are held; other keys do nothing.
void TTestForm::Signal1FrequencyKeyDown(int Key) {
  // Qt has two codes here: Key_Return for the main key and Key_Enter for the one on the keypad.
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) FullCycle();
}

void TTestForm::SpeedButtonDisplayClick() {
  // isHidden gives the panel's own state; isVisible would also be false while the window around it
  // is not shown.
  Panel1->setHidden(!Panel1->isHidden());
  // No cycle runs here, so the document must be told directly.
  FDocument->Refresh();
}

void TTestForm::SpeedButton1Click() {
  if (Timer->isActive()) {
    Timer->stop();
    SpeedButton1->setText("Run");
  } else {
    Timer->start();
    SpeedButton1->setText("Stop");
  }
  // Called after the timer was switched, so it passes the new state. On a stop the tools show the
  // measurement they still owe; no further cycle runs, and the panes keep their last picture.
  FAdded.Tools->RunChanged(Timer->isActive());
}

// The noise of tick t is seed + t.
void TTestForm::TimerTimer() {
  // Counted before the cycle, which therefore already uses the new tick: with seed 10 the first
  // tick of a run takes 11 and the second 12.
  FAdded.Tools->Ticked();
  FullCycle();
}

void TTestForm::Button1Click() { AboutForm->exec(); }

void TTestForm::FiguresButtonClick() {
  // Made at the first opening; until then the full cycle finds no dialog and skips its update.
  if (!FAdded.FiguresDialog) {
    FAdded.FiguresDialog = new TWindowFiguresDialog(this, [this](const QString& Text) { ShowGuardedWarning(Text); });
    connect(FAdded.FiguresDialog, &TWindowFiguresDialog::WindowChosen, this, &TTestForm::FiguresWindowChosen);
  }
  // Set before each opening, so the dialog starts with the present window, kept samples and
  // parameters.
  FAdded.FiguresDialog->SetState(WindowType, FKeptSamples, FAdded.KeptSamplesBox->isChecked(),
                                 FAdded.WindowChoice->Parameters());
  FAdded.FiguresDialog->Open();
}

void TTestForm::FiguresWindowChosen(int Window) {
  FAdded.WindowChoice->Select(Window);
  // Reads the window back from the box, so a choice made in the dialog takes the same way as one
  // made in the box itself: type, parameter, then the full cycle.
  WindowBoxChange();
}
