// Wiring the main window's controls to their handlers.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <tuple>

#include "ChartMenu.h"
#include "ChartPane.h"
#include "SetupDocument.h"
#include "SignalTools.h"
#include "CheckableHandler.h"
#include "TechGraph.h"
#include "Test.h"
#include "UpDown.h"
#include "WindowChoice.h"

// The size must match the list: three signals with four edits each, plus ZeroPadd, make 13.
// WireControls gives every edit listed here the form's key filter and a refresh on typing, so an
// edit left out gets neither there.
std::array<QLineEdit*, 13> TTestForm::ValueEdits() const {
  return {Signal1Frequency, Signal1Amplitude, Signal1PhaseShift, Signal1DC,
          Signal2Frequency, Signal2Amplitude, Signal2PhaseShift, Signal2DC,
          Signal3Frequency, Signal3Amplitude, Signal3PhaseShift, Signal3DC, ZeroPadd};
}

// The controls, the spinners and FAdded's parts must exist by now, since their pointers are used
// at once. It is meant to run once: a second run would repeat the plain connections, and one click
// would then run its handler twice.
void TTestForm::WireControls() {
  WirePaneButtons();
  WireSpinners();
  for (QLineEdit* Edit : ValueEdits()) {
    // Qt asks the filter installed last first. A spinner installs its own in its constructor, so
    // on an edit that both watch, the form sees Up and Down before the spinner consumes them.
    Edit->installEventFilter(this);
    // textEdited follows the user's typing but not setText, so a value written by a spinner causes
    // no refresh through this connection; the spinner's Click reports it instead.
    connect(Edit, &QLineEdit::textEdited, this, [this] { FDocument->Refresh(); });
  }
  ConnectCheckable(TiedFrequency, this, [this] { TiedFrequencyClick(); });
  ConnectCheckable(PhaseBox, this, [this] { PhaseBoxClick(); });
  ConnectCheckable(FAdded.KeptSamplesBox, this, [this] { KeptSamplesBoxClick(); });
  for (QAbstractButton* Item : FAdded.SignalTypeItems->buttons())
    ConnectCheckable(Item, this, [this] { SignalTypeGroupClick(); });
  // activated comes only from a choice the user makes, so setting the box's index from code does
  // not run WindowBoxChange.
  connect(WindowBox, &QComboBox::activated, this, &TTestForm::WindowBoxChange);
  connect(FAdded.WindowChoice, &TWindowChoice::ParameterEntered, this, &TTestForm::FullCycle);
  connect(Timer, &QTimer::timeout, this, &TTestForm::TimerTimer);
  connect(SpeedButtonDisplay, &QToolButton::clicked, this, &TTestForm::SpeedButtonDisplayClick);
  connect(SpeedButton1, &QToolButton::clicked, this, &TTestForm::SpeedButton1Click);
  connect(Button1, &QPushButton::clicked, this, &TTestForm::Button1Click);
  connect(FAdded.FiguresButton, &QPushButton::clicked, this, &TTestForm::FiguresButtonClick);
  BuildPanes();
}

// Each pane's own parts, the upper pane's first.
void TTestForm::BuildPanes() {
  const TPaneButtons Upper{SBtimeGraph1, SBampltGraph1, SBphaseGraph1, RmsButtonGraph1, PowerButtonGraph1,
                           SBlinGraph1, SBlogGraph1, SBPeakScaleGraph1};
  const TPaneButtons Lower{SBtimeGraph2, SBampltGraph2, SBphaseGraph2, RmsButtonGraph2, PowerButtonGraph2,
                           SBlinGraph2, SBlogGraph2, SBPeakScaleGraph2};
  int Index = 0;
  // Index counts along with this list: 0 is the upper pane, 1 the lower. Both tuples must have the
  // same type, or the braced list does not compile.
  for (auto [Chart, Name, Buttons] : {std::tuple{TechGraph1, "upper", Upper}, std::tuple{TechGraph2, "lower", Lower}}) {
    TPaneLinks Links;
    // Index is captured by value here and below, so each pane's links keep their own 0 or 1 after
    // the counter has moved on and gone out of scope.
    Links.Redraw = [this, Index] { UpdatePane(Index); };
    Links.Describe = [this, Index] { UpdateChartAccessibility(*FPanes[Index]); };
    Links.TraceLegend = [this]() -> const std::string& { return FTraceLegend; };
    Links.ShowWarning = [this](const QString& Text) { ShowGuardedWarning(Text); };
    Links.Making = [this] { return FAnalysed; };
    Links.Continuous = [this] { return ContinuousSpectrum(); };
    // The serial and the epoch are read at each call rather than stored, so the pane's average is
    // always asked with the current ones.
    Links.Shown = [this, Index]() -> TSpectrum& {
      return FPanes[Index]->Average().Shown(*SpectrumData, FAdded.Tools->AnalysisSerial(), FAdded.Tools->AverageEpoch());
    };
    // The slot is filled only once the constructor has returned. Describe and Shown dereference
    // that slot, so the constructor must not call them.
    FPanes[Index] = std::make_unique<TChartPane>(Chart, Name, Buttons, std::move(Links));
    FPanes[Index]->ChartMenu().SetSetupSource([this] { return QString::fromStdString(FDocument->SetupText()); });
    connect(Chart, &TTechGraph::ViewportChanged, this, [this] { FDocument->Refresh(); });
    ++Index;
  }
}

// Each checkable control runs its handler on a click and on a change of
// state that no click caused (a screen reader's Toggle, the View menu).
void TTestForm::WirePaneButtons() {
  // One row per button, with the member function it runs. In each pane the peak scale button
  // shares the power button's handler, so that handler cannot tell from its call which of the two
  // changed.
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
  // The handler pointer is copied into the lambda because the table is a local that ends with this
  // method, long before a button is used.
  for (const auto& Entry : Buttons)
    ConnectCheckable(Entry.Button, this, [this, Handler = Entry.Handler] { (this->*Handler)(); });
}

// The SF and SA spinners have a handler each; the other eight share four handlers in pairs, such
// as UpDownSP1 with UpDown2. A change to a shared handler therefore affects both spinners of its
// pair.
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

// Watched is not checked, so a key press in any edit from ValueEdits reaches
// Signal1FrequencyKeyDown, not only one in Signal1Frequency. The base class's result is returned,
// which lets the key travel on to the edit.
bool TTestForm::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress)
    Signal1FrequencyKeyDown(static_cast<QKeyEvent*>(Event)->key());
  return QMainWindow::eventFilter(Watched, Event);
}

void TTestForm::ShowGuardedWarning(const QString& Text) { FWarnings.Show(Text.toStdString()); }
