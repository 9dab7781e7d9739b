// Opening a setup in the shown window at its design size, on the screens of
// ratio 1 and 2: the file read from disk and checked, every control set,
// the references made and one full cycle, then both charts painted onto
// the window's surface. Each lesson, and the commented example of docs/.

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "BenchWindow.h"
#include "SetupDocument.h"
#include "SetupLessons.h"
#include "Test.h"

namespace {

constexpr int Repetitions = 9;
constexpr int DesignWidth = 801;
constexpr int DesignHeight = 629;
constexpr int ExampleFile = LessonCount;  // after the lessons

QByteArray SetupBytes(int Index) {
  if (Index == ExampleFile) {
    QFile Example(QStringLiteral(QUENZEL_SOURCE_DIR "/docs/example.quenzel"));
    return Example.open(QIODevice::ReadOnly) ? Example.readAll() : QByteArray();
  }
  const std::string_view Text = LessonText(Index);
  return QByteArray(Text.data(), static_cast<qsizetype>(Text.size()));
}

void BM_OpenSetup(benchmark::State& State) {
  QTemporaryDir Folder;
  const QString Path = QDir(Folder.path()).filePath(QStringLiteral("bench.quenzel"));
  QFile File(Path);
  if (!File.open(QIODevice::WriteOnly) || File.write(SetupBytes(static_cast<int>(State.range(1)))) <= 0) {
    State.SkipWithError("cannot write the setup");
    return;
  }
  File.close();
  TTestForm Form;
  Form.Hooks().ShowWarning = [&State](const QString& Text) { State.SkipWithError(qPrintable(Text)); };
  Form.Hooks().SettingsFile = QDir(Folder.path()).filePath(QStringLiteral("settings.ini"));
  if (!ShowOnScreen(State, Form, static_cast<double>(State.range(0)), DesignWidth, DesignHeight)) return;
  for (auto _ : State) {
    Form.Document().Load(Path);
    Form.TechGraph1->repaint();
    Form.TechGraph2->repaint();
  }
  State.counters["ratio"] = Form.TechGraph1->DeviceRatio();
}

BENCHMARK(BM_OpenSetup)->ArgNames({"ratio", "setup"})->ArgsProduct({{1, 2}, {0, 1, 2, 3, 4, ExampleFile}})
    ->Unit(benchmark::kMillisecond)->Repetitions(Repetitions)->ReportAggregatesOnly(true);

}  // namespace
