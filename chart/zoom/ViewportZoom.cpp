#include "ViewportZoom.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double NotchAngle = 120;   // eighths of a degree in one wheel notch
constexpr double NotchFactor = 1.25;
constexpr double ThousandthSpan = 1e-3;
// A span this close to the own one is the own range: zooming out and in
// again by the same factors comes back there to rounding.
constexpr double ReachTolerance = 1e-9;
// Steps of a double a viewport spans at the least.
constexpr double ResolutionSteps = 4;

// The arithmetic runs on ascending ranges; results go back to the own
// range's direction.
struct TAscending {
  double Lo;
  double Hi;
};

bool Descending(const TValueRange& Own) { return Own.Min > Own.Max; }

// The narrowest span that still has distinct ends everywhere within
// Floor..Ceiling: a few steps of a double at the larger end. Near 1e16 a
// double steps by 2, and a narrower span would round away to nothing.
double Resolution(double Floor, double Ceiling) {
  const double Largest = std::max(std::fabs(Floor), std::fabs(Ceiling));
  return ResolutionSteps * (std::nextafter(Largest, std::numeric_limits<double>::infinity()) - Largest);
}

TAscending Ascending(const TValueRange& Range) { return {std::min(Range.Min, Range.Max), std::max(Range.Min, Range.Max)}; }

TValueRange Oriented(double Lo, double Hi, const TValueRange& Own) {
  return Descending(Own) ? TValueRange{Hi, Lo} : TValueRange{Lo, Hi};
}

// The visible range Lo..Hi held within the rule's limits: no narrower than
// its smallest span, panned back within the own range and its margins, and
// none where it has grown to the own span.
TAxisViewport WithinLimits(double Lo, double Hi, const TAxisZoomRule& Rule) {
  if (!Zoomable(Rule.Own) || !std::isfinite(Lo) || !std::isfinite(Hi)) return std::nullopt;
  const TAscending Own = Ascending(Rule.Own);
  const double OwnSpan = Own.Hi - Own.Lo;
  const double Floor = Own.Lo - Rule.PanMargin;
  const double Ceiling = Own.Hi + Rule.PanMargin;
  const double Span = std::max({Hi - Lo, Rule.MinSpan, Resolution(Floor, Ceiling)});
  if (!(Span < OwnSpan * (1 - ReachTolerance))) return std::nullopt;
  Lo = std::clamp(Lo, Floor, Ceiling - Span);
  // Far from zero the sum may round past the ceiling; the range then ends there.
  Hi = std::min(Lo + Span, Ceiling);
  Lo = std::max(Floor, std::min(Lo, Hi - Span));
  return Oriented(Lo, Hi, Rule.Own);
}

double Middle(const TValueRange& Range) { return Range.Min + (Range.Max - Range.Min) / 2; }
}  // namespace

bool Zoomable(const TValueRange& Own) {
  return std::isfinite(Own.Min) && std::isfinite(Own.Max) && std::isfinite(Own.Span()) && Own.Min != Own.Max;
}

TAxisZoomRule XZoomRule(const TValueRange& Own, double PointSpacing) {
  const double OwnSpan = std::fabs(Own.Span());
  const bool Spaced = std::isfinite(PointSpacing) && PointSpacing > 0;
  return {Own, Spaced ? PointSpacing : OwnSpan * ThousandthSpan, 0};
}

TAxisZoomRule YZoomRule(const TValueRange& Own) {
  const double OwnSpan = std::fabs(Own.Span());
  return {Own, OwnSpan * ThousandthSpan, OwnSpan};
}

TValueRange VisibleRange(const TAxisViewport& Viewport, const TValueRange& Own) { return Viewport ? *Viewport : Own; }

double WheelZoomFactor(int Angle) { return std::pow(NotchFactor, Angle / NotchAngle); }

TAxisViewport ZoomAbout(const TAxisViewport& Viewport, const TAxisZoomRule& Rule, double Anchor, double Factor) {
  if (!Zoomable(Rule.Own)) return std::nullopt;
  if (!(Factor > 0) || !std::isfinite(Factor) || !std::isfinite(Anchor)) return Viewport;
  const TAscending Shown = Ascending(VisibleRange(Viewport, Rule.Own));
  const double Span = Shown.Hi - Shown.Lo;
  const TAscending Own = Ascending(Rule.Own);
  const double Target = std::min(std::max(Span / Factor, Rule.MinSpan), Own.Hi - Own.Lo);
  // The anchor keeps its fraction of the visible range.
  const double Lo = Anchor - (Anchor - Shown.Lo) * (Target / Span);
  return WithinLimits(Lo, Lo + Target, Rule);
}

TAxisViewport PanBy(const TAxisViewport& Viewport, const TAxisZoomRule& Rule, double Delta) {
  if (!Viewport) return Viewport;  // the own range has nowhere to go
  if (!std::isfinite(Delta)) return Viewport;
  const TAscending Shown = Ascending(*Viewport);
  return WithinLimits(Shown.Lo + Delta, Shown.Hi + Delta, Rule);
}

TAxisViewport ZoomTo(const TAxisZoomRule& Rule, double From, double To) {
  double Lo = std::min(From, To), Hi = std::max(From, To);
  if (Hi - Lo < Rule.MinSpan) {
    const double Centre = Lo + (Hi - Lo) / 2;
    Lo = Centre - Rule.MinSpan / 2;
    Hi = Lo + Rule.MinSpan;
  }
  return WithinLimits(Lo, Hi, Rule);
}

TAxisViewport KeyZoom(const TAxisViewport& Viewport, const TAxisZoomRule& Rule, int Steps) {
  const TValueRange Shown = VisibleRange(Viewport, Rule.Own);
  return ZoomAbout(Viewport, Rule, Middle(Shown), std::pow(KeyZoomFactor, Steps));
}

TAxisViewport KeyPan(const TAxisViewport& Viewport, const TAxisZoomRule& Rule, int Steps) {
  const TValueRange Shown = VisibleRange(Viewport, Rule.Own);
  return PanBy(Viewport, Rule, Steps * KeyPanFraction * Shown.Span());
}
