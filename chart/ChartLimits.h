#pragma once
// Bounds that keep a chart's work, memory and pixel arithmetic finite for
// any property value a caller may set. Each quantity is bounded here and
// nowhere else; within sane ranges none of them changes a picture.

#include <algorithm>
#include <cstdint>

// Points of one series that are drawn, the point buffer's size; further
// pairs are consumed unseen.
constexpr std::int32_t MaxSeriesPoints = 10000;

// Fixed-format labels never carry more decimals: no value below 1 shows
// more than 18 significant digits, and 1e6 decimals were megabytes of zeros.
constexpr std::int64_t MaxFixedDecimals = 30;

// Thicker series lines cost seconds in the stroker and cover a pane anyway.
constexpr std::int32_t MaxSeriesLineWidth = 64;

// Plot edges stay this close to the origin, so spans between edges and
// edges plus margins stay in 32 bits; far beyond any bitmap.
constexpr std::int64_t MaxPlotCoordinate = std::int64_t{1} << 29;

// Intervals an axis is drawn with: more intervals than its span has pixels
// cannot be told apart, so the ticks, grid lines and labels stop there.
inline std::int32_t DrawnIntervals(std::int32_t Ticks, std::int64_t SpanPixels) {
  const std::int64_t Pixels = SpanPixels < 0 ? -SpanPixels : SpanPixels;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(std::min<std::int64_t>(Ticks, Pixels), 1, INT32_MAX));
}

inline std::int32_t SeriesLineWidth(std::int32_t Width) { return std::min(Width, MaxSeriesLineWidth); }

inline std::int32_t BoundedPlotCoordinate(std::int64_t Value) {
  return static_cast<std::int32_t>(std::clamp(Value, -MaxPlotCoordinate, MaxPlotCoordinate));
}
