// The window's options for zero padding and comparing windows, driven as a
// user drives them, offscreen: "Window the kept samples", the continuous
// spectrum and the reference traces of each chart's context menu.

#include "Test.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <vector>

#include "Analysis.h"
#include "OffscreenScreens.h"
#include "TechGraph.h"

namespace {
const bool OffscreenScreensSet = DeclareOffscreenScreens(WindowTestScreens);

constexpr double Pi = 3.14159265358979323846;
constexpr int N = 1024;

class TraceOptionsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(OffscreenScreensSet);
    Form = std::make_unique<TTestForm>();
    Form->ShowWarning = [this](const QString& Text) { Warnings << Text; };
    Form->show();
  }
  void TearDown() override {
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join("; ").toStdString();
    Form.reset();
  }

  static void Enter(QLineEdit* Edit, const char* Text) {
    Edit->clear();
    QTest::keyClicks(Edit, Text);
    QTest::keyClick(Edit, Qt::Key_Return);
  }
  void PickWindow(int Index) {
    Form->WindowBox->setCurrentIndex(Index);
    emit Form->WindowBox->activated(Index);
  }

  std::unique_ptr<TTestForm> Form;
  QStringList Warnings;
};

TEST_F(TraceOptionsTest, KeptSamplesBoxWindowsOnlyWhatTheZeroPaddingKeeps) {
  QCheckBox* Box = Form->KeptSamplesBox;
  EXPECT_EQ(Box->text(), "Window the kept samples");
  EXPECT_EQ(Box->geometry(), QRect(20, 589, 240, 17));
  EXPECT_FALSE(Box->isChecked());

  Enter(Form->Signal1Frequency, "100");
  Enter(Form->ZeroPadd, "128");
  PickWindow(1);  // "Hanning"
  const float HalfBefore = SpectrumData->Magnitude[100];
  EXPECT_LT(HalfBefore, 0.02f) << "the kept samples get only the window's first eighth";

  QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(8, Box->height() / 2));
  ASSERT_TRUE(Box->isChecked());
  // The time pane shows the samples windowed at length 128; the rest stay zero.
  for (int i = 0; i < N; ++i) {
    const double Window = i < 128 ? 0.5 * (1 - std::cos(2 * Pi * i / 128)) : 1.0;
    const double Generated = i < 128 ? std::sin(2 * Pi * 100 * i / N) : 0.0;
    ASSERT_NEAR(SignalData->Samples[i], Window * Generated, 1e-6) << i;
  }
  EXPECT_NEAR(SpectrumData->Magnitude[100], 1.0, 1e-5) << "gain 2 times 1024 / 128";
  EXPECT_NEAR(Form->TechGraph1->YMax(), 1.2 * 1.0, 1e-4);

  QTest::mouseClick(Box, Qt::LeftButton, {}, QPoint(8, Box->height() / 2));
  EXPECT_EQ(SpectrumData->Magnitude[100], HalfBefore) << "unchecked, the analysis is as before";
}

}  // namespace
