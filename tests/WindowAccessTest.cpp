// The main window for keyboard and screen-reader users: shortcuts, Tab
// order, accessible names, and what the charts tell a screen reader.

#include "Test.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QLabel>
#include <algorithm>
#include <functional>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QImage>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QLocale>
#include <map>
#include <set>
#include <QToolButton>

#include "About.h"
#include "AccessibleControls.h"
#include "TechGraph.h"
#include "WindowFixture.h"
#include "UpDown.h"

namespace {

class WindowAccessTest : public TWindowFixture {
protected:
  void SetUp() override {
    TWindowFixture::SetUp();
    ActivateWindow();
  }
  static QString AccessibleText(QObject* Object, QAccessible::Text Kind = QAccessible::Name) {
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Object);
    return Interface ? Interface->text(Kind) : QStringLiteral("<none>");
  }

};

TEST_F(WindowAccessTest, CtrlRRunsAndStopsCtrlDTogglesTheUpperPaneF1OpensAbout) {
  Form->Signal2Amplitude->setFocus();  // wherever the focus is
  QTest::keyClick(Form->Signal2Amplitude, Qt::Key_R, Qt::ControlModifier);
  EXPECT_TRUE(Form->Timer->isActive());
  EXPECT_EQ(Form->SpeedButton1->text(), "Stop");
  QTest::keyClick(Form->Signal2Amplitude, Qt::Key_R, Qt::ControlModifier);
  EXPECT_FALSE(Form->Timer->isActive());
  EXPECT_EQ(Form->SpeedButton1->text(), "Run");
  EXPECT_EQ(Form->Signal2Amplitude->text(), "0") << "the shortcut types nothing";

  QTest::keyClick(Form->Signal2Amplitude, Qt::Key_D, Qt::ControlModifier);
  EXPECT_TRUE(Form->Panel1->isHidden());
  QTest::keyClick(Form->Signal2Amplitude, Qt::Key_D, Qt::ControlModifier);
  EXPECT_FALSE(Form->Panel1->isHidden());

  bool Opened = false;
  QTimer::singleShot(0, [&] {
    Opened = QApplication::activeModalWidget() == Form->AboutForm;
    Form->AboutForm->Button1Click();
  });
  QTest::keyClick(Form->Signal2Amplitude, Qt::Key_F1);
  EXPECT_TRUE(Opened);
}

// Typing letters and Space into the edits stays typing: no shortcut is a
// bare key but F1, and no button carries a letter of its own.
TEST_F(WindowAccessTest, NoShortcutIsABareLetterOrSpace) {
  const QList<QShortcut*> Shortcuts = Form->findChildren<QShortcut*>();
  // Ctrl+R, Ctrl+D, F1, Ctrl+I, Alt+1 to Alt+3, F6, Shift+F6, Ctrl+E, Ctrl+M
  EXPECT_EQ(Shortcuts.size(), 11);
  for (QShortcut* Shortcut : Shortcuts)
    for (const QKeySequence& Keys : Shortcut->keys())
      for (int Index = 0; Index < Keys.count(); ++Index) {
        const QKeyCombination Combination = Keys[Index];
        const bool Modified = Combination.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
        const bool FunctionKey = Combination.key() >= Qt::Key_F1 && Combination.key() <= Qt::Key_F35;
        EXPECT_TRUE(Modified || FunctionKey) << Keys.toString().toStdString();
      }
  for (QAbstractButton* Button : Form->findChildren<QAbstractButton*>())
    EXPECT_TRUE(Button->shortcut().isEmpty()) << Button->text().toStdString();
}

// Tab walks the settings in their design order, then the two charts, and
// wraps; the skipped first frequency, the pane buttons, "Display" and "Run"
// are not in it.
TEST_F(WindowAccessTest, TabOrderIsTheDesignOrder) {
  const std::vector<QWidget*> Expected = {
      Form->Signal1Amplitude, Form->Signal1PhaseShift, Form->Signal1DC,
      Form->Signal2Frequency, Form->Signal2Amplitude, Form->Signal2PhaseShift, Form->Signal2DC,
      Form->Signal3Frequency, Form->Signal3Amplitude, Form->Signal3PhaseShift, Form->Signal3DC,
      Form->AddedControls().SignalTypeItems->checkedButton(), Form->TiedFrequency, Form->PhaseBox, Form->Button1,
      Form->WindowBox, Form->AddedControls().FiguresButton, Form->FreqDivide, Form->ZeroPadd, Form->AddedControls().KeptSamplesBox, Form->TechGraph1, Form->TechGraph2,
      Form->Signal1Amplitude};
  Form->Signal1Amplitude->setFocus();
  for (std::size_t Index = 1; Index < Expected.size(); ++Index) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Expected[Index]) << "step " << Index << ": "
        << QApplication::focusWidget()->accessibleName().toStdString();
  }
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(QApplication::focusWidget(), Form->TechGraph2) << "Shift+Tab goes back round";
}

// Names are short and follow the visible captions, with their units; the
// explanations are descriptions. Every edit with its spinner is a spin
// button with its value and range, also the read-only ones.
TEST_F(WindowAccessTest, TheTreeOffscreenNamesRolesValuesAndBuddies) {
  const QString Degrees = QString::fromUtf8("\xC2\xB0");
  const struct {
    QLineEdit* Edit;
    QString Name;
    const char* Label;
    int Value, Min, Max;
    bool Editable;
  } Spins[] = {
      {Form->Signal1Frequency, "Signal 1 frequency [Hz]", "Freq [Hz]", 1, 0, 10000, true},
      {Form->Signal2Amplitude, "Signal 2 amplitude", "Amplitude", 0, 0, 10000, true},
      {Form->Signal3PhaseShift, "Signal 3 phase [" + Degrees + "]", "Phase", 0, -360, 360, true},
      {Form->Signal1DC, "Signal 1 DC", "DC", 0, -100, 100, false},
      {Form->Signal2DC, "Signal 2 DC", "DC", 0, -100, 100, true},
      {Form->FreqDivide, "Divide frequency", "Divide freq.", 1, 1, 100, false},
      {Form->ZeroPadd, "Zero padding", "Zero padding", 1024, 1, 1024, true},
  };
  for (const auto& Spin : Spins) {
    SCOPED_TRACE(Spin.Name.toStdString());
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Spin.Edit);
    ASSERT_NE(Interface, nullptr);
    EXPECT_EQ(Interface->role(), QAccessible::SpinBox);
    EXPECT_EQ(Interface->text(QAccessible::Name), Spin.Name);
    EXPECT_FALSE(Interface->state().readOnly);
    EXPECT_EQ(Interface->state().editable, Spin.Editable);
    ASSERT_NE(Interface->valueInterface(), nullptr);
    EXPECT_EQ(Interface->valueInterface()->currentValue().toInt(), Spin.Value);
    EXPECT_EQ(Interface->valueInterface()->minimumValue().toInt(), Spin.Min);
    EXPECT_EQ(Interface->valueInterface()->maximumValue().toInt(), Spin.Max);
    ASSERT_NE(Interface->textInterface(), nullptr);
    EXPECT_EQ(Interface->textInterface()->text(0, -1), Spin.Edit->text());
    // Labelled by its caption (and, inside a group box, by the box's title).
    QStringList Labels;
    for (const auto& Relation : Interface->relations(QAccessible::Label)) Labels << Relation.first->text(QAccessible::Name);
    EXPECT_TRUE(Labels.contains(Spin.Label)) << Labels.join(", ").toStdString();
  }
  // A step is told as the spin button's new value, and a screen reader can step it.
  std::vector<std::pair<QObject*, int>> Values;
  WatchAnnouncements([&Values](const QAccessibleEvent& Event) {
    if (Event.type() == QAccessible::ValueChanged)
      Values.push_back({Event.object(), static_cast<const QAccessibleValueChangeEvent&>(Event).value().toInt()});
  });
  QTest::keyClick(Form->FreqDivide, Qt::Key_Up);
  QAccessible::queryAccessibleInterface(Form->Signal1DC)->valueInterface()->setCurrentValue(-7);
  WatchAnnouncements(nullptr);
  EXPECT_EQ(Values, (std::vector<std::pair<QObject*, int>>{{Form->FreqDivide, 2}, {Form->Signal1DC, -7}}));
  EXPECT_EQ(Form->Signal1DC->text(), "-7");
  EXPECT_EQ(Form->UpDown2->Position(), -7);

  const struct {
    QObject* Control;
    const char* Name;
    const char* Description;
  } Names[] = {
      {Form->UpDownSA2, "Signal 2 amplitude spinner", ""},
      {Form->UpDownSA2->UpButton(), "Signal 2 amplitude up", ""},
      {Form->AddedControls().SignalTypeItems->button(5), "Multiplie 1&2", ""},
      {Form->TiedFrequency, "Harmonic", "Signals 2 and 3 at twice and three times frequency 1"},
      {Form->PhaseBox, "Phase", "Raises the last sample by 0.001"},
      {Form->SBampltGraph1, "Upper pane: amplitude spectrum", "Amplitude spectrum"},
      {Form->SBPeakScaleGraph1, "Upper pane: peak scale", "Peak scale"},
      {Form->RmsButtonGraph2, "Lower pane: RMS spectrum", "Rms spectrum"},
      {Form->SpeedButtonDisplay, "Display", "Hides or shows the upper pane (Ctrl+D)"},
      {Form->SpeedButton1, "Run", "Runs or stops the animation (Ctrl+R)"},
      {Form->Button1, "About", "About Quenzel (F1)"},
      {Form->AboutForm->Image1, "Quenzel icon", ""},
  };
  for (const auto& Entry : Names) {
    EXPECT_EQ(AccessibleText(Entry.Control), Entry.Name);
    EXPECT_EQ(AccessibleText(Entry.Control, QAccessible::Description), Entry.Description) << Entry.Name;
  }
  // The window, divider and zero padding are explained in a tooltip over
  // the control and its label, which a screen reader reads as the description.
  const struct {
    QWidget* Control;
    QLabel* Label;
    const char* Explained;
  } Explained[] = {
      {Form->WindowBox, Form->Label1,
       "Multiplies the signal by the window function chosen here before the transform; the time pane shows the windowed signal"},
      {Form->FreqDivide, Form->Label2, "Divides every sine frequency"},
      {Form->ZeroPadd, Form->Label15, "Keeps this many leading samples and sets the rest to zero"},
      {Form->AddedControls().KeptSamplesBox, nullptr,
       "Lays the window over the kept samples alone, at their length, and leaves the zeros after them"},
  };
  for (const auto& Entry : Explained) {
    EXPECT_EQ(Entry.Control->toolTip(), Entry.Explained);
    EXPECT_EQ(AccessibleText(Entry.Control, QAccessible::Description), Entry.Explained);
    if (Entry.Label) {
      EXPECT_EQ(Entry.Label->toolTip(), Entry.Explained);
    }
  }
  EXPECT_EQ(AccessibleText(Form->AddedControls().KeptSamplesBox), "Window the kept samples");
  // A drop-down list's name on Linux is its current item; the label "Window:"
  // names it through a relation.
  QAccessibleInterface* List = QAccessible::queryAccessibleInterface(Form->WindowBox);
  const auto LabelledBy = List->relations(QAccessible::Label);
  ASSERT_EQ(LabelledBy.size(), 1);
  EXPECT_EQ(LabelledBy.first().first->text(QAccessible::Name), "Window:");

  // The panes and the settings are named groups, the upper pane first.
  auto UpperFirst = [this] {
    std::vector<QObject*> Order;
    std::function<void(QAccessibleInterface*)> Walk = [&](QAccessibleInterface* Node) {
      Order.push_back(Node->object());
      for (int Index = 0; Index < Node->childCount(); ++Index) Walk(Node->child(Index));
    };
    Walk(QAccessible::queryAccessibleInterface(Form.get()));
    auto Place = [&Order](QObject* Object) { return std::find(Order.begin(), Order.end(), Object) - Order.begin(); };
    return Place(Form->TechGraph1) < Place(Form->TechGraph2) && Place(Form->TechGraph2) < Place(Form->Panel3) &&
           Place(Form->Panel3) < static_cast<std::ptrdiff_t>(Order.size());
  };
  const struct {
    QWidget* Frame;
    const char* Name;
  } Groups[] = {{Form->Panel1, "Upper pane"}, {Form->Panel2, "Lower pane"}, {Form->Panel3, "Settings"}};
  for (const auto& Group : Groups) {
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Group.Frame);
    EXPECT_EQ(Interface->role(), QAccessible::Grouping) << Group.Name;
    EXPECT_EQ(Interface->text(QAccessible::Name), Group.Name);
  }
  EXPECT_TRUE(UpperFirst());
  Form->SpeedButtonDisplay->click();
  Form->SpeedButtonDisplay->click();
  EXPECT_TRUE(UpperFirst()) << "also once the upper pane is back";

  // Every control of these kinds is named, and no two alike.
  std::set<QString> Seen;
  for (QWidget* Control : Form->findChildren<QWidget*>()) {
    if (!qobject_cast<QLineEdit*>(Control) && !qobject_cast<TUpDown*>(Control) &&
        !qobject_cast<QAbstractButton*>(Control) && !qobject_cast<QComboBox*>(Control))
      continue;
    const QString Name = AccessibleText(Control);
    EXPECT_FALSE(Name.isEmpty()) << Control->metaObject()->className();
    EXPECT_TRUE(Seen.insert(Name).second) << "twice: " << Name.toStdString();
  }
  EXPECT_GE(Seen.size(), 13u + 14u * 3u + 16u + 3u);
}

// Run and Display are checkable to a screen reader: checked while the
// animation runs and while the upper pane is hidden; Run is named by its caption.
TEST_F(WindowAccessTest, RunAndDisplayAreCheckedInTheirStates) {
  std::vector<std::pair<QObject*, QAccessible::Event>> Events;
  WatchAnnouncements([&Events](const QAccessibleEvent& Event) { Events.push_back({Event.object(), Event.type()}); });
  const struct {
    QAbstractButton* Button;
    bool Checked;
    const char* Name;
  } Steps[] = {{Form->SpeedButton1, true, "Stop"}, {Form->SpeedButton1, false, "Run"},
               {Form->SpeedButtonDisplay, true, "Display"}, {Form->SpeedButtonDisplay, false, "Display"}};
  for (const auto& Step : Steps) {
    SCOPED_TRACE(Step.Name);
    Events.clear();
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Step.Button);
    ASSERT_TRUE(Interface->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    Interface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_EQ(Interface->role(), QAccessible::CheckBox) << "as Qt shows its own checkable buttons";
    EXPECT_TRUE(Interface->state().checkable);
    EXPECT_EQ(Interface->state().checked, Step.Checked);
    EXPECT_EQ(Interface->text(QAccessible::Name), Step.Name);
    EXPECT_NE(std::find(Events.begin(), Events.end(), std::pair<QObject*, QAccessible::Event>{Step.Button, QAccessible::StateChanged}),
              Events.end());
  }
  WatchAnnouncements(nullptr);
  EXPECT_FALSE(Form->Timer->isActive());
  EXPECT_FALSE(Form->Panel1->isHidden());
}

// A screen reader's Toggle calls toggle(); the handler must run for it as
// for a click, once, after the change, and the chart show the new view.
TEST_F(WindowAccessTest, ToggleClickAndKeyEachRunTheHandlerOnceForEveryKindOfCheckableControl) {
  std::map<TTechGraph*, int> Draws;
  for (TTechGraph* Chart : {Form->TechGraph1, Form->TechGraph2}) {
    QObject::connect(Chart, &TTechGraph::Painted, [&Draws, Chart] { ++Draws[Chart]; });
    QObject::connect(Chart, &TTechGraph::Replotted, [&Draws, Chart] { ++Draws[Chart]; });
  }
  enum TAction { Toggle, Click, Key };
  TTechGraph* const Upper = Form->TechGraph1;
  TTechGraph* const Lower = Form->TechGraph2;
  const struct {
    QAbstractButton* Control;
    TAction Action;
    int UpperDraws, LowerDraws;
    const char *UpperTitle, *LowerTitle, *UpperYName;
    bool Checked;
  } Cases[] = {
      // A view button of an exclusive group: only the new one runs.
      {Form->RmsButtonGraph1, Toggle, 1, 0, "RMS frequency spectrum", "Time signal", "Amplitude in mm/s Rms", true},
      {Form->SBphaseGraph1, Click, 1, 0, "Phase spectrum", "Time signal", "Phase in degrees", true},
      {Form->SBphaseGraph1, Click, 1, 0, "Phase spectrum", "Time signal", "Phase in degrees", true},  // already down
      {Form->SBphaseGraph1, Toggle, 0, 0, "Phase spectrum", "Time signal", "Phase in degrees", true},  // stays down
      {Form->SBampltGraph1, Key, 1, 0, "Frequency spectrum", "Time signal", "Amplitude in mm/s", true},
      // The scale group and the peak-scale toggle.
      {Form->SBlogGraph1, Toggle, 1, 0, "Frequency spectrum", "Time signal", "Amplitude [dB]", true},
      {Form->SBlinGraph1, Key, 1, 0, "Frequency spectrum", "Time signal", "Amplitude in mm/s", true},
      {Form->SBPeakScaleGraph1, Toggle, 1, 0, "Frequency spectrum", "Time signal", "Amplitude in mm/s", true},
      {Form->SBPeakScaleGraph1, Click, 1, 0, "Frequency spectrum", "Time signal", "Amplitude in mm/s", false},
      {Form->PowerButtonGraph2, Toggle, 0, 1, "Frequency spectrum", "Power frequency spectrum", "Amplitude in mm/s", true},
      {Form->SBtimeGraph2, Key, 0, 1, "Frequency spectrum", "Time signal", "Amplitude in mm/s", true},
      // Check boxes and radio buttons run the full cycle.
      {Form->TiedFrequency, Toggle, 1, 1, "Frequency spectrum", "Time signal", "Amplitude in mm/s", true},
      {Form->TiedFrequency, Key, 1, 1, "Frequency spectrum", "Time signal", "Amplitude in mm/s", false},
      {Form->PhaseBox, Click, 1, 1, "Frequency spectrum", "Time signal", "Amplitude in mm/s", true},
      {Form->AddedControls().SignalTypeItems->button(stSquare), Toggle, 1, 1, "Frequency spectrum", "Time signal", "Amplitude in mm/s", true},
      {Form->AddedControls().SignalTypeItems->button(stSquare), Click, 1, 1, "Frequency spectrum", "Time signal", "Amplitude in mm/s", true},
      {Form->AddedControls().SignalTypeItems->button(stSinus), Key, 1, 1, "Frequency spectrum", "Time signal", "Amplitude in mm/s", true},
  };
  for (const auto& Case : Cases) {
    const char* const ActionNames[] = {"toggle()", "click()", "Space"};
    SCOPED_TRACE(AccessibleText(Case.Control).toStdString() + " by " + ActionNames[Case.Action]);
    Draws.clear();
    if (Case.Action == Toggle) Case.Control->toggle();
    if (Case.Action == Click) Case.Control->click();
    if (Case.Action == Key) QTest::keyClick(Case.Control, Qt::Key_Space);
    EXPECT_EQ(Case.Control->isChecked(), Case.Checked);
    EXPECT_EQ(Draws[Upper], Case.UpperDraws);
    EXPECT_EQ(Draws[Lower], Case.LowerDraws);
    EXPECT_EQ(Upper->Title().toStdString(), Case.UpperTitle);
    EXPECT_EQ(Lower->Title().toStdString(), Case.LowerTitle);
    EXPECT_EQ(Upper->YName().toStdString(), Case.UpperYName);
  }
  EXPECT_EQ(Form->AddedControls().SignalTypeItems->checkedId(), stSinus);
}

// The kind of update a screen reader hears about, per chart.
struct TAnnouncements {
  int Descriptions = 0;
  int Names = 0;
};

// The numbers as this machine's locale writes them.
QString Local(QString Text) { return Text.replace('.', QLocale::system().decimalPoint()); }

// Named by pane and title, since both panes may show the same view.
TEST_F(WindowAccessTest, ChartsTellTheirPaneTitleAndWhatTheyShowAfterEveryDraw) {
  auto Reader = [this](TTechGraph* Chart) {
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Chart);
    EXPECT_EQ(Interface->role(), QAccessible::Chart);
    EXPECT_EQ(Interface->text(QAccessible::Name),
              (Chart == Form->TechGraph1 ? "Upper pane: " : "Lower pane: ") + Chart->Title());
    return Interface->text(QAccessible::Description);
  };
  const QString Minus = QString::fromUtf8("\xE2\x88\x92");
  Form->Signal1Frequency->setText("50");
  QTest::keyClick(Form->Signal1Frequency, Qt::Key_Return);
  EXPECT_EQ(Reader(Form->TechGraph1),
            Local("Amplitude spectrum, linear; 0 to 512 Hz; 0 to 1.2 mm/s; highest line 1.000 mm/s at 50 Hz"));
  EXPECT_EQ(Reader(Form->TechGraph2), Local("Time signal, linear; samples 0 to 1024; " + Minus + "1.1 to 1.1 mm/s"));

  QTest::mouseClick(Form->SBlogGraph1, Qt::LeftButton);
  EXPECT_EQ(Reader(Form->TechGraph1),
            Local("Amplitude spectrum, logarithmic; 0 to 512 Hz; " + Minus + "160 to 0 dB; highest line 0.000 dB at 50 Hz"));
  QTest::mouseClick(Form->SBphaseGraph1, Qt::LeftButton);
  EXPECT_EQ(Form->TechGraph1->Title(), "Phase spectrum");
  EXPECT_EQ(Reader(Form->TechGraph1), QString::fromUtf8("Phase spectrum, linear; 0 to 512 Hz; 0 to 360\xC2\xB0"));
  QTest::mouseClick(Form->PowerButtonGraph2, Qt::LeftButton);
  EXPECT_EQ(Reader(Form->TechGraph2), Local(QString::fromUtf8(
      "Power spectrum, linear; 0 to 512 Hz; 0 to 1.2 mm\xC2\xB2/s\xC2\xB2; highest line 1.000 mm\xC2\xB2/s\xC2\xB2 at 50 Hz")));
}

// A redraw that changes nothing a reader hears is not announced again.
TEST_F(WindowAccessTest, AChartIsAnnouncedOnlyWhenItsTextChanges) {
  std::map<QObject*, TAnnouncements> Log;
  Form->Hooks().ChartAnnounced = [&](TTechGraph* Chart, QAccessible::Event Change) {
    Log[Chart].Descriptions += Change == QAccessible::DescriptionChanged;
    Log[Chart].Names += Change == QAccessible::NameChanged;
  };
  QTest::keyClick(Form->Signal2Amplitude, Qt::Key_Return);  // the same signal drawn again
  EXPECT_EQ(Log[Form->TechGraph1].Descriptions + Log[Form->TechGraph2].Descriptions, 0);
  Form->Signal1Frequency->setText("60");
  QTest::keyClick(Form->Signal1Frequency, Qt::Key_Return);  // the line moves; the time range stays
  EXPECT_EQ(Log[Form->TechGraph1].Descriptions, 1);
  EXPECT_EQ(Log[Form->TechGraph2].Descriptions, 0);
  EXPECT_EQ(Log[Form->TechGraph1].Names, 0);
  QTest::mouseClick(Form->SBtimeGraph1, Qt::LeftButton);  // a new title
  EXPECT_EQ(Log[Form->TechGraph1].Names, 1);
  EXPECT_EQ(Log[Form->TechGraph1].Descriptions, 2);
}

// With divider 2 the 25.5 Hz line falls between lines 25 and 26, and the
// highest line changes on every tick: the description may change once a
// second, and tells the final state on Stop.
TEST_F(WindowAccessTest, DuringRunAChartsDescriptionChangesAtMostOnceASecond) {
  std::int64_t Now = 1000000;
  Form->Hooks().Clock = [&Now] { return Now; };
  Form->Signal1Frequency->setText("51");
  QTest::keyClick(Form->FreqDivide, Qt::Key_Up);
  ASSERT_EQ(Form->FreqDivide->text(), "2");
  std::map<QObject*, int> Changes;
  std::set<QString> Seen;
  Form->Hooks().ChartAnnounced = [&](TTechGraph* Chart, QAccessible::Event Change) {
    if (Change != QAccessible::DescriptionChanged) return;
    ++Changes[Chart];
    Seen.insert(Chart->accessibleDescription());
  };
  Now += 2000;
  Form->SpeedButton1->click();
  for (int Tick = 1; Tick <= 40; ++Tick) {  // two seconds
    Now += 50;
    Form->TimerTimer();
  }
  EXPECT_GE(Changes[Form->TechGraph1], 1);
  EXPECT_LE(Changes[Form->TechGraph1], 2);
  EXPECT_LE(Changes[Form->TechGraph2], 2);

  Form->SpeedButton1->click();  // Stop: the last tick's state is told
  const QString Final = Form->TechGraph1->accessibleDescription();
  Form->Hooks().ChartAnnounced = nullptr;
  Form->UpdateGraph1();  // the same records drawn again, nothing held back
  EXPECT_EQ(Form->TechGraph1->accessibleDescription(), Final);
  EXPECT_GE(Seen.size(), 2u) << "the line did move while running";
}

// " Invalid data entry!" is the status label's name, and the edit that
// holds no whole number shows it in red and says so, until a generation
// succeeds; then it is described by its tooltip again.
TEST_F(WindowAccessTest, TheEditThatFailedIsRedAndSaysSoUntilTheNextGoodCycle) {
  const QColor Normal = Form->Signal2PhaseShift->palette().color(QPalette::Text);
  const struct {
    QLineEdit* Edit;
    const char* Text;
    QLineEdit* Marked;
  } Steps[] = {
      {Form->ZeroPadd, "1o24", Form->ZeroPadd},
      {Form->Signal2PhaseShift, "4 5", Form->Signal2PhaseShift},  // converted before the zero padding
      {Form->Signal2PhaseShift, "45", Form->ZeroPadd},
      {Form->ZeroPadd, "1024", nullptr},
  };
  for (const auto& Step : Steps) {
    SCOPED_TRACE(Step.Text);
    Step.Edit->setText(Step.Text);
    QTest::keyClick(Step.Edit, Qt::Key_Return);
    EXPECT_EQ(Form->AddedControls().StatusPanel->text(), Step.Marked ? " Invalid data entry!" : " Ok!");
    EXPECT_EQ(AccessibleText(Form->AddedControls().StatusPanel), Form->AddedControls().StatusPanel->text());
    for (QLineEdit* Edit : {Form->Signal2PhaseShift, Form->ZeroPadd}) {
      const bool Marked = Edit == Step.Marked;
      EXPECT_EQ(Edit->palette().color(QPalette::Text), Marked ? QColor(Qt::red) : Normal) << Edit->accessibleName().toStdString();
      EXPECT_EQ(AccessibleText(Edit, QAccessible::Description), Marked ? QString("not a whole number") : Edit->toolTip());
    }
  }
}

// The window's icon is the launcher's artwork, in every size installed.
TEST_F(WindowAccessTest, TheWindowIconIsTheLaunchersArtwork) {
  const QIcon Icon = Form->windowIcon();
  for (int Size : {16, 32, 48, 64, 128, 256}) {
    SCOPED_TRACE(Size);
    EXPECT_TRUE(Icon.availableSizes().contains(QSize(Size, Size)));
    const QImage Installed(QStringLiteral(QUENZEL_SOURCE_DIR "/desktop/icons/quenzel-%1.png").arg(Size));
    ASSERT_FALSE(Installed.isNull());
    EXPECT_EQ(Icon.pixmap(QSize(Size, Size), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
              Installed.convertToFormat(QImage::Format_ARGB32_Premultiplied));
  }
}

}  // namespace
