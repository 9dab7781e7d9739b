// The main window for keyboard and screen-reader users: shortcuts, Tab
// order, accessible names, and what the charts tell a screen reader.

#include "Test.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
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
#include "TechGraph.h"
#include "UpDown.h"

namespace {

class WindowAccessTest : public ::testing::Test {
protected:
  void SetUp() override {
    Form = std::make_unique<TTestForm>();
    Form->ShowWarning = [this](const QString& Text) { Warnings << Text; };
    Form->show();
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }
  void TearDown() override {
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join("; ").toStdString();
    Form.reset();
  }
  static QString AccessibleText(QObject* Object, QAccessible::Text Kind = QAccessible::Name) {
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Object);
    return Interface ? Interface->text(Kind) : QStringLiteral("<none>");
  }

  std::unique_ptr<TTestForm> Form;
  QStringList Warnings;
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
  EXPECT_EQ(Shortcuts.size(), 3);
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

// Tab walks the settings in their design order and wraps; the skipped first
// frequency, the pane buttons, "Display", "Run" and the charts are not in it.
TEST_F(WindowAccessTest, TabOrderIsTheDesignOrder) {
  const std::vector<QWidget*> Expected = {
      Form->Signal1Amplitude, Form->Signal1PhaseShift, Form->Signal1DC,
      Form->Signal2Frequency, Form->Signal2Amplitude, Form->Signal2PhaseShift, Form->Signal2DC,
      Form->Signal3Frequency, Form->Signal3Amplitude, Form->Signal3PhaseShift, Form->Signal3DC,
      Form->SignalTypeItems->checkedButton(), Form->TiedFrequency, Form->PhaseBox, Form->Button1,
      Form->WindowBox, Form->FreqDivide, Form->ZeroPadd, Form->Signal1Amplitude};
  Form->Signal1Amplitude->setFocus();
  for (std::size_t Index = 1; Index < Expected.size(); ++Index) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), Expected[Index]) << "step " << Index << ": "
        << QApplication::focusWidget()->accessibleName().toStdString();
  }
}

TEST_F(WindowAccessTest, EveryEditSpinnerButtonAndCheckBoxHasANameThatSaysWhatItIs) {
  const struct {
    QObject* Control;
    const char* Name;
  } Names[] = {
      {Form->Signal1Frequency, "Signal 1 frequency"},
      {Form->Signal2Amplitude, "Signal 2 amplitude"},
      {Form->Signal3PhaseShift, "Signal 3 phase shift"},
      {Form->Signal1DC, "Signal 1 DC offset"},
      {Form->UpDownSA2, "Signal 2 amplitude spinner"},
      {Form->UpDownSA2->UpButton(), "Signal 2 amplitude up"},
      {Form->UpDown4->DownButton(), "Signal 3 DC offset down"},
      {Form->FreqDivide, "Frequency divider"},
      {Form->UpDown1, "Frequency divider spinner"},
      {Form->ZeroPadd, "Zero padding"},
      {Form->SignalTypeItems->button(5), "Multiplie 1&2"},
      {Form->TiedFrequency, "Harmonic: signals 2 and 3 at twice and three times frequency 1"},
      {Form->SBampltGraph1, "Upper pane: amplitude spectrum"},
      {Form->SBlinGraph1, "Upper pane: linear scale"},
      {Form->SBPeakScaleGraph1, "Upper pane: peak scale"},
      {Form->SBlogGraph2, "Lower pane: logarithmic scale"},
      {Form->SBtimeGraph2, "Lower pane: time signal"},
      {Form->RmsButtonGraph2, "Lower pane: RMS spectrum"},
      {Form->SpeedButtonDisplay, "Display: hide or show the upper pane"},
      {Form->SpeedButton1, "Run"},
      {Form->Button1, "About Quenzel"},
  };
  for (const auto& Entry : Names) EXPECT_EQ(AccessibleText(Entry.Control), Entry.Name);
  // A drop-down list's name on Linux is its current item; the label "Window:"
  // names it through a relation.
  EXPECT_EQ(Form->WindowBox->accessibleName(), "Window function");
  QAccessibleInterface* List = QAccessible::queryAccessibleInterface(Form->WindowBox);
  const auto LabelledBy = List->relations(QAccessible::Label);
  ASSERT_EQ(LabelledBy.size(), 1);
  EXPECT_EQ(LabelledBy.first().first->text(QAccessible::Name), "Window:");
  Form->SpeedButton1->click();
  EXPECT_EQ(AccessibleText(Form->SpeedButton1), "Stop") << "the name follows the caption";
  Form->SpeedButton1->click();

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
      {Form->SignalTypeItems->button(stSquare), Toggle, 1, 1, "Frequency spectrum", "Time signal", "Amplitude in mm/s", true},
      {Form->SignalTypeItems->button(stSquare), Click, 1, 1, "Frequency spectrum", "Time signal", "Amplitude in mm/s", true},
      {Form->SignalTypeItems->button(stSinus), Key, 1, 1, "Frequency spectrum", "Time signal", "Amplitude in mm/s", true},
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
  EXPECT_EQ(Form->SignalTypeItems->checkedId(), stSinus);
}

// The kind of update a screen reader hears about, per chart.
struct TAnnouncements {
  int Descriptions = 0;
  int Names = 0;
};

// The numbers as this machine's locale writes them.
QString Local(QString Text) { return Text.replace('.', QLocale::system().decimalPoint()); }

TEST_F(WindowAccessTest, ChartsTellTheirTitleAndWhatTheyShowAfterEveryDraw) {
  auto Reader = [](TTechGraph* Chart) {
    QAccessibleInterface* Interface = QAccessible::queryAccessibleInterface(Chart);
    EXPECT_EQ(Interface->role(), QAccessible::Chart);
    EXPECT_EQ(Interface->text(QAccessible::Name), Chart->Title());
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
  Form->ChartAnnounced = [&](TTechGraph* Chart, QAccessible::Event Change) {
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
