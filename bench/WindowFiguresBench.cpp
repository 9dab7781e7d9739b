// The window figures: every window at one zero padding, figures and
// readings (what a change of zero padding costs once), afresh and from the
// cache; one taper's figures alone; one window's response for the chart;
// one step of an adjustable window's parameter in the shown main window;
// the dialog's three charts for another window; and opening the "Window
// Figures" dialog from the shown main window, the first time (building it
// and computing the table) and again (only showing it).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <memory>
#include <string>
#include <vector>

#include "BenchWindow.h"
#include "WindowChoice.h"
#include "WindowTable.h"
#include <QToolButton>
#include "Test.h"
#include "WindowFigureTable.h"
#include "WindowFiguresDialog.h"

namespace {

constexpr int Repetitions = 9;

void BM_WholeTableFirstTime(benchmark::State& State) {
  const auto ZeroPadd = static_cast<std::int32_t>(State.range(0));
  for (auto _ : State) {
    TWindowFigureCache Cache;  // its first table: every row computed
    benchmark::DoNotOptimize(Cache.Rows(ZeroPadd).data());
  }
}
BENCHMARK(BM_WholeTableFirstTime)->Arg(1024)->Arg(512)->Arg(100)->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)->ReportAggregatesOnly(true);

void BM_WholeTableFromCache(benchmark::State& State) {
  TWindowFigureCache Cache;
  Cache.Rows(TaperLength);
  for (auto _ : State) benchmark::DoNotOptimize(Cache.Rows(TaperLength).data());
}
BENCHMARK(BM_WholeTableFromCache)->Unit(benchmark::kMillisecond);

// The trade-off chart's curves the first time they are shown at a zero
// padding: the figures of 41 tapers across each adjustable window's range,
// one window (Kaiser, DPSS: the cheapest and dearest tapers but two) and
// all five, one after the other and side by side on threads.
void BM_TradeOffCurveFirstTime(benchmark::State& State) {
  const char* const Names[] = {"Kaiser", "DPSS"};
  std::vector<int> Windows;
  for (int Window = 0; Window < WindowTableSize(); ++Window)
    if (State.range(0) == 2 ? WindowEntry(Window).Adjustable() : WindowCaption(Window) == std::string(Names[State.range(0)]))
      Windows.push_back(Window);
  for (auto _ : State) {
    TWindowFigureCache Cache;
    if (State.range(1)) Cache.PrepareCurves(Windows, TaperLength);
    for (const int Window : Windows) benchmark::DoNotOptimize(Cache.Curve(Window, TaperLength).data());
  }
  State.SetLabel(std::string(State.range(0) == 2 ? "every adjustable window" : Names[State.range(0)]) +
                 (State.range(1) ? ", side by side" : ""));
}
BENCHMARK(BM_TradeOffCurveFirstTime)->Args({0, 0})->Args({1, 0})->Args({2, 0})->Args({2, 1})->Unit(benchmark::kMillisecond);

// One arrow click on the parameter edit: the taper at the new parameter
// (stepping on, so never one kept from before), the full cycle and both
// panes painted. Kaiser and DPSS, the cheapest and dearest taper to make.
void BM_ParameterStep(benchmark::State& State) {
  TTestForm Form;
  if (!ShowOnScreen(State, Form, 1, 801, 629 + 19)) return;
  const int Window = FindWindow(State.range(0) == 0 ? "Kaiser" : "DPSS");
  TWindowChoice& Choice = *Form.AddedControls().WindowChoice;
  Choice.Select(Window);
  Form.WindowBoxChange();
  const TWindowParameter& P = WindowEntry(Window).Parameter;
  for (auto _ : State) {
    if (Choice.Parameter() >= P.Max) {
      State.PauseTiming();
      Choice.SetParameter(Window, P.Min);
      State.ResumeTiming();
    }
    Choice.Up->click();
    Form.TechGraph1->repaint();
    Form.TechGraph2->repaint();
  }
  State.SetLabel(WindowCaption(Window));
}
BENCHMARK(BM_ParameterStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The dialog's response, shape and trade-off charts drawn for another
// window whose figures are kept, as choosing a row does, and each painted
// whole, as when its tab shows; then the same at a zero padding not seen
// before, the trade-off tab showing: the table's rows, the response and
// every adjustable window's curve made afresh.
void BM_DialogCharts(benchmark::State& State) {
  TTestForm Form;
  if (!ShowOnScreen(State, Form, 1, 801, 629 + 19)) return;
  Form.AddedControls().FiguresButton->click();
  TWindowFiguresDialog& Dialog = *Form.AddedControls().FiguresDialog;
  Dialog.Charts->setCurrentWidget(Dialog.TradeOffChart->parentWidget());
  const bool NewPadding = State.range(0) != 0;
  const int Windows[] = {FindWindow("Kaiser"), FindWindow("DPSS")};
  for (const int Window : Windows) Dialog.SetState(Window, TaperLength);  // the curves, once
  int Next = 0;
  std::int32_t ZeroPadd = TaperLength;
  for (auto _ : State) {
    // A new padding each time: past the rows' and curves' caches, which
    // hold the last dozen paddings.
    if (NewPadding) ZeroPadd = ZeroPadd > 600 ? ZeroPadd - 1 : TaperLength;
    Dialog.SetState(Windows[Next], ZeroPadd);
    for (TTechGraph* Chart : {Dialog.Chart, Dialog.ShapeChart, Dialog.TradeOffChart}) Chart->Paint();
    if (!NewPadding) Next = 1 - Next;
  }
  State.SetLabel(NewPadding ? "at a new zero padding" : "another window");
}
BENCHMARK(BM_DialogCharts)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
