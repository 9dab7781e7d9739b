// The exports of a setup: opening the commented example in the window of
// the start size and drawing both panes; one pane's PNG, SVG and PDF made
// inside the process from the chart's snapshot; and the whole headless
// `quenzel --setup FILE --export upper --output x.png` process from start
// to exit, as a user's script runs it.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

#include "BenchWindow.h"
#include "ChartMenu.h"
#include "ChartPane.h"
#include "ChartPicture.h"
#include "SetupDocument.h"
#include "Test.h"

namespace {

constexpr int Repetitions = 9;
constexpr int StartWidth = 801;
constexpr int StartHeight = 629;
const QString Example = QStringLiteral(QUENZEL_SOURCE_DIR "/docs/example.quenzel");

void BM_OpenAndDrawBothPanes(benchmark::State& State) {
  QTemporaryDir Folder;
  TTestForm Form;
  Form.Hooks().ShowWarning = [&State](const QString& Text) { State.SkipWithError(qPrintable(Text)); };
  Form.Hooks().SettingsFile = QDir(Folder.path()).filePath(QStringLiteral("settings.ini"));
  if (!ShowOnScreen(State, Form, 1, StartWidth, StartHeight)) return;
  for (auto _ : State) {
    Form.Document().Load(Example);
    Form.TechGraph1->repaint();
    Form.TechGraph2->repaint();
  }
}
BENCHMARK(BM_OpenAndDrawBothPanes)->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

// One pane's picture file, with its setup, from the snapshot the menu takes.
void BM_PictureOfOnePane(benchmark::State& State) {
  QTemporaryDir Folder;
  TTestForm Form;
  Form.Hooks().SettingsFile = QDir(Folder.path()).filePath(QStringLiteral("settings.ini"));
  if (!ShowOnScreen(State, Form, 1, StartWidth, StartHeight)) return;
  Form.Document().Load(Example);
  const auto Format = static_cast<TPictureFormat>(State.range(0));
  TChartMenu& Menu = Form.Pane(0).ChartMenu();
  Menu.TakeSnapshot();
  const QString Setup = QString::fromStdString(Form.Document().SetupText());
  qsizetype Bytes = 0;
  for (auto _ : State) {
    const QByteArray File = PictureFileBytes(Menu.Snapshot(), Format, {Menu.Snapshot().Logical, 1}, Setup);
    Bytes = File.size();
    benchmark::DoNotOptimize(File.constData());
  }
  State.counters["bytes"] = static_cast<double>(Bytes);
}
BENCHMARK(BM_PictureOfOnePane)->ArgName("png0_svg1_pdf2")->DenseRange(0, 2)->Unit(benchmark::kMillisecond)
    ->Repetitions(Repetitions)->ReportAggregatesOnly(true);

void BM_ExportProcess(benchmark::State& State) {
  QTemporaryDir Folder;
  const QString Output = QDir(Folder.path()).filePath(QStringLiteral("upper.png"));
  for (auto _ : State) {
    QProcess Process;
    Process.start(QStringLiteral(QUENZEL_BINARY),
                  {QStringLiteral("--setup"), Example, QStringLiteral("--export"), QStringLiteral("upper"),
                   QStringLiteral("--output"), Output});
    if (!Process.waitForFinished(60000) || Process.exitCode() != 0) {
      State.SkipWithError("the export failed");
      return;
    }
  }
}
BENCHMARK(BM_ExportProcess)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(Repetitions)
    ->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace
