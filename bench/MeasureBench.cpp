// Speed of the impairments, the measurements and the averaging of spectra,
// each beside the cycle it joins: generation plus analysis at the start
// settings with "Hanning" and a 50 Hz sine. None may allocate: every
// allocation of the program is counted, and a step that makes one fails
// its benchmark.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

#include "AllocationCount.h"
#include "Analysis.h"
#include "Dsp.h"
#include "Generator.h"
#include "Impairments.h"
#include "Measurements.h"
#include "SpectrumAverager.h"
#include "SpectrumMeter.h"
#include "WindowFigures.h"

namespace {

constexpr int Samples = 1024;
constexpr int Lines = Samples / 2;

// Every impairment on, as the dialog allows them together.
TImpairments AllImpairments() {
  TImpairments s;
  s.NoiseSigma = 0.001;
  s.QuantiserBits = 12;
  s.ClipLevel = 0.9;
  s.A2 = 6e-5;
  s.A3 = -0.001;
  return s;
}

TWindowFigures HanningFigures() {
  float taper[TaperLength];
  WindowTaper(wtHanning, TaperLength, taper);
  return TaperFigures(taper);
}

// The records and settings of one cycle, and the steps a cycle may add.
struct TCycle {
  std::unique_ptr<TTImeSignal> Signal = std::make_unique<TTImeSignal>();
  std::unique_ptr<TSpectrum> Spectrum = std::make_unique<TSpectrum>();
  std::unique_ptr<TSpectrumAverager> Averager = std::make_unique<TSpectrumAverager>();
  TSignalSettings Settings;
  TImpairments Impairments = AllImpairments();
  TWindowFigures Figures = HanningFigures();
  std::vector<float> Mean = std::vector<float>(Lines);
  std::uint64_t Tick = 0;

  TCycle() {
    SampleRate = 1024;
    SignalSeconds = 1;
    SampleOffset = 0;
    Settings.Signal1Frequency = "50";
    Averager->SetDepth(TSpectrumAverager::MaxDepth);
  }
  void Run(bool Impair, bool Measure, bool Average) {
    benchmark::DoNotOptimize(GenerateSignal(Settings, *Signal));
    if (Impair) ApplyImpairments(Impairments, ++Tick, Signal->Count, Signal->Samples);
    AnalyzeTimeSignal(*Signal, *Spectrum, wtHanning);
    if (Measure) benchmark::DoNotOptimize(MeasureSpectrum(Spectrum->Magnitude, Figures));
    if (Average) Averager->Add(Spectrum->Lines, Spectrum->Magnitude, Mean.data());
    benchmark::DoNotOptimize(Spectrum->Magnitude[50]);
    benchmark::ClobberMemory();
  }
};

void CountAllocations(benchmark::State& state, long Allocations) {
  state.counters["allocs"] = static_cast<double>(Allocations);
  if (Allocations != 0) state.SkipWithError("the step allocated");
}

// The cycle as it is today, and with the impairments, the measurements,
// the mean of 64 spectra, and all three.
void BM_Cycle(benchmark::State& state) {
  const bool impair = state.range(0) & 1, measure = state.range(0) & 2, average = state.range(0) & 4;
  TCycle cycle;
  for (int i = 0; i < TSpectrumAverager::MaxDepth; ++i) cycle.Run(impair, measure, average);
  long allocations = 0;
  for (auto _ : state) {
    const long before = AllocationCount();
    cycle.Run(impair, measure, average);
    allocations += AllocationCount() - before;
  }
  CountAllocations(state, allocations);
}
BENCHMARK(BM_Cycle)->ArgName("steps")->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(7);

// Each step alone. The impairments run on a fresh copy of the samples each
// time (a 4 KB copy, included in the time): all four on, then the noise
// alone, which is most of their cost.
void BM_Impairments(benchmark::State& state) {
  TCycle cycle;
  TImpairments settings = cycle.Impairments;
  if (state.range(0) == 1) settings = TImpairments{}, settings.NoiseSigma = 0.001;
  GenerateSignal(cycle.Settings, *cycle.Signal);
  std::vector<float> samples(Samples);
  long allocations = 0;
  for (auto _ : state) {
    std::memcpy(samples.data(), cycle.Signal->Samples, Samples * sizeof(float));
    const long before = AllocationCount();
    ApplyImpairments(settings, ++cycle.Tick, Samples, samples.data());
    allocations += AllocationCount() - before;
    benchmark::DoNotOptimize(samples.data());
    benchmark::ClobberMemory();
  }
  CountAllocations(state, allocations);
}
BENCHMARK(BM_Impairments)->ArgName("noise_only")->Arg(0)->Arg(1);

void BM_Measurements(benchmark::State& state) {
  TCycle cycle;
  cycle.Run(true, false, false);
  long allocations = 0;
  for (auto _ : state) {
    const long before = AllocationCount();
    const TMeasurements m = MeasureSpectrum(cycle.Spectrum->Magnitude, cycle.Figures);
    allocations += AllocationCount() - before;
    benchmark::DoNotOptimize(m);
  }
  CountAllocations(state, allocations);
}
BENCHMARK(BM_Measurements);

// What the window measures per analysis: the peak estimator's fundamental
// and the measurements, the taper's figures kept from the first call.
void BM_WindowMeter(benchmark::State& state) {
  TCycle cycle;
  cycle.Run(true, false, false);
  TSpectrumMeter meter;
  meter.SetTaper(wtHanning, Samples, false);
  const float correction = WindowGain(wtHanning);
  long allocations = 0;
  for (auto _ : state) {
    const long before = AllocationCount();
    meter.SetTaper(wtHanning, Samples, false);
    const TMeasurements m = meter.Measure(*cycle.Spectrum, correction);
    allocations += AllocationCount() - before;
    benchmark::DoNotOptimize(m);
  }
  CountAllocations(state, allocations);
}
BENCHMARK(BM_WindowMeter)->Unit(benchmark::kMicrosecond);

// One more analysis into a full mean of 64.
void BM_Average64(benchmark::State& state) {
  TCycle cycle;
  cycle.Run(true, false, false);
  for (int i = 0; i < TSpectrumAverager::MaxDepth; ++i)
    cycle.Averager->Add(Lines, cycle.Spectrum->Magnitude, cycle.Mean.data());
  long allocations = 0;
  for (auto _ : state) {
    const long before = AllocationCount();
    cycle.Averager->Add(Lines, cycle.Spectrum->Magnitude, cycle.Mean.data());
    allocations += AllocationCount() - before;
    benchmark::DoNotOptimize(cycle.Mean.data());
    benchmark::ClobberMemory();
  }
  CountAllocations(state, allocations);
}
BENCHMARK(BM_Average64);

}  // namespace

BENCHMARK_MAIN();
