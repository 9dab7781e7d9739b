/*
 * Draws a chart's dotted grid across its plot rectangle, from ticks laid out here or handed in by
 * a caller that already has them. Both ways share one drawing routine, which reports whether each
 * axis had its complete set of grid lines.
 */
#include "GridDrawing.h"

#include "ChartGeometry.h"

namespace {
constexpr std::uint8_t SolidPen = 0;
constexpr std::uint8_t DottedPen = 2;
constexpr std::uint8_t CopyMode = 4;

void Line(TDrawSurface& Surface, std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
  const TPixel Points[] = {{X1, Y1}, {X2, Y2}};
  Surface.Polyline(Points, 2);
}
}  // namespace

bool DrawGridOn(TDrawSurface& Surface, const TChartDescription& Chart) {
  TChartTicks Ticks;
  LayOutChartTicks(Chart, Surface, nullptr, Ticks);
  return DrawGridOn(Surface, Chart, Ticks);
}

// Verticals left to right, then horizontals bottom up.
bool DrawGridOn(TDrawSurface& Surface, const TChartDescription& Chart, const TChartTicks& Ticks) {
  const TPlotRect Plot = BoundedPlotRect(Chart.Plot);
  Surface.SetPenColor(Chart.ColorTicks);
  Surface.SetPenMode(CopyMode);
  Surface.SetPenStyle(DottedPen);
  Surface.SetPenWidth(1);
  for (const std::int32_t x : Ticks.X.Grid) Line(Surface, x, Plot.Bottom, x, Plot.Top);
  // The verticals that were laid out are already drawn by now; an incomplete X grid leaves out the
  // horizontals altogether.
  if (!Ticks.X.GridComplete) return false;
  for (const std::int32_t y : Ticks.Y.Grid) Line(Surface, Plot.Left, y, Plot.Right, y);
  if (!Ticks.Y.GridComplete) return false;
  Surface.SetPenStyle(SolidPen);
  return true;
}
