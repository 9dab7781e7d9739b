// The readout and the chart menu's files. A mouse move over a shown
// 488 x 270 pane, from the event to the pixels on the window's surface,
// beside a full Paint of the same chart (into its bitmap, and on to the
// surface), on screens of ratio 1 and 2; formatting a 1024-point data file; writing it with and without
// QSaveFile's commit, which syncs the file to disk.

#include "ChartCsv.h"
#include "ChartExport.h"
#include "ReadoutOverlay.h"
#include "TechGraph.h"

#include "BenchPane.h"
#include "BenchScreens.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {
constexpr int Repetitions = 9;


// Near the top-left corner of the benchmarks' screen of that ratio.
QPoint ScreenCorner(double Ratio) {
  const QScreen* Screen = BenchScreen(Ratio);
  return (Screen ? Screen->geometry().topLeft() : QPoint()) + QPoint(20, 20);
}

// Counts the paint events a chart receives.
class TPaintCounter : public QObject {
public:
  long Paints = 0;
  bool eventFilter(QObject*, QEvent* Event) override {
    if (Event->type() == QEvent::Paint) ++Paints;
    return false;
  }
};

// A shown pane: the window's design look, one 512-point spectrum as the
// amplitude view gives it, and the readout overlay.
struct TShownPane {
  TTechGraph Chart;
  TReadoutOverlay* Overlay;
  TPaintCounter Counter;
  explicit TShownPane(double Ratio) {
    Chart.resize(BenchPaneSize());
    Chart.move(ScreenCorner(Ratio));
    Chart.SetWarningHandler([](const QString&) {});
    Chart.BeginUpdate();
    Chart.SetColor(clBlack);
    Chart.SetChartFont(QStringLiteral("Arial"), -13);
    Chart.SetColorAxis(clLime);
    Chart.SetColorTicks(clGray);
    Chart.SetXMin(0);
    Chart.SetXMax(512);
    Chart.SetXTicks(4);
    Chart.SetYMin(0);
    Chart.SetYMax(1.2);
    Chart.SetYTicks(4);
    Chart.ClearXY();
    Chart.ClearSeries();
    Chart.AddSeries(512, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
    for (int K = 0; K < 512; ++K) {
      Chart.AddX(K);
      Chart.AddY(std::fabs(std::sin(K * 0.1)));
    }
    Chart.SetReadoutDescription({"amplitude", false, "", " Hz", " mm/s"});
    Chart.EndUpdate();
    Overlay = new TReadoutOverlay(&Chart);
    Chart.show();
    QApplication::processEvents();
    Chart.repaint();
    Chart.installEventFilter(&Counter);
  }
  // Delivers the pending paint to the window's surface.
  static void Flush() { QCoreApplication::sendPostedEvents(); }
};

void MoveTo(TTechGraph& Chart, const QPointF& At) {
  QMouseEvent Move(QEvent::MouseMove, At, Chart.mapToGlobal(At), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&Chart, &Move);
}

// The mouse steps along the plot, so every move changes the readout.
void BM_ReadoutMove(benchmark::State& State) {
  TShownPane Pane(State.range(0));
  long Moves = 0;
  for (auto _ : State) {
    MoveTo(Pane.Chart, QPointF(60 + (Moves++ % 380), 120));
    TShownPane::Flush();
  }
  State.counters["paints/move"] = static_cast<double>(Pane.Counter.Paints) / std::max(Moves, 1L);
  State.counters["shown"] = Pane.Overlay->Shown();
  State.counters["ratio"] = Pane.Chart.DeviceRatio();
}
BENCHMARK(BM_ReadoutMove)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

// Paint into the bitmap only, as the chart benchmark measures it.
void BM_ChartPaint(benchmark::State& State) {
  TShownPane Pane(State.range(0));
  for (auto _ : State) Pane.Chart.Paint();
  TShownPane::Flush();
  State.counters["ratio"] = Pane.Chart.DeviceRatio();
}
BENCHMARK(BM_ChartPaint)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

// Paint and its copy onto the window's surface, with the readout shown.
void BM_ChartPaintToScreen(benchmark::State& State) {
  TShownPane Pane(State.range(0));
  MoveTo(Pane.Chart, QPointF(200, 120));
  for (auto _ : State) {
    Pane.Chart.Paint();
    TShownPane::Flush();
  }
}
BENCHMARK(BM_ChartPaintToScreen)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

std::vector<TDataPoint> TimeSignalPoints() {
  std::vector<TDataPoint> Points;
  for (int I = 0; I < 1024; ++I)
    Points.push_back({static_cast<double>(I), static_cast<double>(static_cast<float>(std::sin(I * 0.0613)))});
  return Points;
}

void BM_FormatCsv1024(benchmark::State& State) {
  const std::vector<TDataPoint> Points = TimeSignalPoints();
  for (auto _ : State) {
    std::string Text = FormatChartCsv("Time in msec", "Amplitude in mm/s", Points.data(), Points.size());
    benchmark::DoNotOptimize(Text.data());
  }
}
BENCHMARK(BM_FormatCsv1024)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

// Open and write the temporary file; the commit (rename after a sync to
// disk) is timed on its own.
void SaveCsv(benchmark::State& State, bool TimeCommitOnly) {
  QTemporaryDir Folder;
  const std::vector<TDataPoint> Points = TimeSignalPoints();
  const std::string Text = FormatChartCsv("Time in msec", "Amplitude in mm/s", Points.data(), Points.size());
  const QByteArray Bytes(Text.data(), static_cast<qsizetype>(Text.size()));
  const QString Path = QDir(Folder.path()).filePath(QStringLiteral("time.csv"));
  for (auto _ : State) {
    TSaveFileTarget Target;
    if (TimeCommitOnly) State.PauseTiming();
    Target.Open(Path);
    Target.Write(Bytes);
    if (TimeCommitOnly) State.ResumeTiming();
    if (TimeCommitOnly) Target.Commit();
  }
}
void BM_SaveCsvWithoutCommit(benchmark::State& State) { SaveCsv(State, false); }
void BM_SaveCsvCommitOnly(benchmark::State& State) { SaveCsv(State, true); }
BENCHMARK(BM_SaveCsvWithoutCommit)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
BENCHMARK(BM_SaveCsvCommitOnly)->Unit(benchmark::kMicrosecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);
}  // namespace
