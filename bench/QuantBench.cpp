// The quantitative spectra in the shown window at its design size, on the
// screens of ratio 1 and 2, beside today's cycle in the same run:
//   Today: one Run tick of the start panes (amplitude above, time below).
//   Spectra: both panes on the amplitude view, 50.5 Hz under Hanning.
//   Marks: the same with "Mark Peaks" on in both panes; Marks - Spectra is
//     what the marks cost a cycle.
//   Replot/stems, ReplotLinear/stems: the upper pane's Replot in decibels
//     or linear with its lines joined (0) or as stems (1).
//   ViewChange/references: the upper pane's view changed twice (amplitude
//     linear to RMS in decibels and back) with 0 or 3 references kept; the
//     difference per change is the references' deriving and drawing.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include "BenchWindow.h"
#include "ChartPane.h"
#include "TechGraph.h"
#include "Test.h"

namespace {

constexpr int Repetitions = 9;
constexpr int DesignWidth = 801;
constexpr int DesignHeight = 629;

// 50.5 Hz, half-way between two lines, under Hanning.
void BetweenTheLines(TTestForm& Form) {
  Form.FreqDivide->setText("2");
  Form.Signal1Frequency->setText("101");
  Form.WindowBox->setCurrentIndex(1);
  emit Form.WindowBox->activated(1);
}

enum TTick { Today, Spectra, Marks };

void RunTicks(benchmark::State& State, TTick Tick) {
  TTestForm Form;
  if (!ShowOnScreen(State, Form, static_cast<double>(State.range(0)), DesignWidth, DesignHeight)) return;
  if (Tick != Today) {
    Form.SBampltGraph2->click();
    BetweenTheLines(Form);
  }
  if (Tick == Marks)
    for (int Pane = 0; Pane < 2; ++Pane) Form.Pane(Pane).ShowPeaks(true);
  MeasureTimerTicks(State, Form);
}

void BM_Today(benchmark::State& State) { RunTicks(State, Today); }
void BM_Spectra(benchmark::State& State) { RunTicks(State, Spectra); }
void BM_Marks(benchmark::State& State) { RunTicks(State, Marks); }

void Replot(benchmark::State& State, bool Decibel) {
  TTestForm Form;
  if (!ShowOnScreen(State, Form, static_cast<double>(State.range(0)), DesignWidth, DesignHeight)) return;
  BetweenTheLines(Form);
  if (Decibel) Form.SBlogGraph1->click();
  Form.Pane(0).ShowStems(State.range(1) != 0);
  TTechGraph& Chart = *Form.TechGraph1;
  for (auto _ : State) {
    Chart.Replot();
    Chart.repaint();
  }
}

void BM_Replot(benchmark::State& State) { Replot(State, true); }
void BM_ReplotLinear(benchmark::State& State) { Replot(State, false); }

void BM_ViewChange(benchmark::State& State) {
  TTestForm Form;
  if (!ShowOnScreen(State, Form, static_cast<double>(State.range(0)), DesignWidth, DesignHeight)) return;
  BetweenTheLines(Form);
  for (int Kept = 0; Kept < State.range(1); ++Kept) {
    Form.WindowBox->setCurrentIndex(Kept);
    emit Form.WindowBox->activated(Kept);
    Form.Pane(0).KeepReference();
  }
  for (auto _ : State) {
    Form.RmsButtonGraph1->click();
    Form.SBlogGraph1->click();
    Form.SBampltGraph1->click();
    Form.SBlinGraph1->click();
  }
}

void Ratios(benchmark::internal::Benchmark* B) {
  B->ArgNames({"ratio"})->Arg(1)->Arg(2);
  B->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
}
void RatiosAnd(benchmark::internal::Benchmark* B, const char* Name, std::initializer_list<int> Values) {
  B->ArgNames({"ratio", Name});
  for (int Ratio : {1, 2})
    for (int N : Values) B->Args({Ratio, N});
  B->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
}
BENCHMARK(BM_Today)->Apply(Ratios);
BENCHMARK(BM_Spectra)->Apply(Ratios);
BENCHMARK(BM_Marks)->Apply(Ratios);
BENCHMARK(BM_Replot)->Apply([](benchmark::internal::Benchmark* B) { RatiosAnd(B, "stems", {0, 1}); });
BENCHMARK(BM_ReplotLinear)->Apply([](benchmark::internal::Benchmark* B) { RatiosAnd(B, "stems", {0, 1}); });
BENCHMARK(BM_ViewChange)->Apply([](benchmark::internal::Benchmark* B) { RatiosAnd(B, "references", {0, 3}); });

}  // namespace
