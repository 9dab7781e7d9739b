#pragma once
// Zoom and pan of one chart axis as plain arithmetic. An axis shows its own
// range (what the view set) unless its viewport holds a narrower range;
// every step here takes the viewport and the own range of the moment and
// gives the next viewport, or none where the result is the own range again.
// Ranges may run either way (Min above Max); the arithmetic follows them.

#include <optional>

struct TValueRange {
  double Min = 0;
  double Max = 0;

  double Span() const { return Max - Min; }
  bool operator==(const TValueRange& Other) const { return Min == Other.Min && Max == Other.Max; }
  bool operator!=(const TValueRange& Other) const { return !(*this == Other); }
};

// An axis' viewport: unset while the axis shows its own range.
using TAxisViewport = std::optional<TValueRange>;

// What bounds one axis: its own range, the narrowest span it shows and how
// far beyond its own ends it may be panned.
struct TAxisZoomRule {
  TValueRange Own;
  double MinSpan = 0;
  double PanMargin = 0;
};

// X stays within its own range and narrows down to the distance between two
// neighbouring points (PointSpacing); without a spacing, to a thousandth.
TAxisZoomRule XZoomRule(const TValueRange& Own, double PointSpacing);
// Y narrows down to a thousandth of its own range and pans within that
// range widened by its own span on each side.
TAxisZoomRule YZoomRule(const TValueRange& Own);

// A range with finite, different ends; an empty or unbounded one is never zoomed.
bool Zoomable(const TValueRange& Own);
// The range an axis shows.
TValueRange VisibleRange(const TAxisViewport& Viewport, const TValueRange& Own);

// The zoom factor of a wheel turn of Angle eighths of a degree: 1.25 for a
// notch (120), a fraction of that for finer wheels; turning toward the user
// (negative) zooms out.
double WheelZoomFactor(int Angle);
constexpr double KeyZoomFactor = 1.25;
// Left and right pan by this part of the visible span.
constexpr double KeyPanFraction = 0.1;

// Zooms by Factor (above 1 narrows) about Anchor, which keeps its place on
// the axis unless a limit moves the range.
TAxisViewport ZoomAbout(const TAxisViewport& Viewport, const TAxisZoomRule& Rule, double Anchor, double Factor);
// Moves the visible range by Delta, in the axis' values.
TAxisViewport PanBy(const TAxisViewport& Viewport, const TAxisZoomRule& Rule, double Delta);
// Shows From..To (either order), within the limits.
TAxisViewport ZoomTo(const TAxisZoomRule& Rule, double From, double To);
// Zoom about the visible middle and a pan by a tenth of the visible span, as
// the keys do; Steps is +1 or -1 (in, out; toward the axis' Max, Min).
TAxisViewport KeyZoom(const TAxisViewport& Viewport, const TAxisZoomRule& Rule, int Steps);
TAxisViewport KeyPan(const TAxisViewport& Viewport, const TAxisZoomRule& Rule, int Steps);
