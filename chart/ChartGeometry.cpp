/*
 * Turns chart values, tick indices and the font height into pixel positions and tick values. Pixel
 * offsets are worked out in long double and become 32-bit through CheckedTrunc or CheckedOffset,
 * which throw EChartFault rather than cast a non-finite or oversized number. The tick, grid and
 * label offsets count from the axis origin and leave adding the plot edge to the caller; MapX and
 * MapY add it themselves and pull the pixel into the plot.
 */
#include "ChartGeometry.h"

#include <cmath>
#include <limits>

namespace {
constexpr long double Int32Low = std::numeric_limits<std::int32_t>::min();
constexpr long double Int32High = std::numeric_limits<std::int32_t>::max();
constexpr long double Tenth = 0.1L;
constexpr std::int32_t MinorPerInterval = 10;
}  // namespace

// Rounds toward zero, so -3.9 gives -3. The range is tested before the cast, which would be
// undefined for a value that does not fit.
std::int32_t CheckedTrunc(long double Value) {
  if (!std::isfinite(Value)) throw EChartFault();
  const long double Truncated = std::trunc(Value);
  if (Truncated < Int32Low || Truncated > Int32High) throw EChartFault();
  return static_cast<std::int32_t>(Truncated);
}

std::int32_t CheckedOffset(std::int32_t Base, long double Delta) {
  // Delta is truncated before Base is added, so fractions fall toward Base: 250 with -3.9 gives
  // 247.
  const std::int64_t Sum = static_cast<std::int64_t>(Base) + CheckedTrunc(Delta);
  if (Sum < Int32Low || Sum > Int32High) throw EChartFault();
  return static_cast<std::int32_t>(Sum);
}

long double CheckedDivide(long double Dividend, long double Divisor) {
  if (Divisor == 0) throw EChartFault();
  return Finite(Dividend / Divisor);
}

long double CheckedLog10(long double Value) {
  // The negated comparison rejects NaN along with zero and negatives.
  if (!(Value > 0) || !std::isfinite(Value)) throw EChartFault();
  return std::log10(Value);
}

long double Finite(long double Value) {
  if (!std::isfinite(Value)) throw EChartFault();
  return Value;
}

// The margins are whole multiples of the (negative) font height h.
TPlotRect PaintPlotRect(std::int32_t Width, std::int32_t Height, std::int32_t h) {
  // With h = -12, a 400 x 300 control gives (36, 24) to (374, 250), the same 338 x 226 spans as
  // ReplotPlotRect.
  return {-3 * h, -2 * h, Width + 2 * h - 2, Height + 4 * h - 2};
}

TPlotRect ReplotPlotRect(std::int32_t Width, std::int32_t Height, std::int32_t h) {
  return {0, 0, Width + 5 * h - 2, Height + 6 * h - 2};
}

// One pixel inside the left edge of PaintPlotRect: 37 against 36 for h = -12.
std::int32_t ReplotDestinationLeft(std::int32_t h) { return 1 - 3 * h; }
std::int32_t ReplotDestinationTop(std::int32_t h) { return 1 - 2 * h; }

std::int32_t TextHeightOf(std::int32_t FontHeight) { return -FontHeight; }

// A quarter text height, the 0.1 lifting 12.9-pixel cases no further than 3.
std::int32_t GapOf(std::int32_t FontHeight) { return -CheckedTrunc(FontHeight * 0.25L + 0.1L); }

// Ticks must not be 0: the division is unchecked, and its infinity or NaN throws only once
// truncated.
long double MajorOffset(std::int32_t Span, std::int32_t Ticks, std::int32_t I) {
  return static_cast<long double>(Span) / Ticks * I;
}

// A logarithmic interval is divided like one decade, whatever the range.
long double MinorOffset(std::int32_t Span, std::int32_t Ticks, std::int32_t I, std::int32_t J, bool Log) {
  const long double Interval = static_cast<long double>(Span) / Ticks;
  if (!Log) return Interval * Tenth * (MinorPerInterval * I + J);
  // With Span 300, Ticks 3, I = 1 and J = 2 this gives 130.1, where a linear axis gives 120. J
  // must be positive.
  return (MinorPerInterval * std::log10(static_cast<long double>(J)) + MinorPerInterval * I) * (Interval * Tenth);
}

long double GridOffsetLinear(std::int32_t Span, std::int32_t Ticks, std::int32_t B) {
  return static_cast<long double>(Span) / Ticks * B;
}

long double GridOffsetLog(std::int32_t Span, std::int32_t Ticks, std::int32_t D, std::int32_t E) {
  const long double Interval = static_cast<long double>(Span) / Ticks;
  return (std::log10(static_cast<long double>(E)) * MinorPerInterval + D * MinorPerInterval) * (Interval * Tenth);
}

long double LinearTickValue(long double Min, long double Max, std::int32_t Ticks, std::int32_t I) {
  const long double Step = CheckedDivide(Finite(Max - Min), Ticks);
  return Finite(Finite(Step * I) + Min);
}

// Ticks are equal ratios, not necessarily decades: 1 to 100 in 4 intervals puts 3.16 at I = 1.
long double LogTickValue(long double Min, long double Max, std::int32_t Ticks, std::int32_t I) {
  const long double Decades = CheckedLog10(CheckedDivide(Max, Min));
  const long double Exponent = Finite(Decades / Ticks * I);
  return Finite(Finite(std::pow(10.0L, Exponent)) * Min);
}

long double LabelOffset(std::int32_t Span, std::int32_t Ticks, std::int32_t I, std::int32_t TextWidth, bool Log) {
  const long double Tick = MajorOffset(Span, Ticks, I);
  // The last label ends at its tick and a linear axis's first starts there; others are centred.
  if (I == Ticks) return Tick - TextWidth;
  if (I == 0 && !Log) return Tick;
  return Tick - TextWidth * 0.5L;
}

namespace {
// Pixel distance of Value from Min on an axis of Span pixels.
long double ScaledOffset(double Value, double Min, double Max, bool Log, std::int32_t Span) {
  if (Log) {
    const long double LogMin = CheckedLog10(Min);
    const long double PerDecade = CheckedDivide(Span, Finite(CheckedLog10(Max) - LogMin));
    return Finite((CheckedLog10(Value) - LogMin) * PerDecade);
  }
  // Equal limits make the divisor 0 and throw.
  const long double PerUnit = CheckedDivide(Span, Finite(static_cast<long double>(Max) - Min));
  return Finite(Finite(static_cast<long double>(Value) - Min) * PerUnit);
}
}  // namespace

// Left edge moves one pixel in, beyond the right edge lands one pixel inside it.
std::int32_t MapX(double X, double Min, double Max, bool Log, const TPlotRect& Plot) {
  const std::int64_t Span = static_cast<std::int64_t>(Plot.Right) - Plot.Left;
  std::int32_t x = Plot.Left;
  // A non-positive X on a logarithmic axis skips the logarithm, which would throw, and stays at
  // the left edge. An offset beyond 32 bits throws here, before the clamping below.
  if (!Log || X > 0) x = CheckedOffset(Plot.Left, ScaledOffset(X, Min, Max, Log, static_cast<std::int32_t>(Span)));
  if (x <= Plot.Left) x = Plot.Left + 1;
  if (x > Plot.Right) x = Plot.Right - 1;
  return x;
}

std::int32_t MapY(double Y, double Min, double Max, bool Log, const TPlotRect& Plot) {
  const std::int64_t Span = static_cast<std::int64_t>(Plot.Bottom) - Plot.Top;
  std::int32_t y = Plot.Bottom;
  // Pixels grow downward, so the offset is negated. Unlike MapX at its left edge, a Y at Min stays
  // on Bottom itself; only pixels below it move to Bottom - 1.
  if (!Log || Y > 0) y = CheckedOffset(Plot.Bottom, -ScaledOffset(Y, Min, Max, Log, static_cast<std::int32_t>(Span)));
  if (y <= Plot.Top) y = Plot.Top + 1;
  if (y > Plot.Bottom) y = Plot.Bottom - 1;
  return y;
}
