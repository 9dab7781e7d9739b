// Paint and Replot of a chart of 4096 x 4096 pixels under hostile property
// values (any tick count, precision, point count, range and size, with
// series of up to 1,024 points at widths up to 4): each must finish in
// under 100 ms. Then heavy series of 10,000 noisy points, thick, dashed or
// filled, at the same size: figures to report, no bound.

#include "BenchPane.h"
#include "ChartRenderer.h"
#include "QtSurface.h"
#include "TechGraph.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cmath>
#include <functional>
#include <limits>
#include <random>

namespace {
// Logical pixels a side. The device image is this times the ratio of the screen, and no benchmark
// here that uses it overrides that ratio.
constexpr int Side = 4096;
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// A chart of the window's look at Side x Side with Count noisy points.
struct TBigChart {
  TTechGraph Graph;
  // Leaves the update bracket open on purpose of the callers: BM_Hostile still applies its case
  // inside it, and both users must call EndUpdate themselves before they measure.
  explicit TBigChart(int Count, int Width = 1, std::uint8_t Style = psSolid, std::uint8_t Fill = bsClear) {
    Graph.resize(Side, Side);
    Graph.SetWarningHandler([](const QString&) {});
    Graph.BeginUpdate();
    Graph.SetColor(clBlack);
    Graph.SetChartFont(QStringLiteral("Arial"), -13);
    Graph.SetColorAxis(clLime);
    Graph.SetXMin(0);
    // The points stand at X = 0 to Count - 1, so the last one falls a single unit short of the
    // right edge: 1023 of 1024.
    Graph.SetXMax(Count);
    Graph.SetYMin(-1.2);
    Graph.SetYMax(1.2);
    SetPoints(Count, Width, Style, Fill);
  }
  // Clears the points along with the series, so that the series' count and the number of stored
  // points agree. The generator starts from a fixed seed, so every chart of a given count gets the
  // same noise and runs of one build stay comparable.
  void SetPoints(int Count, int Width, std::uint8_t Style, std::uint8_t Fill) {
    std::mt19937 Random(7);
    std::uniform_real_distribution<double> Noise(-1, 1);
    Graph.ClearXY();
    Graph.ClearSeries();
    Graph.AddSeries(Count, clYellow, Style, Width, pmCopy, clRed, Fill);
    for (int K = 0; K < Count; ++K) {
      Graph.AddX(K);
      Graph.AddY(Noise(Random));
    }
  }
};

struct THostile {
  const char* Name;
  // Runs inside the open bracket, after the start look and the 1,024 points are set, so a case
  // states only what it changes. Cases that rebuild the series repeat 1024 to match the points
  // already stored.
  std::function<void(TTechGraph&)> Apply;
};

const THostile Hostiles[] = {
    {"start settings", [](TTechGraph&) {}},
    {"ticks INT_MAX, linear", [](TTechGraph& G) { G.SetXTicks(INT_MAX), G.SetYTicks(INT_MAX); }},
    {"ticks INT_MAX, logarithmic",
     [](TTechGraph& G) { G.SetXLog(true), G.SetYLog(true), G.SetXTicks(INT_MAX), G.SetYTicks(INT_MAX); }},
    {"ticks INT_MAX, time of day", [](TTechGraph& G) { G.SetXDates(true), G.SetXTicks(INT_MAX); }},
    {"ticks INT_MAX, precision INT_MAX",
     [](TTechGraph& G) {
       // 0.9 has no exact binary form, so its decimal expansion is long and gives a huge precision
       // real digits to ask for.
       G.SetYMin(0), G.SetYMax(0.9), G.SetXTicks(INT_MAX), G.SetYTicks(INT_MAX);
       G.SetXPrecision(INT_MAX), G.SetYPrecision(INT_MAX);
     }},
    {"precision 1e8", [](TTechGraph& G) { G.SetYMin(0), G.SetYMax(0.9), G.SetYPrecision(100000000); }},
    {"point count INT_MAX",
     [](TTechGraph& G) {
       // Only the series is replaced. The 1,024 points stay, so the new series claims far more
       // points than the chart holds.
       G.ClearSeries();
       G.AddSeries(INT_MAX, clYellow, psSolid, 1, pmCopy, clRed, bsClear);
     }},
    {"width 4", [](TTechGraph& G) { G.ClearSeries(), G.AddSeries(1024, clYellow, psSolid, 4, pmCopy, clRed, bsClear); }},
    {"dashed", [](TTechGraph& G) { G.ClearSeries(), G.AddSeries(1024, clYellow, psDash, 1, pmCopy, clRed, bsClear); }},
    {"filled", [](TTechGraph& G) { G.ClearSeries(), G.AddSeries(1024, clYellow, psSolid, 1, pmCopy, clRed, bsSolid); }},
    {"width 4, dashed, filled",
     [](TTechGraph& G) { G.ClearSeries(), G.AddSeries(1024, clYellow, psDash, 4, pmCopy, clRed, bsSolid); }},
    {"NaN range", [](TTechGraph& G) { G.SetXMin(NaN), G.SetYMax(NaN); }},
    {"infinite range", [](TTechGraph& G) { G.SetXMax(Inf), G.SetYMin(-Inf); }},
    {"zero spans", [](TTechGraph& G) { G.SetXMin(1), G.SetXMax(1), G.SetYMin(0), G.SetYMax(0); }},
    {"huge range", [](TTechGraph& G) { G.SetYMin(-1e-300), G.SetYMax(1e-300); }},
    {"font height 5e8", [](TTechGraph& G) { G.SetChartFont(QStringLiteral("Arial"), 500000000); }},
    {"font height -1e4", [](TTechGraph& G) { G.SetChartFont(QStringLiteral("Arial"), -10000); }},
    {"font height -300, ticks INT_MAX",
     [](TTechGraph& G) { G.SetChartFont(QStringLiteral("Arial"), -300), G.SetXTicks(INT_MAX), G.SetYTicks(INT_MAX); }},
    {"font height +1000, ticks INT_MAX",
     [](TTechGraph& G) { G.SetChartFont(QStringLiteral("Arial"), 1000), G.SetXTicks(INT_MAX), G.SetYTicks(INT_MAX); }},
    {"tiny size", [](TTechGraph& G) { G.resize(3, 2); }},
};

void BM_Hostile(benchmark::State& State, const THostile& Case, bool Replot) {
  TBigChart Chart(1024);
  Case.Apply(Chart.Graph);
  // Closes the bracket TBigChart opened. It stands before the loop so that the work of applying
  // the case is not timed, only the Paint or Replot.
  Chart.Graph.EndUpdate();
  for (auto _ : State) {
    if (Replot) Chart.Graph.Replot();
    else Chart.Graph.Paint();
  }
}

// Plain values instead of a function, because they go straight to TBigChart's constructor. The
// 10,000 in the names is set in BM_Heavy, not here.
struct THeavy {
  const char* Name;
  int Width;
  std::uint8_t Style;
  std::uint8_t Fill;
};

const THeavy Heavies[] = {
    {"10,000 points, solid", 1, psSolid, bsClear},
    {"10,000 points, width 4", 4, psSolid, bsClear},
    {"10,000 points, width 64", 64, psSolid, bsClear},
    {"10,000 points, dashed", 1, psDash, bsClear},
    {"10,000 points, dashed width 4", 4, psDash, bsClear},
    {"10,000 points, filled", 1, psSolid, bsSolid},
    {"10,000 points, filled with a pattern", 1, psSolid, bsDiagCross},
};

void BM_Heavy(benchmark::State& State, const THeavy& Case) {
  TBigChart Chart(10000, Case.Width, Case.Style, Case.Fill);
  Chart.Graph.EndUpdate();
  for (auto _ : State) Chart.Graph.Replot();
}

// One pane, 488 x 270, at every ratio from 0.25 to 16: hostile texts,
// fonts and tick counts. Each Paint must stay under 100 ms; "first" paints
// a new chart each time, with none of its texts laid out yet.
struct TPaneCase {
  const char* Name;
  // Must work on two kinds of chart: one that SetUpPane has already given a look and captions, and
  // the bare new chart of a first paint, which has only its size, warning handler and ratio.
  std::function<void(TTechGraph&)> Apply;
};

const TPaneCase PaneCases[] = {
    {"start settings", [](TTechGraph&) {}},
    {"font +1000, 100,000 Y ticks, precision 119",
     [](TTechGraph& G) {
       G.SetChartFont(QStringLiteral("Arial"), 1000);
       G.SetYTicks(100000), G.SetYPrecision(119), G.SetYMin(-1.0 / 3), G.SetYMax(2.0 / 3);
     }},
    {"font -1000, ticks INT_MAX, precision 119",
     [](TTechGraph& G) {
       G.SetChartFont(QStringLiteral("Arial"), -1000);
       G.SetXTicks(INT_MAX), G.SetYTicks(INT_MAX), G.SetXPrecision(119), G.SetYPrecision(119);
     }},
    {"captions of 1,000,000 characters",
     [](TTechGraph& G) {
       // Each caption repeats one character, so the length is extreme but the distinct glyphs are
       // few; the next case varies them.
       G.SetTitle(QString(1000000, QLatin1Char('W')));
       G.SetXName(QString(1000000, QLatin1Char('x')));
       G.SetYName(QString(1000000, QChar(0x5B57)));
     }},
    {"captions of 1,000,000 varied characters",
     [](TTechGraph& G) {
       // Latin, Greek and CJK letters in turn: over a hundred glyphs show.
       const QString Letters = QString::fromUtf8("AbCdEfGhIjKlMnOpQrStUvWxYzΑβΓδΕζΗθΙκΛμΝξΟπΡσΤυΦχΨω字漢頻率振幅位相時間信号窓関数零詰解析表示");
       QString Text(1000000, QChar());
       // Indexing takes one UTF-16 unit at a time, which is right because each of these letters is
       // a single unit. One that needs a surrogate pair would be split.
       for (qsizetype I = 0; I < Text.size(); ++I) Text[I] = Letters[I % Letters.size()];
       G.SetTitle(Text);
       // The offsets make the three captions start at different letters: the X name begins at "h",
       // index 7, and the Y name at "n", index 13.
       G.SetXName(Text.mid(7));
       G.SetYName(Text.mid(13));
     }},
    {"font +1000, Y ticks INT_MAX, precision 119, range -10..10",
     [](TTechGraph& G) {
       G.SetChartFont(QStringLiteral("Arial"), 1000);
       // Neither this case nor SetUpPane sets a Y range, so the one in the name holds only while
       // it is the chart's own default.
       G.SetYTicks(INT_MAX), G.SetYPrecision(119);
     }},
    {"default face +1000, Y ticks 100,000, precision 119",
     [](TTechGraph& G) {
       G.SetChartFont(QString(), 1000);
       G.SetYTicks(100000), G.SetYPrecision(119);
     }},
    {"log axes of 600 decades, ticks INT_MAX",
     [](TTechGraph& G) {
       // The ends lie near the limits of a double. Their quotient, 1e600, overflows to infinity,
       // while the difference of their logarithms, 300 - (-300) = 600, does not.
       G.SetXLog(true), G.SetXMin(1e-300), G.SetXMax(1e300), G.SetXTicks(INT_MAX);
       G.SetYLog(true), G.SetYMin(1e-300), G.SetYMax(1e300), G.SetYTicks(INT_MAX);
     }},
};

// At 16 the pane is 488 x 16 = 7808 device pixels wide; at 16.8 it would be 8198.4, just past the
// bound of 8192 a side that the chart benchmarks mention.
const double PaneRatios[] = {0.25, 0.5, 0.75, 1, 1.5, 2, 3, 8, 16, 16.8};

// The case comes last in the bracket so that it overrides the common look. Unlike TBigChart's
// constructor, this closes the bracket itself.
void SetUpPane(TTechGraph& G, const TPaneCase& Case, double Ratio) {
  G.resize(BenchPaneSize());
  G.SetWarningHandler([](const QString&) {});
  G.SetDeviceRatioOverride(Ratio);
  G.BeginUpdate();
  G.SetColor(clBlack);
  G.SetChartFont(QStringLiteral("Arial"), -13);
  G.SetColorAxis(clLime);
  G.SetTitle(QStringLiteral("Title"));
  G.SetXName(QStringLiteral("X-axis name"));
  G.SetYName(QStringLiteral("Y-axis name"));
  Case.Apply(G);
  G.EndUpdate();
}

void BM_PanePaint(benchmark::State& State, const TPaneCase& Case, double Ratio, bool First) {
  TTechGraph Steady;
  if (!First) SetUpPane(Steady, Case, Ratio);
  for (auto _ : State) {
    if (!First) {
      Steady.Paint();
      continue;
    }
    State.PauseTiming();
    {
      // SetUpPane would not do here: it ends the bracket, and the first paint would then happen
      // while the timer is paused.
      TTechGraph Fresh;
      Fresh.resize(BenchPaneSize());
      Fresh.SetWarningHandler([](const QString&) {});
      Fresh.BeginUpdate();
      Fresh.SetDeviceRatioOverride(Ratio);
      Case.Apply(Fresh);
      State.ResumeTiming();
      // The timed part is this call alone, as closing the bracket paints the chart with everything
      // the case set.
      Fresh.EndUpdate();
      // Paused again before the scope ends, so that destroying the chart is not counted.
      State.PauseTiming();
    }
    State.ResumeTiming();
  }
}

// A plot rectangle set by hand, far larger than the image: grid and axes
// draw only what lands on the image.
void BM_HugePlotRect(benchmark::State& State, bool Log) {
  TTechGraph G;
  // Relies on the first entry of PaneCases being the one that changes nothing.
  SetUpPane(G, PaneCases[0], 1);
  G.BeginUpdate();
  // Both ranges start at 1, not 0, so the same values serve the logarithmic axes, where they span
  // six decades.
  G.SetXLog(Log), G.SetYLog(Log), G.SetXMin(1), G.SetYMin(1), G.SetXMax(1e6), G.SetYMax(1e6);
  G.SetXTicks(INT_MAX), G.SetYTicks(INT_MAX);
  G.EndUpdate();
  QImage Image(BenchPaneSize(), QImage::Format_RGB32);
  TQtSurface Surface;
  Surface.SetFont("Arial", -13, false, false);
  for (auto _ : State) {
    Surface.Begin(Image);
    // The coordinates are 268,435,456 either way. Even their difference, 536,870,912, still fits a
    // 32-bit int.
    G.Renderer().SetPlotRect({-(1 << 28), -(1 << 28), 1 << 28, 1 << 28});
    G.Renderer().DrawGrid(Surface);
    G.Renderer().DrawAxes(Surface);
    Surface.End();
  }
}

// Registered at start so that the case tables name the benchmarks.
const bool Registered = [] {
  // Runs during static initialisation, in order of definition, so this must stay below the three
  // case tables. No chart may be built here, since a widget needs the QApplication; the cases are
  // only handed over, and applied when their benchmark runs.
  for (const THostile& Case : Hostiles) {
    benchmark::RegisterBenchmark((std::string("BM_HostilePaint/") + Case.Name).c_str(), BM_Hostile, Case, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_HostileReplot/") + Case.Name).c_str(), BM_Hostile, Case, true)
        ->Unit(benchmark::kMillisecond);
  }
  for (const TPaneCase& Case : PaneCases)
    for (const double Ratio : PaneRatios)
      for (const bool First : {false, true}) {
        const std::string Name = std::string(First ? "BM_PaneFirstPaint/" : "BM_PanePaint/") + Case.Name + "@" +
                                 QString::number(Ratio).toStdString();
        benchmark::RegisterBenchmark(Name.c_str(), BM_PanePaint, Case, Ratio, First)->Unit(benchmark::kMillisecond);
      }
  benchmark::RegisterBenchmark("BM_HugePlotRect/linear", BM_HugePlotRect, false)->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_HugePlotRect/log", BM_HugePlotRect, true)->Unit(benchmark::kMillisecond);
  // A single iteration each, so the reported figure is one Replot, not an average.
  for (const THeavy& Case : Heavies)
    benchmark::RegisterBenchmark((std::string("BM_HeavyReplot/") + Case.Name).c_str(), BM_Heavy, Case)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
  // The value carries nothing; the variable exists so that its initialiser runs.
  return true;
}();
}  // namespace
