/*
 * Maps each mark's value to a pixel through the chart's axes and paints a filled triangle there,
 * with its label beside it if it has one. DrawMarksOn sets pen style, width and mode once, while
 * DrawMark sets the colours mark by mark. Marks are painted in array order, so a later one covers
 * an earlier one.
 */
#include "MarkDrawing.h"

#include <cstdint>

#include "ChartGeometry.h"
#include "ShownText.h"

namespace {

// Touching boxes do not overlap, as right and bottom are exclusive; a null KeepOut overlaps
// nothing.
bool Overlaps(const TMarkKeepOut* KeepOut, std::int64_t Left, std::int64_t Top, std::int64_t Right, std::int64_t Bottom) {
  return KeepOut && Left < KeepOut->Right && KeepOut->Left < Right && Top < KeepOut->Bottom && KeepOut->Top < Bottom;
}

void DrawMark(TDrawSurface& Surface, const TChartDescription& Chart, const TPlotRect& Plot, const TChartMark& Mark,
              std::int32_t x, std::int32_t y, const TMarkKeepOut* KeepOut) {
  const std::int32_t Tip = y - MarkGap;
  const std::int32_t Base = Tip - MarkHeight;
  Surface.SetPenColor(Mark.Color);
  Surface.SetBrushStyle(bsSolid);
  // Set again for each mark, since the label before left the brush in the background colour.
  Surface.SetBrushColor(Mark.Color);
  // A value at (100, 50) gives the tip (100, 48) and a base from (96, 41) to (104, 41).
  const TPixel Triangle[] = {{x - MarkHalfWidth, Base}, {x + MarkHalfWidth, Base}, {x, Tip}};
  Surface.Polygon(Triangle, 3);
  const std::string_view Label = ShownText(Surface, Mark.Label);
  if (Label.empty()) return;
  const std::int32_t Width = Surface.TextWidth(Label);
  const std::int32_t Height = TextHeightOf(Surface.FontHeight());
  std::int32_t Top = Base - Height / 2;
  if (Top <= Plot.Top) Top = Plot.Top + 1;
  std::int32_t Left = x + MarkHalfWidth + MarkGap;
  if (Left + Width > Plot.Right || Overlaps(KeepOut, Left, Top, Left + Width, Top + Height))
    Left = x - MarkHalfWidth - MarkGap - Width;
  // On the background's colour, so the label reads over the lines and the grid.
  Surface.SetBrushColor(Chart.Color);
  Surface.SetFontColor(Mark.Color);
  Surface.TextOut(Left, Top, Label);
}

}  // namespace

void DrawMarksOn(TDrawSurface& Surface, const TChartDescription& Chart, const TChartMark* Marks, std::size_t Count,
                 const TMarkKeepOut* KeepOut) {
  if (Count == 0) return;
  const TPlotRect Plot = BoundedPlotRect(Chart.Plot);
  Surface.SetPenStyle(psSolid);
  Surface.SetPenWidth(1);
  Surface.SetPenMode(pmCopy);
  for (std::size_t Index = 0; Index < Count; ++Index) {
    // Caught inside the loop, so a fault ends this mark only and the next are still drawn.
    try {
      const TChartMark& Mark = Marks[Index];
      const std::int32_t x = MapX(Mark.X, Chart.X.Min, Chart.X.Max, Chart.X.Log, Plot);
      const std::int32_t y = MapY(Mark.Y, Chart.Y.Min, Chart.Y.Max, Chart.Y.Log, Plot);
      DrawMark(Surface, Chart, Plot, Mark, x, y, KeepOut);
    } catch (const EChartFault&) {
      // no sound pixel for this mark: it is left out
    }
  }
  Surface.SetBrushStyle(bsClear);
}
