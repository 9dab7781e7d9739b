// Both panes of the window redrawn with new data, against the memory floor
// of the same frame. Each frame the 488 x 270 pane gets 1,024 points and the
// 488 x 329 pane 512, each chart in one update bracket that ends in its
// Paint; interleaved with it, the floor: a memset of the same two screen
// images. The figure is chart / floor (medians of the frames of one run).
// Beside them, the same images filled alone as Paint fills them (by Qt).
//
// Run one process per ratio, so that neither ratio's memory is warm for the
// other: --benchmark_filter=ChartAgainstFloor/1/, then /2/.

#include "AllocationCount.h"
#include "BenchScreens.h"
#include "TechGraph.h"

#include <benchmark/benchmark.h>

#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {
constexpr int PaneWidth = 488;
constexpr int UpperHeight = 270;
constexpr int LowerHeight = 329;
constexpr int UpperPoints = 1024;
constexpr int LowerPoints = 512;
constexpr double Range = 1.2;
constexpr int WaveLength = 4096;
constexpr int StepPerFrame = 7;  // points the curves move on by each frame

// One pane with the window's look, on the heap as the window's are.
std::unique_ptr<TTechGraph> MakePane(int Height, int Points) {
  auto Graph = std::make_unique<TTechGraph>();
  Graph->resize(PaneWidth, Height);
  Graph->SetWarningHandler([](const QString&) {});
  Graph->BeginUpdate();
  Graph->SetColor(clBlack);
  Graph->SetChartFont(QStringLiteral("Arial"), -13);
  Graph->SetColorAxis(clLime);
  Graph->SetColorTicks(clGray);
  Graph->SetXMin(0);
  Graph->SetXMax(Points);
  Graph->SetXTicks(4);
  Graph->SetYMin(-Range);
  Graph->SetYMax(Range);
  Graph->SetYTicks(4);
  Graph->EndUpdate();
  return Graph;
}

// Two tones, as the README's signal: the frames read windows of it.
std::vector<double> MakeWave() {
  std::vector<double> Wave(WaveLength + UpperPoints);
  constexpr double Pi = 3.14159265358979323846;
  for (std::size_t K = 0; K < Wave.size(); ++K)
    Wave[K] = 0.7 * std::sin(2 * Pi * 50 * K / 1024.0) + 0.3 * std::sin(2 * Pi * 120 * K / 1024.0);
  return Wave;
}

// New data in one bracket, then the chart's Paint.
void Redraw(TTechGraph& Graph, int Points, const double* Values) {
  Graph.BeginUpdate();
  Graph.ClearXY();
  Graph.ClearSeries();
  Graph.AddSeries(Points, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  for (int K = 0; K < Points; ++K) {
    Graph.AddX(K);
    Graph.AddY(Values[K]);
  }
  Graph.EndUpdate();
}

// The floor writes the very memory the chart shows, which the chart's next
// frame draws over anyway.
QImage& ScreenOf(const TTechGraph& Graph) { return const_cast<QImage&>(Graph.ScreenImage()); }

void FillScreen(const TTechGraph& Graph) {
  QImage& Screen = ScreenOf(Graph);
  std::memset(Screen.bits(), 0, static_cast<std::size_t>(Screen.sizeInBytes()));
  benchmark::ClobberMemory();
}

// The same image filled alone as the chart's Paint fills it: by Qt, in the
// background colour.
void FillAsThePaint(const TTechGraph& Graph) {
  QImage& Screen = ScreenOf(Graph);
  const qreal Ratio = Screen.devicePixelRatio();
  Screen.setDevicePixelRatio(1);
  {
    QPainter Painter(&Screen);
    Painter.fillRect(Screen.rect(), Qt::black);
  }
  Screen.setDevicePixelRatio(Ratio);
  benchmark::ClobberMemory();
}

double Median(std::vector<double> Values) {
  if (Values.empty()) return 0;
  const auto Middle = Values.begin() + static_cast<std::ptrdiff_t>(Values.size() / 2);
  std::nth_element(Values.begin(), Middle, Values.end());
  return *Middle;
}

template <typename TStep>
double MicrosecondsOf(TStep Step) {
  const auto Start = std::chrono::steady_clock::now();
  Step();
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - Start).count();
}

void BM_ChartAgainstFloor(benchmark::State& State) {
  const double Ratio = static_cast<double>(State.range(0));
  auto Upper = MakePane(UpperHeight, UpperPoints);
  auto Lower = MakePane(LowerHeight, LowerPoints);
  if (!PlaceOnScreen(*Upper, Ratio) || !PlaceOnScreen(*Lower, Ratio)) {
    State.SkipWithError("no screen of that ratio");
    return;
  }
  const std::vector<double> Wave = MakeWave();
  int Offset = 0;
  const auto Frame = [&] {
    Redraw(*Upper, UpperPoints, Wave.data() + Offset);
    Redraw(*Lower, LowerPoints, Wave.data() + Offset);
    Offset = (Offset + StepPerFrame) % WaveLength;
  };
  const auto Floor = [&] {
    FillScreen(*Upper);
    FillScreen(*Lower);
  };
  const auto QtFill = [&] {
    FillAsThePaint(*Upper);
    FillAsThePaint(*Lower);
  };
  // The caches warm, the value lists at their full capacity; the second
  // frame of the same look keeps its axes and grid for the frames after it.
  Frame();
  Frame();
  std::vector<double> Chart, Fill, Qt;
  Chart.reserve(static_cast<std::size_t>(State.max_iterations));
  Fill.reserve(static_cast<std::size_t>(State.max_iterations));
  Qt.reserve(static_cast<std::size_t>(State.max_iterations));
  long Allocations = 0;
  for (auto _ : State) {
    const long Before = AllocationCount();
    Chart.push_back(MicrosecondsOf(Frame));
    Allocations += AllocationCount() - Before;
    Fill.push_back(MicrosecondsOf(Floor));
    Qt.push_back(MicrosecondsOf(QtFill));
    State.SetIterationTime(Chart.back() * 1e-6);
  }
  const double ChartMedian = Median(Chart), FloorMedian = Median(Fill);
  State.counters["ratio"] = Upper->DeviceRatio();
  State.counters["chart us"] = ChartMedian;
  State.counters["floor us"] = FloorMedian;
  State.counters["Qt fill us"] = Median(Qt);
  State.counters["chart/floor"] = FloorMedian > 0 ? ChartMedian / FloorMedian : 0;
  State.counters["allocs/frame"] = static_cast<double>(Allocations) / std::max<double>(1, static_cast<double>(Chart.size()));
}
}  // namespace

BENCHMARK(BM_ChartAgainstFloor)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);
