// What a chart tells a screen reader, computed after every Draw: the text
// for a spectrum of 512 lines and a time signal of 1024 samples.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "ChartSummary.h"
#include "TickLabelCache.h"

namespace {

void BM_ChartSummary(benchmark::State& State) {
  const bool Spectrum = State.range(0) == 512;
  TChartModel Model;
  Model.ClearXY();
  for (int i = 0; i < State.range(0); ++i) Model.AddX(double(i)), Model.AddY(std::fabs(std::sin(0.1 * i)));
  Model.SetReadoutDescription(Spectrum ? TReadoutDescription{"amplitude", false, "", " Hz", " mm/s"}
                                       : TReadoutDescription{"time", false, "sample ", "", " mm/s"});
  Model.SetXMin(0);
  Model.SetXMax(double(State.range(0)));
  Model.SetYMin(0);
  Model.SetYMax(1.2);
  const TPlotRect Plot = PaintPlotRect(500, 250, Model.Font().Height);
  // The chart's own labels, which it remembers, as the window passes them.
  TTickLabelCache Labels;
  const TTickLabelText LabelText = [&](std::int32_t Precision, long double Value) -> const std::string& {
    return Labels.Text(Precision, Value);
  };
  for (auto _ : State) benchmark::DoNotOptimize(SummarizeChart(ChartSummaryInputOf(Model, Plot, ".", LabelText)));
}
BENCHMARK(BM_ChartSummary)->Arg(512)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
