// Ticks of a zoomed axis through the chart's tick layout: round values at
// their places, labels that tell neighbouring ticks apart, thinning that
// keeps labels apart, minor marks before, between and after the major ticks,
// and grid lines on the same ticks.

#include "RecordingSurface.h"
#include "RoundTickSource.h"

#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <cmath>
#include <ostream>
#include <vector>

namespace {
constexpr std::int32_t CharWidth = TRecordingSurface::CharWidth;

TAxisDescription Zoomed(double Min, double Max, std::int32_t Ticks) {
  TAxisDescription Axis{Min, Max, Ticks, 3, false, false, {}};
  Axis.Zoomed = true;
  return Axis;
}

std::vector<std::int32_t> MarksOf(const TAxisTicks& Ticks, TTickStep::TKind Kind) {
  std::vector<std::int32_t> Result;
  for (const TTickStep& Step : Ticks.Steps)
    if (Step.Kind == Kind) Result.push_back(Step.At);
  return Result;
}

struct TTicksCase {
  double Min;
  double Max;
  std::int32_t Span;
  std::int32_t Ticks;
  QStringList Labels;  // of every major tick, in offset order
};

std::ostream& operator<<(std::ostream& Out, const TTicksCase& C) {
  return Out << C.Min << ".." << C.Max << " over " << C.Span << " px, " << C.Ticks << " ticks";
}

// The pixel a value lands on, written out: its share of the range times the span.
std::int32_t PixelOf(long double Value, const TTicksCase& C) {
  return static_cast<std::int32_t>(std::trunc((Value - C.Min) / (C.Max - C.Min) * C.Span));
}

class RoundTickSourceTable : public ::testing::TestWithParam<TTicksCase> {};

TEST_P(RoundTickSourceTable, LaysOutRoundTicks) {
  const TTicksCase& C = GetParam();
  const TAxisDescription Axis = Zoomed(C.Min, C.Max, C.Ticks);
  const TRoundTicks Source(Axis, C.Span);
  ASSERT_EQ(Source.Intervals() + 1, C.Labels.size());
  QSet<QString> Texts;
  for (std::int32_t I = 0; I <= Source.Intervals(); ++I) {
    const QString Text = QString::fromStdString(Source.LabelText(I));
    EXPECT_EQ(Text, C.Labels[I]);
    // The label reads back as the tick's value, which lands on its pixel.
    EXPECT_NEAR(Text.toDouble(), static_cast<double>(Source.Value(I)), 1e-9 * std::fabs(C.Max - C.Min));
    EXPECT_NEAR(Source.Major(I), PixelOf(Source.Value(I), C), 1);
    const long double Start = Source.LabelStart(I, CharWidth * Text.size());
    EXPECT_GE(Start, 0);
    EXPECT_LE(Start + CharWidth * Text.size(), C.Span);
    Texts.insert(Text);
  }
  EXPECT_EQ(Texts.size(), C.Labels.size()) << "two ticks share a label";
  // Through the layout: no two kept labels come within the thinning gap.
  TRecordingSurface Surface;
  TAxisTicks Ticks;
  LayOutMarksAndLabels(Source, 0, false, Surface, Ticks);
  LayOutGrid(Source, 0, false, Ticks);
  ASSERT_TRUE(Ticks.Complete);
  ASSERT_FALSE(Ticks.Labels.empty());
  EXPECT_EQ(QString::fromStdString(Ticks.Labels.front().Text), C.Labels.front());
  for (std::size_t I = 1; I < Ticks.Labels.size(); ++I)
    EXPECT_GE(Ticks.Labels[I].Extent.Start - Ticks.Labels[I - 1].Extent.End(), MinLabelGap)
        << Ticks.Labels[I - 1].Text << " and " << Ticks.Labels[I].Text;
  // The grid stands on the major ticks but not on the axis; minor marks
  // fall off them, within the axis.
  const std::vector<std::int32_t> Majors = MarksOf(Ticks, TTickStep::MajorMark);
  for (std::int32_t Line : Ticks.Grid) {
    EXPECT_NE(Line, 0);
    EXPECT_NE(std::find(Majors.begin(), Majors.end(), Line), Majors.end());
  }
  for (std::int32_t Minor : MarksOf(Ticks, TTickStep::MinorMark)) {
    EXPECT_GE(Minor, 0);
    EXPECT_LE(Minor, C.Span);
    EXPECT_EQ(std::find(Majors.begin(), Majors.end(), Minor), Majors.end());
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundTickSourceTable, ::testing::Values(
  TTicksCase{40, 60, 421, 4, {"40", "45", "50", "55", "60"}},
  TTicksCase{100.1, 100.9, 421, 4, {"100.2", "100.4", "100.6", "100.8"}},
  TTicksCase{-5e-7, 5e-7, 421, 4, {"-0.0000004", "-0.0000002", "0.0000000", "0.0000002", "0.0000004"}},
  TTicksCase{1e-6, 2e-6, 190, 4, {"0.0000010", "0.0000012", "0.0000014", "0.0000016", "0.0000018", "0.0000020"}},
  TTicksCase{0, 1e6, 421, 4, {"0", "200000", "400000", "600000", "800000", "1000000"}},
  TTicksCase{0, 1e6, 60, 4, {"0", "200000", "400000", "600000", "800000", "1000000"}},  // crowded: thinned
  TTicksCase{-75, -25, 190, 4, {"-70", "-60", "-50", "-40", "-30"}},
  TTicksCase{-3, 7, 421, 4, {"-2", "0", "2", "4", "6"}},
  TTicksCase{-0.013, 0.004, 421, 4, {"-0.010", "-0.005", "0.000"}},
  TTicksCase{60, 40, 421, 4, {"60", "55", "50", "45", "40"}},  // a descending range
  TTicksCase{512, 513, 421, 10, {"512.0", "512.1", "512.2", "512.3", "512.4", "512.5", "512.6", "512.7", "512.8",
                                 "512.9", "513.0"}}));

// Nine minor marks a step, before the first major tick and after the last
// one too; thinning leaves the crowded labels out.
TEST(RoundTickSource, MinorMarksDivideEveryStepInTen) {
  const TAxisDescription Axis = Zoomed(41, 59, 4);
  const TRoundTicks Source(Axis, 421);
  ASSERT_EQ(Source.Intervals(), 2);  // 45, 50, 55
  TRecordingSurface Surface;
  TAxisTicks Ticks;
  LayOutMarksAndLabels(Source, 39, false, Surface, Ticks);
  LayOutGrid(Source, 39, false, Ticks);
  // Every 0.5 from 41 to 59, the three majors left out.
  const std::vector<std::int32_t> Minor = MarksOf(Ticks, TTickStep::MinorMark);
  EXPECT_EQ(Minor.size(), 37u - 3u);
  EXPECT_EQ(*std::min_element(Minor.begin(), Minor.end()), 39);
  EXPECT_EQ(*std::max_element(Minor.begin(), Minor.end()), 39 + 421);
  EXPECT_EQ(Ticks.Grid, MarksOf(Ticks, TTickStep::MajorMark));
  const TRoundTicks Crowded(Zoomed(0, 1e6, 4), 60);
  LayOutMarksAndLabels(Crowded, 0, false, Surface, Ticks);
  EXPECT_LT(Ticks.Labels.size(), 6u);
}

// A zoomed Y axis of 150 pixels or more keeps at least three labels after
// thinning, whatever the span and its place (a span of 1.01 once took
// steps of 0.5 and showed two); a shorter one may show fewer.
TEST(RoundTickSource, TallAxesKeepThreeLabels) {
  TRecordingSurface Surface;
  TAxisTicks Ticks;
  for (std::int32_t Span : {150, 190, 400})
    for (std::int32_t TickCount : {1, 2, 4, 10})
      for (double Width = 1.0; Width < 10; Width *= 1.0137)
        for (double Start : {-0.37, 0.0, 0.3, 123.45}) {
          const TRoundTicks Source(Zoomed(Start, Start + Width, TickCount), Span, ".",
                                   [&Surface](const std::string& Text) { return Surface.TextWidth(Text); });
          LayOutMarksAndLabels(Source, 216, true, Surface, Ticks);
          ASSERT_TRUE(Ticks.Complete);
          ASSERT_GE(Ticks.Labels.size(), 3u) << Start << ".." << Start + Width << " over " << Span << " px, "
                                             << TickCount << " ticks";
        }
  const TRoundTicks Short(Zoomed(0.3, 1.31, 4), 100);
  EXPECT_EQ(Short.Intervals(), 1) << "0.5 and 1.0 on a short axis";
}

// Labels at the ends start and end there; the rest are centred.
TEST(RoundTickSource, LabelsStayWithinTheAxis) {
  const TRoundTicks Source(Zoomed(40, 60, 4), 421);
  EXPECT_EQ(Source.LabelStart(0, 14), 0);
  EXPECT_EQ(Source.LabelStart(4, 14), 421 - 14);
  EXPECT_EQ(Source.LabelStart(2, 14), 210 - 7);
}

// A range without a sound mapping faults in the layout, not before it.
TEST(RoundTickSource, FaultsReachTheLayout) {
  const TRoundTicks Source(Zoomed(5, 5, 4), 421);
  TRecordingSurface Surface;
  TAxisTicks Ticks;
  LayOutMarksAndLabels(Source, 0, false, Surface, Ticks);
  LayOutGrid(Source, 0, false, Ticks);
  EXPECT_FALSE(Ticks.Complete);
  EXPECT_FALSE(Ticks.GridComplete);
  EXPECT_TRUE(Ticks.Steps.empty());
  EXPECT_TRUE(Ticks.Grid.empty());
}
}  // namespace
