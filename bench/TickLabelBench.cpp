// Cost of tick labels. A full repaint formats about ten labels and the chart
// repaints up to 40 times a second, so one label should stay well under a
// microsecond. Each run formats the labels of a realistic pair of axes; the
// reported time is per label.

#include "TickLabel.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

namespace {

// Ticks of a linear axis as the chart computes them: (max - min) / n * i + min.
std::vector<long double> LinearTicks(double Min, double Max, int Ticks) {
  std::vector<long double> values;
  for (int i = 0; i <= Ticks; ++i) values.push_back((static_cast<long double>(Max) - Min) / Ticks * i + Min);
  return values;
}

// Ticks of a logarithmic axis: 10^(log10(max / min) / n * i) * min.
std::vector<long double> LogTicks(double Min, double Max, int Ticks) {
  std::vector<long double> values;
  const long double decades = std::log10(static_cast<long double>(Max) / Min);
  for (int i = 0; i <= Ticks; ++i) values.push_back(std::pow(10.0L, decades / Ticks * i) * Min);
  return values;
}

void FormatAll(benchmark::State& State, const std::vector<long double>& Values) {
  for (auto _ : State) {
    for (const long double v : Values) {
      std::string label = FormatTickLabel(3, v, ".");
      benchmark::DoNotOptimize(label.data());
    }
  }
  // Seconds per label, printed with an SI prefix (e.g. "150n").
  State.counters["per_label"] = benchmark::Counter(
      static_cast<double>(Values.size()),
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Spectrum pane: 0..512 Hz in 5 ticks, amplitude 0..1.2 in 5 ticks.
void BM_SpectrumAxes(benchmark::State& State) {
  std::vector<long double> values = LinearTicks(0.0, 512.0, 5);
  const std::vector<long double> y = LinearTicks(0.0, 1.2, 5);
  values.insert(values.end(), y.begin(), y.end());
  FormatAll(State, values);
}
BENCHMARK(BM_SpectrumAxes);

// Time pane: 0..1 s in 4 ticks, signal -1.1..1.1 in 4 ticks.
void BM_TimeAxes(benchmark::State& State) {
  std::vector<long double> values = LinearTicks(0.0, 1.0, 4);
  const std::vector<long double> y = LinearTicks(-1.1, 1.1, 4);
  values.insert(values.end(), y.begin(), y.end());
  FormatAll(State, values);
}
BENCHMARK(BM_TimeAxes);

// Decibel pane on a logarithmic frequency axis: 1..1000 Hz, -160..0 dB.
void BM_LogAxes(benchmark::State& State) {
  std::vector<long double> values = LogTicks(1.0, 1000.0, 4);
  const std::vector<long double> y = LinearTicks(-160.0, 0.0, 4);
  values.insert(values.end(), y.begin(), y.end());
  FormatAll(State, values);
}
BENCHMARK(BM_LogAxes);

}  // namespace

BENCHMARK_MAIN();
