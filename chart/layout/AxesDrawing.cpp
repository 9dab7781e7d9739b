#include "AxesDrawing.h"

#include "Arrowhead.h"
#include "ChartGeometry.h"
#include "ChartLimits.h"
#include "ShownText.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr long double Half = 0.5L;

struct TAxesContext {
  TDrawSurface& Surface;
  const TChartDescription& Chart;
  const TChartTicks& Ticks;
  TPlotRect Plot;
  std::int64_t t;  // text height
  std::int64_t g;  // gap
};

// Sums of edges, text heights and gaps are worked out in 64 bits.
std::int32_t Px(std::int64_t Value) { return CheckedPixel(Value); }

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

void DrawTitle(const TAxesContext& C, std::string_view Title) {
  const std::int32_t w = C.Surface.TextWidth(Title);
  const long double Centre = (static_cast<long double>(C.Plot.Left) + C.Plot.Right - w) * Half;
  C.Surface.TextOut(CheckedTrunc(Centre), Px(C.Plot.Top - C.t - C.g), Title);
}

// A mark from the axis line outward, Length pixels long.
void DrawMark(const TAxesContext& C, TSegmentBatch& Marks, bool Vertical, std::int32_t At, std::int64_t Length) {
  if (Vertical) Marks.Add({Px(C.Plot.Left), At}, {Px(C.Plot.Left - Length), At});
  else Marks.Add({At, Px(C.Plot.Bottom)}, {At, Px(C.Plot.Bottom + Length)});
}

// X labels hang below the major ticks; Y labels read upward from their
// place, t + 2g left of the axis.
void DrawLabel(const TAxesContext& C, bool Vertical, const TPlacedLabel& Label) {
  const std::int64_t Start = Label.Extent.Start;
  if (Vertical) C.Surface.TextOut(Px(C.Plot.Left - C.t - 2 * C.g), Px(C.Plot.Bottom - Start), Label.Text);
  else C.Surface.TextOut(Px(C.Plot.Left + Start), Px(C.Plot.Bottom + 2 * C.g), Label.Text);
}

// Marks and labels in the layout's order (the marks between two labels in
// one batch); a layout that a fault ended faults here after its last step.
void DrawTicks(const TAxesContext& C, const TAxisTicks& Ticks, bool Vertical) {
  TSegmentBatch Marks(C.Surface);
  std::size_t Label = 0;
  for (const TTickStep& Step : Ticks.Steps) {
    if (Step.Kind == TTickStep::Label) {
      Marks.Flush();
      DrawLabel(C, Vertical, Ticks.Labels[Label++]);
    } else {
      DrawMark(C, Marks, Vertical, Step.At, Step.Kind == TTickStep::MajorMark ? 2 * C.g : C.g);
    }
  }
  Marks.Flush();
  if (!Ticks.Complete) throw EChartFault();
}

void DrawXCaption(const TAxesContext& C, std::string_view Name) {
  const std::int32_t w = C.Surface.TextWidth(Name);
  const long double Width = static_cast<long double>(C.Plot.Right) - C.Plot.Left;
  C.Surface.TextOut(CheckedOffset(C.Plot.Left, Width * Half - w * Half), Px(C.Plot.Bottom + 2 * C.t + 2 * C.g), Name);
}

// Wy is the caption's width in the upright font.
void DrawYCaption(const TAxesContext& C, std::string_view Name, std::int32_t Wy) {
  const long double Height = static_cast<long double>(C.Plot.Bottom) - C.Plot.Top;
  C.Surface.TextOut(Px(C.Plot.Left - 2 * C.t - 2 * C.g), CheckedOffset(C.Plot.Bottom, -(Height * Half - Wy * Half)),
                    Name);
}

void DrawAllAxes(const TAxesContext& C) {
  const TChartDescription& G = C.Chart;
  TDrawSurface& S = C.Surface;
  DrawAxisLines(C);
  S.SetBrushColor(G.Color);
  DrawTitle(C, ShownText(S, G.Title));
  DrawTicks(C, C.Ticks.X, false);
  DrawXCaption(C, ShownText(S, G.X.Name));
  const std::string_view YName = ShownText(S, G.Y.Name);
  const std::int32_t Wy = S.TextWidth(YName);
  S.SetFontRotated(true);
  DrawTicks(C, C.Ticks.Y, true);
  DrawYCaption(C, YName, Wy);
}
}  // namespace

bool DrawAxesOn(TDrawSurface& Surface, const TChartDescription& Chart, const TChartTicks& Ticks) {
  const std::string Face = Surface.FontFace();
  const std::int32_t H = Surface.FontHeight();
  Surface.SetPenColor(Chart.ColorAxis);
  Surface.SetPenMode(pmCopy);
  Surface.SetPenWidth(1);
  Surface.SetBrushColor(Chart.ColorAxis);
  Surface.SetFontColor(Chart.ColorAxis);
  try {
    const TAxesContext Context{Surface, Chart, Ticks, BoundedPlotRect(Chart.Plot), TextHeightOf(H), GapOf(H)};
    DrawAllAxes(Context);
  } catch (const EChartFault&) {
    return false;  // the rotated font stays until the next redraw sets the font
  }
  Surface.SetFontRotated(false);
  Surface.SetFont(Face, H, Surface.FontBold(), Surface.FontItalic());
  return true;
}
