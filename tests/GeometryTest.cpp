// Pixel arithmetic: checked truncation, plot rectangles, value-to-pixel
// mapping with its clamps and its faults.

#include "ChartGeometry.h"
#include "PaneSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();
// The plot rectangle that painting uses, as the rectangle test below confirms: 421 pixels from
// left to right and 190 from top to bottom. The expected pixels of the mapping tests follow from
// these.
constexpr TPlotRect Pane{39, 26, 460, 216};

TEST(Geometry, CheckedTruncationTowardZero) {
  struct TCase { long double Value; std::int32_t Pixel; };
  for (const TCase C : {TCase{2.9L, 2}, {-2.9L, -2}, {-0.5L, 0}, {2147483647.9L, 2147483647}, {-2147483648.9L, -2147483647 - 1}})
    EXPECT_EQ(CheckedTrunc(C.Value), C.Pixel) << static_cast<double>(C.Value);
  // Just beside whole numbers, where rounding the value to double crosses
  // one: the whole part is still the long double's own.
  for (const long double Whole : {1.0L, 5.0L, 1024.0L, 3000000.0L, 2147483647.0L, -1.0L, -7.0L, -2147483648.0L}) {
    // The nearest long doubles on either side. Just under 1 the whole part is 0, but a detour
    // through double would round the value up to 1 and give 1.
    for (const long double Beside : {std::nextafterl(Whole, 0.0L), std::nextafterl(Whole, 2 * Whole), Whole}) {
      if (!(Beside > -2147483649.0L && Beside < 2147483648.0L)) continue;
      const auto Expected = static_cast<std::int32_t>(std::truncl(Beside));
      EXPECT_EQ(CheckedTrunc(Beside), Expected) << static_cast<double>(Whole);
      // From a base of 0 and within 32 bits, the saturating version must agree with the checked
      // one.
      EXPECT_EQ(SaturatedOffset(0, Beside), Expected) << static_cast<double>(Whole);
    }
  }
  for (const long double Bad : {static_cast<long double>(Inf), -static_cast<long double>(Inf), std::nanl(""), 2147483648.0L, -2147483649.0L})
    EXPECT_THROW(CheckedTrunc(Bad), EChartFault) << static_cast<double>(Bad);
  // Both operands fit into 32 bits, but their sum 2147484000 does not.
  EXPECT_THROW(CheckedOffset(2147483000, 1000), EChartFault);
  // The distance is truncated before it is added: -5 + 2 = -3. Truncating the sum -2.3 would give
  // -2.
  EXPECT_EQ(CheckedOffset(-5, 2.7L), -3);
  EXPECT_THROW(CheckedDivide(1, 0), EChartFault);
  // The quotient 1e8000 is too large even for extended precision, so an overflow faults just as a
  // zero divisor does.
  EXPECT_THROW(CheckedDivide(1e4000L, 1e-4000L), EChartFault);
  EXPECT_THROW(CheckedLog10(0), EChartFault);
  EXPECT_THROW(CheckedLog10(-1), EChartFault);
}

TEST(Geometry, PlotRectanglesOfPaintAndReplot) {
  const TPlotRect P = PaintPlotRect(TPaneSize::Width, TPaneSize::Height, -13);
  EXPECT_EQ(P.Left, 39);
  EXPECT_EQ(P.Top, 26);
  EXPECT_EQ(P.Right, 460);
  EXPECT_EQ(P.Bottom, 216);
  EXPECT_EQ(TPaneSize::Width - P.Right, 28);
  EXPECT_EQ(TPaneSize::Height - P.Bottom, 54);
  // The same plot area in coordinates of its own, starting at 0.
  const TPlotRect Q = ReplotPlotRect(TPaneSize::Width, TPaneSize::Height, -13);
  EXPECT_EQ(Q.Left, 0);
  EXPECT_EQ(Q.Top, 0);
  EXPECT_EQ(Q.Right, 421);
  EXPECT_EQ(Q.Bottom, 190);
  EXPECT_EQ(Q.Right, P.Right - P.Left);  // the paint's plot area, both edges included
  EXPECT_EQ(Q.Bottom, P.Bottom - P.Top);
  // The replotted picture lands one pixel right of and below the paint's corner at 39, 26.
  EXPECT_EQ(ReplotDestinationLeft(-13), 40);
  EXPECT_EQ(ReplotDestinationTop(-13), 27);
}

struct TMapCase {
  const char* Name;
  double Value, Min, Max;
  bool Log;
  std::int32_t Pixel;
};

TEST(Geometry, MappingOfXWithClamps) {
  // The pixel is Left plus the truncated share of 421: 500 of 1000 gives 39 + 210 = 249, and one
  // decade of three gives 39 + 140 = 179. Results at or left of the left edge become 40. The right
  // edge 460 itself is kept, but anything past it becomes 459.
  const TMapCase Cases[] = {
      {"middle", 500, 0, 1000, false, 249},
      {"minimum moves one in", 0, 0, 1000, false, 40},
      {"left of the range", -50, 0, 1000, false, 40},
      {"maximum stays on R", 1000, 0, 1000, false, 460},
      {"beyond R lands on R - 1", 1100, 0, 1000, false, 459},
      {"log decade", 10, 1, 1000, true, 179},
      {"log zero", 0, 1, 1000, true, 40},
      {"log negative", -4, 1, 1000, true, 40},
      {"reversed range", 250, 1000, 0, false, 354},
      // pixels beyond 32 bits keep their side of the plot
      {"far right", 1e300, 0, 1e-10, false, 459},
      {"far left", -1e300, 0, 1e-10, false, 40},
      {"infinitely right", Inf, 0, 1000, false, 459},
      {"infinitely left", -Inf, 0, 1000, false, 40},
      {"far right, reversed", -1e300, 1000, 0, false, 459},
      {"far right on a narrow log range", 1e300, 1, 1.0000001, true, 459},
      {"infinitely right, log", Inf, 1, 1000, true, 459},
  };
  for (const TMapCase& C : Cases) EXPECT_EQ(MapX(C.Value, C.Min, C.Max, C.Log, Pane), C.Pixel) << C.Name;
}

TEST(Geometry, MappingOfYWithClamps) {
  const double Pixel = 20.0 / 190;  // one pixel in Y units on -10..10
  // Pixels count downwards, so the share of 190 is taken off Bottom: the middle gives 216 - 95 =
  // 121. Half a pixel below the range truncates to no distance and stays on 216, while 1.01 pixels
  // gives 217, which is past the edge and becomes 215.
  const TMapCase Cases[] = {
      {"middle", 0, -10, 10, false, 121},
      {"minimum stays on B", -10, -10, 10, false, 216},
      {"maximum moves one in", 10, -10, 10, false, 27},
      {"above the range", 50, -10, 10, false, 27},
      {"under a pixel below", -10 - 0.5 * Pixel, -10, 10, false, 216},
      {"a pixel or more below", -10 - 1.01 * Pixel, -10, 10, false, 215},
      {"log zero", 0, 1, 100, true, 216},
      {"log decade", 10, 1, 100, true, 216 - 95},
      // pixels beyond 32 bits keep their side of the plot: 1e8 on 0..1 is at the top
      {"far above", 1e8, 0, 1e-3, false, 27},
      {"1e8 on 0..1", 1e8, 0, 1, false, 27},
      {"far below", -1e300, 0, 1, false, 215},
      {"infinitely above", Inf, -10, 10, false, 27},
      {"infinitely below", -Inf, -10, 10, false, 215},
      {"far above, reversed", -1e300, 10, -10, false, 27},
  };
  for (const TMapCase& C : Cases) EXPECT_EQ(MapY(C.Value, C.Min, C.Max, C.Log, Pane), C.Pixel) << C.Name;
}

// A value that is merely far off is clamped to a side, but a range without a usable scale faults
// even for an infinite value. NaN faults on a linear axis, yet on a log axis it goes to the
// minimum's side, as zero does.
TEST(Geometry, MappingFaultsWithoutASoundPixel) {
  EXPECT_THROW(MapX(1, 5, 5, false, Pane), EChartFault);       // zero span
  EXPECT_THROW(MapY(0, 0, 0, false, Pane), EChartFault);
  EXPECT_THROW(MapX(10, 7, 7, true, Pane), EChartFault);       // zero log span
  EXPECT_THROW(MapY(std::nan(""), -10, 10, false, Pane), EChartFault);
  EXPECT_EQ(MapX(std::nan(""), 1, 10, true, Pane), 40);  // not positive on a log axis
  EXPECT_THROW(MapX(Inf, 5, 5, false, Pane), EChartFault);  // zero span, whatever the value
  EXPECT_THROW(MapX(1, -Inf, 0, false, Pane), EChartFault);  // a range without a scale
}

TEST(Geometry, TickValues) {
  // The second of the ticks that cut the range into 4 steps: -10 + 5 / 4 = -8.75.
  EXPECT_DOUBLE_EQ(static_cast<double>(LinearTickValue(-10, -5, 4, 1)), -8.75);
  // Log ticks are spaced evenly in the exponent: a quarter of two decades is 10 to the power 0.5,
  // about 3.16.
  EXPECT_DOUBLE_EQ(static_cast<double>(LogTickValue(1, 100, 4, 1)), std::sqrt(10.0));
  EXPECT_DOUBLE_EQ(static_cast<double>(LogTickValue(1, 1000, 3, 3)), 1000.0);
  EXPECT_THROW(LinearTickValue(0, Inf, 4, 0), EChartFault);  // inf x 0
  EXPECT_THROW(LinearTickValue(0, std::nanl(""), 4, 1), EChartFault);
  EXPECT_NO_THROW(LinearTickValue(-1e308, 1e308, 4, 1));  // extended precision holds 2e308
  // Both ends are representable, but their ratio 1e8000 is not.
  EXPECT_THROW(LogTickValue(1e-4000L, 1e4000L, 4, 1), EChartFault);
}
}  // namespace
