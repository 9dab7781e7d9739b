// A setup applied to the main window, offscreen: the window then holds it
// (captured back, it is the same setup), draws what a user who set it by
// hand would see, and keeps its references as a user who kept them.

#include "Test.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QLineEdit>
#include <QToolButton>
#include <vector>

#include "ChartPane.h"
#include "ScreenedWindowFixture.h"
#include "SetupLessons.h"
#include "SetupReader.h"
#include "TechGraph.h"
#include "UpDown.h"

namespace {

TSetup Read(const char* Text) {
  const TSetupReading Reading = ReadSetup(Text);
  EXPECT_TRUE(Reading.Setup) << SetupErrorText("test.quenzel", Reading.Error);
  return Reading.Setup.value_or(TSetup{});
}

// Every key away from its start value, references of each kind included.
constexpr const char* Uncommon = R"(format = 1
[signal]
type = "Multiplie 1&2"
harmonic = true
phase = true
divider = 3
zero_padding = 512
window_kept_samples = true
components = [ { frequency = 40, amplitude = 1000, phase = -90, dc = 5 },
               { frequency = 7, amplitude = 2, phase = 30, dc = -3 },
               { frequency = 20000, amplitude = 1, phase = 0, dc = 1 } ]
[window]
name = "Flat top"
[impairments]
noise_rms = 0.25
noise_seed = 7
noise_every_tick = false
bits = 12
full_scale = 2.5
clip = 1.5
a2 = 0.01
a3 = -0.002
[panes]
display = "lower"
[panes.upper]
view = "rms"
scale = "decibel"
peak_hold = true
continuous_spectrum = true
average = 16
db_reference = "1 mm/s"
stems = true
peaks = true
zoom_x = [5.0, 60.0]
zoom_y = [-90.0, -10.0]
references = [ { window = "Rectangular" }, { window = "Hanning", zero_padding = 128, window_kept_samples = false } ]
[panes.lower]
view = "phase"
scale = "linear"
references = [ { window = "Blackmann", signal = { divider = 2, components = [ { frequency = 101 } ] } } ]
)";

std::vector<double> SeriesY(const TTechGraph& Chart, int Index) {
  std::size_t First = 0;
  for (int S = 0; S < Index; ++S) First += static_cast<std::size_t>(Chart.Series()[S].PointCount);
  const TValueList& Y = Chart.YValues();
  return {Y.begin() + static_cast<std::ptrdiff_t>(First),
          Y.begin() + static_cast<std::ptrdiff_t>(First + Chart.Series()[Index].PointCount)};
}

class SetupWindowTest : public TScreenedWindowFixture {};

TEST_F(SetupWindowTest, TheStartWindowIsTheStartSetup) { EXPECT_EQ(Form->CaptureSetup(), TSetup{}); }

TEST_F(SetupWindowTest, AppliedSetupIsCapturedBackEqual) {
  TSetup Lessons[LessonCount];
  for (int Index = 0; Index < LessonCount; ++Index) Lessons[Index] = LessonSetup(Index);
  for (const TSetup& Setup : Lessons) {
    TSetup Expected = Setup;
    Expected.Title.clear();
    Expected.Notes.clear();
    Form->ApplySetup(Setup);
    EXPECT_EQ(Form->CaptureSetup(), Expected) << Setup.Title;
  }
  const TSetup Setup = Read(Uncommon);
  Form->ApplySetup(Setup);
  EXPECT_EQ(Form->CaptureSetup(), Setup);
  // The pane's decibel reference, stems and marks are on as the file says.
  EXPECT_EQ(Form->TechGraph1->YName(), "Rms [dB re 1 mm/s]");
  EXPECT_TRUE(Form->TechGraph1->Model().SeriesStems(0));
  EXPECT_TRUE(Form->Pane(0).Traces().PeaksShown);
  // And back to the start: nothing of the setup before is left.
  Form->ApplySetup(TSetup{});
  EXPECT_EQ(Form->CaptureSetup(), TSetup{});
  EXPECT_EQ(Form->Pane(0).Traces().References.Count(), 0);
}

TEST_F(SetupWindowTest, ControlsShowTheSetup) {
  Form->SpeedButton1Click();  // Run stops on opening
  Form->ApplySetup(Read(Uncommon));
  EXPECT_FALSE(Form->Timer->isActive());
  EXPECT_EQ(Form->SpeedButton1->text(), "Run");
  EXPECT_EQ(Form->Signal1Amplitude->text(), "1000") << "a file is not bound by the typed length";
  EXPECT_EQ(Form->Signal3Frequency->text(), "20000");
  EXPECT_EQ(Form->FreqDivide->text(), "3");
  EXPECT_EQ(Form->WindowBox->currentText(), "Flat top");
  EXPECT_TRUE(Form->TiedFrequency->isChecked());
  EXPECT_TRUE(Form->AddedControls().KeptSamplesBox->isChecked());
  EXPECT_TRUE(Form->Panel1->isHidden());
  EXPECT_TRUE(Form->RmsButtonGraph1->isChecked());
  EXPECT_TRUE(Form->SBlogGraph1->isChecked());
  EXPECT_TRUE(Form->SBPeakScaleGraph1->isChecked());
  EXPECT_TRUE(Form->SBphaseGraph2->isChecked());
  // A spinner steps on from the file's value.
  Form->UpDown1->Step(TUpDown::btNext);
  EXPECT_EQ(Form->FreqDivide->text(), "4");
  EXPECT_EQ(Form->AddedControls().StatusPanel->text(), " Ok!");
}

// The setup's references are those a user keeps by choosing each window in
// turn; the live trace is the setup's own.
TEST_F(SetupWindowTest, ReferencesAreThoseAUserKeeps) {
  TTechGraph* Upper = Form->TechGraph1;
  Form->SBlogGraph1->click();
  std::vector<std::vector<double>> ByHand;
  for (int Window : {0, 1}) {
    Form->WindowBox->setCurrentIndex(Window);
    emit Form->WindowBox->activated(Window);
    ByHand.push_back(SeriesY(*Upper, 0));
  }
  Form->ApplySetup(Read(R"(format = 1
[window]
name = "Hamming"
[panes.upper]
scale = "decibel"
references = [ { window = "Rectangular" }, { window = "Hanning", zero_padding = 256 } ]
)"));
  ASSERT_EQ(Upper->SeriesCount(), 3);
  EXPECT_EQ(Upper->SeriesName(0), "now: Hamming, 1 Hz");
  EXPECT_EQ(Upper->SeriesName(1), "Rectangular, 1 Hz");
  EXPECT_EQ(Upper->SeriesName(2), "Hanning, 1 Hz, Z 256");
  // In decibels on the live trace's largest line, both close to 1 here.
  const std::vector<double> Kept = SeriesY(*Upper, 1);
  ASSERT_EQ(Kept.size(), ByHand[0].size());
  for (std::size_t k = 0; k < Kept.size(); ++k) {
    if (ByHand[0][k] <= -150) continue;
    ASSERT_NEAR(Kept[k], ByHand[0][k], 1e-3) << k;
  }
  EXPECT_NE(SeriesY(*Upper, 2), ByHand[1]) << "made with its own zero padding";
  EXPECT_EQ(Form->TechGraph2->SeriesCount(), 1) << "references belong to their pane";
  EXPECT_EQ(Form->ZeroPadd->text(), "1024");
  EXPECT_EQ(Form->WindowBox->currentIndex(), 2);

  // A reference the user keeps afterwards is captured with what it was made from.
  Form->ZeroPadd->setText("64");
  Form->FullCycle();
  Form->Pane(0).KeepReference();
  const TSetup Captured = Form->CaptureSetup();
  ASSERT_EQ(Captured.Upper.References.size(), 3u);
  EXPECT_EQ(Captured.Upper.References[2].Window, 2);
  EXPECT_FALSE(Captured.Upper.References[2].ZeroPadding) << "the setup's own zero padding";
  EXPECT_EQ(Captured.Upper.References[0].ZeroPadding, 1024);
}

TEST_F(SetupWindowTest, ZoomIsTheSetups) {
  Form->ApplySetup(LessonSetup(1));
  EXPECT_TRUE(Form->TechGraph1->XZoomed());
  EXPECT_DOUBLE_EQ(Form->TechGraph1->VisibleX().Min, 30.0);
  EXPECT_DOUBLE_EQ(Form->TechGraph1->VisibleX().Max, 80.0);
  Form->ApplySetup(TSetup{});
  EXPECT_FALSE(Form->TechGraph1->Zoomed());
}

}  // namespace
