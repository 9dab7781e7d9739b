#pragma once
// Bounds that keep a chart's work, memory and pixel arithmetic finite for
// any property value a caller may set. Each quantity is bounded here and
// nowhere else; within sane ranges none of them changes a picture.

#include <algorithm>
#include <cmath>
#include <cstdint>

// Points of one series that are drawn, the point buffer's size; further
// pairs are consumed unseen.
constexpr std::int32_t MaxSeriesPoints = 10000;
// The chart's one point buffer and the surface's polyline storage: a
// series' drawn points, the two closing corners of its fill and one spare.
constexpr std::int32_t PointCapacity = MaxSeriesPoints + 3;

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

// The largest bitmap side in device pixels, an 8K screen's width.
constexpr std::int32_t MaxDeviceSide = 8192;

// No text shows more characters than the largest bitmap has pixels a side,
// since each that shows takes at least a pixel.
constexpr std::int64_t MaxShownTextChars = 8192;

// Texts are rendered at most this many device pixels tall, the largest
// bitmap's side: no taller glyph can show, and past a ratio of 8 a font of
// 1000 pixels would be rasterised at up to 16,000, seconds for one paint.
constexpr long MaxDeviceFontPixels = 8192;

// Ticks and grid lines are walked only this far beyond what the surface
// shows: past any plot edge of the chart's own redraws (at most 6 font
// heights of 1000 pixels beyond the control), so their pictures never
// change, while a plot rectangle set by hand, however large, costs only
// what lands near the image.
constexpr std::int64_t WalkMargin = 8192;

// A range of indices, both ends included; empty when Last < First.
struct TIndexRange {
  std::int64_t First;
  std::int64_t Last;
};

// The indices 0..Count of points that lie Span / Count * I along an axis
// that can land between offsets Low and High (widened by WalkMargin), with
// one index to spare each side.
inline TIndexRange WalkedIndices(long double Span, std::int64_t Count, long double Low, long double High) {
  if (Span == 0 || Count <= 0) return {0, Count};
  const long double PerPixel = static_cast<long double>(Count) / Span;
  const long double A = (Low - WalkMargin) * PerPixel, B = (High + WalkMargin) * PerPixel;
  const auto Clamp = [Count](long double I) {
    return static_cast<std::int64_t>(std::clamp<long double>(I, 0, static_cast<long double>(Count)));
  };
  return {Clamp(std::floor(std::min(A, B)) - 1), Clamp(std::ceil(std::max(A, B)) + 1)};
}

inline std::int32_t SeriesLineWidth(std::int32_t Width) { return std::min(Width, MaxSeriesLineWidth); }

inline std::int32_t BoundedPlotCoordinate(std::int64_t Value) {
  return static_cast<std::int32_t>(std::clamp(Value, -MaxPlotCoordinate, MaxPlotCoordinate));
}
