#include "AxesDrawing.h"

#include "Arrowhead.h"
#include "ChartGeometry.h"
#include "ChartLimits.h"
#include "LabelThinning.h"
#include "TimeLabel.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {
constexpr long double Half = 0.5L;

// One axis of the chart as the tick loop needs it.
struct TAxisLayout {
  std::int32_t Span;   // W or V
  std::int32_t Ticks;  // intervals drawn (ChartLimits.h)
  bool Log;
  long double Min;
  long double Max;
  std::int32_t Precision;
  bool Dates;
  bool Vertical;  // the Y axis: offsets run upward from B
};

struct TAxesContext {
  TDrawSurface& Surface;
  const TChartDescription& Chart;
  const TTickLabelText& LabelText;
  TPlotRect Plot;
  std::int64_t t;  // text height
  std::int64_t g;  // gap
  TPixelBounds Shown;  // the surface's extent
};

// The ticks of an axis that can land near the surface (ChartLimits.h).
TIndexRange WalkedTicks(const TAxesContext& C, const TAxisLayout& Axis) {
  if (Axis.Vertical) return WalkedIndices(C.Plot.Bottom, -1, Axis.Span, Axis.Ticks, C.Shown.Top, C.Shown.Bottom);
  return WalkedIndices(C.Plot.Left, +1, Axis.Span, Axis.Ticks, C.Shown.Left, C.Shown.Right);
}

// A text never shows more characters than the surface has pixels along its
// longer side (a character that shows is at least a pixel wide), and never
// more than the largest bitmap has: the rest is cut before it is measured.
QString ShownText(const TAxesContext& C, const QString& Text) {
  const std::int64_t Across = std::max(std::int64_t{C.Shown.Right} - C.Shown.Left, std::int64_t{C.Shown.Bottom} - C.Shown.Top);
  const qsizetype Room = static_cast<qsizetype>(std::clamp<std::int64_t>(Across + 1, 1, MaxShownTextChars));
  return Text.size() > Room ? Text.left(Room) : Text;
}

// Sums of edges, text heights and gaps are worked out in 64 bits.
std::int32_t Px(std::int64_t Value) { return CheckedPixel(Value); }

void Line(TDrawSurface& Surface, std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2) {
  const TPixel Points[] = {{Px(X1), Px(Y1)}, {Px(X2), Px(Y2)}};
  Surface.Polyline(Points, 2);
}

// Covers the pixels from (X1, Y1) to (X2, Y2), both corners included.
void FillBetween(TDrawSurface& Surface, std::int64_t X1, std::int64_t Y1, std::int64_t X2, std::int64_t Y2) {
  Surface.FillRect(Px(std::min(X1, X2)), Px(std::min(Y1, Y2)), Px(std::max(X1, X2) + 1), Px(std::max(Y1, Y2) + 1));
}

// The Y axis runs from its tip, t + g above the plot, down to (L, B); the X
// axis from (L, B) to its tip, g + t right of the plot. Each head is the
// filled triangle of its axis polygon, drawn as runs of equal width so that
// it is the same on both sides of the axis line.
void DrawAxisLines(const TAxesContext& C) {
  const std::int64_t L = C.Plot.Left, T = C.Plot.Top, R = C.Plot.Right, B = C.Plot.Bottom;
  const std::int64_t g = C.g, t = C.t;
  const std::int64_t TipY = T - g - t, TipX = R + g + t;
  const std::int64_t Toward = t < 0 ? -1 : 1;  // from the tip toward the base
  FillBetween(C.Surface, L, TipY, L, B);
  ForEachArrowRun(t, g, [&](const TArrowRun& Run) {
    FillBetween(C.Surface, L - Run.Half, TipY + Toward * Run.FirstStep, L + Run.Half, TipY + Toward * Run.LastStep);
  });
  FillBetween(C.Surface, L, B, TipX, B);
  ForEachArrowRun(t, g, [&](const TArrowRun& Run) {
    FillBetween(C.Surface, TipX - Toward * Run.FirstStep, B - Run.Half, TipX - Toward * Run.LastStep, B + Run.Half);
  });
}

void DrawTitle(const TAxesContext& C, const QString& Title) {
  const std::int32_t w = C.Surface.TextWidth(Title);
  const long double Centre = (static_cast<long double>(C.Plot.Left) + C.Plot.Right - w) * Half;
  C.Surface.TextOut(CheckedTrunc(Centre), Px(C.Plot.Top - C.t - C.g), Title);
}

// A logarithmic axis with a non-positive end labels every tick "0".
QString LabelText(const TAxesContext& C, const TAxisLayout& Axis, std::int32_t I) {
  if (Axis.Log) {
    if (!(Axis.Min > 0 && Axis.Max > 0)) return QStringLiteral("0");
    return C.LabelText(Axis.Precision, LogTickValue(Axis.Min, Axis.Max, Axis.Ticks, I));
  }
  const long double Value = LinearTickValue(Axis.Min, Axis.Max, Axis.Ticks, I);
  if (Axis.Dates) return TimeOfDayLabel(Value);
  return C.LabelText(Axis.Precision, Value);
}

// A point on the axis, Offset from its origin (L for X, B for Y).
std::int32_t AlongAxis(const TAxesContext& C, const TAxisLayout& Axis, long double Offset) {
  return Axis.Vertical ? CheckedOffset(C.Plot.Bottom, -Offset) : CheckedOffset(C.Plot.Left, Offset);
}

// A mark from the axis line outward, Length pixels long.
void DrawMark(const TAxesContext& C, const TAxisLayout& Axis, std::int32_t At, std::int64_t Length) {
  if (Axis.Vertical) Line(C.Surface, C.Plot.Left, At, C.Plot.Left - Length, At);
  else Line(C.Surface, At, C.Plot.Bottom, At, C.Plot.Bottom + Length);
}

// Where ticks crowd (more than one a pixel), a minor mark on the pixel of
// the mark before it adds nothing: that pixel is drawn once, at the longest
// length it gets.
struct TMarkTrack {
  std::int32_t Major = INT32_MIN;
  std::int32_t Minor = INT32_MIN;
};

void DrawTickMarks(const TAxesContext& C, const TAxisLayout& Axis, std::int32_t I, TMarkTrack& Track) {
  Track.Major = AlongAxis(C, Axis, MajorOffset(Axis.Span, Axis.Ticks, I));
  DrawMark(C, Axis, Track.Major, 2 * C.g);
  if (I >= Axis.Ticks) return;
  const std::int32_t First = Axis.Log ? 2 : 1;
  for (std::int32_t J = First; J < First + 9; ++J) {
    const std::int32_t At = AlongAxis(C, Axis, MinorOffset(Axis.Span, Axis.Ticks, I, J, Axis.Log));
    if (At == Track.Minor || At == Track.Major) continue;
    Track.Minor = At;
    DrawMark(C, Axis, At, C.g);
  }
}

struct TTickLabel {
  QString Text;
  TLabelExtent Extent;  // along the axis, from its origin
};

TTickLabel MakeLabel(const TAxesContext& C, const TAxisLayout& Axis, std::int32_t I) {
  TTickLabel Label{LabelText(C, Axis, I), {0, 0}};
  const std::int32_t w = C.Surface.TextWidth(Label.Text);
  Label.Extent = {CheckedTrunc(LabelOffset(Axis.Span, Axis.Ticks, I, w, Axis.Log)), w};
  return Label;
}

// X labels hang below the major ticks; Y labels read upward from their
// place, t + 2g left of the axis.
void DrawLabel(const TAxesContext& C, const TAxisLayout& Axis, const TTickLabel& Label) {
  const std::int64_t Start = Label.Extent.Start;
  if (Axis.Vertical) C.Surface.TextOut(Px(C.Plot.Left - C.t - 2 * C.g), Px(C.Plot.Bottom - Start), Label.Text);
  else C.Surface.TextOut(Px(C.Plot.Left + Start), Px(C.Plot.Bottom + 2 * C.g), Label.Text);
}

// Tick by tick: marks, then the label unless it would come too close to
// another. The maximum label is worked out first, to keep others off it;
// where that faults, the loop faults at the same tick as it always did.
void DrawTicks(const TAxesContext& C, const TAxisLayout& Axis) {
  TLabelThinning Thinning;
  std::optional<TTickLabel> Maximum;
  try {
    Maximum = MakeLabel(C, Axis, Axis.Ticks);
    Thinning.SetMaximum(Maximum->Extent);
  } catch (const EChartFault&) {
  }
  TMarkTrack Track;
  const TIndexRange Walk = WalkedTicks(C, Axis);
  for (std::int32_t I = Walk.First; I <= Walk.Last; ++I) {
    DrawTickMarks(C, Axis, I, Track);
    if (I == 0) {
      const TTickLabel Minimum = MakeLabel(C, Axis, I);
      Thinning.KeepMinimum(Minimum.Extent);
      DrawLabel(C, Axis, Minimum);
    } else if (I == Axis.Ticks) {
      if (!Maximum) Maximum = MakeLabel(C, Axis, I);
      if (Thinning.KeepsMaximum()) DrawLabel(C, Axis, *Maximum);
    } else if (Thinning.MayKeep(CheckedTrunc(MajorOffset(Axis.Span, Axis.Ticks, I)))) {
      const TTickLabel Label = MakeLabel(C, Axis, I);
      if (Thinning.Keep(Label.Extent)) DrawLabel(C, Axis, Label);
    }
  }
}

void DrawXCaption(const TAxesContext& C, const QString& Name) {
  const std::int32_t w = C.Surface.TextWidth(Name);
  const long double Width = static_cast<long double>(C.Plot.Right) - C.Plot.Left;
  C.Surface.TextOut(CheckedOffset(C.Plot.Left, Width * Half - w * Half), Px(C.Plot.Bottom + 2 * C.t + 2 * C.g), Name);
}

// Wy is the caption's width in the upright font.
void DrawYCaption(const TAxesContext& C, const QString& Name, std::int32_t Wy) {
  const long double Height = static_cast<long double>(C.Plot.Bottom) - C.Plot.Top;
  C.Surface.TextOut(Px(C.Plot.Left - 2 * C.t - 2 * C.g), CheckedOffset(C.Plot.Bottom, -(Height * Half - Wy * Half)),
                    Name);
}

TAxisLayout Layout(const TAxisDescription& Axis, std::int64_t Span, bool Vertical) {
  const std::int32_t Pixels = CheckedPixel(Span);
  return {Pixels, DrawnIntervals(Axis.Ticks, Pixels), Axis.Log, Axis.Min, Axis.Max, Axis.Precision,
          Axis.Dates && !Vertical, Vertical};
}

void DrawAllAxes(const TAxesContext& C) {
  const TChartDescription& G = C.Chart;
  TDrawSurface& S = C.Surface;
  DrawAxisLines(C);
  S.SetBrushColor(G.Color);
  DrawTitle(C, ShownText(C, G.Title));
  DrawTicks(C, Layout(G.X, std::int64_t{C.Plot.Right} - C.Plot.Left, false));
  DrawXCaption(C, ShownText(C, G.X.Name));
  const QString YName = ShownText(C, G.Y.Name);
  const std::int32_t Wy = S.TextWidth(YName);
  S.SetFontRotated(true);
  DrawTicks(C, Layout(G.Y, std::int64_t{C.Plot.Bottom} - C.Plot.Top, true));
  DrawYCaption(C, YName, Wy);
}
}  // namespace

bool DrawAxesOn(TDrawSurface& Surface, const TChartDescription& Chart, const TTickLabelText& LabelText) {
  const QString Face = Surface.FontFace();
  const std::int32_t H = Surface.FontHeight();
  Surface.SetPenColor(Chart.ColorAxis);
  Surface.SetPenMode(pmCopy);
  Surface.SetPenWidth(1);
  Surface.SetBrushColor(Chart.ColorAxis);
  Surface.SetFontColor(Chart.ColorAxis);
  try {
    const TAxesContext Context{Surface,         Chart, LabelText, BoundedPlotRect(Chart.Plot), TextHeightOf(H),
                               GapOf(H),        Surface.Extent()};
    DrawAllAxes(Context);
  } catch (const EChartFault&) {
    return false;  // the rotated font stays until the next redraw sets the font
  }
  Surface.SetFontRotated(false);
  Surface.SetFont(Face, H, Surface.FontBold(), Surface.FontItalic());
  return true;
}
