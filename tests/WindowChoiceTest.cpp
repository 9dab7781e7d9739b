// The Window box over the whole window table and the adjustable window's
// parameter edit, driven offscreen as a user does.

#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <memory>
#include <vector>

#include "AccessibleControls.h"
#include "AddedControls.h"
#include "Analysis.h"
#include "ChartPane.h"
#include "Dsp.h"
#include "Generator.h"
#include "TechGraph.h"
#include "UpDown.h"
#include "Test.h"
#include "WindowChoice.h"
#include "WindowFixture.h"
#include "WindowTable.h"
#include "ReferenceTraces.h"
#include "Setup.h"
#include "SetupReader.h"

namespace {

class WindowChoiceTest : public TWindowFixture {
protected:
  TWindowChoice& Choice() { return *Form->AddedControls().WindowChoice; }
  QLabel& Status() { return *Form->AddedControls().StatusPanel; }

  // Chooses the box's item as the user does: the list's current item, then activated.
  void ChooseWindow(int Window) {
    const int Item = TWindowChoice::ItemOf(Window);
    Form->WindowBox->setCurrentIndex(Item);
    emit Form->WindowBox->activated(Item);
  }
  void TypeParameter(const QString& Text) {
    Choice().Edit->setFocus();
    Choice().Edit->selectAll();
    QTest::keyClicks(Choice().Edit, Text);
    QTest::keyClick(Choice().Edit, Qt::Key_Return);
  }
  // The default signal (1 Hz, amplitude 1) windowed with Window at Parameter.
  static std::vector<float> Windowed(int Window, double Parameter) {
    auto Signal = std::make_unique<TTImeSignal>();
    GenerateSignal(TSignalSettings{}, *Signal);
    ApplyWindow(Window, Signal->Count, Signal->Samples, Parameter);
    return std::vector<float>(Signal->Samples, Signal->Samples + Signal->Count);
  }
  std::vector<float> Samples() const { return {SignalData->Samples, SignalData->Samples + SignalData->Count}; }
  QAccessibleInterface* Spin() { return QAccessible::queryAccessibleInterface(Choice().Edit); }
  // The edit's text as it stands, without Enter.
  void Retype(const QString& Text) { Choice().Edit->setText(Local(Text)); }
  static QString Local(QString Text) { return Text.replace('.', QLocale::system().decimalPoint()); }
};

// The seven first in their order, then a separator and three headers that
// cannot be chosen; the item map goes both ways for every window.
TEST_F(WindowChoiceTest, BoxListsTheTableUnderGroupHeaders) {
  QComboBox& Box = *Form->WindowBox;
  for (int Window = 0; Window < WindowTableSize(); ++Window) {
    const int Item = TWindowChoice::ItemOf(Window);
    EXPECT_EQ(TWindowChoice::WindowOf(Item), Window);
    EXPECT_EQ(Box.itemText(Item), WindowCaption(Window));
    EXPECT_TRUE(Box.model()->index(Item, 0).flags() & Qt::ItemIsEnabled) << WindowCaption(Window);
  }
  for (int Item = 0; Item < 7; ++Item) EXPECT_EQ(TWindowChoice::WindowOf(Item), Item);
  const struct {
    int Item;
    const char* Text;
  } NotWindows[] = {{7, ""}, {8, "Low side lobes"}, {19, "Flat tops"}, {37, "Adjustable"}};
  for (const auto& Entry : NotWindows) {
    EXPECT_EQ(TWindowChoice::WindowOf(Entry.Item), -1) << Entry.Item;
    EXPECT_EQ(Box.itemText(Entry.Item), Entry.Text);
    EXPECT_FALSE(Box.model()->index(Entry.Item, 0).flags() & Qt::ItemIsEnabled) << Entry.Text;
  }
  EXPECT_EQ(TWindowChoice::WindowOf(Box.count()), -1);
  EXPECT_EQ(TWindowChoice::ItemOf(WindowTableSize()), -1);

  // The keys pass over the separator and the header, and the choice runs the cycle.
  ActivateWindow();
  Form->WindowBox->setCurrentIndex(wtExponentDown);
  Form->WindowBox->setFocus();
  QTest::keyClick(Form->WindowBox, Qt::Key_Down);
  EXPECT_EQ(Form->WindowBox->currentText(), "Welch");
  EXPECT_EQ(::WindowType, FindWindow("Welch"));
  EXPECT_EQ(Samples(), Windowed(FindWindow("Welch"), 0));
  QTest::keyClick(Form->WindowBox, Qt::Key_Up);
  EXPECT_EQ(::WindowType, wtExponentDown);
}

// The edit shows only for an adjustable window, right of "Divide freq.",
// with its label ending at 192; Tab goes from "Figures…" to it and on to
// the divider.
TEST_F(WindowChoiceTest, ParameterEditShowsForAnAdjustableWindowOnly) {
  EXPECT_FALSE(Choice().Edit->isVisible());
  EXPECT_FALSE(Choice().Label->isVisible());
  const struct {
    const char* Caption;
    const char* Label;
    const char* Text;
  } Cases[] = {{"Kaiser", "\u03b2:", "8.6"}, {"Tukey", "\u03b1:", "0.5"}, {"Gaussian", "\u03b1:", "2.5"},
               {"Dolph-Chebyshev", "dB:", "100"}, {"DPSS", "NW:", "3"}};
  for (const auto& Case : Cases) {
    ChooseWindow(FindWindow(Case.Caption));
    EXPECT_TRUE(Choice().Edit->isVisible()) << Case.Caption;
    EXPECT_EQ(Choice().Label->text(), QString::fromUtf8(Case.Label));
    EXPECT_EQ(Choice().Edit->text(), Case.Text);
    EXPECT_FALSE(Choice().Edit->accessibleName().isEmpty());
    // The label's text, right-aligned, keeps clear of "Divide freq."'s.
    const int TextLeft = 192 - Choice().Label->fontMetrics().horizontalAdvance(Choice().Label->text());
    const int DividerRight = Form->Label2->x() + Form->Label2->fontMetrics().horizontalAdvance("Divide freq.");
    EXPECT_GE(TextLeft - DividerRight, 3) << Case.Caption;
  }
  EXPECT_EQ(Choice().Edit->geometry(), QRect(196, 530, 66, 24));
  EXPECT_EQ(Choice().Label->geometry().right() + 1, 192);
  EXPECT_TRUE(Choice().Label->alignment() & Qt::AlignRight);
  EXPECT_EQ(Form->Label2->pos(), QPoint(88, 538)) << "nothing of the designed layout moves";
  EXPECT_EQ(Form->FreqDivide->geometry(), QRect(20, 530, 41, 24));

  ActivateWindow();
  Form->AddedControls().FiguresButton->setFocus();
  QTest::keyClick(Form->AddedControls().FiguresButton, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Choice().Edit);
  QTest::keyClick(Choice().Edit, Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), Form->FreqDivide);

  ChooseWindow(wtHanning);
  EXPECT_FALSE(Choice().Edit->isVisible());
}

// Each step runs the whole cycle at the new parameter; Enter runs it at
// what was typed; each window keeps its own parameter; the legends name it.
TEST_F(WindowChoiceTest, StepsAndEnterRunTheCycleAtTheParameter) {
  const int Kaiser = FindWindow("Kaiser");
  ChooseWindow(Kaiser);
  EXPECT_EQ(Samples(), Windowed(Kaiser, 8.6));
  ActivateWindow();
  Choice().Edit->setFocus();
  QTest::keyClick(Choice().Edit, Qt::Key_Up);
  EXPECT_EQ(Choice().Edit->text(), "8.7");
  EXPECT_EQ(Samples(), Windowed(Kaiser, 8.7));
  Choice().Down->click();
  Choice().Down->click();
  EXPECT_EQ(Choice().Edit->text(), "8.5");
  EXPECT_EQ(Samples(), Windowed(Kaiser, 8.5));
  TypeParameter("2");
  EXPECT_EQ(Samples(), Windowed(Kaiser, 2.0));
  EXPECT_EQ(Status().text(), " Ok!");
  EXPECT_EQ(Form->Pane(0).Traces().LiveLegend, "now: Kaiser (\u03b2 2), 1 Hz");

  const int Tukey = FindWindow("Tukey");
  ChooseWindow(Tukey);
  EXPECT_EQ(Choice().Edit->text(), "0.5");
  ChooseWindow(Kaiser);
  EXPECT_EQ(Choice().Edit->text(), "2") << "Kaiser keeps the parameter left there";
  EXPECT_EQ(Choice().Parameter(Tukey), 0.5);
}

// A text that is not a number within the range turns the status line red
// and runs no cycle: the samples are not windowed again and the panes keep
// their picture. A step from it starts at the last good value.
TEST_F(WindowChoiceTest, BadParameterStopsTheCycleAndKeepsThePicture) {
  const int Kaiser = FindWindow("Kaiser");
  ChooseWindow(Kaiser);
  const std::vector<float> Before = Samples();
  const QImage Upper = Form->TechGraph1->ScreenImage().copy();
  const QImage Lower = Form->TechGraph2->ScreenImage().copy();
  for (const char* Bad : {"41", "-1", "abc", "", "8,6", "1e1"}) {
    TypeParameter(Bad);
    EXPECT_EQ(Status().text(), " Invalid data entry!") << Bad;
    EXPECT_EQ(Status().palette().color(QPalette::WindowText), QColor(Qt::red)) << Bad;
    EXPECT_EQ(Samples(), Before) << Bad;
    EXPECT_EQ(Form->TechGraph1->ScreenImage(), Upper) << Bad;
    EXPECT_EQ(Form->TechGraph2->ScreenImage(), Lower) << Bad;
  }
  // Any other cycle is stopped alike while the text stands.
  Form->UpDownSF1->Step(TUpDown::btNext);
  EXPECT_EQ(Status().text(), " Invalid data entry!");
  EXPECT_EQ(Samples(), Before);
  Choice().Up->click();
  EXPECT_EQ(Choice().Edit->text(), "8.7");
  EXPECT_EQ(Status().text(), " Ok!");
  EXPECT_EQ(Status().palette().color(QPalette::WindowText), QColor(Qt::black));
}

// A setup's window parameter and each reference's reach the edit, the
// analysis and the legends, and are captured back as they were.
TEST_F(WindowChoiceTest, SetupsCarryTheParameterBothWays) {
  const TSetupReading Reading = ReadSetup(R"(format = 1
[window]
name = "Kaiser"
parameter = 5.25
[panes.upper]
references = [ { window = "DPSS", parameter = 4 }, { window = "Kaiser" } ]
)");
  ASSERT_TRUE(Reading.Setup) << SetupErrorText("test.quenzel", Reading.Error);
  TSetup Setup = *Reading.Setup;
  Form->ApplySetup(Setup);
  const int Kaiser = FindWindow("Kaiser");
  EXPECT_EQ(::WindowType, Kaiser);
  EXPECT_EQ(Form->WindowBox->currentText(), "Kaiser");
  EXPECT_EQ(Choice().Edit->text(), "5.25");
  EXPECT_EQ(Samples(), Windowed(Kaiser, 5.25));
  const TReferenceStore& Kept = Form->Pane(0).Traces().References;
  ASSERT_EQ(Kept.Count(), 2);
  EXPECT_EQ(Kept.Trace(0).Legend, "DPSS (NW 4), 1 Hz");
  EXPECT_EQ(Kept.Trace(1).Legend, "Kaiser (\u03b2 8.6), 1 Hz") << "a reference without one: the default";
  EXPECT_EQ(Form->CaptureSetup(), Setup);
  Choice().Up->click();
  EXPECT_EQ(Form->CaptureSetup().Window.Parameter, 5.3);
}

// To a screen reader the edit and its arrows are one spin button over the
// selected window's range, named after the window; its value is what the
// text stands for, the last good parameter where the text does not read.
TEST_F(WindowChoiceTest, ParameterEditIsOneSpinButtonOverTheWindowsRange) {
  const struct {
    const char* Caption;
    const char* Name;
    double Value, Min, Max, Step;
  } Windows[] = {{"Kaiser", "Kaiser \u03b2", 8.6, 0, 40, 0.1},
                 {"Tukey", "Tukey \u03b1", 0.5, 0, 1, 0.05},
                 {"Gaussian", "Gaussian \u03b1", 2.5, 0.5, 8, 0.1},
                 {"Dolph-Chebyshev", "Dolph-Chebyshev side-lobe level", 100, 20, 200, 1},
                 {"DPSS", "DPSS NW", 3, 0.5, 16, 0.1}};
  for (const auto& Window : Windows) {
    SCOPED_TRACE(Window.Caption);
    ChooseWindow(FindWindow(Window.Caption));
    QAccessibleInterface* Interface = Spin();
    ASSERT_NE(Interface, nullptr);
    EXPECT_EQ(Interface->role(), QAccessible::SpinBox);
    EXPECT_EQ(Interface->text(QAccessible::Name), QString::fromUtf8(Window.Name));
    EXPECT_EQ(Interface->text(QAccessible::Description), Choice().Edit->toolTip());
    EXPECT_TRUE(Interface->state().editable);
    EXPECT_FALSE(Interface->state().readOnly);
    QAccessibleValueInterface* Value = Interface->valueInterface();
    ASSERT_NE(Value, nullptr);
    EXPECT_DOUBLE_EQ(Value->currentValue().toDouble(), Window.Value);
    EXPECT_DOUBLE_EQ(Value->minimumValue().toDouble(), Window.Min);
    EXPECT_DOUBLE_EQ(Value->maximumValue().toDouble(), Window.Max);
    EXPECT_DOUBLE_EQ(Value->minimumStepSize().toDouble(), Window.Step);
    ASSERT_NE(Interface->textInterface(), nullptr);
    EXPECT_EQ(Interface->textInterface()->text(0, -1), Choice().Edit->text());
    QStringList Labels;
    for (const auto& Relation : Interface->relations(QAccessible::Label)) Labels << Relation.first->text(QAccessible::Name);
    EXPECT_TRUE(Labels.contains(Choice().Label->text())) << Labels.join(", ").toStdString();
    // The arrows are the spin button's own, named and never focused, as the
    // other spinners' arrows are.
    ASSERT_EQ(Interface->childCount(), 2);
    const QString Directions[] = {" up", " down"};
    for (int Index = 0; Index < 2; ++Index) {
      QAccessibleInterface* Arrow = Interface->child(Index);
      EXPECT_EQ(Arrow->object(), Index == 0 ? Choice().Up : Choice().Down);
      EXPECT_EQ(Arrow->text(QAccessible::Name), QString::fromUtf8(Window.Name) + Directions[Index]);
      EXPECT_FALSE(Arrow->state().focusable);
    }
  }
  QAccessibleInterface* UpDownArrow = QAccessible::queryAccessibleInterface(Form->UpDownSA2->UpButton());
  EXPECT_FALSE(UpDownArrow->state().focusable);

  ChooseWindow(FindWindow("Kaiser"));
  const struct {
    const char* Text;
    double Value;
  } Texts[] = {{"12.5", 12.5}, {"0", 0}, {"40", 40}, {"abc", 8.6}, {"", 8.6}, {"41", 8.6}, {"-0.1", 8.6}};
  for (const auto& Text : Texts) {
    Retype(Text.Text);
    EXPECT_DOUBLE_EQ(Spin()->valueInterface()->currentValue().toDouble(), Text.Value) << Text.Text;
  }
}

// Increase and decrease are the arrows' steps, from the same texts to the
// same texts, each running the full cycle and told as the new value.
TEST_F(WindowChoiceTest, SpinButtonActionsStepAsTheArrowsDo) {
  const int Kaiser = FindWindow("Kaiser");
  ChooseWindow(Kaiser);
  QAccessibleActionInterface* Actions = Spin()->actionInterface();
  ASSERT_NE(Actions, nullptr);
  EXPECT_TRUE(Actions->actionNames().contains(QAccessibleActionInterface::increaseAction()));
  EXPECT_TRUE(Actions->actionNames().contains(QAccessibleActionInterface::decreaseAction()));
  EXPECT_EQ(Actions->keyBindingsForAction(QAccessibleActionInterface::increaseAction()), QStringList{"Up"});
  std::vector<QVariant> Told;
  WatchAnnouncements([&Told](const QAccessibleEvent& Event) {
    if (Event.type() == QAccessible::ValueChanged) Told.push_back(static_cast<const QAccessibleValueChangeEvent&>(Event).value());
  });
  const struct {
    const char* From;
    bool Increase;
    double To;
  } Steps[] = {{"8.6", true, 8.7}, {"8.6", false, 8.5}, {"12.55", true, 12.6}, {"12.55", false, 12.5},
               {"abc", true, 8.7}, {"41", false, 8.5}, {"40", true, 40}, {"0", false, 0}};
  for (const auto& Step : Steps) {
    SCOPED_TRACE(std::string(Step.From) + (Step.Increase ? " up" : " down"));
    QString ByArrow;
    for (bool ByAction : {false, true}) {
      Choice().SetParameter(Kaiser, 8.6);
      Retype(Step.From);
      Told.clear();
      if (ByAction)
        Actions->doAction(Step.Increase ? QAccessibleActionInterface::increaseAction()
                                        : QAccessibleActionInterface::decreaseAction());
      else
        (Step.Increase ? Choice().Up : Choice().Down)->click();
      EXPECT_DOUBLE_EQ(Choice().Parameter(), Step.To);
      EXPECT_EQ(Samples(), Windowed(Kaiser, Step.To)) << "the full cycle ran";
      EXPECT_EQ(Status().text(), " Ok!");
      ASSERT_EQ(Told.size(), 1u);
      EXPECT_DOUBLE_EQ(Told.front().toDouble(), Step.To);
      if (!ByAction) ByArrow = Choice().Edit->text();
    }
    EXPECT_EQ(Choice().Edit->text(), ByArrow);
    EXPECT_EQ(Choice().Edit->text(), Local(QString::number(Step.To)));
  }
  WatchAnnouncements(nullptr);
}

// A value set through the spin button is typed and entered: one within the
// range runs the cycle at it; one outside is refused as a typed one is,
// however little it lies outside, and the picture stays.
TEST_F(WindowChoiceTest, SettingTheSpinButtonsValueIsTypingItAndEnter) {
  const int Kaiser = FindWindow("Kaiser");
  ChooseWindow(Kaiser);
  std::vector<double> Told;
  WatchAnnouncements([&Told](const QAccessibleEvent& Event) {
    if (Event.type() == QAccessible::ValueChanged)
      Told.push_back(static_cast<const QAccessibleValueChangeEvent&>(Event).value().toDouble());
  });
  const struct {
    QVariant Value;
    const char* Text;
    bool Taken;
  } Sets[] = {{5.25, "5.25", true},     {8.5 + 0.1, "8.6", true}, {40, "40", true},        {0.0, "0", true},
              {41, "41", false},        {-1, "-1", false},        {40.0000001, "40.0000001", false},
              {1e300, "1e+300", false}, {7, "7", true}};
  double Last = Choice().Parameter();
  for (const auto& Set : Sets) {
    SCOPED_TRACE(Set.Text);
    const std::vector<float> Before = Samples();
    const QImage Upper = Form->TechGraph1->ScreenImage().copy();
    Told.clear();
    Spin()->valueInterface()->setCurrentValue(Set.Value);
    EXPECT_EQ(Choice().Edit->text(), Local(Set.Text));
    if (Set.Taken) Last = Set.Value.toDouble();
    EXPECT_DOUBLE_EQ(Choice().Parameter(), Last);
    EXPECT_EQ(Status().text(), Set.Taken ? " Ok!" : " Invalid data entry!");
    if (Set.Taken) {
      EXPECT_EQ(Samples(), Windowed(Kaiser, Last));
      EXPECT_EQ(Told, std::vector<double>{Last});
    } else {
      EXPECT_EQ(Samples(), Before);
      EXPECT_EQ(Form->TechGraph1->ScreenImage(), Upper);
      EXPECT_TRUE(Told.empty());
      EXPECT_DOUBLE_EQ(Spin()->valueInterface()->currentValue().toDouble(), Last);
    }
  }
  // Not a number: nothing is typed.
  Spin()->valueInterface()->setCurrentValue(QStringLiteral("abc"));
  Spin()->valueInterface()->setCurrentValue(std::nan(""));
  EXPECT_EQ(Choice().Edit->text(), "7");
  WatchAnnouncements(nullptr);
}

}  // namespace
