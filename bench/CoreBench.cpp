// Speed of the real transform and of one recompute cycle (generation plus
// analysis). The cycle must allocate nothing: every allocation of the
// program is counted and a cycle that makes one fails the benchmark.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "Analysis.h"
#include "ContinuousSpectrum.h"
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

// Our 16,384-point real transform of 1024 samples and 15,360 zeros, the
// plain way to the continuous spectrum, beside the pruned transform that
// draws it.
void BM_RealFFT16384(benchmark::State& state) {
  constexpr int Long = 16384;
  std::vector<float> input(Long + 1, 0.0f), data(Long + 1);
  for (int j = 0; j < Samples; ++j)
    input[j + 1] = static_cast<float>(std::sin(0.37 * j) + 0.5 * std::cos(2.1 * j));
  for (auto _ : state) {
    std::memcpy(data.data(), input.data(), data.size() * sizeof(float));
    RealFFT(data.data(), Long / 2, 1);
    benchmark::DoNotOptimize(data.data());
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_RealFFT16384);

// The continuous spectrum of the analysed samples at 16 points per line,
// magnitudes included; it must allocate nothing.
void BM_ContinuousSpectrum(benchmark::State& state) {
  auto transform = std::make_unique<TContinuousSpectrum>();
  std::vector<float> samples(Samples), curve(TContinuousSpectrum::PointCount);
  for (int j = 0; j < Samples; ++j) samples[j] = static_cast<float>(std::sin(0.37 * j) + 0.5 * std::cos(2.1 * j));
  long allocations = 0;
  for (auto _ : state) {
    const long before = AllocationCount();
    transform->Compute(samples.data(), 2.0f, curve.data());
    allocations += AllocationCount() - before;
    benchmark::DoNotOptimize(curve.data());
    benchmark::ClobberMemory();
  }
  state.counters["allocs"] = static_cast<double>(allocations);
  if (allocations != 0) state.SkipWithError("the transform allocated");
}
BENCHMARK(BM_ContinuousSpectrum);

}  // namespace

BENCHMARK_MAIN();
