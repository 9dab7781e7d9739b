// The up-down spinner: steps, limits, typed numbers, arrow keys and the
// typed-length limit that must not cut what the spinner writes.

#include "UpDown.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWidget>

#include "LengthLimit.h"

namespace {

// One row of the step test: Min, Max and Start build the spinner, Typed may replace the edit's
// text, then a single step in Direction must leave Text in the edit and Position in the spinner.
struct TStepCase {
  const char* Name;
  int Min, Max, Start;
  const char* Typed;  // text in the edit before the step, nullptr = as written
  TUpDown::TDirection Direction;
  const char* Text;   // what the spinner writes
  int Position;
};

// Out-of-range text is brought to the nearest limit before the step: 20000 becomes 10000, then
// down gives 9999; stepping first would end at 10000. Text that is no whole number leaves the last
// position as the start, so "abc" at 7 steps up to 8.
const TStepCase StepCases[] = {
    {"up from start", 0, 10000, 1, nullptr, TUpDown::btNext, "2", 2},
    {"down from start", 0, 10000, 1, nullptr, TUpDown::btPrev, "0", 0},
    {"down at the minimum stays", 0, 10000, 0, nullptr, TUpDown::btPrev, "0", 0},
    {"up at the maximum stays", 0, 10000, 10000, nullptr, TUpDown::btNext, "10000", 10000},
    {"plain digits from 1000 on", 0, 10000, 999, nullptr, TUpDown::btNext, "1000", 1000},
    {"typed number is the start", 0, 10000, 1, "50", TUpDown::btNext, "51", 51},
    {"typed negative number", -360, 360, 0, "-359", TUpDown::btPrev, "-360", -360},
    {"typed number above the range", 0, 10000, 1, "20000", TUpDown::btPrev, "9999", 9999},
    {"typed number below the range", 1, 1024, 1024, "-5", TUpDown::btNext, "2", 2},
    {"typed text is not a number", 0, 10000, 7, "abc", TUpDown::btNext, "8", 8},
    {"separator is not a number", 0, 10000, 7, "1,000", TUpDown::btNext, "8", 8},
    {"decimal point is not a number", 0, 10000, 7, "3.5", TUpDown::btPrev, "6", 6},
    {"empty edit", -100, 100, 0, "", TUpDown::btPrev, "-1", -1},
};

class UpDownStep : public ::testing::TestWithParam<TStepCase> {};

TEST_P(UpDownStep, WritesThePositionAndClicks) {
  const TStepCase& Case = GetParam();
  QWidget Owner;
  auto* Edit = new QLineEdit(&Owner);
  // Rows that write four or five characters, such as 10000, also check that this limit of three
  // leaves the spinner's text whole.
  Edit->setValidator(new TLengthLimit(3, Edit));
  TUpDown Spinner(Edit, Case.Min, Case.Max, Case.Start, &Owner);
  EXPECT_EQ(Edit->text(), QString::number(Case.Start));
  // The text must arrive uncut: 20000 shortened to 200 would step down to 199, not 9999.
  if (Case.Typed) Edit->setText(Case.Typed);
  QSignalSpy Clicks(&Spinner, &TUpDown::Click);

  Spinner.Step(Case.Direction);

  EXPECT_EQ(Edit->text(), QString(Case.Text));
  EXPECT_EQ(Spinner.Position(), Case.Position);
  // A step that a limit holds in place still has to signal once. ASSERT stops here on an empty
  // list, which at(0) below could not index.
  ASSERT_EQ(Clicks.count(), 1);
  EXPECT_EQ(Clicks.at(0).at(0).value<TUpDown::TDirection>(), Case.Direction);
}

INSTANTIATE_TEST_SUITE_P(Cases, UpDownStep, ::testing::ValuesIn(StepCases),
                         [](const auto& Info) {
                           std::string Name = Info.param.Name;
                           // Test names may hold only letters, digits and underscores, so "up from
                           // start" becomes up_from_start. Row names must stay distinct after this
                           // replacement.
                           for (char& c : Name)
                             if (!isalnum(static_cast<unsigned char>(c))) c = '_';
                           return Name;
                         });

TEST(UpDown, ArrowKeysInTheEditStepAsAClickDoes) {
  QWidget Owner;
  auto* Edit = new QLineEdit(&Owner);
  TUpDown Spinner(Edit, -100, 100, 0, &Owner);
  QSignalSpy Clicks(&Spinner, &TUpDown::Click);

  // The keys go to the edit, not the spinner: 0, 1, 2, then back to 1.
  QTest::keyClick(Edit, Qt::Key_Up);
  QTest::keyClick(Edit, Qt::Key_Up);
  QTest::keyClick(Edit, Qt::Key_Down);
  EXPECT_EQ(Edit->text(), "1");
  EXPECT_EQ(Clicks.count(), 3);

  QTest::keyClick(Edit, Qt::Key_Left);
  QTest::keyClick(Edit, Qt::Key_Return);
  EXPECT_EQ(Clicks.count(), 3) << "other keys do not step";
  EXPECT_EQ(Edit->text(), "1");
}

TEST(UpDown, ArrowButtonsStepWithTheMouse) {
  QWidget Owner;
  auto* Edit = new QLineEdit(&Owner);
  TUpDown Spinner(Edit, 0, 10, 5, &Owner);
  Spinner.setGeometry(50, 0, 15, 24);
  Owner.show();
  QSignalSpy Clicks(&Spinner, &TUpDown::Click);

  QTest::mouseClick(Spinner.UpButton(), Qt::LeftButton);
  EXPECT_EQ(Edit->text(), "6");
  QTest::mouseClick(Spinner.DownButton(), Qt::LeftButton);
  QTest::mouseClick(Spinner.DownButton(), Qt::LeftButton);
  EXPECT_EQ(Edit->text(), "4");
  EXPECT_EQ(Clicks.count(), 3);
  // bottom() is the last pixel row inside a button, so buttons that touch without overlapping
  // still pass.
  EXPECT_TRUE(Spinner.UpButton()->geometry().bottom() < Spinner.DownButton()->geometry().top());
}

TEST(UpDown, ReadOnlyEditIsStillWritten) {
  QWidget Owner;
  auto* Edit = new QLineEdit(&Owner);
  Edit->setReadOnly(true);
  TUpDown Spinner(Edit, -100, 100, 0, &Owner);
  // Had the 7 been accepted, the text would no longer be 0 and the step down would not give -1.
  QTest::keyClicks(Edit, "7");
  EXPECT_EQ(Edit->text(), "0") << "the user cannot type";
  QTest::keyClick(Edit, Qt::Key_Down);
  EXPECT_EQ(Edit->text(), "-1");
}

TEST(LengthLimit, BindsTypingButNotTheSpinner) {
  QWidget Owner;
  auto* Edit = new QLineEdit(&Owner);
  Edit->setValidator(new TLengthLimit(3, Edit));
  TUpDown Spinner(Edit, -360, 360, -359, &Owner);
  // The starting -359 already exceeds three characters, so the edit is emptied before typing.
  Edit->clear();
  QTest::keyClicks(Edit, "12345");
  EXPECT_EQ(Edit->text(), "123");

  // Replaces the typed 123, from which the step would give 122.
  Edit->setText("-359");
  Spinner.Step(TUpDown::btPrev);
  EXPECT_EQ(Edit->text(), "-360") << "four characters written into a three-character edit";
}

}  // namespace
