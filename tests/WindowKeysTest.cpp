// The main window from the keyboard alone: F6 between its parts, the view
// keys on a focused chart, the chart menu's View submenu and Alt+1 to Alt+3.

#include "Test.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "AddedControls.h"
#include "SettingsScroll.h"
#include "TechGraph.h"
#include "WindowFixture.h"

namespace {

// Sends key events to whichever widget holds the focus and reads the result back from the form:
// focus, chart titles, axis names, button states. The fixture builds a new form for each test, but
// within a test the state carries on, so a step often relies on the focus or view that the one
// before it left. Menu tests queue a callback first, because the key press that opens the menu
// returns only after the callback has dealt with it.
class WindowKeysTest : public TWindowFixture {
protected:
  // The base SetUp comes first because it creates the Form that ActivateWindow makes active.
  void SetUp() override {
    TWindowFixture::SetUp();
    ActivateWindow();
  }
  // Null while no window of the application is active, which is why SetUp activates the form and
  // the menu test does so again.
  static QWidget* Focus() { return QApplication::focusWidget(); }
  static void Press(int Key, Qt::KeyboardModifiers Modifiers = Qt::NoModifier) {
    QTest::keyClick(Focus(), static_cast<Qt::Key>(Key), Modifiers);
  }

};

// SetUp sets no focus itself, so this is the control the window picks on its own.
TEST_F(WindowKeysTest, TheWindowOpensWithTheFocusOnTheFirstSetting) {
  EXPECT_EQ(Focus(), Form->Signal1Amplitude);
}

// F6 goes round the settings, the upper and the lower chart; the settings
// get back the control that had focus there; a hidden pane is passed by.
TEST_F(WindowKeysTest, F6GoesRoundTheSettingsAndBothCharts) {
  // Signal2DC is not the control that has the focus at opening, so coming back to it shows that
  // the place was remembered rather than reset to the first setting.
  Form->Signal2DC->setFocus();
  Press(Qt::Key_F6);
  EXPECT_EQ(Focus(), Form->TechGraph1);
  Press(Qt::Key_F6);
  EXPECT_EQ(Focus(), Form->TechGraph2);
  Press(Qt::Key_F6);
  EXPECT_EQ(Focus(), Form->Signal2DC);
  Press(Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), Form->TechGraph2);
  Press(Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), Form->TechGraph1);

  Press(Qt::Key_D, Qt::ControlModifier);  // hides the upper pane
  ASSERT_TRUE(Form->Panel1->isHidden());
  // The focus was on the chart of the pane just hidden, so it is set anew, this time on another
  // control to show that the remembered place is updated. With two stops left, F6 and Shift+F6
  // both lead from here to the lower chart.
  Form->WindowBox->setFocus();
  Press(Qt::Key_F6);
  EXPECT_EQ(Focus(), Form->TechGraph2);
  Press(Qt::Key_F6);
  EXPECT_EQ(Focus(), Form->WindowBox);
  Press(Qt::Key_F6, Qt::ShiftModifier);
  EXPECT_EQ(Focus(), Form->TechGraph2);
}

// The view keys do what the pane's buttons do, each on its own pane only.
TEST_F(WindowKeysTest, ViewKeysOnAFocusedChartChooseItsPanesView) {
  // The rows run in order on one form and build on each other: R picks RMS, G then changes only
  // the scale to dB, Shift+W keeps dB, and L brings Power back to linear.
  const struct {
    TTechGraph* Chart;
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Title;
    const char* YName;
    // The button that must be checked after the key. In the Ctrl and Alt rows it is the one an
    // earlier row left checked.
    QToolButton* Down;
  } Cases[] = {
      {Form->TechGraph1, Qt::Key_P, Qt::NoModifier, "Phase spectrum", "Phase in degrees", Form->SBphaseGraph1},
      {Form->TechGraph1, Qt::Key_R, Qt::NoModifier, "RMS frequency spectrum", "Amplitude in mm/s Rms", Form->RmsButtonGraph1},
      {Form->TechGraph1, Qt::Key_G, Qt::NoModifier, "RMS frequency spectrum", "Rms [dB]", Form->SBlogGraph1},
      {Form->TechGraph1, Qt::Key_W, Qt::ShiftModifier, "Power frequency spectrum", "Power [dB]", Form->PowerButtonGraph1},
      {Form->TechGraph1, Qt::Key_L, Qt::NoModifier, "Power frequency spectrum", "Power", Form->SBlinGraph1},
      {Form->TechGraph1, Qt::Key_T, Qt::NoModifier, "Time signal", "Amplitude in mm/s", Form->SBtimeGraph1},
      {Form->TechGraph1, Qt::Key_S, Qt::NoModifier, "Time signal", "Amplitude in mm/s", Form->SBPeakScaleGraph1},
      {Form->TechGraph2, Qt::Key_A, Qt::NoModifier, "Frequency spectrum", "Amplitude in mm/s", Form->SBampltGraph2},
      {Form->TechGraph2, Qt::Key_G, Qt::NoModifier, "Frequency spectrum", "Amplitude [dB]", Form->SBlogGraph2},
      // Ctrl and Alt keys are the window's: the view stays.
      {Form->TechGraph2, Qt::Key_P, Qt::ControlModifier, "Frequency spectrum", "Amplitude [dB]", Form->SBampltGraph2},
      {Form->TechGraph2, Qt::Key_T, Qt::AltModifier, "Frequency spectrum", "Amplitude [dB]", Form->SBampltGraph2},
  };
  for (const auto& Case : Cases) {
    SCOPED_TRACE(QKeySequence(Case.Key | Case.Modifiers).toString().toStdString());
    Case.Chart->setFocus(Qt::TabFocusReason);
    Press(Case.Key, Case.Modifiers);
    EXPECT_EQ(Case.Chart->Title().toStdString(), Case.Title);
    EXPECT_EQ(Case.Chart->YName().toStdString(), Case.YName);
    EXPECT_TRUE(Case.Down->isChecked());
  }
  // The table pressed S once, on the upper chart, so only that pane's flag is set; the second S
  // below clears it.
  EXPECT_TRUE(Form->PeakScale1);
  EXPECT_FALSE(Form->PeakScale2);
  EXPECT_EQ(Form->TechGraph1->Title(), "Time signal") << "the lower pane's keys left the upper pane alone";
  Form->TechGraph1->setFocus(Qt::TabFocusReason);
  Press(Qt::Key_S);
  EXPECT_FALSE(Form->PeakScale1) << "S toggles";
}

// The chart menu's View submenu shows the pane's state and changes it.
TEST_F(WindowKeysTest, TheChartMenusViewSubmenuShowsAndSwitchesViewsAndScales) {
  QStringList Items;
  QStringList Checked;
  bool Opened = false;
  Form->TechGraph2->setFocus(Qt::TabFocusReason);
  // Puts the scale on Lin, so that Log chosen from the menu is a visible change.
  Press(Qt::Key_L);
  // Queued before Shift+F10 is sent, since the body must run while the menu is open, inside that
  // Press. If no menu appears, Opened stays false and the test stops at its check.
  QTimer::singleShot(0, [&] {
    auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!Menu) return;
    Opened = true;
    EXPECT_EQ(Menu->accessibleName(), "Lower pane chart");
    EXPECT_EQ(Menu->actions().first()->text(), "&View");
    QMenu* View = Menu->actions().first()->menu();
    ASSERT_NE(View, nullptr);
    // The items are read before G is sent, so Checked holds the state with Lin still on.
    for (QAction* Item : View->actions()) {
      Items << (Item->isSeparator() ? QStringLiteral("-") : Item->text());
      if (Item->isChecked()) Checked << Item->text();
    }
    QTest::keyClick(Menu, Qt::Key_V);  // opens the submenu
    auto* Open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_EQ(Open, View);
    // Choosing an item by key also closes the menus, which lets the pending Press return.
    QTest::keyClick(View, Qt::Key_G);
  });
  Press(Qt::Key_F10, Qt::ShiftModifier);
  ASSERT_TRUE(Opened);
  // Asks the form rather than the application, whose focus widget depends on which window is
  // active.
  EXPECT_EQ(Form->focusWidget(), Form->TechGraph2) << "the chart keeps the window's focus";
  EXPECT_EQ(Items, (QStringList{"&Time Signal", "&Amplitude", "&Phase", "&RMS", "Po&wer", "-", "&Lin", "Lo&g", "-",
                                "Peak &Scale"}));
  EXPECT_EQ(Checked, (QStringList{"&Time Signal", "&Lin"}));
  EXPECT_TRUE(Form->SBlogGraph2->isChecked());

  // A view and the peak scale from the menu of the upper chart.
  for (const char* Caption : {"&Phase", "Peak &Scale"}) {
    QTimer::singleShot(0, [&, Caption] {
      auto* Menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(Menu, nullptr);
      for (QAction* Item : Menu->actions().first()->menu()->actions())
        if (Item->text() == Caption) Item->trigger();
      // Triggering an action from code leaves the menu open, so it is closed here to let Press
      // return.
      Menu->close();
    });
    QApplication::setActiveWindow(Form.get());  // the closed menu had it
    Form->TechGraph1->setFocus(Qt::TabFocusReason);
    Press(Qt::Key_F10, Qt::ShiftModifier);
  }
  EXPECT_EQ(Form->TechGraph1->Title(), "Phase spectrum");
  EXPECT_TRUE(Form->SBphaseGraph1->isChecked() && Form->SBPeakScaleGraph1->isChecked());
  EXPECT_EQ(Form->TechGraph2->YName(), "Amplitude in mm/s") << "the lower pane shows the time signal, on Log too";
}

TEST_F(WindowKeysTest, AltDigitsFocusTheFrequencyEditsAndLeaveTheCaptionsAlone) {
  // Signal 2 comes last because the typing after the loop goes to the edit focused by the final
  // row.
  const struct {
    Qt::Key Digit;
    QLineEdit* Edit;
    QGroupBox* Group;
    const char* Caption;
  } Cases[] = {{Qt::Key_1, Form->Signal1Frequency, Form->Signal1Group, "Signal 1"},
               {Qt::Key_3, Form->Signal3Frequency, Form->Signal3Group, "Signal 3"},
               {Qt::Key_2, Form->Signal2Frequency, Form->Signal2Group, "Signal 2"}};
  Form->TechGraph1->setFocus();
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Caption);
    Press(Case.Digit, Qt::AltModifier);
    EXPECT_EQ(Focus(), Case.Edit);
    EXPECT_EQ(Case.Edit->selectedText(), Case.Edit->text()) << "ready to type over";
    EXPECT_EQ(Case.Group->title(), Case.Caption);
  }
  // The text is still selected from Alt+2, so the digit replaces it: an edit showing 50 would read
  // 7, not 507.
  QTest::keyClicks(Focus(), "7");
  Press(Qt::Key_Return);
  EXPECT_EQ(Form->Signal2Frequency->text(), "7");
}

// Alt and a letter reach the window, the divider and the zero padding
// straight from Signal 1's frequency, the settings column scrolling to
// them; the labels show their texts with the letter underlined, and no
// letter is taken by another of the window's keys or the menu bar's.
TEST_F(WindowKeysTest, AltLettersReachTheWindowTheDividerAndTheZeroPadding) {
  QScrollArea* Scroll = Form->AddedControls().SettingsScroll;
  Scroll->setFixedHeight(200);  // as on a small screen: the lower settings out of view
  QApplication::processEvents();
  const struct {
    Qt::Key Letter;
    QWidget* Control;
    QLabel* Label;
    const char* Shown;
  } Cases[] = {{Qt::Key_W, Form->WindowBox, Form->Label1, "Window:"},
               {Qt::Key_Z, Form->ZeroPadd, Form->Label15, "Zero padding"},
               {Qt::Key_D, Form->FreqDivide, Form->Label2, "Divide freq."}};
  for (const auto& Case : Cases) {
    SCOPED_TRACE(Case.Shown);
    Press(Qt::Key_1, Qt::AltModifier);
    ASSERT_EQ(Focus(), Form->Signal1Frequency);
    Press(Case.Letter, Qt::AltModifier);
    EXPECT_EQ(Focus(), Case.Control);
    EXPECT_EQ(Case.Label->buddy(), Case.Control);
    EXPECT_EQ(QString(Case.Label->text()).remove('&'), Case.Shown);
    EXPECT_EQ(QKeySequence::mnemonic(Case.Label->text()), QKeySequence(Qt::ALT | Case.Letter));
    const QRect Shown(Case.Control->mapTo(Scroll->viewport(), QPoint(0, 0)), Case.Control->size());
    EXPECT_TRUE(Scroll->viewport()->rect().contains(Shown)) << "scrolled into view";
  }
  EXPECT_EQ(Form->WindowBox->currentIndex(), 0) << "a mnemonic only moves the focus";

  QList<QKeySequence> Taken = {QKeySequence(Qt::ALT | Qt::Key_F), QKeySequence(Qt::ALT | Qt::Key_V),
                               QKeySequence(Qt::ALT | Qt::Key_S), QKeySequence(Qt::ALT | Qt::Key_H)};
  for (const QShortcut* Shortcut : Form->findChildren<QShortcut*>()) Taken += Shortcut->keys();
  QList<QKeySequence> Mnemonics;
  for (const QLabel* Label : Form->findChildren<QLabel*>())
    if (!QKeySequence::mnemonic(Label->text()).isEmpty()) Mnemonics += QKeySequence::mnemonic(Label->text());
  EXPECT_EQ(Mnemonics.size(), 3);
  for (const QKeySequence& Mnemonic : Mnemonics) {
    EXPECT_FALSE(Taken.contains(Mnemonic)) << Mnemonic.toString().toStdString();
    Taken += Mnemonic;
  }
}

}  // namespace
