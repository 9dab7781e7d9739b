// One full cycle at the start settings: generation, analysis and both panes
// drawn into their bitmaps at their design sizes; and the same cycle as the
// animation runs it in the shown window, from the tick to both panes on screen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <memory>

#include "Analysis.h"
#include "Generator.h"
#include "Graphs.h"
#include "TechGraph.h"
#include "Test.h"

namespace {

constexpr int ChartWidth = 488;
constexpr int UpperChartHeight = 270;
constexpr int LowerChartHeight = 329;
constexpr int Repetitions = 9;

std::unique_ptr<TTechGraph> MakeChart(int Height) {
  auto Chart = std::make_unique<TTechGraph>();
  Chart->resize(ChartWidth, Height);
  Chart->SetColor(clBlack);
  Chart->SetChartFont("Arial", -13);
  Chart->SetColorAxis(clLime);
  return Chart;
}

void BM_FullCycleAtStart(benchmark::State& State) {
  auto Signal = std::make_unique<TTImeSignal>();
  auto Spectrum = std::make_unique<TSpectrum>();
  SampleRate = 1024;
  SignalSeconds = 1;
  SampleOffset = 0;
  const TSignalSettings Settings;  // the start texts
  auto Upper = MakeChart(UpperChartHeight);
  auto Lower = MakeChart(LowerChartHeight);
  TAmpltGraph Amplitude;
  Amplitude.TechGraph = Upper.get();
  Amplitude.Spectrum = Spectrum.get();
  Amplitude.Kind = "Amplitude";
  TTimeGraph Time;
  Time.TechGraph = Lower.get();
  Time.Signal = Signal.get();
  for (auto _ : State) {
    GenerateSignal(Settings, *Signal);
    AnalyzeTimeSignal(*Signal, *Spectrum, 0);
    Amplitude.Draw();
    Time.Draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_FullCycleAtStart)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

// The window shown offscreen with "Run" down: one tick's cycle, then both
// charts painted onto the window's surface at once.
void BM_TimerCycleInTheWindow(benchmark::State& State) {
  TTestForm Form;
  Form.show();
  Form.resize(801, 629);  // the design size; the window fits itself to the smaller default offscreen screen
  QApplication::processEvents();
  Form.SpeedButton1Click();  // the generator now advances the time offset
  for (auto _ : State) {
    Form.TimerTimer();
    Form.TechGraph1->repaint();
    Form.TechGraph2->repaint();
  }
  Form.SpeedButton1Click();
}
BENCHMARK(BM_TimerCycleInTheWindow)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

}  // namespace
