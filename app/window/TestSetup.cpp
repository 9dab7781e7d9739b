// A setup applied to the main window and the window captured as a setup.
// Applying sets the controls as a user would, with no cycle in between; the
// setup's references are then made one by one, each from its own signal and
// window, and kept as the chart menu keeps them; last the setup's own
// signal runs the full cycle and the panes take their zoom.

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>

#include "Analysis.h"
#include "ChartPane.h"
#include "SetupValues.h"
#include "SignalTools.h"
#include "SignalGroups.h"
#include "TechGraph.h"
#include "Test.h"
#include "WindowChoice.h"
#include "UpDown.h"

namespace {

// Sets Flag for the life of the guard.
class TFlagGuard {
public:
  explicit TFlagGuard(bool& Flag) : FFlag(Flag) { FFlag = true; }
  ~TFlagGuard() { FFlag = false; }
  TFlagGuard(const TFlagGuard&) = delete;
  TFlagGuard& operator=(const TFlagGuard&) = delete;

private:
  bool& FFlag;
};

std::optional<TZoomRange> ZoomOf(const TAxisViewport& View) {
  if (!View) return std::nullopt;
  return TZoomRange{View->Min, View->Max};
}

TAxisViewport ViewportOf(const std::optional<TZoomRange>& Zoom) {
  if (!Zoom) return std::nullopt;
  return TValueRange{Zoom->Min, Zoom->Max};
}

// The signal without what a reference may give on its own.
bool SameSignalApartFromPadding(TSignalSetup A, const TSignalSetup& B) {
  A.Settings.ZeroPadd = B.Settings.ZeroPadd;
  A.WindowKeptSamples = B.WindowKeptSamples;
  return A == B;
}

// A reference as a setup file holds it: only what differs from the setup's
// own signal and the window's start parameter.
TReferenceSetup ReferenceOf(const TReferenceMaking& Making, const TSignalSetup& Signal) {
  TReferenceSetup Reference;
  Reference.Window = Making.Window.Index;
  if (Making.Window.Parameter != StartParameter(Making.Window.Index)) Reference.Parameter = Making.Window.Parameter;
  if (!SameSignalApartFromPadding(Making.Signal, Signal)) {
    Reference.Signal = Making.Signal;
    return Reference;
  }
  std::int32_t Padding = 0;
  if (Making.Signal.Settings.ZeroPadd != Signal.Settings.ZeroPadd && TryStrToInt(Making.Signal.Settings.ZeroPadd, Padding))
    Reference.ZeroPadding = Padding;
  if (Making.Signal.WindowKeptSamples != Signal.WindowKeptSamples)
    Reference.WindowKeptSamples = Making.Signal.WindowKeptSamples;
  return Reference;
}

}  // namespace

void TTestForm::ApplySetup(const TSetup& Setup) {
  if (Timer->isActive()) SpeedButton1Click();  // a setup is a still picture; Run starts from it again
  for (int Index = 0; Index < 2; ++Index) {
    TFlagGuard Applying(FApplyingSetup);
    const TPaneSetup& PaneSetup = Index == 0 ? Setup.Upper : Setup.Lower;
    TChartPane& Shown = *FPanes[Index];
    ApplyPaneButtons(Shown, PaneSetup);
    TPaneTraces& Traces = Shown.Traces();
    Traces.ContinuousShown = PaneSetup.ContinuousSpectrum;
    Traces.DbReference = PaneSetup.DbReference == TPaneDbReference::OneMmPerSecond ? TDecibelReference::OneMmPerSecond
                                                                                 : TDecibelReference::LargestLine;
    Traces.Stems = PaneSetup.Stems;
    Traces.PeaksShown = PaneSetup.Peaks;
    Shown.Average().SetDepth(PaneSetup.Average == 0 ? 1 : PaneSetup.Average);
    Shown.ClearReferences();
  }
  FAdded.Tools->SetImpairments(Setup.Impairments);  // references are made from the impaired signal too
  Panel1->setHidden(Setup.Display == TDisplay::Lower);
  MakeReferences(0, Setup);
  MakeReferences(1, Setup);
  {
    TFlagGuard Applying(FApplyingSetup);
    ApplySignal(Setup.Signal);
    ApplyWindowChoice(Setup.Window);
  }
  FullCycle();
  ApplyZoom(*FPanes[0], Setup.Upper);
  ApplyZoom(*FPanes[1], Setup.Lower);
}

// The edits' texts go in as they stand; the spinners take them as their
// positions where they are whole numbers.
void TTestForm::ApplySignal(const TSignalSetup& Signal) {
  const TSignalSettings& Settings = Signal.Settings;
  for (int Index = 0; Index < ComponentCount; ++Index) {
    const TSignalGroupPlan& Plan = SignalGroupPlans[Index];
    const TConstComponentEdits Texts = ComponentEdits(Settings, Index);
    const std::pair<const TSignalEditPlan*, const std::string*> Edits[] = {
        {&Plan.Frequency, Texts.Frequency}, {&Plan.Amplitude, Texts.Amplitude},
        {&Plan.PhaseShift, Texts.PhaseShift}, {&Plan.DC, Texts.DC}};
    for (const auto& [Edit, Text] : Edits) (this->*Edit->Spinner)->SetText(QString::fromStdString(*Text));
  }
  UpDown1->SetText(QString::fromStdString(Settings.FreqDivide));
  UpDown5->SetText(QString::fromStdString(Settings.ZeroPadd));
  if (QAbstractButton* Type = FAdded.SignalTypeItems->button(Settings.SignalType)) Type->setChecked(true);
  TiedFrequency->setChecked(Settings.TiedFrequency);
  PhaseBox->setChecked(Settings.PhaseBox);
  FAdded.KeptSamplesBox->setChecked(Signal.WindowKeptSamples);
}

void TTestForm::ApplyWindowChoice(const TWindowSetup& Window) {
  FAdded.WindowChoice->SetParameter(Window.Index, Window.Parameter);
  FAdded.WindowChoice->Select(Window.Index);
  WindowType = Window.Index;
}

void TTestForm::ApplyPaneButtons(TChartPane& Pane, const TPaneSetup& Setup) {
  const TPaneButtons& Buttons = Pane.Buttons();
  QAbstractButton* const Views[] = {Buttons.Time, Buttons.Amplt, Buttons.Rms, Buttons.Power, Buttons.Phase};
  Views[static_cast<int>(Setup.View)]->setChecked(true);
  (Setup.Scale == TPaneScale::Decibel ? Buttons.Log : Buttons.Lin)->setChecked(true);
  Buttons.Peak->setChecked(Setup.PeakHold);
}

// Each reference is generated, analysed and drawn in the pane as the setup
// shows it, then kept; a reference whose signal the generator refuses is
// left out, as the user could not have kept it.
void TTestForm::MakeReferences(int Pane, const TSetup& Setup) {
  TChartPane& Shown = *FPanes[Pane];
  for (const TReferenceSetup& Reference : (Pane == 0 ? Setup.Upper : Setup.Lower).References) {
    const TReferenceMaking Making = MakingOf(Setup, Reference);
    {
      TFlagGuard Applying(FApplyingSetup);
      ApplySignal(Making.Signal);
      ApplyWindowChoice(Making.Window);
    }
    if (!CreateSignal()) continue;
    AnalyzeSignal();
    UpdatePane(Pane);
    Shown.KeepReference(false);
  }
}

void TTestForm::ApplyZoom(TChartPane& Pane, const TPaneSetup& Setup) {
  Pane.Chart()->SetViewport(ViewportOf(Setup.ZoomX), ViewportOf(Setup.ZoomY));
}

TSetup TTestForm::CaptureSetup() const {
  TSetup Setup;
  Setup.Signal.Settings = ReadSettings();
  Setup.Signal.Settings.TimerEnabled = false;
  Setup.Signal.WindowKeptSamples = FAdded.KeptSamplesBox->isChecked();
  Setup.Window = {WindowType, FAdded.WindowChoice->Parameter(WindowType)};
  Setup.Display = Panel1->isHidden() ? TDisplay::Lower : TDisplay::Both;
  Setup.Impairments = FAdded.Tools->Impairments();
  Setup.Upper = CapturePane(*FPanes[0], Setup.Signal);
  Setup.Lower = CapturePane(*FPanes[1], Setup.Signal);
  return Setup;
}

// Lin down and Log up is the linear scale; anything else draws decibels.
TPaneSetup TTestForm::CapturePane(const TChartPane& Pane, const TSignalSetup& Signal) const {
  const TPaneButtons& Buttons = Pane.Buttons();
  TPaneSetup Setup;
  const std::pair<QAbstractButton*, TPaneView> Views[] = {{Buttons.Time, TPaneView::Time},
                                                          {Buttons.Amplt, TPaneView::Amplitude},
                                                          {Buttons.Rms, TPaneView::Rms},
                                                          {Buttons.Power, TPaneView::Power},
                                                          {Buttons.Phase, TPaneView::Phase}};
  for (const auto& [Button, View] : Views)
    if (Button->isChecked()) Setup.View = View;
  Setup.Scale = Buttons.Lin->isChecked() && !Buttons.Log->isChecked() ? TPaneScale::Linear : TPaneScale::Decibel;
  Setup.PeakHold = Buttons.Peak->isChecked();
  Setup.ContinuousSpectrum = Pane.Traces().ContinuousShown;
  Setup.DbReference = Pane.Traces().DbReference == TDecibelReference::OneMmPerSecond ? TPaneDbReference::OneMmPerSecond
                                                                                    : TPaneDbReference::Largest;
  Setup.Stems = Pane.Traces().Stems;
  Setup.Peaks = Pane.Traces().PeaksShown;
  Setup.Average = Pane.Average().On() ? Pane.Average().Depth() : 0;
  Setup.ZoomX = ZoomOf(Pane.Chart()->XViewport());
  Setup.ZoomY = ZoomOf(Pane.Chart()->YViewport());
  for (const TReferenceMaking& Making : Pane.ReferenceMakings()) Setup.References.push_back(ReferenceOf(Making, Signal));
  return Setup;
}
