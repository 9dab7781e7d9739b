#include "GridDrawing.h"

#include "ChartLimits.h"
#include "ZoomedTicks.h"

namespace {
constexpr std::uint8_t SolidPen = 0;
constexpr std::uint8_t DottedPen = 2;
constexpr std::uint8_t CopyMode = 4;
constexpr std::int32_t LogLines[] = {2, 4, 6, 8, 10};

void Line(TDrawSurface& Surface, std::int32_t X1, std::int32_t Y1, std::int32_t X2, std::int32_t Y2) {
  const TPixel Points[] = {{X1, Y1}, {X2, Y2}};
  Surface.Polyline(Points, 2);
}

// Calls Draw with each grid offset of one axis, in drawing order. A tick
// count below 1 draws no lines. A line on the same pixel as the one before
// it (five per division of a logarithmic axis, a division a pixel wide)
// would only draw the same dots again, so it is left out.
template <typename TDraw>
void ForEachGridOffset(std::int32_t Span, std::int32_t TickCount, bool Log, TDraw Draw) {
  if (TickCount < 1) return;
  const std::int32_t Ticks = DrawnIntervals(TickCount, Span);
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
    for (std::int32_t B = 1; B <= Ticks; ++B) Once(GridOffsetLinear(Span, Ticks, B));
    return;
  }
  for (std::int32_t D = 0; D < Ticks; ++D)
    for (std::int32_t E : LogLines) Once(GridOffsetLog(Span, Ticks, D, E));
}

// A zoomed axis has its lines on its round-step ticks.
template <typename TDraw>
void ForEachAxisGridOffset(std::int32_t Span, const TAxisDescription& Axis, TDraw Draw) {
  if (!Axis.Zoomed) return ForEachGridOffset(Span, Axis.Ticks, Axis.Log, Draw);
  const TZoomedTicks Ticks = LayOutZoomedTicks({Axis.Min, Axis.Max}, Span, DrawnIntervals(Axis.Ticks, Span), {}, nullptr);
  for (std::int32_t Offset : Ticks.Grid()) Draw(Offset);
}
}  // namespace

bool DrawGridOn(TDrawSurface& Surface, const TChartDescription& Chart) {
  const TPlotRect Plot = BoundedPlotRect(Chart.Plot);
  try {
    Surface.SetPenColor(Chart.ColorTicks);
    Surface.SetPenMode(CopyMode);
    Surface.SetPenStyle(DottedPen);
    Surface.SetPenWidth(1);
    ForEachAxisGridOffset(CheckedTrunc(static_cast<long double>(Plot.Right) - Plot.Left), Chart.X, [&](long double Offset) {
      const std::int32_t x = CheckedOffset(Plot.Left, Offset);
      Line(Surface, x, Plot.Bottom, x, Plot.Top);
    });
    ForEachAxisGridOffset(CheckedTrunc(static_cast<long double>(Plot.Bottom) - Plot.Top), Chart.Y, [&](long double Offset) {
      const std::int32_t y = CheckedOffset(Plot.Bottom, -Offset);
      Line(Surface, Plot.Left, y, Plot.Right, y);
    });
  } catch (const EChartFault&) {
    return false;
  }
  Surface.SetPenStyle(SolidPen);
  return true;
}
