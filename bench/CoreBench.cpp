// Speed of the real transform and of one recompute cycle (generation plus
// analysis). The cycle must allocate nothing: every allocation of the
// program is counted and a cycle that makes one fails the benchmark.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>

#include "AllocationCount.h"
#include "Analysis.h"
#include "Dsp.h"
#include "Generator.h"

namespace {

constexpr int Samples = 1024;
constexpr int Points = Samples / 2;

// RealFFT of 1024 samples in place; each pass starts from the same input
// (a 4 KB copy, included in the time).
void BM_RealFFT1024(benchmark::State& state) {
  float input[Samples + 1];
  float data[Samples + 1];
  input[0] = 0.0f;
  for (int j = 0; j < Samples; ++j)
    input[j + 1] = static_cast<float>(std::sin(0.37 * j) + 0.5 * std::cos(2.1 * j));
  for (auto _ : state) {
    std::memcpy(data, input, sizeof data);
    RealFFT(data, Points, 1);
    benchmark::DoNotOptimize(data);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RealFFT1024);

// Generation and analysis at the default settings with "Hanning", as the
// window runs them on every change and every animation tick.
void BM_GenerateAndAnalyzeHanning(benchmark::State& state) {
  SampleRate = 1024;
  SignalSeconds = 1;
  SampleOffset = 0;
  auto signal = std::make_unique<TTImeSignal>();
  auto spectrum = std::make_unique<TSpectrum>();
  const TSignalSettings settings;
  long allocations = 0;
  for (auto _ : state) {
    const long before = AllocationCount();
    const TGenerationOutcome outcome = GenerateSignal(settings, *signal);
    AnalyzeTimeSignal(*signal, *spectrum, wtHanning);
    allocations += AllocationCount() - before;
    benchmark::DoNotOptimize(outcome);
    benchmark::DoNotOptimize(spectrum->Magnitude[1]);
    benchmark::ClobberMemory();
  }
  state.counters["allocs"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("the cycle allocated");
}
BENCHMARK(BM_GenerateAndAnalyzeHanning);

}  // namespace

BENCHMARK_MAIN();
