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

#include "About.h"
#include "AccessibleControls.h"
#include "ChartPane.h"
#include "Analysis.h"
#include "QtCodes.h"
#include "TechGraph.h"
#include "TickLabelCache.h"
#include "WindowChoice.h"
#include "WindowFiguresDialog.h"
#include "WindowLabels.h"

#include <chrono>

namespace {

constexpr std::int32_t StartSampleRate = 1024;
constexpr std::int32_t StartSignalSeconds = 1;

}  // namespace

TTestForm::TTestForm(QWidget* Owner) : QMainWindow(Owner) {
  FHooks.ShowWarning = [this](const QString& Text) { QMessageBox::warning(this, "Warning", Text); };
  FHooks.Clock = [] {
    const auto Now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::int64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(Now).count());
  };
  InstallAccessibleControls();
  BuildWindow();
  WireControls();
  WireShortcuts();
  WireFocusChain();
  SetAccessibleNames();
  AboutForm = new TAboutForm(this);
  FormCreate();
}

TTestForm::~TTestForm() { FormDestroy(); }

// The limits depend on the screen the window is on, and on its frame,
// known once it is shown.
void TTestForm::showEvent(QShowEvent* Event) {
  QMainWindow::showEvent(Event);
  ApplyWindowLimits();
  if (windowHandle() && !FWatchingScreen) {
    connect(windowHandle(), &QWindow::screenChanged, this, &TTestForm::ApplyWindowLimits);
    WatchFrame();
    FWatchingScreen = true;
  }
}

void TTestForm::FormCreate() {
  SampleOffset = 0;
  FSignal = std::make_unique<TTImeSignal>();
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
  SignalData = nullptr;
  SpectrumData = nullptr;
  FSignal.reset();
  FSpectrum.reset();
}

void TTestForm::FullCycle() {
  if (WarningOpen()) return;  // the open box's event loop must not start another cycle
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
}

void TTestForm::Recompute() {
  if (SignalSeconds == 0) return;
  // A failed generation keeps the previous, already windowed samples;
  // analysing them again would window them twice.
  if (CreateSignal()) AnalyzeSignal();
}

bool TTestForm::CreateSignal() {
  const TGenerationOutcome Outcome = GenerateSignal(ReadSettings(), *SignalData);
  ShowOutcome(Outcome);
  if (Outcome.Ok) FKeptSamples = Outcome.KeptSamples;
  return Outcome.Ok;
}

// With "Window the kept samples" the window covers only what the zero
// padding kept, so the padding is padding with zeros.
void TTestForm::AnalyzeSignal() {
  const int Length = FAdded.KeptSamplesBox->isChecked() ? FKeptSamples : SignalData->Count;
  AnalyzeTimeSignal(*SignalData, *SpectrumData, WindowType, Length, FAdded.WindowChoice->Parameter(WindowType));
  DescribeAnalysis(Length);
  FContinuousStale = true;
}

// The legend is rebuilt only when it says something new, so Run builds no text.
void TTestForm::DescribeAnalysis(int Length) {
  const double Parameter = FAdded.WindowChoice->Parameter(WindowType);
  const bool Same = !FLiveLegend.empty() && FAnalysedWindow == WindowType && FAnalysedLength == Length &&
                    FAnalysedParameter == Parameter && FLiveKept == FKeptSamples &&
                    FLiveKeptOnly == FAdded.KeptSamplesBox->isChecked();
  FAnalysedWindow = WindowType;
  FAnalysedLength = Length;
  FAnalysedParameter = Parameter;
  if (Same) return;
  FLiveKept = FKeptSamples;
  FLiveKeptOnly = FAdded.KeptSamplesBox->isChecked();
  const std::string Caption = WindowTitle(WindowType, Parameter, LocaleDecimalSeparator());
  FTraceLegend = TraceLegend(Caption, FLiveKept, FLiveKeptOnly);
  FLiveLegend = LiveLegend(Caption, FLiveKept, FLiveKeptOnly);
}

const float* TTestForm::ContinuousSpectrum() {
  if (FContinuousStale) {
    const float Correction =
        AmplitudeCorrection(FAnalysedWindow, SignalData->Count, FAnalysedLength, FAnalysedParameter);
    FTransform->Compute(SignalData->Samples, Correction, FContinuous.data());
    FContinuousStale = false;
  }
  return FContinuous.data();
}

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
  if (!SignalData || !SpectrumData || SpectrumData->Lines <= 0 || SignalData->Count <= 0) return;
  const TPaneButtons& Buttons = Pane.Buttons();
  TTechGraph* Chart = Pane.Chart();
  bool Scale = true;
  PeakScale = false;
  if (Buttons.Lin->isChecked()) Scale = false;
  if (Buttons.Peak->isChecked()) PeakScale = true;
  if (Buttons.Log->isChecked()) Scale = true;
  TPaneTraces& Traces = Pane.Traces();
  Traces.LiveLegend = FLiveLegend;
  for (TGraph* View : {static_cast<TGraph*>(AmpltGraph.get()), static_cast<TGraph*>(PhaseGraph.get()),
                       static_cast<TGraph*>(TimeGraph.get())})
    View->BackTraces = &Traces;
  AmpltGraph->Continuous = Pane.ShowsSpectrum() && Traces.ContinuousShown ? ContinuousSpectrum() : nullptr;
  if (Buttons.Amplt->isChecked()) DrawAmplitude(Chart, Scale, "Amplitude", PeakScale);
  if (Buttons.Rms->isChecked()) DrawAmplitude(Chart, Scale, "Rms", PeakScale);
  if (Buttons.Power->isChecked()) DrawAmplitude(Chart, Scale, "Power", PeakScale);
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
}

void TTestForm::DrawAmplitude(TTechGraph* Chart, bool LogScale, const char* Kind, bool PeakScale) {
  AmpltGraph->TechGraph = Chart;
  AmpltGraph->Spectrum = SpectrumData;
  AmpltGraph->LogScale = LogScale;
  AmpltGraph->Kind = Kind;
  AmpltGraph->PeakScale = PeakScale;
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
  FAdded.WindowChoice->FollowBox();
  FullCycle();
}

// Enter runs the full cycle whatever modifiers are held; other keys do nothing.
void TTestForm::Signal1FrequencyKeyDown(int Key) {
  if (Key == Qt::Key_Return || Key == Qt::Key_Enter) FullCycle();
}

void TTestForm::SpeedButtonDisplayClick() { Panel1->setHidden(!Panel1->isHidden()); }

void TTestForm::SpeedButton1Click() {
  if (Timer->isActive()) {
    Timer->stop();
    SpeedButton1->setText("Run");
  } else {
    Timer->start();
    SpeedButton1->setText("Stop");
  }
}

void TTestForm::Button1Click() { AboutForm->exec(); }

void TTestForm::FiguresButtonClick() {
  if (!FAdded.FiguresDialog) {
    FAdded.FiguresDialog = new TWindowFiguresDialog(this, [this](const QString& Text) { ShowGuardedWarning(Text); });
    connect(FAdded.FiguresDialog, &TWindowFiguresDialog::WindowChosen, this, &TTestForm::FiguresWindowChosen);
  }
  FAdded.FiguresDialog->SetState(WindowType, FKeptSamples, FAdded.KeptSamplesBox->isChecked(),
                                 FAdded.WindowChoice->Parameters());
  FAdded.FiguresDialog->Open();
}

void TTestForm::FiguresWindowChosen(int Window) {
  FAdded.WindowChoice->Select(Window);
  WindowBoxChange();
}
