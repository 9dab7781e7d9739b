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
#include "Analysis.h"
#include "QtCodes.h"
#include "TechGraph.h"
#include "WindowFiguresDialog.h"

#include <chrono>

namespace {

constexpr std::int32_t StartSampleRate = 1024;
constexpr std::int32_t StartSignalSeconds = 1;

}  // namespace

TTestForm::TTestForm(QWidget* Owner) : QMainWindow(Owner) {
  ShowWarning = [this](const QString& Text) { QMessageBox::warning(this, "Warning", Text); };
  Clock = [] {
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
  Recompute();
  UpdateGraph1();
  UpdateGraph2();
  if (FiguresDialog) FiguresDialog->SetState(WindowType, FKeptSamples, KeptSamplesBox->isChecked());  // computes only on a change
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
  const int Length = KeptSamplesBox->isChecked() ? FKeptSamples : SignalData->Count;
  AnalyzeTimeSignal(*SignalData, *SpectrumData, WindowType, Length);
  DescribeAnalysis(Length);
  FContinuousStale = true;
}

// The legend is rebuilt only when it says something new, so Run builds no text.
void TTestForm::DescribeAnalysis(int Length) {
  const bool Same = !FLiveLegend.empty() && FAnalysedWindow == WindowType && FAnalysedLength == Length &&
                    FLiveKept == FKeptSamples && FLiveKeptOnly == KeptSamplesBox->isChecked();
  FAnalysedWindow = WindowType;
  FAnalysedLength = Length;
  if (Same) return;
  FLiveKept = FKeptSamples;
  FLiveKeptOnly = KeptSamplesBox->isChecked();
  const std::string Caption = WindowBox->itemText(WindowType).toStdString();
  FTraceLegend = TraceLegend(Caption, FLiveKept, FLiveKeptOnly);
  FLiveLegend = LiveLegend(Caption, FLiveKept, FLiveKeptOnly);
}

const float* TTestForm::ContinuousSpectrum() {
  if (FContinuousStale) {
    const float Correction = AmplitudeCorrection(FAnalysedWindow, SignalData->Count, FAnalysedLength);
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
  Settings.SignalType = SignalTypeItems->checkedId();
  Settings.TiedFrequency = TiedFrequency->isChecked();
  Settings.PhaseBox = PhaseBox->isChecked();
  Settings.TimerEnabled = Timer->isActive();
  return Settings;
}

void TTestForm::ShowOutcome(const TGenerationOutcome& Outcome) {
  QPalette Palette = StatusPanel->palette();
  Palette.setColor(QPalette::WindowText, QtColor(Outcome.StatusColor));
  StatusPanel->setPalette(Palette);
  StatusPanel->setText(Outcome.StatusText);
  MarkInvalidEntry(Outcome.Ok);
}

void TTestForm::UpdateGraph1() {
  UpdatePane({TechGraph1, SBlinGraph1, SBlogGraph1, SBPeakScaleGraph1, SBtimeGraph1, SBampltGraph1,
              SBphaseGraph1, RmsButtonGraph1, PowerButtonGraph1, PeakScale1, PaneTraces[0]});
}

void TTestForm::UpdateGraph2() {
  UpdatePane({TechGraph2, SBlinGraph2, SBlogGraph2, SBPeakScaleGraph2, SBtimeGraph2, SBampltGraph2,
              SBphaseGraph2, RmsButtonGraph2, PowerButtonGraph2, PeakScale2, PaneTraces[1]});
}

// One pane: the log flag is False only with Lin down and Log up; each view
// button is tested on its own, so exactly one view draws.
void TTestForm::UpdatePane(const TPane& Pane) {
  if (!SignalData || !SpectrumData || SpectrumData->Lines <= 0 || SignalData->Count <= 0) return;
  bool Scale = true;
  Pane.PeakScale = false;
  if (Pane.Lin->isChecked()) Scale = false;
  if (Pane.Peak->isChecked()) Pane.PeakScale = true;
  if (Pane.Log->isChecked()) Scale = true;
  Pane.Traces.LiveLegend = FLiveLegend;
  for (TGraph* View : {static_cast<TGraph*>(AmpltGraph.get()), static_cast<TGraph*>(PhaseGraph.get()),
                       static_cast<TGraph*>(TimeGraph.get())})
    View->BackTraces = &Pane.Traces;
  const bool Spectrum = Pane.Amplt->isChecked() || Pane.Rms->isChecked() || Pane.Power->isChecked();
  AmpltGraph->Continuous = Spectrum && Pane.Traces.ContinuousShown ? ContinuousSpectrum() : nullptr;
  if (Pane.Amplt->isChecked()) DrawAmplitude(Pane.Chart, Scale, "Amplitude", Pane.PeakScale);
  if (Pane.Rms->isChecked()) DrawAmplitude(Pane.Chart, Scale, "Rms", Pane.PeakScale);
  if (Pane.Power->isChecked()) DrawAmplitude(Pane.Chart, Scale, "Power", Pane.PeakScale);
  if (Pane.Phase->isChecked()) {
    PhaseGraph->TechGraph = Pane.Chart;
    PhaseGraph->Spectrum = SpectrumData;
    PhaseGraph->LogScale = Scale;
    PhaseGraph->Draw();
  }
  if (Pane.Time->isChecked()) {
    TimeGraph->PeakScale = Pane.PeakScale;
    TimeGraph->TechGraph = Pane.Chart;
    TimeGraph->Signal = SignalData;
    TimeGraph->LogScale = Scale;
    TimeGraph->Draw();
  }
  UpdateChartAccessibility(Pane.Chart);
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

void TTestForm::ShowContinuous(int Pane, bool Shown) {
  PaneTraces[Pane].ContinuousShown = Shown;
  UpdatePane(Pane);
}

void TTestForm::KeepReference(int Pane, const TChartModel& Shown) {
  std::vector<TDataPoint> Points;
  CollectChartPoints(Shown, Points);
  std::vector<TTracePoint> Kept;
  Kept.reserve(Points.size());
  for (const TDataPoint& Point : Points) Kept.push_back({Point.X, Point.Y});
  // The legend of the trace the snapshot shows: Run changes no setting.
  const TReadoutDescription& Shows = Shown.ReadoutDescription();
  PaneTraces[Pane].References.Keep({Shows.View, Shows.Decibel}, FTraceLegend, Kept.data(), Kept.size());
  UpdatePane(Pane);
}

void TTestForm::ClearReferences(int Pane) {
  PaneTraces[Pane].References.Clear();
  UpdatePane(Pane);
}

void TTestForm::WindowBoxChange() {
  WindowType = WindowBox->currentIndex();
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
  if (!FiguresDialog) {
    FiguresDialog = new TWindowFiguresDialog(this, [this](const QString& Text) { ShowGuardedWarning(Text); });
    connect(FiguresDialog, &TWindowFiguresDialog::WindowChosen, this, &TTestForm::FiguresWindowChosen);
  }
  FiguresDialog->SetState(WindowType, FKeptSamples, KeptSamplesBox->isChecked());
  FiguresDialog->Open();
}

void TTestForm::FiguresWindowChosen(int Window) {
  WindowBox->setCurrentIndex(Window);
  WindowBoxChange();
}
