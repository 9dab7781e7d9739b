// The main window's keyboard shortcuts, the accessible names of its
// controls and what its charts tell a screen reader. The pane buttons stay
// out of the Tab order; a screen reader finds and presses them by name.

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeySequence>
#include <QLabel>
#include <QLocale>
#include <QLineEdit>
#include <QPushButton>
#include <QFrame>
#include <QScrollArea>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <utility>

#include "AccessibleControls.h"
#include "ChartPane.h"
#include "ChartSummary.h"
#include "TechGraph.h"
#include "Test.h"
#include "Generator.h"
#include "SettingsScroll.h"
#include "SignalGroups.h"
#include "UpDown.h"

namespace {

// An edit, its spinner and the spinner's arrows, all named after the
// quantity; the edit is the spin button a screen reader steps.
void NameValue(QLineEdit* Edit, TUpDown* Spinner, const QString& Quantity) {
  Edit->setAccessibleName(Quantity);
  MarkSpinEdit(Edit, Spinner);
  Spinner->setAccessibleName(Quantity + QStringLiteral(" spinner"));
  Spinner->UpButton()->setAccessibleName(Quantity + QStringLiteral(" up"));
  Spinner->DownButton()->setAccessibleName(Quantity + QStringLiteral(" down"));
}

// A control explained: its tooltip, which is also its description for a
// screen reader, shown over its label too.
void Explain(QWidget* Control, QLabel* Label, const QString& Text) {
  Control->setToolTip(Text);
  Control->setAccessibleDescription(Text);
  if (Label) Label->setToolTip(Text);
}

// A label's mnemonic brings its control into view as well as focusing it,
// as Alt+1 does, when the settings column is scrolled.
class TBuddyInView : public QObject {
public:
  TBuddyInView(QLabel* Label, QScrollArea* Scroll) : QObject(Label), FScroll(Scroll) { Label->installEventFilter(this); }

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Event->type() == QEvent::Shortcut)
      if (QWidget* Buddy = static_cast<QLabel*>(Watched)->buddy()) FScroll->ensureWidgetVisible(Buddy);
    return false;
  }

private:
  QScrollArea* FScroll;
};

struct TPaneButtonName {
  QToolButton* Button;
  const char* Shows;
};

void NamePane(const QString& Pane, std::initializer_list<TPaneButtonName> Buttons) {
  for (const TPaneButtonName& Entry : Buttons)
    Entry.Button->setAccessibleName(Pane + QStringLiteral(": ") + QLatin1String(Entry.Shows));
}

// The charts are charts to a screen reader, with their name and description.
QAccessibleInterface* ChartAccessible(const QString& ClassName, QObject* Object) {
  if (ClassName == QLatin1String("TTechGraph") && Object && Object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Chart);
  return nullptr;
}

const bool ChartAccessibleInstalled = [] {
  QAccessible::installFactory(ChartAccessible);
  return true;
}();

}  // namespace

// Window-wide, so they work wherever the focus is, and never a bare key:
// typing into the edits must stay typing.
void TTestForm::WireShortcuts() {
  auto Bind = [this](QKeySequence Keys, QAbstractButton* Button) {
    auto* Shortcut = new QShortcut(Keys, this);
    Shortcut->setContext(Qt::WindowShortcut);
    connect(Shortcut, &QShortcut::activated, Button, &QAbstractButton::click);
  };
  Bind(QKeySequence(Qt::CTRL | Qt::Key_R), SpeedButton1);
  Bind(QKeySequence(Qt::CTRL | Qt::Key_D), SpeedButtonDisplay);
  Bind(QKeySequence(Qt::Key_F1), Button1);
  Bind(QKeySequence(Qt::CTRL | Qt::Key_I), FAdded.FiguresButton);
  // Alt+1 to Alt+3: the frequency edits, also the first one that Tab skips.
  for (auto [Digit, Edit] : {std::pair{Qt::Key_1, Signal1Frequency}, std::pair{Qt::Key_2, Signal2Frequency},
                             std::pair{Qt::Key_3, Signal3Frequency}}) {
    auto* Shortcut = new QShortcut(QKeySequence(Qt::ALT | Digit), this);
    connect(Shortcut, &QShortcut::activated, Edit, [this, Edit = Edit] {
      FAdded.SettingsScroll->ensureWidgetVisible(Edit);
      Edit->setFocus(Qt::ShortcutFocusReason);  // selects the text, as Tab does
    });
  }
  auto* NextPart = new QShortcut(QKeySequence(Qt::Key_F6), this);
  connect(NextPart, &QShortcut::activated, this, [this] { MoveFocusToNextPart(true); });
  auto* PreviousPart = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F6), this);
  connect(PreviousPart, &QShortcut::activated, this, [this] { MoveFocusToNextPart(false); });
}

// The charts come after the last control; from the lower chart Tab wraps
// to the first setting again.
void TTestForm::WireFocusChain() {
  for (TTechGraph* Chart : {TechGraph1, TechGraph2}) Chart->setFocusPolicy(Qt::StrongFocus);
  setTabOrder(ZeroPadd, FAdded.KeptSamplesBox);
  setTabOrder(FAdded.KeptSamplesBox, TechGraph1);
  setTabOrder(TechGraph1, TechGraph2);
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* Now) {
    if (Now && Panel3->isAncestorOf(Now)) FSettingsFocus = Now;
  });
  // The window opens with the focus on its first setting, not on a chart.
  if (QWidget* First = FirstSettingInTabOrder()) First->setFocus();
}

QWidget* TTestForm::FirstSettingInTabOrder() const {
  for (QWidget* Next = Panel3->nextInFocusChain(); Next != Panel3; Next = Next->nextInFocusChain())
    if (Panel3->isAncestorOf(Next) && (Next->focusPolicy() & Qt::TabFocus) && Next->isVisibleTo(Panel3) &&
        Next->isEnabled())
      return Next;
  return nullptr;
}

// Settings, upper chart, lower chart and round again; a hidden pane is
// passed by. The settings get back the control that last had focus there.
void TTestForm::MoveFocusToNextPart(bool Forward) {
  const QWidget* Focus = QApplication::focusWidget();
  int Part = Focus == TechGraph1 ? 1 : Focus == TechGraph2 ? 2 : Focus && Panel3->isAncestorOf(Focus) ? 0 : -1;
  if (Part < 0) Part = Forward ? 2 : 1;  // from anywhere else, the settings come first
  do {
    Part = (Part + (Forward ? 1 : 2)) % 3;
  } while (Part == 1 && !TechGraph1->isVisibleTo(this));
  if (Part == 1) return TechGraph1->setFocus(Qt::ShortcutFocusReason);
  if (Part == 2) return TechGraph2->setFocus(Qt::ShortcutFocusReason);
  QWidget* Setting = FSettingsFocus && FSettingsFocus->isVisibleTo(this) && FSettingsFocus->isEnabled()
                         ? FSettingsFocus.data()
                         : FirstSettingInTabOrder();
  if (!Setting) return;
  FAdded.SettingsScroll->ensureWidgetVisible(Setting);
  Setting->setFocus(Qt::ShortcutFocusReason);
}

void TTestForm::SetAccessibleNames() {
  for (const TSignalGroupPlan& Plan : SignalGroupPlans) {
    const QString Name = QStringLiteral("Signal %1 ").arg(Plan.Number);
    const auto Named = [this, &Name](const TSignalEditPlan& Edit, const char* Quantity) {
      NameValue(this->*Edit.Edit, this->*Edit.Spinner, Name + QString::fromUtf8(Quantity));
    };
    Named(Plan.Frequency, "frequency [Hz]");
    Named(Plan.Amplitude, "amplitude");
    Named(Plan.PhaseShift, "phase [\u00B0]");
    Named(Plan.DC, "DC");
  }
  NameValue(FreqDivide, UpDown1, QStringLiteral("Divide frequency"));
  NameValue(ZeroPadd, UpDown5, QStringLiteral("Zero padding"));
  // On Linux a screen reader names a field by the label beside it, and a
  // combo box by its current item, so the labels point at their fields;
  // their mnemonics go there too.
  WindowBox->setAccessibleName(QStringLiteral("Window"));
  Label1->setBuddy(WindowBox);
  Label2->setBuddy(FreqDivide);
  Label15->setBuddy(ZeroPadd);
  for (QLabel* Label : {Label1, Label2, Label15}) new TBuddyInView(Label, FAdded.SettingsScroll);
  Explain(WindowBox, Label1,
          QStringLiteral("Multiplies the signal by the window function chosen here before the transform; "
                         "the time pane shows the windowed signal"));
  Explain(FreqDivide, Label2, QStringLiteral("Divides every sine frequency"));
  Explain(ZeroPadd, Label15, QStringLiteral("Keeps this many leading samples and sets the rest to zero"));
  Explain(FAdded.KeptSamplesBox, nullptr,
          QStringLiteral("Lays the window over the kept samples alone, at their length, and leaves the zeros after them"));
  TiedFrequency->setAccessibleDescription(QStringLiteral("Signals 2 and 3 at twice and three times frequency 1"));
  PhaseBox->setAccessibleDescription(QStringLiteral("Raises the last sample by 0.001"));

  // Named by their captions, "Run" following its caption to "Stop".
  MarkStateButton(SpeedButtonDisplay, [this] { return Panel1->isHidden(); });
  SpeedButtonDisplay->setAccessibleDescription(QStringLiteral("Hides or shows the upper pane (Ctrl+D)"));
  MarkStateButton(SpeedButton1, [this] { return Timer->isActive(); });
  SpeedButton1->setAccessibleDescription(QStringLiteral("Runs or stops the animation (Ctrl+R)"));
  for (QToolButton* Button : {SpeedButtonDisplay, SpeedButton1})
    connect(Button, &QToolButton::clicked, this, [Button] { AnnounceState(Button); });
  connect(SpeedButton1, &QToolButton::clicked, this, [this] {
    if (!Timer->isActive()) TellOwedDescriptions();
  });
  Button1->setAccessibleName(QStringLiteral("About"));
  Button1->setAccessibleDescription(QStringLiteral("About Quenzel (F1)"));
  FAdded.FiguresButton->setAccessibleDescription(QStringLiteral("Shows the figures of merit of every window (Ctrl+I)"));

  NamePane(QStringLiteral("Upper pane"),
           {{SBlinGraph1, "linear scale"}, {SBlogGraph1, "logarithmic scale"}, {SBPeakScaleGraph1, "peak scale"},
            {SBtimeGraph1, "time signal"}, {SBampltGraph1, "amplitude spectrum"}, {SBphaseGraph1, "phase spectrum"},
            {RmsButtonGraph1, "RMS spectrum"}, {PowerButtonGraph1, "power spectrum"}});
  NamePane(QStringLiteral("Lower pane"),
           {{SBlinGraph2, "linear scale"}, {SBlogGraph2, "logarithmic scale"}, {SBPeakScaleGraph2, "peak scale"},
            {SBtimeGraph2, "time signal"}, {SBampltGraph2, "amplitude spectrum"}, {SBphaseGraph2, "phase spectrum"},
            {RmsButtonGraph2, "RMS spectrum"}, {PowerButtonGraph2, "power spectrum"}});
  MarkGroup(Panel1, QStringLiteral("Upper pane"));
  MarkGroup(Panel2, QStringLiteral("Lower pane"));
  MarkGroup(Panel3, QStringLiteral("Settings"));
}

// The pane's name first: both panes may show the same view.
static QString PaneName(const TTechGraph* Chart, const TTechGraph* Upper) {
  return Chart == Upper ? QStringLiteral("Upper pane: ") : QStringLiteral("Lower pane: ");
}

void TTestForm::UpdateChartAccessibility(TChartPane& Pane) {
  // Qt's setters announce every call, so each is called only for a new text.
  TTechGraph* Chart = Pane.Chart();
  const QString Name = PaneName(Chart, TechGraph1) + Chart->Title();
  if (Chart->accessibleName() != Name) {
    Chart->setAccessibleName(Name);
    if (FHooks.ChartAnnounced) FHooks.ChartAnnounced(Chart, QAccessible::NameChanged);
  }
  const std::int64_t Now = FHooks.Clock();
  if (!Pane.DescriptionPace().MayTell(Now, Timer->isActive())) return;
  const TTickLabelText LabelText = [Chart](std::int32_t Precision, long double Value) -> const std::string& {
    return Chart->TickLabelText(Precision, Value);
  };
  const TChartSummaryInput Input = ChartSummaryInputOf(Chart->Model(), Chart->AxesPlotRect(),
                                                       QLocale::system().decimalPoint().toStdString(), LabelText);
  // During "Run" most Draws change nothing the text says: skip writing it.
  const std::string Marks = Pane.Traces().PeaksShown ? Pane.Traces().MarksDescription() : std::string();
  TChartSummaryInput& Last = Pane.LastSummary();
  if (Input == Last && Marks == Pane.LastMarks() && !Chart->accessibleDescription().isEmpty()) return;
  Last = Input;
  Pane.LastMarks() = Marks;
  QString Text = QString::fromStdString(SummarizeChart(Input));
  if (!Marks.empty()) Text += QLatin1Char(' ') + QString::fromStdString(Marks);
  if (Chart->accessibleDescription() == Text) return;
  Chart->setAccessibleDescription(Text);
  Pane.DescriptionPace().Told(Now);
  if (FHooks.ChartAnnounced) FHooks.ChartAnnounced(Chart, QAccessible::DescriptionChanged);
}

void TTestForm::TellOwedDescriptions() {
  for (const std::unique_ptr<TChartPane>& Pane : FPanes)
    if (Pane->DescriptionPace().Owed()) UpdateChartAccessibility(*Pane);
}

// In the order the generator converts the texts: the first one that is no
// whole number is the one that failed.
QLineEdit* TTestForm::FirstUnconvertibleEdit() const {
  for (QLineEdit* Edit : {FreqDivide, Signal1Frequency, Signal1PhaseShift, Signal1Amplitude, Signal1DC,
                          Signal2Frequency, Signal2PhaseShift, Signal2Amplitude, Signal2DC, Signal3Frequency,
                          Signal3PhaseShift, Signal3Amplitude, Signal3DC, ZeroPadd}) {
    std::int32_t Value = 0;
    if (!TryStrToInt(Edit->text().toStdString(), Value)) return Edit;
  }
  return nullptr;
}

void TTestForm::MarkInvalidEntry(bool Ok) {
  // The status label's new text reaches a screen reader as its new name:
  // QLabel sends that event itself (Qt 6.4 has no announcement event).
  QLineEdit* Invalid = Ok ? nullptr : FirstUnconvertibleEdit();
  if (Invalid == FInvalidEdit) return;
  for (QLineEdit* Edit : {FInvalidEdit, Invalid}) {
    if (!Edit) continue;
    const bool Marked = Edit == Invalid;
    QPalette Palette = Edit->palette();
    Palette.setColor(QPalette::Text, Marked ? QColor(Qt::red) : Panel3->palette().color(QPalette::Text));
    Edit->setPalette(Palette);
    // Unmarked, an edit is described by its explanation again.
    Edit->setAccessibleDescription(Marked ? QStringLiteral("not a whole number") : Edit->toolTip());
  }
  FInvalidEdit = Invalid;
}
