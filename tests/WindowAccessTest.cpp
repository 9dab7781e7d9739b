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
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "About.h"
#include "QtTestApp.h"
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

}  // namespace
