// The main of the benchmarks that need widgets: one QApplication, offscreen
// on two screens of ratio 1 and 2 unless a platform is asked for.

#include "BenchScreens.h"

#include "OffscreenScreens.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <benchmark/benchmark.h>

void DeclareBenchScreens() {
  if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) return;
  // Geometry in device pixels: room for an 8K window at either ratio. The
  // file is this process's own, so parallel runs cannot meet.
  if (!DeclareOffscreenScreens(R"({"screens": [
      {"name": "ratio1", "x": 0, "y": 0, "width": 7680, "height": 4320, "logicalDpi": 96, "dpr": 1},
      {"name": "ratio2", "x": 7680, "y": 0, "width": 15360, "height": 8640, "logicalDpi": 96, "dpr": 2}]})"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
}

QScreen* BenchScreen(double Ratio) { return ScreenWithRatio(Ratio); }

bool PlaceOnScreen(QWidget& Widget, double Ratio) {
  QScreen* Screen = BenchScreen(Ratio);
  if (!Screen) return false;
  Widget.setScreen(Screen);
  Widget.move(Screen->geometry().topLeft());
  return true;
}

int main(int argc, char** argv) {
  DeclareBenchScreens();
  QApplication App(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
