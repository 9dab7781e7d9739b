#pragma once
// The value-to-pixel mapping of one axis in double precision, for the
// points where it is sure to give the pixel of the chart's extended
// mapping (TAxisMap, which asks it first): the double offset and the extended one differ by a
// few units of the last place at most, so they truncate alike unless the
// double offset lies within that distance of a whole number. For such a
// point, and for any value or range that double arithmetic cannot carry
// (non-finite, beyond 2^30 pixels, a scale that overflows or underflows),
// TryPixel declines and the caller takes the extended path. Plain C++.

#include <cmath>
#include <cstdint>

class TDoubleAxisMap {
public:
  // The arguments of TAxisMap: Origin is L for X (Direction +1) or B for Y
  // (Direction -1); Span is R - L or B - T.
  TDoubleAxisMap(double Min, double Max, bool Log, std::int32_t Origin, std::int64_t Span, int Direction);

  // The unclamped pixel of Value, as TAxisMap::Pixel gives it; false where
  // only the extended path can tell it.
  bool TryPixel(double Value, std::int32_t& Pixel) const {
    if (FLog && !(Value > 0)) {
      Pixel = FOrigin;
      return true;
    }
    if (!FUsable) return false;
    const double Position = FLog ? std::log10(Value) : Value;
    const double Offset = (Position - FMin) * FScale;
    if (!(std::fabs(Offset) < OffsetLimit)) return false;  // NaN included
    const auto Whole = static_cast<std::int32_t>(Offset);
    const double Fraction = std::fabs(Offset - Whole);
    const double Tolerance = FRelative * std::fabs(Offset) + FPerPosition * std::fabs(Position) + FAbsolute;
    // Truncation changes at the whole numbers other than 0: next to Whole
    // (unless it is 0) and next to the one beyond it.
    if (!(Fraction > Tolerance || Whole == 0) || !(1 - Fraction > Tolerance)) return false;
    Pixel = FOrigin + (FDirection < 0 ? -Whole : Whole);
    return true;
  }

  // Whether TryLinearPixel may stand in for TryPixel: a linear axis that
  // double arithmetic carries.
  bool LinearUsable() const { return !FLog && FUsable; }
  // TryPixel of a LinearUsable axis, the same answer and pixel, without a
  // branch: the arithmetic TLinearPointMap does several values at a time.
  // A value out of range is truncated as 0 (its pixel then means nothing).
  bool TryLinearPixel(double Value, std::int32_t& Pixel) const {
    const double Offset = (Value - FMin) * FScale;
    const bool InRange = std::fabs(Offset) < OffsetLimit;  // NaN included
    const double Bounded = InRange ? Offset : 0.0;
    const auto Whole = static_cast<std::int32_t>(Bounded);
    const double Fraction = std::fabs(Bounded - Whole);
    // TryPixel's tolerance: its per-position term is 0 on a linear axis.
    const double Tolerance = FRelative * std::fabs(Bounded) + FAbsolute;
    Pixel = FOrigin + FDirection * Whole;
    return InRange & ((Fraction > Tolerance) | (Whole == 0)) & (1 - Fraction > Tolerance);
  }

  // The constants of TryLinearPixel, for its arithmetic in vector lanes
  // (TLinearPointMap).
  struct TLinearTerms {
    double Min, Scale, Relative, Absolute, Limit;
    std::int32_t Origin;
    int Direction;
  };
  TLinearTerms LinearTerms() const { return {FMin, FScale, FRelative, FAbsolute, OffsetLimit, FOrigin, FDirection}; }

private:
  static constexpr double OffsetLimit = 1 << 30;

  double FMin = 0;    // Min, or log10 Min
  double FScale = 0;  // pixels per unit or per decade
  // Bound on |double offset - extended offset|: relative to the offset, per
  // unit of the logarithm (its rounding), and absolute.
  double FRelative = 0;
  double FPerPosition = 0;
  double FAbsolute = 0;
  std::int32_t FOrigin;
  int FDirection;
  bool FLog;
  bool FUsable = false;
};
