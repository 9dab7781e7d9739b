// The tick layout of one axis as a value: the chart's own equal intervals
// give the marks, labels and grid lines the axes and the grid draw, and
// another tick source plugs into the same layout.

#include "RecordingSurface.h"
#include "TickLayout.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cmath>
#include <vector>

namespace {
std::vector<std::int32_t> MarksOf(const TAxisTicks& Ticks, TTickStep::TKind Kind) {
  std::vector<std::int32_t> Result;
  for (const TTickStep& Step : Ticks.Steps)
    if (Step.Kind == Kind) Result.push_back(Step.At);
  return Result;
}

QStringList LabelsOf(const TAxisTicks& Ticks) {
  QStringList Result;
  for (const TPlacedLabel& Label : Ticks.Labels) Result << QString::fromStdString(Label.Text);
  return Result;
}

const TTickLabelText Plain = [](std::int32_t, long double Value) -> const std::string& {
  static std::string Text;
  Text = QString::number(static_cast<double>(Value)).toStdString();
  return Text;
};

// The pane's X axis, 39..460: four intervals of 105.25 pixels.
TEST(TickLayout, EqualIntervalsOfALinearAxis) {
  TRecordingSurface Surface;
  TAxisDescription X{-10, -5, 4, 3, false, false, {}};
  const TEqualTicks Source(X, 421, false, &Plain);
  TAxisTicks Ticks;
  LayOutMarksAndLabels(Source, 39, false, Surface, Ticks);
  LayOutGrid(Source, 39, false, Ticks);
  EXPECT_TRUE(Ticks.Complete);
  EXPECT_EQ(MarksOf(Ticks, TTickStep::MajorMark), (std::vector<std::int32_t>{39, 144, 249, 354, 460}));
  EXPECT_EQ(MarksOf(Ticks, TTickStep::MinorMark).size(), 36u);
  EXPECT_EQ(LabelsOf(Ticks), (QStringList{"-10", "-8.75", "-7.5", "-6.25", "-5"}));
  EXPECT_EQ(Ticks.Grid, (std::vector<std::int32_t>{144, 249, 354, 460}));
  // The Y axis runs upward from its origin.
  const TEqualTicks Up(X, 190, true, &Plain);
  LayOutGrid(Up, 216, true, Ticks);
  EXPECT_EQ(Ticks.Grid, (std::vector<std::int32_t>{169, 121, 74, 26}));
}

// Round steps of 2 over 1..9 on 80 pixels, as a zoomed axis might want:
// the layout takes marks, labels and grid lines from the source alone.
class TRoundSteps : public TTickSource {
public:
  std::int32_t Intervals() const override { return 4; }
  long double Major(std::int32_t I) const override { return 10 * (2 * I + 1 - 1); }
  std::int32_t MinorCount() const override { return 1; }
  long double Minor(std::int32_t I, std::int32_t) const override { return Major(I) + 10; }
  std::string LabelText(std::int32_t I) const override { return std::to_string(2 * I + 1); }
  long double LabelStart(std::int32_t I, std::int32_t Width) const override { return Major(I) - Width / 2.0L; }
  std::int64_t GridLines() const override { return 4; }
  long double GridLine(std::int64_t K) const override { return Major(static_cast<std::int32_t>(K) + 1); }
};

TEST(TickLayout, AnotherTickSourcePlugsIn) {
  TRecordingSurface Surface;
  TAxisTicks Ticks;
  LayOutMarksAndLabels(TRoundSteps(), 100, false, Surface, Ticks);
  LayOutGrid(TRoundSteps(), 100, false, Ticks);
  EXPECT_EQ(MarksOf(Ticks, TTickStep::MajorMark), (std::vector<std::int32_t>{100, 120, 140, 160, 180}));
  EXPECT_EQ(MarksOf(Ticks, TTickStep::MinorMark), (std::vector<std::int32_t>{110, 130, 150, 170}));
  EXPECT_EQ(Ticks.Grid, (std::vector<std::int32_t>{120, 140, 160, 180}));
  // Labels one character wide (RecordingSurface's metrics) 20 pixels apart all stay.
  EXPECT_EQ(LabelsOf(Ticks), (QStringList{"1", "3", "5", "7", "9"}));
  // A marks step, then its label: a label's cell covers the marks before it.
  ASSERT_GE(Ticks.Steps.size(), 3u);
  EXPECT_EQ(Ticks.Steps[0].Kind, TTickStep::MajorMark);
  EXPECT_EQ(Ticks.Steps[1].Kind, TTickStep::MinorMark);
  EXPECT_EQ(Ticks.Steps[2].Kind, TTickStep::Label);
}

// A fault ends the layout where it was found; what came before stays.
TEST(TickLayout, AFaultEndsTheLayoutThere) {
  TRecordingSurface Surface;
  TAxisDescription X{0, std::nan(""), 4, 3, false, false, {}};
  const TEqualTicks Source(X, 421, false, &Plain);
  TAxisTicks Ticks;
  LayOutMarksAndLabels(Source, 39, false, Surface, Ticks);
  EXPECT_FALSE(Ticks.Complete);
  EXPECT_EQ(Ticks.Steps.size(), 10u);  // tick 0's marks; its label faults
  EXPECT_TRUE(Ticks.Labels.empty());
}
}  // namespace
