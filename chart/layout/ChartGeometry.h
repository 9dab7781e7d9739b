#pragma once
// Pixel arithmetic of the chart: plot rectangles, tick and grid positions,
// label values and placements, value-to-pixel mapping. Plain C++, extended
// precision, truncation toward zero. Every step that the chart must stop on
// a fault throws EChartFault instead of producing a wrong pixel.

#include "DoubleAxisMap.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <exception>

class EChartFault : public std::exception {
public:
  const char* what() const noexcept override { return "chart arithmetic fault"; }
};

// Truncation toward zero of a value within the 32-bit range, without the x87
// control-word switch that a plain conversion of a long double needs: on
// some processors that switch stalls every point of a series. The value is
// rounded to double (its whole part is then exact), truncated there, and
// put back by one where that rounding crossed a whole number.
inline std::int32_t TruncWithin32(long double Value) {
  auto Whole = static_cast<std::int64_t>(static_cast<double>(Value));
  if (Value >= 0) {
    if (static_cast<long double>(Whole) > Value) --Whole;
  } else if (static_cast<long double>(Whole) < Value) {
    ++Whole;
  }
  return static_cast<std::int32_t>(Whole);
}
// Truncation toward zero into a 32-bit pixel; throws on a non-finite or
// out-of-range value (NaN fails both comparisons).
inline std::int32_t CheckedTrunc(long double Value) {
  if (!(Value > -2147483649.0L && Value < 2147483648.0L)) throw EChartFault();
  return TruncWithin32(Value);
}
// A pixel worked out in 64 bits, checked against 32 bits.
inline std::int32_t CheckedPixel(std::int64_t Value) {
  if (Value < INT32_MIN || Value > INT32_MAX) throw EChartFault();
  return static_cast<std::int32_t>(Value);
}
// Base + Delta with Delta truncated, the sum checked against 32 bits.
inline std::int32_t CheckedOffset(std::int32_t Base, long double Delta) {
  const std::int64_t Sum = static_cast<std::int64_t>(Base) + CheckedTrunc(Delta);
  if (Sum < INT32_MIN || Sum > INT32_MAX) throw EChartFault();
  return static_cast<std::int32_t>(Sum);
}
// Base + Delta with Delta truncated, saturated to the 32-bit range: a pixel
// far beyond either end keeps its side. Delta must not be NaN.
inline std::int32_t SaturatedOffset(std::int32_t Base, long double Delta) {
  if (!(Delta < 2147483648.0L)) return INT32_MAX;
  if (!(Delta > -2147483649.0L)) return INT32_MIN;
  const std::int64_t Sum = static_cast<std::int64_t>(Base) + TruncWithin32(Delta);
  return static_cast<std::int32_t>(Sum < INT32_MIN ? INT32_MIN : Sum > INT32_MAX ? INT32_MAX : Sum);
}
// Quotient that throws on a zero divisor or a non-finite result.
long double CheckedDivide(long double Dividend, long double Divisor);
// Decimal logarithm that throws on a non-positive or non-finite argument.
long double CheckedLog10(long double Value);
// Throws unless Value is finite (the overflow or invalid-operation check).
long double Finite(long double Value);

struct TPlotRect {
  std::int32_t Left;
  std::int32_t Top;
  std::int32_t Right;
  std::int32_t Bottom;
};

// Each edge kept within the plot-coordinate bound (ChartLimits.h).
TPlotRect BoundedPlotRect(const TPlotRect& Plot);
// Plot rectangle of a full paint of a Width x Height control whose font has
// the stored height FontHeight (negative: a character height in pixels).
TPlotRect PaintPlotRect(std::int32_t Width, std::int32_t Height, std::int32_t FontHeight);
// Plot rectangle of a replot; its bitmap is Right + 1 by Bottom + 1 pixels.
TPlotRect ReplotPlotRect(std::int32_t Width, std::int32_t Height, std::int32_t FontHeight);
// Left and top where the replot bitmap lands on the control: one pixel right
// of and below the full paint's plot corner.
std::int32_t ReplotDestinationLeft(std::int32_t FontHeight);
std::int32_t ReplotDestinationTop(std::int32_t FontHeight);

// Text height t and gap g of the axes for a font of stored height H; they
// throw EChartFault for a height whose t or g has no 32-bit value.
std::int32_t TextHeightOf(std::int32_t FontHeight);
std::int32_t GapOf(std::int32_t FontHeight);

// Distances along an axis of Span pixels divided into Ticks intervals,
// measured from the axis origin (left edge for X, bottom edge for Y).
long double MajorOffset(std::int32_t Span, std::int32_t Ticks, std::int32_t I);
// Minor tick J (1..9 linear, 2..10 logarithmic) of interval I.
long double MinorOffset(std::int32_t Span, std::int32_t Ticks, std::int32_t I, std::int32_t J, bool Log);

// Value under tick I: linear steps, or geometric steps of a logarithmic axis
// (which needs both ends positive).
long double LinearTickValue(long double Min, long double Max, std::int32_t Ticks, std::int32_t I);
long double LogTickValue(long double Min, long double Max, std::int32_t Ticks, std::int32_t I);

// Offset along the axis where a label of width TextWidth starts: at the
// tick (linear tick 0), ending at the tick (last tick) or centred on it.
long double LabelOffset(std::int32_t Span, std::int32_t Ticks, std::int32_t I, std::int32_t TextWidth, bool Log);

// The value-to-pixel mapping of one axis for a whole pass, the one the
// series, the readout and the tick layout share: its scale is worked out
// once, each value costs a subtraction, a product and checks. A scale
// without a sound result (zero span, non-finite) fails every value that
// needs it, and so does a NaN. A pixel beyond the 32-bit range (an infinite
// value included) saturates, so the clamps put it just inside the end it
// lies beyond. A non-positive value on a logarithmic axis sits at the origin.
class TAxisMap {
public:
  // Origin is L for X (Direction +1) or B for Y (Direction -1); Span is
  // R - L or B - T.
  TAxisMap(double Min, double Max, bool Log, std::int32_t Origin, std::int64_t Span, int Direction);
  // The unclamped pixel of Value; throws EChartFault when it has none.
  // Worked out in double where that is sure to give the extended result.
  std::int32_t Pixel(double Value) const {
    std::int32_t Result;
    if (FDouble.TryPixel(Value, Result)) return Result;
    return ExtendedPixel(Value);
  }
  // The double path alone: false where only the extended one can tell.
  bool TryDoublePixel(double Value, std::int32_t& Pixel) const { return FDouble.TryPixel(Value, Pixel); }
  // The double path itself, for loops over many values.
  const TDoubleAxisMap& Double() const { return FDouble; }
  // The same pixel in extended precision throughout.
  std::int32_t ExtendedPixel(double Value) const {
    if (FLog && !(Value > 0)) return FOrigin;
    if (!FValid) throw EChartFault();
    const long double Position = FLog ? std::log10(static_cast<long double>(Value)) : static_cast<long double>(Value);
    const long double Offset = (Position - FMin) * FScale;
    if (std::isnan(Offset)) throw EChartFault();
    return SaturatedOffset(FOrigin, FDirection < 0 ? -Offset : Offset);
  }
  // Whether the scale has a sound result.
  bool Valid() const { return FValid; }
  // The unclamped, untruncated distance of Value from the origin along the
  // axis, in pixels; needs Valid().
  long double Offset(double Value) const {
    if (!FLog) return (Value - FMin) * FScale;
    return Value > 0 ? (std::log10(static_cast<long double>(Value)) - FMin) * FScale : 0.0L;
  }

private:
  TDoubleAxisMap FDouble;
  long double FMin = 0;    // Min, or log10 Min
  long double FScale = 0;  // pixels per unit or per decade
  std::int32_t FOrigin;
  int FDirection;
  bool FLog;
  bool FValid = false;
};

// Clamps: the left edge moves one pixel in, beyond the right edge lands one
// pixel inside it; the top edge moves one down, below the bottom lands one up.
inline std::int32_t ClampX(std::int32_t x, const TPlotRect& Plot) {
  if (x <= Plot.Left) x = Plot.Left + 1;
  if (x > Plot.Right) x = Plot.Right - 1;
  return x;
}
inline std::int32_t ClampY(std::int32_t y, const TPlotRect& Plot) {
  if (y <= Plot.Top) y = Plot.Top + 1;
  if (y > Plot.Bottom) y = Plot.Bottom - 1;
  return y;
}

// A series value mapped to a pixel, clamped inside the plot rectangle.
// Throws EChartFault when the mapping has no sound result (NaN, zero span).
std::int32_t MapX(double X, double Min, double Max, bool Log, const TPlotRect& Plot);
std::int32_t MapY(double Y, double Min, double Max, bool Log, const TPlotRect& Plot);
