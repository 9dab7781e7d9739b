// The window catalogue: making each window's taper afresh (at its default
// parameter, and the costly ends of the adjustable ones), cycles that
// switch windows and parameters (they must allocate nothing: every
// allocation is counted and one fails the benchmark), and
// the figures of every entry with both readings, as the figures table
// computes them the first time.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "AllocationCount.h"
#include "Analysis.h"
#include "Dsp.h"
#include "Generator.h"
#include "TaperCache.h"
#include "WindowFigureTable.h"
#include "WindowFigures.h"
#include "WindowTable.h"

namespace {

constexpr int Samples = 1024;

void BM_MakeTaper(benchmark::State& State) {
  const int Type = static_cast<int>(State.range(0));
  const double Parameter = State.range(1) < 0 ? DefaultWindowParameter(Type) : static_cast<double>(State.range(1));
  float Taper[Samples];
  for (auto _ : State) {
    benchmark::DoNotOptimize(MakeCatalogueTaper(Type, Samples, Parameter, Taper));
    benchmark::ClobberMemory();
  }
  const bool Adjustable = WindowEntry(Type).Adjustable();
  State.SetLabel(std::string(WindowCaption(Type)) + (Adjustable ? " " + std::to_string(Parameter) : ""));
}

void EveryCatalogueWindow(benchmark::internal::Benchmark* B) {
  for (int Type = ClassicWindowCount; Type < WindowTableSize(); ++Type) B->Args({Type, -1});
  B->Args({FindWindow("Kaiser"), 40});
  B->Args({FindWindow("Dolph-Chebyshev"), 200});
  B->Args({FindWindow("DPSS"), 16});
  B->Args({FindWindow("DPSS"), 1});
}
BENCHMARK(BM_MakeTaper)->Apply(EveryCatalogueWindow)->Unit(benchmark::kMicrosecond);

// One generation and analysis per pass, the window stepping through every
// entry of the table: more catalogue windows than the cache keeps, so each
// taper is made again, and nothing may be allocated for it.
void BM_CycleThroughEveryWindow(benchmark::State& State) {
  SampleRate = 1024;
  SignalSeconds = 1;
  SampleOffset = 0;
  auto Signal = std::make_unique<TTImeSignal>();
  auto Spectrum = std::make_unique<TSpectrum>();
  const TSignalSettings Settings;
  long Allocations = 0;
  int Type = 0;
  for (auto _ : State) {
    const long Before = AllocationCount();
    GenerateSignal(Settings, *Signal);
    AnalyzeTimeSignal(*Signal, *Spectrum, Type);
    Allocations += AllocationCount() - Before;
    Type = (Type + 1) % WindowTableSize();
    benchmark::DoNotOptimize(Spectrum->Magnitude[1]);
    benchmark::ClobberMemory();
  }
  State.counters["allocs"] = static_cast<double>(Allocations);
  if (Allocations != 0) State.SkipWithError("a window change allocated");
}
BENCHMARK(BM_CycleThroughEveryWindow)->Unit(benchmark::kMicrosecond);

// The window and its correction with the parameter stepping among four
// values of each adjustable window: after the first pass every taper is kept.
void BM_WindowWithChangingParameter(benchmark::State& State) {
  const int Type = static_cast<int>(State.range(0));
  const TWindowParameter& P = WindowEntry(Type).Parameter;
  float Values[Samples];
  long Allocations = 0;
  int Step = 0;
  for (auto _ : State) {
    const double Parameter = P.Min + (P.Max - P.Min) * (Step++ % 4) / 3;
    for (float& v : Values) v = 1.0f;
    const long Before = AllocationCount();
    ApplyWindow(Type, Samples, Values, Parameter);
    WindowCorrection(Samples / 2, Type, Values, Parameter);
    Allocations += AllocationCount() - Before;
    benchmark::DoNotOptimize(Values[1]);
    benchmark::ClobberMemory();
  }
  State.SetLabel(WindowCaption(Type));
  State.counters["allocs"] = static_cast<double>(Allocations);
  if (Allocations != 0) State.SkipWithError("a parameter change allocated");
}
BENCHMARK(BM_WindowWithChangingParameter)
    ->Arg(FindWindow("Kaiser"))
    ->Arg(FindWindow("Dolph-Chebyshev"))
    ->Arg(FindWindow("DPSS"))
    ->Unit(benchmark::kMicrosecond);

// Every entry's figures and its two readings (a sine on line 100 and
// half-way to 101) at zero padding 1024: the whole figures table the first
// time. The catalogue's 32 windows cycle through the cache's 8 places, so
// every pass makes every taper again.
void BM_FiguresOfEveryEntry(benchmark::State& State) {
  float Taper[TaperLength];
  for (auto _ : State) {
    for (int Type = 0; Type < WindowTableSize(); ++Type) {
      WindowTaper(Type, TaperLength, Taper);
      benchmark::DoNotOptimize(TaperFigures(Taper));
      benchmark::DoNotOptimize(SpectrumReading(Type, TaperLength, false, 100, 1));
      benchmark::DoNotOptimize(SpectrumReading(Type, TaperLength, false, 201, 2));
    }
  }
}
BENCHMARK(BM_FiguresOfEveryEntry)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
