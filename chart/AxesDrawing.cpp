#include "AxesDrawing.h"

#include "ChartGeometry.h"
#include "TimeLabel.h"

#include <cmath>

namespace {
constexpr long double Half = 0.5L;

// One axis of the chart as the tick loop needs it.
struct TAxisLayout {
  std::int32_t Span;  // W or V
  std::int32_t Ticks;
  bool Log;
  long double Min;
  long double Max;
  std::int32_t Precision;
  bool Dates;
};

struct TAxesContext {
  TDrawSurface& Surface;
  const TChartDescription& Chart;
  const TTickLabelText& LabelText;
  TPlotRect Plot;
  std::int32_t t;  // text height
  std::int32_t g;  // gap
};

void Line(TDrawSurface& Surface, std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
  const TPixel Points[] = {{X1, Y1}, {X2, Y2}};
  Surface.Polyline(Points, 2);
}

void DrawAxisLines(const TAxesContext& C) {
  const auto [L, T, R, B] = C.Plot;
  const std::int32_t g = C.g, t = C.t;
  const TPixel YAxis[] = {{L, T - g - t}, {L + g, T - g}, {L - g, T - g}, {L, T - g - t}, {L, B}};
  C.Surface.Polygon(YAxis, 5);
  const TPixel XAxis[] = {{L, B}, {R + g + t, B}, {R + g, B - g}, {R + g, B + g}, {R + g + t, B}};
  C.Surface.Polygon(XAxis, 5);
}

void DrawTitle(const TAxesContext& C, const QString& Title) {
  const std::int32_t w = C.Surface.TextWidth(Title);
  const long double Centre = (static_cast<long double>(C.Plot.Left) + C.Plot.Right - w) * Half;
  C.Surface.TextOut(CheckedTrunc(Centre), C.Plot.Top - C.t - C.g, Title);
}

// A logarithmic axis with a non-positive end labels every tick "0".
QString LabelText(TAxesContext& C, const TAxisLayout& Axis, std::int32_t I) {
  if (Axis.Log) {
    if (!(Axis.Min > 0 && Axis.Max > 0)) return QStringLiteral("0");
    return C.LabelText(Axis.Precision, LogTickValue(Axis.Min, Axis.Max, Axis.Ticks, I));
  }
  const long double Value = LinearTickValue(Axis.Min, Axis.Max, Axis.Ticks, I);
  if (Axis.Dates) return TimeOfDayLabel(Value);
  return C.LabelText(Axis.Precision, Value);
}

void DrawXTick(TAxesContext& C, const TAxisLayout& Axis, std::int32_t I) {
  const auto [L, T, R, B] = C.Plot;
  const std::int32_t g = C.g;
  const std::int32_t x = CheckedOffset(L, MajorOffset(Axis.Span, Axis.Ticks, I));
  Line(C.Surface, x, B, x, B + 2 * g);
  if (I < Axis.Ticks) {
    const std::int32_t First = Axis.Log ? 2 : 1;
    for (std::int32_t J = First; J < First + 9; ++J) {
      const std::int32_t Minor = CheckedOffset(L, MinorOffset(Axis.Span, Axis.Ticks, I, J, Axis.Log));
      Line(C.Surface, Minor, B, Minor, B + g);
    }
  }
  const QString Text = LabelText(C, Axis, I);
  const std::int32_t w = C.Surface.TextWidth(Text);
  C.Surface.TextOut(CheckedOffset(L, LabelOffset(Axis.Span, Axis.Ticks, I, w, Axis.Log)), B + 2 * g, Text);
}

void DrawYTick(TAxesContext& C, const TAxisLayout& Axis, std::int32_t I) {
  const auto [L, T, R, B] = C.Plot;
  const std::int32_t g = C.g;
  const std::int32_t y = CheckedOffset(B, -MajorOffset(Axis.Span, Axis.Ticks, I));
  Line(C.Surface, L, y, L - 2 * g, y);
  if (I < Axis.Ticks) {
    const std::int32_t First = Axis.Log ? 2 : 1;
    for (std::int32_t J = First; J < First + 9; ++J) {
      const std::int32_t Minor = CheckedOffset(B, -MinorOffset(Axis.Span, Axis.Ticks, I, J, Axis.Log));
      Line(C.Surface, L, Minor, L - g, Minor);
    }
  }
  const QString Text = LabelText(C, Axis, I);
  const std::int32_t w = C.Surface.TextWidth(Text);
  C.Surface.TextOut(L - C.t - 2 * g, CheckedOffset(B, -LabelOffset(Axis.Span, Axis.Ticks, I, w, Axis.Log)), Text);
}

void DrawXCaption(const TAxesContext& C, const QString& Name) {
  const std::int32_t w = C.Surface.TextWidth(Name);
  const long double Width = static_cast<long double>(C.Plot.Right) - C.Plot.Left;
  C.Surface.TextOut(CheckedOffset(C.Plot.Left, Width * Half - w * Half), C.Plot.Bottom + 2 * C.t + 2 * C.g, Name);
}

// Wy is the caption's width in the upright font.
void DrawYCaption(const TAxesContext& C, const QString& Name, std::int32_t Wy) {
  const long double Height = static_cast<long double>(C.Plot.Bottom) - C.Plot.Top;
  C.Surface.TextOut(C.Plot.Left - 2 * C.t - 2 * C.g, CheckedOffset(C.Plot.Bottom, -(Height * Half - Wy * Half)), Name);
}

void DrawAllAxes(TAxesContext& C) {
  const TChartDescription& G = C.Chart;
  TDrawSurface& S = C.Surface;
  DrawAxisLines(C);
  S.SetBrushColor(G.Color);
  DrawTitle(C, G.Title);
  const TAxisLayout X{C.Plot.Right - C.Plot.Left, G.X.Ticks, G.X.Log, G.X.Min, G.X.Max, G.X.Precision, G.X.Dates};
  for (std::int32_t I = 0; I <= X.Ticks; ++I) DrawXTick(C, X, I);
  DrawXCaption(C, G.X.Name);
  const std::int32_t Wy = S.TextWidth(G.Y.Name);
  S.SetFontRotated(true);
  const TAxisLayout Y{C.Plot.Bottom - C.Plot.Top, G.Y.Ticks, G.Y.Log, G.Y.Min, G.Y.Max, G.Y.Precision, false};
  for (std::int32_t I = 0; I <= Y.Ticks; ++I) DrawYTick(C, Y, I);
  DrawYCaption(C, G.Y.Name, Wy);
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
  TAxesContext Context{Surface, Chart, LabelText, Chart.Plot, TextHeightOf(H), 0};
  try {
    Context.g = GapOf(H);
    DrawAllAxes(Context);
  } catch (const EChartFault&) {
    return false;  // the rotated font stays until the next redraw sets the font
  }
  Surface.SetFontRotated(false);
  Surface.SetFont(Face, H, Surface.FontBold(), Surface.FontItalic());
  return true;
}
