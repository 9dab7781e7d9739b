// Ticks of a zoomed axis laid out on its pixels: round values at their
// places, labels that tell neighbouring ticks apart, thinning that keeps
// labels apart, minor ticks and grid lines on the same ticks.

#include "ZoomedTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ostream>
#include <set>
#include <vector>

namespace {
constexpr std::int32_t CharWidth = 7;  // fixed text metrics
const TTextWidth FixedWidth = [](const std::string& Text) { return static_cast<std::int32_t>(Text.size()) * CharWidth; };

struct TTicksCase {
  TValueRange Visible;
  std::int32_t Span;
  std::int32_t Ticks;
  std::vector<const char*> Labels;  // of every major tick, in offset order
};

std::ostream& operator<<(std::ostream& Out, const TTicksCase& C) {
  return Out << C.Visible.Min << ".." << C.Visible.Max << " over " << C.Span << " px, " << C.Ticks << " ticks";
}

// The pixel a value lands on, written out: its share of the range times the span.
std::int32_t PixelOf(long double Value, const TValueRange& Visible, std::int32_t Span) {
  return static_cast<std::int32_t>(std::trunc((Value - Visible.Min) / (Visible.Max - Visible.Min) * Span));
}

class ZoomedTicksTable : public ::testing::TestWithParam<TTicksCase> {};

TEST_P(ZoomedTicksTable, LaysOutRoundTicks) {
  const TTicksCase& C = GetParam();
  const TZoomedTicks Ticks = LayOutZoomedTicks(C.Visible, C.Span, C.Ticks, ".", FixedWidth);
  ASSERT_EQ(Ticks.Major.size(), C.Labels.size());
  std::set<std::string> Texts;
  for (std::size_t I = 0; I < Ticks.Major.size(); ++I) {
    const TZoomedTick& Tick = Ticks.Major[I];
    EXPECT_EQ(Tick.Text, C.Labels[I]);
    // The label reads back as the tick's value and lands on its pixel.
    EXPECT_NEAR(std::strtod(Tick.Text.c_str(), nullptr), static_cast<double>(Tick.Value), 1e-9 * std::fabs(C.Visible.Span()));
    EXPECT_NEAR(Tick.Offset, PixelOf(Tick.Value, C.Visible, C.Span), 1);
    EXPECT_GE(Tick.Label.Start, 0);
    EXPECT_LE(Tick.Label.End(), C.Span);
    Texts.insert(Tick.Text);
  }
  EXPECT_EQ(Texts.size(), Ticks.Major.size()) << "two ticks share a label";
  // No two kept labels come within the thinning gap; the first is kept.
  ASSERT_FALSE(Ticks.Major.empty());
  EXPECT_TRUE(Ticks.Major.front().Kept);
  const TZoomedTick* Last = nullptr;
  for (const TZoomedTick& Tick : Ticks.Major) {
    if (!Tick.Kept) continue;
    if (Last) {
      EXPECT_GE(Tick.Label.Start - Last->Label.End(), MinLabelGap) << Last->Text << " and " << Tick.Text;
    }
    Last = &Tick;
  }
  // The grid stands on the major ticks but not on the axis; minor ticks fall
  // between them.
  for (std::int32_t Line : Ticks.Grid()) EXPECT_NE(Line, 0);
  for (std::int32_t Minor : Ticks.Minor) {
    EXPECT_GE(Minor, 0);
    EXPECT_LE(Minor, C.Span);
    for (const TZoomedTick& Tick : Ticks.Major) EXPECT_NE(Minor, Tick.Offset);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ZoomedTicksTable, ::testing::Values(
  TTicksCase{{40, 60}, 421, 4, {"40", "45", "50", "55", "60"}},
  TTicksCase{{100.1, 100.9}, 421, 4, {"100.2", "100.4", "100.6", "100.8"}},
  TTicksCase{{-5e-7, 5e-7}, 421, 4, {"-0.0000004", "-0.0000002", "0.0000000", "0.0000002", "0.0000004"}},
  TTicksCase{{1e-6, 2e-6}, 190, 4, {"0.0000010", "0.0000012", "0.0000014", "0.0000016", "0.0000018", "0.0000020"}},
  TTicksCase{{0, 1e6}, 421, 4, {"0", "200000", "400000", "600000", "800000", "1000000"}},
  TTicksCase{{0, 1e6}, 60, 4, {"0", "200000", "400000", "600000", "800000", "1000000"}},  // crowded: thinned
  TTicksCase{{-75, -25}, 190, 4, {"-70", "-60", "-50", "-40", "-30"}},
  TTicksCase{{-3, 7}, 421, 4, {"-2", "0", "2", "4", "6"}},
  TTicksCase{{-0.013, 0.004}, 421, 4, {"-0.010", "-0.005", "0.000"}},
  TTicksCase{{60, 40}, 421, 4, {"60", "55", "50", "45", "40"}},  // a descending range
  TTicksCase{{512, 513}, 421, 10, {"512.0", "512.1", "512.2", "512.3", "512.4", "512.5", "512.6", "512.7", "512.8",
                                   "512.9", "513.0"}}));

TEST(ZoomedTicks, MinorTicksDivideEveryStepInTen) {
  const TZoomedTicks Ticks = LayOutZoomedTicks({41, 59}, 421, 4, ",", FixedWidth);
  ASSERT_EQ(Ticks.Major.size(), 3u);  // 45, 50, 55
  EXPECT_EQ(Ticks.Major[0].Text, "45");
  // Minor ticks every 0.5 from 41 to 59, the three majors left out.
  EXPECT_EQ(Ticks.Minor.size(), 37u - 3u);
  EXPECT_EQ(Ticks.Minor.front(), 0);
  EXPECT_EQ(Ticks.Minor.back(), 421);
  EXPECT_EQ(Ticks.Grid(), (std::vector<std::int32_t>{Ticks.Major[0].Offset, Ticks.Major[1].Offset, Ticks.Major[2].Offset}));
  const TZoomedTicks Decimal = LayOutZoomedTicks({0.1, 0.9}, 421, 4, ",", FixedWidth);
  EXPECT_EQ(Decimal.Major[0].Text, "0,2");
}

TEST(ZoomedTicks, LabelsStayWithinTheAxis) {
  // 40 lands on the origin and 60 on the end: their labels start and end there.
  const TZoomedTicks Ticks = LayOutZoomedTicks({40, 60}, 421, 4, ".", FixedWidth);
  EXPECT_EQ(Ticks.Major.front().Label.Start, 0);
  EXPECT_EQ(Ticks.Major.back().Label.End(), 421);
  EXPECT_EQ(Ticks.Major[2].Label.Start, 210 - CharWidth);  // "50" centred on 210
}
}  // namespace
