/*
 * Turns control sizes, font heights and axis ranges into pixel positions and tick values. Plot
 * edges are worked out in 64 bits and clamped, while scales and tick values run through checks
 * that throw EChartFault. TAxisMap computes its scale once and remembers a fault, so the throw
 * comes later, from the value being mapped. MapX and MapY build such a map and clamp its pixel
 * into the plot.
 */
#include "ChartGeometry.h"

#include "ChartLimits.h"

#include <cmath>

namespace {
constexpr long double Tenth = 0.1L;
constexpr std::int32_t MinorPerInterval = 10;
}  // namespace

long double CheckedDivide(long double Dividend, long double Divisor) {
  // Tested before dividing, so a zero divisor stops here and Finite is left to catch an
  // overflowing quotient.
  if (Divisor == 0) throw EChartFault();
  return Finite(Dividend / Divisor);
}

long double CheckedLog10(long double Value) {
  if (!(Value > 0) || !std::isfinite(Value)) throw EChartFault();
  return std::log10(Value);
}

long double Finite(long double Value) {
  if (!std::isfinite(Value)) throw EChartFault();
  return Value;
}

TPlotRect BoundedPlotRect(const TPlotRect& Plot) {
  return {BoundedPlotCoordinate(Plot.Left), BoundedPlotCoordinate(Plot.Top), BoundedPlotCoordinate(Plot.Right),
          BoundedPlotCoordinate(Plot.Bottom)};
}

namespace {
// Edges worked out in 64 bits, whatever the size and font height, then bounded.
TPlotRect Bounded(std::int64_t Left, std::int64_t Top, std::int64_t Right, std::int64_t Bottom) {
  return {BoundedPlotCoordinate(Left), BoundedPlotCoordinate(Top), BoundedPlotCoordinate(Right),
          BoundedPlotCoordinate(Bottom)};
}
}  // namespace

// The margins are whole multiples of the (negative) font height h.
TPlotRect PaintPlotRect(std::int32_t Width, std::int32_t Height, std::int32_t FontHeight) {
  const std::int64_t h = FontHeight;
  // A 400 x 300 control with h = -12 gives left 36, top 24, right 374 and bottom 250.
  return Bounded(-3 * h, -2 * h, Width + 2 * h - 2, Height + 4 * h - 2);
}

TPlotRect ReplotPlotRect(std::int32_t Width, std::int32_t Height, std::int32_t FontHeight) {
  const std::int64_t h = FontHeight;
  // The same control gives right 338 and bottom 226, the spans of the paint rectangle (374 - 36
  // and 250 - 24), so both share one scale unless an edge is clamped.
  return Bounded(0, 0, Width + 5 * h - 2, Height + 6 * h - 2);
}

std::int32_t ReplotDestinationLeft(std::int32_t h) { return BoundedPlotCoordinate(1 - 3 * std::int64_t{h}); }
std::int32_t ReplotDestinationTop(std::int32_t h) { return BoundedPlotCoordinate(1 - 2 * std::int64_t{h}); }

// Negated in 64 bits, because the lowest 32-bit height has no positive counterpart; that one
// throws.
std::int32_t TextHeightOf(std::int32_t FontHeight) { return CheckedPixel(-std::int64_t{FontHeight}); }

// A quarter text height, the 0.1 lifting 12.9-pixel cases no further than 3.
std::int32_t GapOf(std::int32_t FontHeight) { return CheckedPixel(-std::int64_t{CheckedTrunc(FontHeight * 0.25L + 0.1L)}); }

long double MajorOffset(std::int32_t Span, std::int32_t Ticks, std::int32_t I) {
  return static_cast<long double>(Span) / Ticks * I;
}

// A logarithmic interval is divided like one decade, whatever the range.
long double MinorOffset(std::int32_t Span, std::int32_t Ticks, std::int32_t I, std::int32_t J, bool Log) {
  const long double Interval = static_cast<long double>(Span) / Ticks;
  const long double Tens = static_cast<long double>(MinorPerInterval) * I;  // past 32 bits for 2^28 intervals
  if (!Log) return Interval * Tenth * (Tens + J);
  // With Span 200, Ticks 4 and I 1, a linear J of 3 lies at 5 * 13 = 65. A logarithmic J of 2 lies
  // at (3.01 + 10) * 5 = 65.05, and J of 10 reaches the next major tick at 100.
  return (MinorPerInterval * std::log10(static_cast<long double>(J)) + Tens) * (Interval * Tenth);
}

long double LinearTickValue(long double Min, long double Max, std::int32_t Ticks, std::int32_t I) {
  const long double Step = CheckedDivide(Finite(Max - Min), Ticks);
  return Finite(Finite(Step * I) + Min);
}

long double LogTickValue(long double Min, long double Max, std::int32_t Ticks, std::int32_t I) {
  // From 1 to 1000 in 3 intervals there are 3 decades, so tick 2 has exponent 2 and value 100.
  const long double Decades = CheckedLog10(CheckedDivide(Max, Min));
  const long double Exponent = Finite(Decades / Ticks * I);
  return Finite(Finite(std::pow(10.0L, Exponent)) * Min);
}

long double LabelOffset(std::int32_t Span, std::int32_t Ticks, std::int32_t I, std::int32_t TextWidth, bool Log) {
  const long double Tick = MajorOffset(Span, Ticks, I);
  // Span 200, 4 intervals and a 30-pixel label give starts 0, 35, 85, 135 and 170 on a linear
  // axis, so the end labels stay within the span.
  if (I == Ticks) return Tick - TextWidth;
  if (I == 0 && !Log) return Tick;
  return Tick - TextWidth * 0.5L;
}

TAxisMap::TAxisMap(double Min, double Max, bool Log, std::int32_t Origin, std::int64_t Span, int Direction)
    : FDouble(Min, Max, Log, Origin, Span, Direction), FOrigin(Origin), FDirection(Direction), FLog(Log) {
  try {
    if (Log) {
      FMin = CheckedLog10(Min);
      FScale = CheckedDivide(static_cast<long double>(Span), Finite(CheckedLog10(Max) - FMin));
    } else {
      FMin = Min;
      FScale = CheckedDivide(static_cast<long double>(Span), Finite(static_cast<long double>(Max) - Min));
    }
    // Reached when both FMin and FScale are sound; Min equal to Max, for one, throws before this.
    FValid = true;
  } catch (const EChartFault&) {
    FValid = false;
  }
}

std::int32_t MapX(double X, double Min, double Max, bool Log, const TPlotRect& Plot) {
  const TAxisMap Map(Min, Max, Log, Plot.Left, static_cast<std::int64_t>(Plot.Right) - Plot.Left, +1);
  return ClampX(Map.Pixel(X), Plot);
}

std::int32_t MapY(double Y, double Min, double Max, bool Log, const TPlotRect& Plot) {
  // Measured up from the bottom edge: with top 24, bottom 250 and a range of 0 to 10, the value 10
  // maps to 24 and is clamped to 25.
  const TAxisMap Map(Min, Max, Log, Plot.Bottom, static_cast<std::int64_t>(Plot.Bottom) - Plot.Top, -1);
  return ClampY(Map.Pixel(Y), Plot);
}
