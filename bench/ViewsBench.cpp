// Speed of one Draw of each graph view into a chart of its pane's size at
// the start settings (1024 samples, 512 lines), chart rendering included.

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "AllocationCount.h"
#include "Graphs.h"

namespace {

// Chart sizes of the two panes in the main window at its design size.
constexpr int PaneWidth = 488;
constexpr int UpperPaneHeight = 268;
constexpr int LowerPaneHeight = 327;

constexpr int SampleCount = 1024;
constexpr int LineCount = 512;

struct TRecords {
  TTImeSignal Signal;
  TSpectrum Spectrum;

  TRecords() {
    Signal.Count = SampleCount;
    Signal.Rate = SampleCount;
    Signal.Duration = 1;
    for (int i = 0; i < SampleCount; ++i)
      Signal.Samples[i] = static_cast<float>(std::sin(2 * M_PI * i / SampleCount));
    Spectrum.Lines = LineCount;
    Spectrum.TopFrequency = LineCount;
    for (int i = 0; i < LineCount; ++i) {
      Spectrum.Magnitude[i] = 1e-4f * static_cast<float>(i % 7);
      Spectrum.Phase[i] = static_cast<float>((i * 37) % 360);
    }
    Spectrum.Magnitude[1] = 1;
  }
};

std::unique_ptr<TTechGraph> MakeChart(int Height) {
  auto Chart = std::make_unique<TTechGraph>();
  Chart->resize(PaneWidth, Height);
  Chart->SetColorAxis(clLime);
  Chart->SetXTicks(4);
  Chart->SetYTicks(4);
  Chart->SetWarningHandler([](const QString&) {});
  return Chart;
}

// Heap allocations per Draw; the chart reuses its value nodes from one Draw
// to the next, so this must not grow with the number of points.
void ReportAllocations(benchmark::State& State, long Before) {
  const double PerIteration = static_cast<double>(AllocationCount() - Before) / State.iterations();
  State.counters["allocs"] = PerIteration;
}

void RunDraws(benchmark::State& State, TGraph& View) {
  View.Draw();  // the first Draw sets the axes; the loop measures the steady state
  const long Before = AllocationCount();
  for (auto _ : State) {
    View.Draw();
    benchmark::ClobberMemory();
  }
  ReportAllocations(State, Before);
}

void BM_TimeGraph(benchmark::State& State) {
  TRecords Records;
  auto Chart = MakeChart(LowerPaneHeight);
  TTimeGraph View;
  View.TechGraph = Chart.get();
  View.Signal = &Records.Signal;
  RunDraws(State, View);
}
BENCHMARK(BM_TimeGraph)->Unit(benchmark::kMicrosecond);

void BM_AmpltGraph(benchmark::State& State) {
  TRecords Records;
  auto Chart = MakeChart(UpperPaneHeight);
  TAmpltGraph View;
  View.TechGraph = Chart.get();
  View.Spectrum = &Records.Spectrum;
  View.Kind = State.range(0) == 0 ? "Amplitude" : "Power";
  View.LogScale = State.range(1) != 0;
  RunDraws(State, View);
}
BENCHMARK(BM_AmpltGraph)
    ->ArgNames({"power", "log"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMicrosecond);

void BM_PhaseGraph(benchmark::State& State) {
  TRecords Records;
  auto Chart = MakeChart(UpperPaneHeight);
  TPhaseGraph View;
  View.TechGraph = Chart.get();
  View.Spectrum = &Records.Spectrum;
  RunDraws(State, View);
}
BENCHMARK(BM_PhaseGraph)->Unit(benchmark::kMicrosecond);

// The start picture of the window: amplitude above, time signal below.
void BM_BothPanesAtStart(benchmark::State& State) {
  TRecords Records;
  auto Upper = MakeChart(UpperPaneHeight);
  auto Lower = MakeChart(LowerPaneHeight);
  TAmpltGraph Amplitude;
  Amplitude.TechGraph = Upper.get();
  Amplitude.Spectrum = &Records.Spectrum;
  Amplitude.Kind = "Amplitude";
  TTimeGraph Time;
  Time.TechGraph = Lower.get();
  Time.Signal = &Records.Signal;
  const long Before = AllocationCount();
  for (auto _ : State) {
    Amplitude.Draw();
    Time.Draw();
    benchmark::ClobberMemory();
  }
  ReportAllocations(State, Before);
}
BENCHMARK(BM_BothPanesAtStart)->Unit(benchmark::kMicrosecond);

}  // namespace
