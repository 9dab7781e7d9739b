// Wiring the main window's controls to their handlers.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <tuple>

#include "ChartMenu.h"
#include "CheckableHandler.h"
#include "PaneKeys.h"
#include "PaneTraces.h"
#include "FocusMark.h"
#include "ReadoutOverlay.h"
#include "TechGraph.h"
#include "Test.h"
#include "UpDown.h"
#include "ZoomController.h"

std::array<QLineEdit*, 13> TTestForm::ValueEdits() const {
  return {Signal1Frequency, Signal1Amplitude, Signal1PhaseShift, Signal1DC,
          Signal2Frequency, Signal2Amplitude, Signal2PhaseShift, Signal2DC,
          Signal3Frequency, Signal3Amplitude, Signal3PhaseShift, Signal3DC, ZeroPadd};
}

void TTestForm::WireControls() {
  WirePaneButtons();
  WireSpinners();
  for (QLineEdit* Edit : ValueEdits()) Edit->installEventFilter(this);
  ConnectCheckable(TiedFrequency, this, [this] { TiedFrequencyClick(); });
  ConnectCheckable(PhaseBox, this, [this] { PhaseBoxClick(); });
  ConnectCheckable(KeptSamplesBox, this, [this] { KeptSamplesBoxClick(); });
  for (QAbstractButton* Item : SignalTypeItems->buttons())
    ConnectCheckable(Item, this, [this] { SignalTypeGroupClick(); });
  connect(WindowBox, &QComboBox::activated, this, &TTestForm::WindowBoxChange);
  connect(Timer, &QTimer::timeout, this, &TTestForm::TimerTimer);
  connect(SpeedButtonDisplay, &QToolButton::clicked, this, &TTestForm::SpeedButtonDisplayClick);
  connect(SpeedButton1, &QToolButton::clicked, this, &TTestForm::SpeedButton1Click);
  connect(Button1, &QPushButton::clicked, this, &TTestForm::Button1Click);
  connect(FiguresButton, &QPushButton::clicked, this, &TTestForm::FiguresButtonClick);
  const TPaneButtons Upper{SBtimeGraph1, SBampltGraph1, SBphaseGraph1, RmsButtonGraph1, PowerButtonGraph1,
                           SBlinGraph1, SBlogGraph1, SBPeakScaleGraph1};
  const TPaneButtons Lower{SBtimeGraph2, SBampltGraph2, SBphaseGraph2, RmsButtonGraph2, PowerButtonGraph2,
                           SBlinGraph2, SBlogGraph2, SBPeakScaleGraph2};
  int Index = 0;
  for (auto [Chart, Pane, Buttons] : {std::tuple{TechGraph1, "upper", Upper}, std::tuple{TechGraph2, "lower", Lower}}) {
    WireChartZoom(Chart, new TReadoutOverlay(Chart), Buttons);
    auto* Menu = new TChartMenu(Chart, Pane);
    Menu->SetMessageHandler([this](const QString& Text) { ShowGuardedWarning(Text); });
    Menu->SetLeadingItems([this, Buttons = Buttons, Menu, Index](QMenu& Items) {
      AddViewMenu(Items, Buttons);
      AddPaneTraceItems(Items, Index, Buttons, *Menu);
    });
    ++Index;
    new TPaneKeys(Chart, Buttons);  // both owned by the chart
    new TFocusMark(Chart);
  }
}

// The readout hides while a drag or a band zooms the chart. A view or
// scale button of the pane that changes state clears the pane's zoom.
void TTestForm::WireChartZoom(TTechGraph* Chart, TReadoutOverlay* Readout, const TPaneButtons& Buttons) {
  auto* Zoom = new TZoomController(Chart);  // owned by the chart
  connect(Zoom, &TZoomController::GestureChanged, Readout, &TReadoutOverlay::SetSuspended);
  connect(Chart, &TTechGraph::ViewportChanged, this, [this, Chart] { UpdateChartAccessibility(Chart); });
  for (QAbstractButton* Button : {Buttons.Time, Buttons.Amplt, Buttons.Phase, Buttons.Rms, Buttons.Power, Buttons.Lin,
                                  Buttons.Log, Buttons.Peak})
    connect(Button, &QAbstractButton::toggled, Chart, &TTechGraph::ResetZoom);
}

// Each checkable control runs its handler on a click and on a change of
// state that no click caused (a screen reader's Toggle, the View menu).
void TTestForm::WirePaneButtons() {
  const struct {
    QToolButton* Button;
    void (TTestForm::*Handler)();
  } Buttons[] = {
      {SBlinGraph1, &TTestForm::SBlinGraph1Click},         {SBlogGraph1, &TTestForm::SBlogGraph1Click},
      {SBtimeGraph1, &TTestForm::SBtimeGraph1Click},       {SBampltGraph1, &TTestForm::SBampltGraph1Click},
      {SBphaseGraph1, &TTestForm::SBphaseGraph1Click},     {RmsButtonGraph1, &TTestForm::RmsButtonGraph1Click},
      {PowerButtonGraph1, &TTestForm::PowerButtonGraph1Click}, {SBPeakScaleGraph1, &TTestForm::PowerButtonGraph1Click},
      {SBlinGraph2, &TTestForm::SBlinGraph2Click},         {SBlogGraph2, &TTestForm::SBlogGraph2Click},
      {SBtimeGraph2, &TTestForm::SBtimeGraph2Click},       {SBampltGraph2, &TTestForm::SBampltGraph2Click},
      {SBphaseGraph2, &TTestForm::SBphaseGraph2Click},     {RmsButtonGraph2, &TTestForm::RmsButtonGraph2Click},
      {PowerButtonGraph2, &TTestForm::PowerButtonGraph2Click}, {SBPeakScaleGraph2, &TTestForm::PowerButtonGraph2Click},
  };
  for (const auto& Entry : Buttons)
    ConnectCheckable(Entry.Button, this, [this, Handler = Entry.Handler] { (this->*Handler)(); });
}

void TTestForm::WireSpinners() {
  connect(UpDownSF1, &TUpDown::Click, this, &TTestForm::UpDownSF1Click);
  connect(UpDownSA1, &TUpDown::Click, this, &TTestForm::UpDownSA1Click);
  connect(UpDownSF2, &TUpDown::Click, this, &TTestForm::UpDownSF2Click);
  connect(UpDownSA2, &TUpDown::Click, this, &TTestForm::UpDownSA2Click);
  connect(UpDownSF3, &TUpDown::Click, this, &TTestForm::UpDownSF3Click);
  connect(UpDownSA3, &TUpDown::Click, this, &TTestForm::UpDownSA3Click);
  connect(UpDownSP1, &TUpDown::Click, this, &TTestForm::UpDownSP1Click);
  connect(UpDown2, &TUpDown::Click, this, &TTestForm::UpDownSP1Click);
  connect(UpDownSP2, &TUpDown::Click, this, &TTestForm::UpDownSP2Click);
  connect(UpDown3, &TUpDown::Click, this, &TTestForm::UpDownSP2Click);
  connect(UpDownSP3, &TUpDown::Click, this, &TTestForm::UpDownSP3Click);
  connect(UpDown4, &TUpDown::Click, this, &TTestForm::UpDownSP3Click);
  connect(UpDown1, &TUpDown::Click, this, &TTestForm::UpDown1Click);
  connect(UpDown5, &TUpDown::Click, this, &TTestForm::UpDown1Click);
}

bool TTestForm::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress)
    Signal1FrequencyKeyDown(static_cast<QKeyEvent*>(Event)->key());
  return QMainWindow::eventFilter(Watched, Event);
}

void TTestForm::ShowGuardedWarning(const QString& Text) { FWarnings.Show(Text.toStdString()); }

// The pane's continuous-spectrum and reference items, after its views.
void TTestForm::AddPaneTraceItems(QMenu& Items, int Pane, const TPaneButtons& Buttons, const TChartMenu& Menu) {
  Items.addSeparator();
  const bool Spectrum = Buttons.Amplt->isChecked() || Buttons.Rms->isChecked() || Buttons.Power->isChecked();
  AddTraceItems(Items, PaneTraces[Pane], Spectrum,
                {[this, Pane](bool Shown) { ShowContinuous(Pane, Shown); },
                 [this, Pane, &Menu] { KeepReference(Pane, Menu.Snapshot().Data); },
                 [this, Pane] { ClearReferences(Pane); }});
}
