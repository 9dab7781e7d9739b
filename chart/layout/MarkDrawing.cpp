#include "MarkDrawing.h"

#include <cstdint>

#include "ChartGeometry.h"

namespace {

void DrawMark(TDrawSurface& Surface, const TPlotRect& Plot, const TChartMark& Mark, std::int32_t x, std::int32_t y) {
  const std::int32_t Tip = y - MarkGap;
  const std::int32_t Base = Tip - MarkHeight;
  Surface.SetPenColor(Mark.Color);
  Surface.SetBrushColor(Mark.Color);
  const TPixel Triangle[] = {{x - MarkHalfWidth, Base}, {x + MarkHalfWidth, Base}, {x, Tip}};
  Surface.Polygon(Triangle, 3);
  if (Mark.Label.empty()) return;
  const std::int32_t Width = Surface.TextWidth(Mark.Label);
  const std::int32_t Height = TextHeightOf(Surface.FontHeight());
  std::int32_t Left = x + MarkHalfWidth + MarkGap;
  if (Left + Width > Plot.Right) Left = x - MarkHalfWidth - MarkGap - Width;
  std::int32_t Top = Base - Height / 2;
  if (Top <= Plot.Top) Top = Plot.Top + 1;
  Surface.SetFontColor(Mark.Color);
  Surface.TextOut(Left, Top, Mark.Label);
}

}  // namespace

void DrawMarksOn(TDrawSurface& Surface, const TChartDescription& Chart, const TChartMark* Marks, std::size_t Count) {
  if (Count == 0) return;
  const TPlotRect Plot = BoundedPlotRect(Chart.Plot);
  Surface.SetPenStyle(psSolid);
  Surface.SetPenWidth(1);
  Surface.SetPenMode(pmCopy);
  Surface.SetBrushStyle(bsSolid);
  for (std::size_t Index = 0; Index < Count; ++Index) {
    try {
      const TChartMark& Mark = Marks[Index];
      const std::int32_t x = MapX(Mark.X, Chart.X.Min, Chart.X.Max, Chart.X.Log, Plot);
      const std::int32_t y = MapY(Mark.Y, Chart.Y.Min, Chart.Y.Max, Chart.Y.Log, Plot);
      DrawMark(Surface, Plot, Mark, x, y);
    } catch (const EChartFault&) {
      // no sound pixel for this mark: it is left out
    }
  }
}
