// Paint and Replot of one pane: 488 x 270, the window's design values and
// one 512-point yellow series, as the animation redraws it every 50 ms.
// Also counts heap allocations per redraw.

#include "TechGraph.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> Allocations{0};
}  // namespace

void* operator new(std::size_t Size) {
  ++Allocations;
  if (void* P = std::malloc(Size ? Size : 1)) return P;
  throw std::bad_alloc();
}
void operator delete(void* P) noexcept { std::free(P); }
void operator delete(void* P, std::size_t) noexcept { std::free(P); }

namespace {
QApplication& Application() {
  static int Argc = 1;
  static char Name[] = "bench_chart";
  static char* Argv[] = {Name, nullptr};
  static QApplication App(Argc, Argv);
  return App;
}

struct TPane {
  TTechGraph Graph;
  TPane() {
    Graph.resize(488, 270);
    Graph.SetWarningHandler([](const QString&) {});
    Graph.BeginUpdate();
    Graph.SetColor(clBlack);
    Graph.SetChartFont(QStringLiteral("Arial"), -13);
    Graph.SetColorAxis(clLime);
    Graph.SetColorTicks(clGray);
    Graph.SetXMin(0);
    Graph.SetXMax(512);
    Graph.SetXTicks(4);
    Graph.SetYMin(-1.2);
    Graph.SetYMax(1.2);
    Graph.SetYTicks(4);
    Graph.ClearXY();
    Graph.ClearSeries();
    Graph.AddSeries(512, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
    for (int K = 0; K < 512; ++K) {
      Graph.AddX(K);
      Graph.AddY(std::sin(K * 0.1));
    }
    Graph.EndUpdate();
  }
};

template <typename TRedraw>
void Measure(benchmark::State& State, TRedraw Redraw) {
  Application();
  TPane Pane;
  Redraw(Pane.Graph);  // warm the caches
  long Count = 0;
  const long Before = Allocations.load();
  for (auto _ : State) {
    Redraw(Pane.Graph);
    ++Count;
  }
  State.counters["allocs/redraw"] = static_cast<double>(Allocations.load() - Before) / std::max(Count, 1L);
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
}  // namespace

BENCHMARK(BM_Paint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Replot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintThenReplot)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
