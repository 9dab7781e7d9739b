// The window figures: all seven windows at one zero padding, figures and
// readings (what a change of zero padding costs once); one taper's figures
// alone; one window's response for the chart; and opening the "Window
// Figures" dialog from the shown main window, the first time (building it
// and computing the table) and again (only showing it).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "BenchScreens.h"
#include "Test.h"
#include "WindowFigureTable.h"
#include "WindowFiguresDialog.h"

namespace {

constexpr int Repetitions = 9;

void BM_AllSevenWindows(benchmark::State& State) {
  const auto ZeroPadd = static_cast<std::int32_t>(State.range(0));
  for (auto _ : State) benchmark::DoNotOptimize(ComputeWindowRows(ZeroPadd));
}
BENCHMARK(BM_AllSevenWindows)->Arg(1024)->Arg(512)->Arg(100)->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)->ReportAggregatesOnly(true);

void BM_TaperFigures(benchmark::State& State) {
  float Taper[TaperLength];
  AnalysisTaper(static_cast<int>(State.range(0)), TaperLength, false, Taper);
  for (auto _ : State) benchmark::DoNotOptimize(TaperFigures(Taper));
}
BENCHMARK(BM_TaperFigures)->DenseRange(0, WindowTableSize() - 1)->Unit(benchmark::kMicrosecond);

// One window's response, 1025 levels, beside a table already computed.
void BM_Response(benchmark::State& State) {
  for (auto _ : State) {
    State.PauseTiming();
    auto Cache = std::make_unique<TWindowFigureCache>();
    Cache->Rows(TaperLength);
    State.ResumeTiming();
    benchmark::DoNotOptimize(Cache->Response(1, TaperLength).data());
    State.PauseTiming();
    Cache.reset();
    State.ResumeTiming();
  }
}
BENCHMARK(BM_Response)->Unit(benchmark::kMillisecond);

// From the click to the dialog's first picture on the screen.
void OpenAndShow(TTestForm& Form) {
  Form.AddedControls().FiguresButton->click();
  QApplication::processEvents();
  Form.AddedControls().FiguresDialog->repaint();
}

void BM_OpenDialogFirstTime(benchmark::State& State) {
  TTestForm Form;
  PlaceOnScreen(Form, 1);
  Form.show();
  QApplication::processEvents();
  for (auto _ : State) {
    OpenAndShow(Form);
    State.PauseTiming();
    delete Form.AddedControls().FiguresDialog.data();  // the window makes a new one on the next click
    QApplication::processEvents();
    State.ResumeTiming();
  }
}
BENCHMARK(BM_OpenDialogFirstTime)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

void BM_OpenDialogAgain(benchmark::State& State) {
  TTestForm Form;
  PlaceOnScreen(Form, 1);
  Form.show();
  OpenAndShow(Form);
  for (auto _ : State) {
    State.PauseTiming();
    Form.AddedControls().FiguresDialog->hide();
    QApplication::processEvents();
    State.ResumeTiming();
    OpenAndShow(Form);
  }
}
BENCHMARK(BM_OpenDialogAgain)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

}  // namespace
