// A wheel notch and a drag step on one zoomed pane (488 x 270, one
// 512-point series) beside a plain Paint of it, at ratios 1 and 2: each
// zoom step repaints the chart once, so it should cost little more than a
// Paint (the event, the limits and the round-step ticks).

#include "BenchPane.h"
#include "BenchScreens.h"
#include "ReadoutOverlay.h"
#include "TechGraph.h"
#include "ZoomController.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWheelEvent>
#include <cmath>
#include <memory>

namespace {
// The chart pane with the window's readout and zoom.
struct TPane : TBenchPane {
  TPane() {
    new TReadoutOverlay(&Graph);  // owned by the chart, as in the window
    new TZoomController(&Graph);
  }
};

void SendWheel(QWidget& Chart, QPointF At, int Angle) {
  QWheelEvent Event(At, Chart.mapToGlobal(At), QPoint(), QPoint(0, Angle), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(&Chart, &Event);
}

void SendMouse(QWidget& Chart, QEvent::Type Type, QPointF At, Qt::MouseButtons Buttons) {
  QMouseEvent Event(Type, At, Chart.mapToGlobal(At), Type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                    Buttons, Qt::NoModifier);
  QApplication::sendEvent(&Chart, &Event);
}

// The pane on the screen of the benchmark's ratio, zoomed in three notches.
template <typename TStep>
void Measure(benchmark::State& State, bool Zoomed, TStep Step) {
  const auto Owned = std::make_unique<TPane>();
  TTechGraph& Chart = Owned->Graph;
  if (!PlaceOnScreen(Chart, static_cast<double>(State.range(0)))) {
    State.SkipWithError("no screen of that ratio");
    return;
  }
  if (Zoomed)
    for (int Notch = 0; Notch < 3; ++Notch) SendWheel(Chart, QPointF(200, 120), 120);
  long Paints = 0, Count = 0;
  QObject::connect(&Chart, &TTechGraph::Painted, [&Paints] { ++Paints; });
  Step(Chart, Count);  // warm the caches
  Paints = 0;
  for (auto _ : State) Step(Chart, ++Count);
  State.counters["ratio"] = Chart.DeviceRatio();
  State.counters["paints/step"] = static_cast<double>(Paints) / std::max(Count, 1L);
}

void BM_Paint(benchmark::State& State) {
  Measure(State, false, [](TTechGraph& Chart, long) { Chart.Paint(); });
}

void BM_ZoomedPaint(benchmark::State& State) {
  Measure(State, true, [](TTechGraph& Chart, long) { Chart.Paint(); });
}

// Notches in and out in turn, so the zoom stays between three and four notches.
void BM_WheelNotch(benchmark::State& State) {
  Measure(State, true, [](TTechGraph& Chart, long Count) { SendWheel(Chart, QPointF(200, 120), Count % 2 ? 120 : -120); });
}

// One drag, its moves to and fro by 20 pixels.
void BM_DragStep(benchmark::State& State) {
  bool Pressed = false;
  Measure(State, true, [&Pressed](TTechGraph& Chart, long Count) {
    if (!Pressed) {
      SendMouse(Chart, QEvent::MouseButtonPress, QPointF(200, 120), Qt::LeftButton);
      Pressed = true;
    }
    SendMouse(Chart, QEvent::MouseMove, QPointF(Count % 2 ? 220 : 180, 120), Qt::LeftButton);
  });
}
}  // namespace

BENCHMARK(BM_Paint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ZoomedPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WheelNotch)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStep)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
