#include "LegendDrawing.h"

#include "ChartGeometry.h"
#include "ShownText.h"

#include <algorithm>

namespace {
constexpr std::int64_t Frame = 1;        // the box's outline, one pixel
constexpr std::int64_t StrokeTexts = 2;  // a stroke is two text heights long
constexpr std::int32_t LegendSwatchWidth = 3;  // the swatch's stroke, in device pixels at any ratio
}  // namespace

static void DrawFittingLegend(TDrawSurface& Surface, const TChartDescription& Chart, const TLegendEntry* Entries,
                              int Count);

// Inside the frame a gap of room all round (two after the texts, whose
// glyphs may reach past their measured width), between stroke and text, and
// between lines; the box stands a gap in from the plot's top and right.
TLegendLayout LayoutLegend(const TPlotRect& Plot, std::int64_t t, std::int64_t g, std::int64_t TextWidth, int Lines) {
  TLegendLayout L{};
  const std::int64_t Stroke = StrokeTexts * t;
  L.Right = std::int64_t{Plot.Right} - g;
  L.Left = L.Right - (Frame + g + Stroke + g + TextWidth + 2 * g + Frame);
  L.Top = std::int64_t{Plot.Top} + g;
  L.LineStep = t + g;
  L.Bottom = L.Top + Frame + g + Lines * L.LineStep + Frame;
  L.FirstTextTop = L.Top + Frame + g;
  L.StrokeLeft = L.Left + Frame + g;
  L.StrokeRight = L.StrokeLeft + Stroke;
  L.TextLeft = L.StrokeRight + g;
  L.Fits = Lines > 0 && L.Left > Plot.Left && L.Bottom < Plot.Bottom;
  return L;
}

void DrawLegendOn(TDrawSurface& Surface, const TChartDescription& Chart, const TLegendEntry* Entries, int Count) {
  if (Count <= 0) return;
  try {
    DrawFittingLegend(Surface, Chart, Entries, Count);
  } catch (const EChartFault&) {
    // a font too large for any pixel: no legend
  }
}

TLegendLayout LegendPlace(TDrawSurface& Surface, const TChartDescription& Chart, const TLegendEntry* Entries, int Count) {
  TLegendLayout None{};
  None.Fits = false;
  if (Count <= 0) return None;
  try {
    const std::int32_t FontHeight = Surface.FontHeight();
    const std::int64_t t = TextHeightOf(FontHeight), g = GapOf(FontHeight);
    std::int64_t Widest = 0;
    for (int Index = 0; Index < Count; ++Index)
      Widest = std::max<std::int64_t>(Widest, Surface.TextWidth(ShownText(Surface, Entries[Index].Text)));
    return LayoutLegend(BoundedPlotRect(Chart.Plot), t, g, Widest, Count);
  } catch (const EChartFault&) {
    return None;
  }
}

void DrawFittingLegend(TDrawSurface& Surface, const TChartDescription& Chart, const TLegendEntry* Entries, int Count) {
  const std::int32_t FontHeight = Surface.FontHeight();
  const std::int64_t t = TextHeightOf(FontHeight);
  const TLegendLayout L = LegendPlace(Surface, Chart, Entries, Count);
  if (!L.Fits) return;
  const auto Px = [](std::int64_t Value) { return CheckedPixel(Value); };

  Surface.SetBrushStyle(bsSolid);
  Surface.SetBrushColor(Chart.Color);
  Surface.FillRect(Px(L.Left), Px(L.Top), Px(L.Right), Px(L.Bottom));
  Surface.SetPenStyle(psSolid);
  Surface.SetPenWidth(1);
  Surface.SetPenMode(pmCopy);
  Surface.SetPenColor(Chart.ColorTicks);
  const TPixel Box[] = {{Px(L.Left), Px(L.Top)},
                        {Px(L.Right - 1), Px(L.Top)},
                        {Px(L.Right - 1), Px(L.Bottom - 1)},
                        {Px(L.Left), Px(L.Bottom - 1)},
                        {Px(L.Left), Px(L.Top)}};
  Surface.Polyline(Box, 5);
  // Each line's swatch and text in its trace's colour, the swatch thick
  // enough to tell the colour at a glance and no thicker on a finer screen.
  Surface.SetPenDeviceWidth(LegendSwatchWidth);
  for (int Index = 0; Index < Count; ++Index) {
    const std::int64_t Top = L.FirstTextTop + Index * L.LineStep;
    const std::int64_t Middle = Top + t / 2;
    Surface.SetPenColor(Entries[Index].Color);
    const TPixel Stroke[] = {{Px(L.StrokeLeft), Px(Middle)}, {Px(L.StrokeRight), Px(Middle)}};
    Surface.Polyline(Stroke, 2);
    Surface.SetFontColor(Entries[Index].Color);
    Surface.TextOut(Px(L.TextLeft), Px(Top), ShownText(Surface, Entries[Index].Text));
  }
  Surface.SetPenWidth(1);
}
