// The continuous spectrum and the reference traces in the shown window at
// its design size, on the screens of ratio 1 and 2, beside today's cycle in
// the same run: one Run tick's full cycle with both charts painted onto the
// window's surface.
//   Today: the start panes (amplitude above, time below), no option.
//   Spectra: both panes on the amplitude view (the comparison for what follows).
//   Continuous: both panes with the continuous spectrum (and on the decibel scale).
//   References/N: both panes on the amplitude view with N references each.
// Beside them, one more drawing of the live series: a pane's Replot with its
// series drawn twice against once, which is what a reference should cost.

#include <benchmark/benchmark.h>

#include <QToolButton>
#include <memory>
#include <vector>

#include "BenchWindow.h"
#include "ChartPane.h"
#include "Graphs.h"
#include "TechGraph.h"
#include "Test.h"

namespace {

constexpr int Repetitions = 9;
constexpr int DesignWidth = 801;
constexpr int DesignHeight = 629;

enum TSetup { Today, Spectra, Continuous, ContinuousDecibel, References };

void RunTicks(benchmark::State& State, TSetup Setup, int ReferencesPerPane) {
  TTestForm Form;
  if (!ShowOnScreen(State, Form, static_cast<double>(State.range(0)), DesignWidth, DesignHeight)) return;
  if (Setup != Today) Form.SBampltGraph2->click();
  if (Setup == ContinuousDecibel) {
    Form.SBlogGraph1->click();
    Form.SBlogGraph2->click();
  }
  for (int Pane = 0; Pane < 2; ++Pane) {
    if (Setup == Continuous || Setup == ContinuousDecibel) Form.Pane(Pane).ShowContinuous(true);
    for (int Kept = 0; Kept < ReferencesPerPane; ++Kept) Form.Pane(Pane).KeepReference();
  }
  MeasureTimerTicks(State, Form);
}

void BM_Today(benchmark::State& State) { RunTicks(State, Today, 0); }
void BM_Spectra(benchmark::State& State) { RunTicks(State, Spectra, 0); }
void BM_Continuous(benchmark::State& State) { RunTicks(State, Continuous, 0); }
void BM_ContinuousDecibel(benchmark::State& State) { RunTicks(State, ContinuousDecibel, 0); }
void BM_References(benchmark::State& State) { RunTicks(State, References, static_cast<int>(State.range(1))); }

// The amplitude view's chart of the upper pane, its Replot with the live
// series once (Args 1) or twice (Args 2).
void BM_LiveSeriesReplot(benchmark::State& State) {
  TTestForm Form;
  if (!ShowOnScreen(State, Form, static_cast<double>(State.range(0)), DesignWidth, DesignHeight)) return;
  TTechGraph& Chart = *Form.TechGraph1;
  const std::vector<double> X(Chart.XValues().begin(), Chart.XValues().end());
  const std::vector<double> Y(Chart.YValues().begin(), Chart.YValues().end());
  const TSeriesInfo Live = Chart.Series()[0];
  Chart.ClearXY();
  Chart.ClearSeries();
  for (int Copy = 0; Copy < State.range(1); ++Copy) {
    Chart.AddSeries(Live.PointCount, Live.LineColor, Live.LineStyle, Live.LineWidth, Live.LineMode, Live.FillColor,
                    Live.FillStyle);
    for (std::size_t I = 0; I < X.size(); ++I) {
      Chart.AddX(X[I]);
      Chart.AddY(Y[I]);
    }
  }
  for (auto _ : State) {
    Chart.Replot();
    Chart.repaint();
  }
}

void Ratios(benchmark::internal::Benchmark* B) {
  B->ArgNames({"ratio"})->Arg(1)->Arg(2);
  B->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
}
void RatiosAndCounts(benchmark::internal::Benchmark* B, const char* Count, std::initializer_list<int> Counts) {
  B->ArgNames({"ratio", Count});
  for (int Ratio : {1, 2})
    for (int N : Counts) B->Args({Ratio, N});
  B->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Today)->Apply(Ratios);
BENCHMARK(BM_Spectra)->Apply(Ratios);
BENCHMARK(BM_Continuous)->Apply(Ratios);
BENCHMARK(BM_ContinuousDecibel)->Apply(Ratios);
BENCHMARK(BM_References)->Apply([](benchmark::internal::Benchmark* B) { RatiosAndCounts(B, "each", {1, 3}); });
BENCHMARK(BM_LiveSeriesReplot)->Apply([](benchmark::internal::Benchmark* B) { RatiosAndCounts(B, "series", {1, 2}); });

}  // namespace
