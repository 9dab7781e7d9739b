/*
 * Turns laid-out tick positions into dotted two-point lines queued in a TSegmentBatch; the shorter
 * overload lays out the ticks itself and hands them on.
 */
#include "GridDrawing.h"

#include "ChartGeometry.h"

namespace {
constexpr std::uint8_t SolidPen = 0;
constexpr std::uint8_t DottedPen = 2;
constexpr std::uint8_t CopyMode = 4;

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
  {
    // The scope ends before the pen turns solid, because the batch's destructor draws the lines
    // still waiting; an early return draws them dotted too.
    TSegmentBatch Lines(Surface);
    for (const std::int32_t x : Ticks.X.Grid) Lines.Add({x, Plot.Bottom}, {x, Plot.Top});
    if (!Ticks.X.GridComplete) return false;
    for (const std::int32_t y : Ticks.Y.Grid) Lines.Add({Plot.Left, y}, {Plot.Right, y});
    if (!Ticks.Y.GridComplete) return false;
  }
  Surface.SetPenStyle(SolidPen);
  return true;
}
