#pragma once
// The pixels of a series' points on a plot whose axes are both linear and
// carried by double arithmetic (TDoubleAxisMap::LinearUsable), many points
// at once: each axis's TryLinearPixel, clamped into the plot as ClampX and
// ClampY do, four points a step in AVX2 lanes where the processor has them,
// two in SSE2 lanes elsewhere. The points the double path declines are the
// caller's to map the whole way. Plain C++.

#include "ChartGeometry.h"
#include "Pixel.h"

#include <cstdint>

class TLinearPointMap {
public:
  // Both axes must be LinearUsable.
  TLinearPointMap(const TDoubleAxisMap& X, const TDoubleAxisMap& Y, const TPlotRect& Plot)
      : FX(X), FY(Y), FPlot(Plot) {}

  // Words of Map's declined bits for Count points.
  static constexpr std::int32_t DeclinedWords(std::int32_t Count) { return (Count + 63) / 64; }

  // The clamped pixels of the points (XValues[K], YValues[K]), K in
  // [0, Count), into Points; bit K % 64 of Declined[K / 64] is set where
  // either axis declines its value (that point's pixel then means nothing),
  // the bits beyond Count clear. Declined holds DeclinedWords(Count) words.
  void Map(const double* XValues, const double* YValues, std::int32_t Count, TPixel* Points,
           std::uint64_t* Declined) const {
    MapIn(WidestLanes(), XValues, YValues, Count, Points, Declined);
  }

  // How many points Map takes a step: one, two (SSE2) or four (AVX2), each
  // way with the same pixels and bits.
  enum class TLanes { One, Two, Four };
  // The most this build runs on this processor (asked once); Map takes it.
  static TLanes WidestLanes();
  // Map with Lanes points a step, or WidestLanes() where that is fewer: for
  // the tests, which check every way this machine can take.
  void MapIn(TLanes Lanes, const double* XValues, const double* YValues, std::int32_t Count, TPixel* Points,
             std::uint64_t* Declined) const;

private:
  // One point the scalar way; false where either axis declines.
  bool MapOne(double XValue, double YValue, TPixel& Point) const {
    std::int32_t x, y;
    const bool XSure = FX.TryLinearPixel(XValue, x);
    const bool YSure = FY.TryLinearPixel(YValue, y);
    Point = {ClampX(x, FPlot), ClampY(y, FPlot)};
    return XSure && YSure;
  }

  TDoubleAxisMap FX, FY;
  TPlotRect FPlot;
};
