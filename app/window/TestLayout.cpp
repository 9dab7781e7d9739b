// Building the main window's controls with their places, texts, limits and
// start states. Places are pixels inside the parent's client area.

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "FocusStyle.h"
#include "FormFont.h"
#include "Icons.h"
#include "LengthLimit.h"
#include "SettingsScroll.h"
#include "SignalGroups.h"
#include "TechGraph.h"
#include "Test.h"
#include "UpDown.h"
#include "WindowChoice.h"

namespace {

constexpr int SettingsWidth = 270;
constexpr int ButtonColumnWidth = 39;
constexpr int UpperPaneHeight = 272;
constexpr int LowerPaneHeight = 331;
constexpr int SplitterHandle = 5;
constexpr int StatusBarHeight = 19;
constexpr int PaneButtonLeft = 8;
constexpr int PaneButtonSize = 25;
constexpr int EditHeight = 24;
constexpr int SpinnerWidth = 15;
constexpr int TimerInterval = 50;  // ms, one animation frame
constexpr int ChartFontHeight = -13;
constexpr int ChartTicks = 4;
constexpr int ChartPrecision = 3;
// The narrowest a chart may get: its axes, labels and a few ticks still fit.
constexpr int ChartMinWidth = 200;
// Room kept below the lowest control of a column.
constexpr int ColumnBottomMargin = 4;

// Checked pane buttons show a sunken face, darker by a third in any style,
// so that a pressed button is told from a raised one at a glance.
// Raised: light top and left edges, dark bottom and right; sunken the other
// way round, with the caption one pixel down and right.
constexpr char PaneButtonLook[] =
    "QToolButton { background: palette(button); border-width: 2px; border-style: solid;"
    " border-color: palette(light) palette(shadow) palette(shadow) palette(light); }"
    "QToolButton:checked { background: palette(dark); padding-left: 1px; padding-top: 1px;"
    " border-color: palette(shadow) palette(light) palette(light) palette(shadow); }";

// Group boxes in the classic look: the frame line runs through the middle of
// the caption, so the edits placed under the caption sit inside the frame.
constexpr char GroupBoxLook[] =
    "QGroupBox { border: 1px solid palette(mid); border-radius: 2px; margin-top: 7px; }"
    "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: top left; left: 7px; padding: 0 2px; }";

// A grouped or toggling pane button, 25 x 25 at the given top.
QToolButton* MakePaneButton(const QString& Caption, int Top, const QString& Hint, QWidget* Owner) {
  auto* Button = new QToolButton(Owner);
  Button->setText(Caption);
  Button->setCheckable(true);
  Button->setGeometry(PaneButtonLeft, Top, PaneButtonSize, PaneButtonSize);
  Button->setToolTip(Hint);
  Button->setFocusPolicy(Qt::NoFocus);
  return Button;
}

QButtonGroup* MakeGroup(std::initializer_list<QToolButton*> Buttons, QObject* Owner) {
  auto* Group = new QButtonGroup(Owner);
  Group->setExclusive(true);
  for (QToolButton* Button : Buttons) Group->addButton(Button);
  return Group;
}

// A widget under a style sheet no longer takes its parent's font, so each
// sheet names the form font itself.
QString WithFormFont(const char* Sheet) {
  return QStringLiteral("* { font-family: \"%1\"; font-size: %2px; }").arg(QLatin1String(FormFontFamily)).arg(FormFontPixels) +
         QLatin1String(Sheet);
}

QLabel* MakeLabel(const QString& Caption, int Left, int Top, QWidget* Owner) {
  auto* Label = new QLabel(Caption, Owner);
  Label->move(Left, Top);
  Label->adjustSize();
  return Label;
}

// An edit with its start text; a typed-length limit of 0 means none.
QLineEdit* MakeEdit(const QString& Text, int Left, int Top, int Width, int TypedLimit, QWidget* Owner) {
  auto* Edit = new QLineEdit(Owner);
  Edit->setGeometry(Left, Top, Width, EditHeight);
  if (TypedLimit > 0) Edit->setValidator(new TLengthLimit(TypedLimit, Edit));
  Edit->setText(Text);
  return Edit;
}

// A spinner attached at the right edge of its edit.
TUpDown* Attach(QLineEdit* Edit, int Min, int Max, int Position) {
  auto* Spinner = new TUpDown(Edit, Min, Max, Position, Edit->parentWidget());
  const QRect Place = Edit->geometry();
  Spinner->setGeometry(Place.right() + 1, Place.top(), SpinnerWidth, Place.height());
  return Spinner;
}

// A read-only edit on the window's background, so it does not invite typing;
// its text can still be selected and copied.
void ShowReadOnly(QLineEdit* Edit) {
  Edit->setReadOnly(true);
  QPalette Palette = Edit->palette();
  Palette.setColor(QPalette::Base, Palette.color(QPalette::Window));
  Edit->setPalette(Palette);
}

QFrame* MakePanel(QFrame::Shadow Bevel, int BevelWidth, QWidget* Owner) {
  auto* Panel = new QFrame(Owner);
  Panel->setFrameStyle(QFrame::Panel | Bevel);
  Panel->setLineWidth(BevelWidth);
  return Panel;
}

// Quantities of one signal group box: the spinner ranges and typed limits.
constexpr int FrequencyMax = 10000;
constexpr int AmplitudeMax = 10000;
constexpr int PhaseLimit = 360;
constexpr int DCLimit = 100;
constexpr int ShortTypedLimit = 3;
constexpr int FirstFrequencyLimit = 4;
constexpr int FrequencyLimit = 5;

}  // namespace

// Frequency, amplitude, phase and DC of each box, each with its spinner.
const TSignalGroupPlan SignalGroupPlans[SignalGroupCount] = {
    {1, &TTestForm::Signal1Group, {14, 38, 247, 83},
     {&TTestForm::Signal1Frequency, &TTestForm::UpDownSF1, 76, 15, 41, "1", FirstFrequencyLimit, 0, FrequencyMax, 1},
     {&TTestForm::Signal1Amplitude, &TTestForm::UpDownSA1, 76, 45, 41, "1", ShortTypedLimit, 0, AmplitudeMax, 1},
     {&TTestForm::Signal1PhaseShift, &TTestForm::UpDownSP1, 184, 19, 41, "0", ShortTypedLimit, -PhaseLimit, PhaseLimit, 0},
     {&TTestForm::Signal1DC, &TTestForm::UpDown2, 184, 47, 41, "0", ShortTypedLimit, -DCLimit, DCLimit, 0}},
    {2, &TTestForm::Signal2Group, {16, 128, 245, 85},
     {&TTestForm::Signal2Frequency, &TTestForm::UpDownSF2, 74, 17, 43, "0", FrequencyLimit, 0, FrequencyMax, 0},
     {&TTestForm::Signal2Amplitude, &TTestForm::UpDownSA2, 74, 45, 43, "0", ShortTypedLimit, 0, AmplitudeMax, 0},
     {&TTestForm::Signal2PhaseShift, &TTestForm::UpDownSP2, 180, 17, 41, "0", ShortTypedLimit, -PhaseLimit, PhaseLimit, 0},
     {&TTestForm::Signal2DC, &TTestForm::UpDown3, 180, 45, 41, "0", ShortTypedLimit, -DCLimit, DCLimit, 0}},
    {3, &TTestForm::Signal3Group, {17, 225, 244, 88},
     {&TTestForm::Signal3Frequency, &TTestForm::UpDownSF3, 76, 23, 41, "0", FrequencyLimit, 0, FrequencyMax, 0},
     {&TTestForm::Signal3Amplitude, &TTestForm::UpDownSA3, 76, 51, 41, "0", ShortTypedLimit, 0, AmplitudeMax, 0},
     {&TTestForm::Signal3PhaseShift, &TTestForm::UpDownSP3, 180, 23, 41, "0", ShortTypedLimit, -PhaseLimit, PhaseLimit, 0},
     {&TTestForm::Signal3DC, &TTestForm::UpDown4, 180, 51, 41, "0", ShortTypedLimit, -DCLimit, DCLimit, 0}},
};

void TTestForm::BuildWindow() {
  setWindowTitle("Quenzel");
  setWindowIcon(QuenzelWindowIcon());
  UseFocusStyle();
  UseFormFontEverywhere();
  setFont(FormFont());

  auto* Client = new QWidget(this);
  auto* Columns = new QHBoxLayout(Client);
  Columns->setContentsMargins(0, 0, 0, 0);
  Columns->setSpacing(0);
  Columns->addWidget(BuildChartArea(), 1);
  BuildSettingsColumn();
  Columns->addWidget(BuildSettingsScroller());
  setCentralWidget(Client);
  BuildStatusBar();

  Timer = new QTimer(this);
  Timer->setInterval(TimerInterval);
}

void TTestForm::PlaceAtStart() {
  SetPaneLimits();
  ApplyWindowLimits();
  PlaceWindow();
}

QWidget* TTestForm::BuildChartArea() {
  Panel4 = new QFrame(this);
  auto* Layout = new QVBoxLayout(Panel4);
  Layout->setContentsMargins(1, 1, 1, 1);
  Splitter1 = new QSplitter(Qt::Vertical, Panel4);
  Splitter1->setHandleWidth(SplitterHandle);
  Splitter1->setChildrenCollapsible(false);
  Layout->addWidget(Splitter1);

  Panel1 = BuildPane(TechGraph1, Panel6);
  Panel2 = BuildPane(TechGraph2, Panel5);
  Panel5->setContentsMargins(1, 1, 1, 1);  // its border inside the bevel
  Splitter1->addWidget(Panel1);
  Splitter1->addWidget(Panel2);
  Panel1->stackUnder(Panel2);  // the splitter raised it; a screen reader reads the upper pane first
  Splitter1->setStretchFactor(1, 1);
  Splitter1->setSizes({UpperPaneHeight, LowerPaneHeight});
  SetChartDesignValues(*TechGraph1, -10, -5, -10, 10);
  SetChartDesignValues(*TechGraph2, -20, -10, -10, -5);
  BuildUpperButtons();
  BuildLowerButtons();
  return Panel4;
}

// A lowered pane holding a chart and, on its right, the button column.
QFrame* TTestForm::BuildPane(TTechGraph*& Chart, QFrame*& ButtonPanel) {
  QFrame* Pane = MakePanel(QFrame::Sunken, 1, Splitter1);
  auto* Row = new QHBoxLayout(Pane);
  Row->setContentsMargins(0, 0, 0, 0);
  Row->setSpacing(0);
  Chart = new TTechGraph(Pane);
  Chart->SetWarningHandler([this](const QString& Text) { ShowGuardedWarning(Text); });
  Chart->setMinimumWidth(ChartMinWidth);
  ButtonPanel = MakePanel(QFrame::Raised, 2, Pane);
  ButtonPanel->setFixedWidth(ButtonColumnWidth);
  ButtonPanel->setStyleSheet(WithFormFont(PaneButtonLook));
  Row->addWidget(Chart, 1);
  Row->addWidget(ButtonPanel);
  return Pane;
}

// The design values, inherited colour and font first, then the chart's own
// properties in their published order; each write repaints the live chart.
void TTestForm::SetChartDesignValues(TTechGraph& Chart, double XMin, double XMax, double YMin, double YMax) {
  Chart.SetColor(clBlack);
  Chart.SetChartFont("Arial", ChartFontHeight);
  Chart.SetColorAxis(clLime);
  Chart.SetColorTicks(clGray);
  Chart.SetTitle("Title");
  Chart.SetXMin(XMin);
  Chart.SetXMax(XMax);
  Chart.SetXTicks(ChartTicks);
  Chart.SetXName("X-axis name");
  Chart.SetXLog(false);
  Chart.SetXDates(false);
  Chart.SetXPrecision(ChartPrecision);
  Chart.SetYMin(YMin);
  Chart.SetYMax(YMax);
  Chart.SetYTicks(ChartTicks);
  Chart.SetYName("Y-axis name");
  Chart.SetYLog(false);
  Chart.SetYPrecision(ChartPrecision);
}

void TTestForm::BuildUpperButtons() {
  // The hints of Lin and Log are kept but not shown.
  SBlinGraph1 = MakePaneButton("Lin", 10, QString(), Panel6);
  SBlinGraph1->setAccessibleDescription("Linear scale");
  SBlogGraph1 = MakePaneButton("Log", 34, QString(), Panel6);
  SBlogGraph1->setAccessibleDescription("Logarithmic scale");
  SBPeakScaleGraph1 = MakePaneButton("S", 72, "Peak scale", Panel6);
  SBtimeGraph1 = MakePaneButton("T", 106, "Time signal", Panel6);
  SBampltGraph1 = MakePaneButton("A", 130, "Amplitude spectrum", Panel6);
  SBphaseGraph1 = MakePaneButton("P", 156, "Phase spectrum", Panel6);
  RmsButtonGraph1 = MakePaneButton("R", 180, "Rms spectrum", Panel6);
  PowerButtonGraph1 = MakePaneButton("W", 204, "Power spectrum", Panel6);
  MakeGroup({SBlinGraph1, SBlogGraph1}, this);
  MakeGroup({SBtimeGraph1, SBampltGraph1, SBphaseGraph1, RmsButtonGraph1, PowerButtonGraph1}, this);
  SBlinGraph1->setChecked(true);
  SBampltGraph1->setChecked(true);
}

void TTestForm::BuildLowerButtons() {
  SBlinGraph2 = MakePaneButton("Lin", 8, QString(), Panel5);
  SBlogGraph2 = MakePaneButton("Log", 32, QString(), Panel5);
  SBPeakScaleGraph2 = MakePaneButton("S", 72, "Peak scale", Panel5);
  SBtimeGraph2 = MakePaneButton("T", 112, QString(), Panel5);
  SBampltGraph2 = MakePaneButton("A", 136, "Amplitude spectrum", Panel5);
  SBphaseGraph2 = MakePaneButton("P", 160, "Phase spectrum", Panel5);
  RmsButtonGraph2 = MakePaneButton("R", 184, "Rms spectrum", Panel5);
  PowerButtonGraph2 = MakePaneButton("W", 209, "Power spectrum", Panel5);
  MakeGroup({SBlinGraph2, SBlogGraph2}, this);
  MakeGroup({SBtimeGraph2, SBampltGraph2, SBphaseGraph2, RmsButtonGraph2, PowerButtonGraph2}, this);
  SBlinGraph2->setChecked(true);
  SBtimeGraph2->setChecked(true);
}

void TTestForm::BuildSettingsColumn() {
  Panel3 = new QFrame(this);
  Panel3->setFixedWidth(SettingsWidth);
  Panel3->setStyleSheet(WithFormFont(GroupBoxLook));

  SpeedButtonDisplay = new QToolButton(Panel3);
  SpeedButtonDisplay->setText("Display");
  SpeedButtonDisplay->setGeometry(16, 8, 117, 25);
  SpeedButtonDisplay->setAccessibleDescription("Toggle double display");
  SpeedButtonDisplay->setFocusPolicy(Qt::NoFocus);
  SpeedButton1 = new QToolButton(Panel3);
  SpeedButton1->setText("Run");
  SpeedButton1->setGeometry(152, 8, 101, 25);
  SpeedButton1->setFocusPolicy(Qt::NoFocus);

  BuildSignalGroups();
  BuildSignalTypeGroup();

  TiedFrequency = new QCheckBox("Harmonic", Panel3);
  TiedFrequency->setGeometry(170, 332, 85, 17);
  PhaseBox = new QCheckBox("Phase", Panel3);
  PhaseBox->setGeometry(170, 356, 85, 17);
  Button1 = new QPushButton("About....", Panel3);
  Button1->setGeometry(170, 388, 93, 25);
  BuildWindowAndPadding();
}

// The four captions of a signal group box, each left of its edit and its
// buddy, which a screen reader names the edit after.
static void LabelSignalGroup(QGroupBox* Box, QLineEdit* Frequency, QLineEdit* Amplitude, QLineEdit* Phase,
                             QLineEdit* DC) {
  constexpr int LeftColumn = 8;
  constexpr int TextDrop = 4;  // centres the caption on its 24-pixel edit
  constexpr int RightGap = 40;  // "Phase" and "DC" end a few pixels before their edits
  const int RightLeft = Phase->x();
  MakeLabel("Freq [Hz]", LeftColumn, Frequency->y() + TextDrop, Box)->setBuddy(Frequency);
  MakeLabel("Amplitude", LeftColumn, Amplitude->y() + TextDrop, Box)->setBuddy(Amplitude);
  MakeLabel("Phase", RightLeft - RightGap, Phase->y() + TextDrop, Box)->setBuddy(Phase);
  MakeLabel("DC", RightLeft - RightGap, DC->y() + TextDrop, Box)->setBuddy(DC);
}

void TTestForm::BuildSignalGroups() {
  for (const TSignalGroupPlan& Plan : SignalGroupPlans) {
    QGroupBox* Box = this->*Plan.Group = new QGroupBox(QStringLiteral("Signal %1").arg(Plan.Number), Panel3);
    Box->setGeometry(Plan.Box);
    const TSignalEditPlan* Edits[] = {&Plan.Frequency, &Plan.Amplitude, &Plan.PhaseShift, &Plan.DC};
    for (const TSignalEditPlan* Edit : Edits)
      this->*Edit->Edit = MakeEdit(Edit->Text, Edit->Left, Edit->Top, Edit->Width, Edit->TypedLimit, Box);
    for (const TSignalEditPlan* Edit : Edits)
      this->*Edit->Spinner = Attach(this->*Edit->Edit, Edit->Min, Edit->Max, Edit->Position);
    LabelSignalGroup(Box, this->*Plan.Frequency.Edit, this->*Plan.Amplitude.Edit, this->*Plan.PhaseShift.Edit,
                     this->*Plan.DC.Edit);
  }
  Signal1Frequency->setFocusPolicy(Qt::ClickFocus);  // skipped by Tab
  ShowReadOnly(Signal1DC);
}

void TTestForm::BuildSignalTypeGroup() {
  SignalTypeGroup = new QGroupBox("Signal type", Panel3);
  SignalTypeGroup->setGeometry(18, 322, 137, 143);
  auto* Column = new QVBoxLayout(SignalTypeGroup);
  Column->setSpacing(0);
  FAdded.SignalTypeItems = new QButtonGroup(this);
  const char* Items[] = {"Sinus", "Impuls", "Triangle", "Square", "Transient", "Multiplie 1&&2"};
  for (int Index = 0; Index < 6; ++Index) {
    auto* Item = new QRadioButton(Items[Index], SignalTypeGroup);
    FAdded.SignalTypeItems->addButton(Item, Index);
    Column->addWidget(Item);
  }
  FAdded.SignalTypeItems->button(stSinus)->setChecked(true);
}

// The three labels carry mnemonics (Alt+W, Alt+D, Alt+Z) to the controls
// they name; the texts shown are "Window:", "Divide freq." and "Zero padding".
void TTestForm::BuildWindowAndPadding() {
  Label1 = MakeLabel("&Window:", 16, 472, Panel3);
  WindowBox = new QComboBox(Panel3);
  WindowBox->setGeometry(16, 492, 137, 24);
  // Created right after the Window box, so that Tab goes from the one to the
  // other, and on to the window's parameter.
  FAdded.FiguresButton = new QPushButton("Figures\u2026", Panel3);
  FAdded.FiguresButton->setGeometry(170, 492, 93, 24);
  FAdded.WindowChoice = new TWindowChoice(WindowBox, Panel3);

  FreqDivide = MakeEdit("1", 20, 530, 41, 0, Panel3);
  ShowReadOnly(FreqDivide);
  UpDown1 = Attach(FreqDivide, 1, 100, 1);
  Label2 = MakeLabel("Divi&de freq.", 88, 538, Panel3);
  ZeroPadd = MakeEdit("1024", 20, 562, 41, 0, Panel3);
  UpDown5 = Attach(ZeroPadd, 1, 1024, 1024);
  Label15 = MakeLabel("&Zero padding", 88, 570, Panel3);
  FAdded.KeptSamplesBox = new QCheckBox("Window the kept samples", Panel3);
  FAdded.KeptSamplesBox->setGeometry(20, 589, 240, 17);
}

void TTestForm::BuildStatusBar() {
  StatusBar = new QStatusBar(this);
  StatusBar->setSizeGripEnabled(false);
  StatusBar->setFixedHeight(StatusBarHeight);
  FAdded.StatusPanel = new QLabel(StatusBar);
  StatusBar->addWidget(FAdded.StatusPanel, 1);
  setStatusBar(StatusBar);
}

// The settings column scrolls when the screen is too small for it; it is
// as wide as the column, and wider by the scroll bar only while that shows.
QWidget* TTestForm::BuildSettingsScroller() {
  FAdded.SettingsScroll = new TSettingsScroll(SettingsWidth, this);
  FAdded.SettingsScroll->setFixedWidth(SettingsWidth);
  FAdded.SettingsScroll->setFrameShape(QFrame::NoFrame);
  FAdded.SettingsScroll->setFocusPolicy(Qt::NoFocus);
  FAdded.SettingsScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  FAdded.SettingsScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  FAdded.SettingsScroll->setWidgetResizable(true);
  FAdded.SettingsScroll->setWidget(Panel3);
  FAdded.SettingsScroll->viewport()->setBackgroundRole(QPalette::Window);
  return FAdded.SettingsScroll;
}

// No pane gets shorter than its button column, so every button stays in
// reach; the settings column never shorter than its lowest control.
void TTestForm::SetPaneLimits() {
  for (QFrame* Column : {Panel6, Panel5}) {
    const int Lowest = Column->childrenRect().bottom() + 1;
    Column->setMinimumHeight(Lowest + Column->frameWidth() + ColumnBottomMargin);
  }
  Panel1->setMinimumHeight(Panel6->minimumHeight() + 2 * Panel1->frameWidth());
  Panel2->setMinimumHeight(Panel5->minimumHeight() + Panel5->contentsMargins().bottom() + Panel5->contentsMargins().top() +
                           2 * Panel2->frameWidth());
  Panel3->setMinimumHeight(Panel3->childrenRect().bottom() + 1 + ColumnBottomMargin);
}

QSize TTestForm::WholeMinimumSize() const {
  const QMargins Margins = Panel4->contentsMargins();
  const int ChartArea = std::max(Panel1->minimumHeight() + Splitter1->handleWidth() + Panel2->minimumHeight(),
                                 Panel3->minimumHeight()) ;
  const int ChartAreaWidth = ChartMinWidth + ButtonColumnWidth + 2 * Panel1->frameWidth() + Margins.left() + Margins.right();
  return {ChartAreaWidth + SettingsWidth, MenuBarHeight() + ChartArea + Margins.top() + Margins.bottom() + StatusBarHeight};
}
