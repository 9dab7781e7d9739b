// Paint and Replot of one pane: 488 x 270, the window's design values and
// one 512-point yellow series, as the animation redraws it every 50 ms, on
// the screens of ratio 1 and 2. Also counts heap allocations per redraw.
// Then the chart's bounds: a Paint and a Replot of charts up to 4096 x 4096
// device pixels with hostile font heights and sizes beyond the bitmap bound,
// and with heavy series at ratio 2.

#include "AllocationCount.h"
#include "BenchPane.h"
#include "BenchScreens.h"
#include "TechGraph.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cmath>
#include <memory>

namespace {
using TPane = TBenchPane;

// The ratio comes from the screen the chart is on, as in the window. The
// chart lives on the heap, as the window's do: on the stack, its point
// buffer's place beside the drawing step's frame can make the x87
// conversions of the series several times slower (seen on AMD EPYC).
template <typename TRedraw>
void Measure(benchmark::State& State, TRedraw Redraw) {
  const double Ratio = static_cast<double>(State.range(0));
  const auto Owned = std::make_unique<TPane>();
  TPane& Pane = *Owned;
  if (!PlaceOnScreen(Pane.Graph, Ratio)) {
    State.SkipWithError("no screen of that ratio");
    return;
  }
  // Warm the caches; the second redraw of the same look keeps its axes and grid.
  Redraw(Pane.Graph);
  Redraw(Pane.Graph);
  long Count = 0;
  const long Before = AllocationCount();
  for (auto _ : State) {
    Redraw(Pane.Graph);
    ++Count;
  }
  State.counters["ratio"] = Pane.Graph.DeviceRatio();
  State.counters["allocs/redraw"] = static_cast<double>(AllocationCount() - Before) / std::max(Count, 1L);
}

void BM_Paint(benchmark::State& State) { Measure(State, [](TTechGraph& G) { G.Paint(); }); }
void BM_Replot(benchmark::State& State) { Measure(State, [](TTechGraph& G) { G.Replot(); }); }
// Paint and Replot alternating, as a view that switches between them does.
void BM_PaintThenReplot(benchmark::State& State) {
  Measure(State, [](TTechGraph& G) {
    G.Paint();
    G.Replot();
  });
}

// Paint and Replot at a fractional ratio, in hundredths (the chart told
// so on the screen of ratio 1), where texts whose rounded render font
// reaches past their cells draw where they stand.
void BM_PaintThenReplotAtRatio(benchmark::State& State) {
  const auto Owned = std::make_unique<TPane>();
  TTechGraph& G = Owned->Graph;
  if (!PlaceOnScreen(G, 1)) {
    State.SkipWithError("no screen of ratio 1");
    return;
  }
  G.SetDeviceRatioOverride(static_cast<double>(State.range(0)) / 100);
  for (int Warm = 0; Warm < 2; ++Warm) {
    G.Paint();
    G.Replot();
  }
  for (auto _ : State) {
    G.Paint();
    G.Replot();
  }
  State.counters["ratio"] = G.DeviceRatio();
}

// A chart of Width x Height logical pixels on the screen of ratio 2 (device
// size twice that, bounded at 8192 a side) with a font of height FontHeight
// and labels of both axes at precision Precision.
void BM_BoundedPaintAndReplot(benchmark::State& State) {
  const int Width = static_cast<int>(State.range(0)), Height = static_cast<int>(State.range(1));
  const int FontHeight = static_cast<int>(State.range(2)), Precision = static_cast<int>(State.range(3));
  const auto Owned = std::make_unique<TPane>(Width, Height);
  TPane& Pane = *Owned;
  if (!PlaceOnScreen(Pane.Graph, 2)) {
    State.SkipWithError("no screen of ratio 2");
    return;
  }
  Pane.Graph.BeginUpdate();
  Pane.Graph.SetChartFont(QStringLiteral("Arial"), FontHeight);
  Pane.Graph.SetXPrecision(Precision);
  Pane.Graph.SetYPrecision(Precision);
  Pane.Graph.SetYMin(-1.234567e-3);  // labels in all three formats
  Pane.Graph.EndUpdate();
  for (auto _ : State) {
    Pane.Graph.Paint();
    Pane.Graph.Replot();
  }
  State.counters["ratio"] = Pane.Graph.DeviceRatio();
  State.counters["device width"] = Pane.Graph.ScreenImage().width();
}

// Heavy series at 4096 x 4096 device pixels on the screen of ratio 2: a
// noisy curve of Points points, Width pixels wide in Style, filled in
// FillStyle (bsClear: no fill).
void BM_HeavySeriesAtRatio2(benchmark::State& State) {
  const int Points = static_cast<int>(State.range(0)), Width = static_cast<int>(State.range(1));
  const auto Style = static_cast<std::uint8_t>(State.range(2)), Fill = static_cast<std::uint8_t>(State.range(3));
  const auto Owned = std::make_unique<TPane>(2048, 2048);
  TTechGraph& G = Owned->Graph;
  if (!PlaceOnScreen(G, 2)) {
    State.SkipWithError("no screen of ratio 2");
    return;
  }
  G.ClearXY();
  G.ClearSeries();
  G.AddSeries(Points, clYellow, Style, Width, pmCopy, clRed, Fill);
  std::uint32_t Seed = 12345;
  for (int K = 0; K < Points; ++K) {
    Seed = Seed * 1664525u + 1013904223u;
    G.AddX(512.0 * K / Points);
    G.AddY((Seed >> 8) * (2.4 / 16777216.0) - 1.2);
  }
  for (auto _ : State) {
    G.Paint();
    G.Replot();
  }
  State.counters["ratio"] = G.DeviceRatio();
}
}  // namespace

BENCHMARK(BM_HeavySeriesAtRatio2)
    ->ArgNames({"points", "width", "style", "fill"})
    ->Args({1024, 4, psSolid, bsClear})
    ->Args({1024, 4, psDash, bsClear})
    ->Args({1024, 1, psSolid, bsSolid})
    ->Args({1024, 1, psSolid, bsCross})
    ->Args({10000, 4, psSolid, bsClear})
    ->Args({10000, 1, psSolid, bsSolid})
    ->Args({10000, 1, psSolid, bsDiagCross})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Paint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Replot)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintThenReplot)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintThenReplotAtRatio)->Arg(100)->Arg(125)->Arg(150)->Arg(175)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoundedPaintAndReplot)
    ->ArgNames({"w", "h", "font", "precision"})
    ->Args({2048, 2048, -13, 3})
    ->Args({2048, 2048, -200, 3})
    ->Args({2048, 2048, -1000, 3})
    ->Args({2048, 2048, 1000, 3})
    ->Args({2048, 2048, INT_MIN, 3})
    ->Args({2048, 2048, INT_MAX, 3})
    ->Args({2048, 2048, -13, 100000000})
    ->Args({2048, 2048, -1000, INT_MAX})
    ->Args({4096, 4096, -13, 3})
    ->Args({4096, 4096, -1000, 3})
    ->Args({9000, 300, -13, 3})
    ->Args({300, 20000, -1000, 3})
    ->Unit(benchmark::kMillisecond);
