#include "GridDrawing.h"

#include "ChartLimits.h"

#include <algorithm>

namespace {
constexpr std::uint8_t SolidPen = 0;
constexpr std::uint8_t DottedPen = 2;
constexpr std::uint8_t CopyMode = 4;
constexpr std::int32_t LogLines[] = {2, 4, 6, 8, 10};

void Line(TDrawSurface& Surface, std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
  const TPixel Points[] = {{X1, Y1}, {X2, Y2}};
  Surface.Polyline(Points, 2);
}

// One axis's grid: its span, and where its lines can land on the surface
// (WalkedIndices).
struct TGridAxis {
  std::int32_t Span;
  std::int64_t Origin;
  int Direction;
  std::int64_t Low, High;
};

// Calls Draw with each grid offset of one axis that can land near the
// surface, in drawing order. A tick count below 1 draws no lines. A line on
// the same pixel as the one before it (five per division of a logarithmic
// axis, a division a pixel wide) would only draw the same dots again, so it
// is left out.
template <typename TDraw>
void ForEachGridOffset(const TGridAxis& Axis, std::int32_t TickCount, bool Log, TDraw Draw) {
  if (TickCount < 1) return;
  const std::int32_t Span = Axis.Span;
  const std::int32_t Ticks = DrawnIntervals(TickCount, Span);
  const TIndexRange Walk = WalkedIndices(Axis.Origin, Axis.Direction, Span, Ticks, Axis.Low, Axis.High);
  bool First = true;
  std::int32_t Last = 0;
  auto Once = [&](long double Offset) {
    const std::int32_t Pixel = CheckedTrunc(Offset);
    if (!First && Pixel == Last) return;
    First = false;
    Last = Pixel;
    Draw(Offset);
  };
  if (!Log) {
    for (std::int32_t B = std::max(Walk.First, 1); B <= Walk.Last; ++B) Once(GridOffsetLinear(Span, Ticks, B));
    return;
  }
  for (std::int32_t D = Walk.First; D <= std::min(Walk.Last, Ticks - 1); ++D)
    for (std::int32_t E : LogLines) Once(GridOffsetLog(Span, Ticks, D, E));
}
}  // namespace

bool DrawGridOn(TDrawSurface& Surface, const TChartDescription& Chart) {
  const TPlotRect Plot = BoundedPlotRect(Chart.Plot);
  try {
    Surface.SetPenColor(Chart.ColorTicks);
    Surface.SetPenMode(CopyMode);
    Surface.SetPenStyle(DottedPen);
    Surface.SetPenWidth(1);
    const TPixelBounds Shown = Surface.Extent();
    const TGridAxis X{CheckedTrunc(static_cast<long double>(Plot.Right) - Plot.Left), Plot.Left, +1, Shown.Left, Shown.Right};
    const TGridAxis Y{CheckedTrunc(static_cast<long double>(Plot.Bottom) - Plot.Top), Plot.Bottom, -1, Shown.Top, Shown.Bottom};
    ForEachGridOffset(X, Chart.X.Ticks, Chart.X.Log, [&](long double Offset) {
      const std::int32_t x = CheckedOffset(Plot.Left, Offset);
      Line(Surface, x, Plot.Bottom, x, Plot.Top);
    });
    ForEachGridOffset(Y, Chart.Y.Ticks, Chart.Y.Log, [&](long double Offset) {
      const std::int32_t y = CheckedOffset(Plot.Bottom, -Offset);
      Line(Surface, Plot.Left, y, Plot.Right, y);
    });
  } catch (const EChartFault&) {
    return false;
  }
  Surface.SetPenStyle(SolidPen);
  return true;
}
