// The peak marks' share of one cycle: finding and fitting the peaks of both
// panes' spectra, each pane with its own estimator, after the analysis (not
// timed). One pane shows decibels (floor 40 dB above -160 dB), the other
// the linear amplitude (floor 1 %). Nothing may be allocated on the way.
// Beside it, the one-off cost of a new taper (a change of window or zero
// padding).

#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCount.h"
#include "Analysis.h"
#include "Dsp.h"
#include "Generator.h"
#include "PeakEstimator.h"

namespace {

struct TScene {
  const char* Name;
  int Window;
  TSignalSettings Settings;
  bool WindowKept;
};

TSignalSettings Tones(const char* f1, const char* a1, const char* f2, const char* a2, const char* f3, const char* a3) {
  TSignalSettings s;
  s.FreqDivide = "4";
  s.Signal1Frequency = f1, s.Signal1Amplitude = a1, s.Signal1PhaseShift = "30";
  s.Signal2Frequency = f2, s.Signal2Amplitude = a2, s.Signal2PhaseShift = "100";
  s.Signal3Frequency = f3, s.Signal3Amplitude = a3, s.Signal3PhaseShift = "200";
  return s;
}

TSignalSettings Square() {
  TSignalSettings s;
  s.SignalType = stSquare;
  s.Signal1Frequency = "16";
  return s;
}

TSignalSettings Sweep() {
  TSignalSettings s;
  s.SignalType = stTransient;
  s.Signal1Frequency = "10", s.Signal2Frequency = "400";
  return s;
}

TSignalSettings Padded(TSignalSettings s, const char* ZeroPadd) {
  s.ZeroPadd = ZeroPadd;
  return s;
}

const TScene Scenes[] = {
    {"lone sine, Hanning", wtHanning, Tones("401", "1", "0", "0", "0", "0"), false},
    {"two tones 60 dB apart, Blackmann", wtBlackmann, Tones("401", "1000", "481", "1", "0", "0"), false},
    {"three tones, Flat top", wtFlatTop, Tones("401", "1000", "803", "10", "1203", "1"), false},
    {"square wave (five peaks and many lines), Rectangular", wtRectangular, Square(), false},
    {"sweep from 10 to 400 Hz (a peak on every few lines), Rectangular", wtRectangular, Sweep(), false},
    {"three tones, Hanning over 128 kept samples", wtHanning, Padded(Tones("401", "1000", "803", "10", "1203", "1"), "128"), true},
};

struct TPane {
  TPeakSearch Search;
  TPeakEstimator Estimator;
  TPeak Peaks[MaxPeaks];
};

void BM_PeaksOfBothPanes(benchmark::State& state) {
  const TScene& Scene = Scenes[state.range(0)];
  state.SetLabel(Scene.Name);
  SampleRate = 1024, SignalSeconds = 1, SampleOffset = 0;
  auto Signal = std::make_unique<TTImeSignal>();
  auto Spectrum = std::make_unique<TSpectrum>();
  const TGenerationOutcome Outcome = GenerateSignal(Scene.Settings, *Signal);
  const int Length = Scene.WindowKept ? Outcome.KeptSamples : Signal->Count;
  AnalyzeTimeSignal(*Signal, *Spectrum, Scene.Window, Length);
  float Largest = 0;
  MaxValue(Spectrum->Lines, Spectrum->Magnitude, Largest);

  auto Panes = std::make_unique<TPane[]>(2);
  for (int p = 0; p < 2; ++p) {
    TPeakSearch& S = Panes[p].Search;
    S.Magnitude = Spectrum->Magnitude;
    S.Phase = Spectrum->Phase;
    S.Correction = AmplitudeCorrection(Scene.Window, Signal->Count, Length);
    S.Floor = PeakFloor(Largest, false, p == 0, -160.0);
    Panes[p].Estimator.SetWindow(Scene.Window, Outcome.KeptSamples, Scene.WindowKept);
  }
  long Allocations = 0;
  int Marked = 0;
  for (auto _ : state) {
    const long Before = AllocationCount();
    Marked = 0;
    for (int p = 0; p < 2; ++p) {
      Panes[p].Estimator.SetWindow(Scene.Window, Outcome.KeptSamples, Scene.WindowKept);
      Marked += Panes[p].Estimator.Find(Panes[p].Search, Panes[p].Peaks);
    }
    Allocations += AllocationCount() - Before;
    benchmark::DoNotOptimize(Panes[0].Peaks[0]);
    benchmark::DoNotOptimize(Panes[1].Peaks[0]);
  }
  state.counters["marks"] = Marked;
  state.counters["allocs"] = static_cast<double>(Allocations);
  if (Allocations != 0) state.SkipWithError("the peaks allocated");
}
BENCHMARK(BM_PeaksOfBothPanes)->DenseRange(0, static_cast<int>(std::size(Scenes)) - 1)->Unit(benchmark::kMicrosecond);

// A new window for one estimator: the taper, its response tables and how
// far its tones can lie from their lines.
void BM_NewTaper(benchmark::State& state) {
  auto Estimator = std::make_unique<TPeakEstimator>();
  int Window = 0;
  for (auto _ : state) {
    Window = Window == wtHanning ? wtHamming : wtHanning;
    Estimator->SetWindow(Window, 1024, false);
  }
}
BENCHMARK(BM_NewTaper)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
