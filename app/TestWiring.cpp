// Wiring the main window's controls to their handlers.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include "ChartMenu.h"
#include "ReadoutOverlay.h"
#include "TechGraph.h"
#include "Test.h"
#include "UpDown.h"
#include "ZoomController.h"

// Signal by signal in the order frequency, amplitude, phase shift, DC, with the zero padding last.
std::array<QLineEdit*, 13> TTestForm::ValueEdits() const {
  return {Signal1Frequency, Signal1Amplitude, Signal1PhaseShift, Signal1DC,
          Signal2Frequency, Signal2Amplitude, Signal2PhaseShift, Signal2DC,
          Signal3Frequency, Signal3Amplitude, Signal3PhaseShift, Signal3DC, ZeroPadd};
}

// To be called once, after the widgets exist: Qt keeps duplicate connections, so a second call
// would run each handler twice per click.
void TTestForm::WireControls() {
  WirePaneButtons();
  WireSpinners();
  // The form filters the events of all thirteen edits, so a key press passes through eventFilter
  // before the edit sees it.
  for (QLineEdit* Edit : ValueEdits()) Edit->installEventFilter(this);
  // From here on clicked, idClicked and activated are used because they answer the user alone;
  // setting a box or an index from code does not start these handlers.
  connect(TiedFrequency, &QCheckBox::clicked, this, &TTestForm::TiedFrequencyClick);
  connect(PhaseBox, &QCheckBox::clicked, this, &TTestForm::PhaseBoxClick);
  connect(SignalTypeItems, &QButtonGroup::idClicked, this, &TTestForm::SignalTypeGroupClick);
  connect(WindowBox, &QComboBox::activated, this, &TTestForm::WindowBoxChange);
  connect(Timer, &QTimer::timeout, this, &TTestForm::TimerTimer);
  connect(SpeedButtonDisplay, &QToolButton::clicked, this, &TTestForm::SpeedButtonDisplayClick);
  connect(SpeedButton1, &QToolButton::clicked, this, &TTestForm::SpeedButton1Click);
  connect(Button1, &QPushButton::clicked, this, &TTestForm::Button1Click);
  for (TTechGraph* Chart : {TechGraph1, TechGraph2}) WireChartZoom(Chart, new TReadoutOverlay(Chart));
  // Both menus report through the form, so their messages take the same path as its other guarded
  // warnings.
  for (auto* Menu : {new TChartMenu(TechGraph1, "upper"), new TChartMenu(TechGraph2, "lower")})
    Menu->SetMessageHandler([this](const QString& Text) { ShowGuardedWarning(Text); });
}

// The readout hides while a drag or a band zooms the chart. A view or
// scale button of the pane that changes state clears the pane's zoom.
void TTestForm::WireChartZoom(TTechGraph* Chart, TReadoutOverlay* Readout) {
  auto* Zoom = new TZoomController(Chart);  // owned by the chart
  connect(Zoom, &TZoomController::GestureChanged, Readout, &TReadoutOverlay::SetSuspended);
  // With the form as context the connection ends when either the form or the chart is destroyed,
  // so the lambda cannot run on a dead one.
  connect(Chart, &TTechGraph::ViewportChanged, this, [this, Chart] { UpdateChartAccessibility(Chart); });
  const std::array<QToolButton*, 8> Upper{SBlinGraph1, SBlogGraph1, SBPeakScaleGraph1, SBtimeGraph1,
                                           SBampltGraph1, SBphaseGraph1, RmsButtonGraph1, PowerButtonGraph1};
  const std::array<QToolButton*, 8> Lower{SBlinGraph2, SBlogGraph2, SBPeakScaleGraph2, SBtimeGraph2,
                                           SBampltGraph2, SBphaseGraph2, RmsButtonGraph2, PowerButtonGraph2};
  // It is toggled here, not clicked: it fires on each change of state, by hand or by code, also
  // for the button that pops up when another goes down. A click that leaves a pressed button
  // pressed keeps the zoom. Any chart other than TechGraph1 gets the lower buttons.
  for (QToolButton* Button : Chart == TechGraph1 ? Upper : Lower)
    connect(Button, &QToolButton::toggled, Chart, &TTechGraph::ResetZoom);
}

// Qt emits toggled before clicked, so on a click that changes the button the zoom is already reset
// when the handler connected here runs.
void TTestForm::WirePaneButtons() {
  connect(SBlinGraph1, &QToolButton::clicked, this, &TTestForm::SBlinGraph1Click);
  connect(SBlogGraph1, &QToolButton::clicked, this, &TTestForm::SBlogGraph1Click);
  connect(SBtimeGraph1, &QToolButton::clicked, this, &TTestForm::SBtimeGraph1Click);
  connect(SBampltGraph1, &QToolButton::clicked, this, &TTestForm::SBampltGraph1Click);
  connect(SBphaseGraph1, &QToolButton::clicked, this, &TTestForm::SBphaseGraph1Click);
  connect(RmsButtonGraph1, &QToolButton::clicked, this, &TTestForm::RmsButtonGraph1Click);
  connect(PowerButtonGraph1, &QToolButton::clicked, this, &TTestForm::PowerButtonGraph1Click);
  // Shares the handler of the power button, so a change there acts on both buttons; the lower pane
  // does the same.
  connect(SBPeakScaleGraph1, &QToolButton::clicked, this, &TTestForm::PowerButtonGraph1Click);
  connect(SBlinGraph2, &QToolButton::clicked, this, &TTestForm::SBlinGraph2Click);
  connect(SBlogGraph2, &QToolButton::clicked, this, &TTestForm::SBlogGraph2Click);
  connect(SBtimeGraph2, &QToolButton::clicked, this, &TTestForm::SBtimeGraph2Click);
  connect(SBampltGraph2, &QToolButton::clicked, this, &TTestForm::SBampltGraph2Click);
  connect(SBphaseGraph2, &QToolButton::clicked, this, &TTestForm::SBphaseGraph2Click);
  connect(RmsButtonGraph2, &QToolButton::clicked, this, &TTestForm::RmsButtonGraph2Click);
  connect(PowerButtonGraph2, &QToolButton::clicked, this, &TTestForm::PowerButtonGraph2Click);
  connect(SBPeakScaleGraph2, &QToolButton::clicked, this, &TTestForm::PowerButtonGraph2Click);
}

// Fourteen spinners lead to ten handlers. UpDown2, UpDown3 and UpDown4 join the phase spinners of
// signals 1, 2 and 3, one number lower than their own, and UpDown1 and UpDown5 share the last
// handler.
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

// Despite the handler's name, a key press in any watched edit reaches it. The type test has to
// come before the cast, as other events are not QKeyEvent objects. The base class decides the
// result, so the key is not swallowed here and the edit still gets it.
bool TTestForm::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress)
    Signal1FrequencyKeyDown(static_cast<QKeyEvent*>(Event)->key());
  return QMainWindow::eventFilter(Watched, Event);
}

// The warnings take UTF-8, which is what toStdString gives.
void TTestForm::ShowGuardedWarning(const QString& Text) { FWarnings.Show(Text.toStdString()); }
