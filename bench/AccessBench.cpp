// What a chart tells a screen reader, computed after every Draw: the text
// for a spectrum of 512 lines and a time signal of 1024 samples.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "ChartSummary.h"

namespace {

void BM_ChartSummary(benchmark::State& State) {
  const bool Spectrum = State.range(0) == 512;
  std::vector<TDataPoint> Points;
  for (int i = 0; i < State.range(0); ++i) Points.push_back({double(i), std::fabs(std::sin(0.1 * i))});
  TChartSummaryInput Input;
  Input.Description = Spectrum ? TReadoutDescription{"amplitude", false, "", " Hz", " mm/s"}
                               : TReadoutDescription{"time", false, "sample ", "", " mm/s"};
  Input.X = {0, double(State.range(0)), false};
  Input.Y = {0, 1.2, false};
  for (auto _ : State) {
    if (NamesHighestLine(Input.Description)) {
      const TDataPoint* Highest = HighestPoint(Points.data(), Points.size());
      Input.HasHighest = Highest != nullptr;
      if (Highest) Input.Highest = *Highest;
    }
    benchmark::DoNotOptimize(SummarizeChart(Input));
  }
}
BENCHMARK(BM_ChartSummary)->Arg(512)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
