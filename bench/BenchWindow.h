#pragma once
// The window benchmarks' set-up and the animation's cycle as they measure
// it: with "Run" down, one timer tick per iteration, then both charts
// painted onto the window's surface at once.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include "BenchScreens.h"
#include "TechGraph.h"
#include "Test.h"

// Shows a top-level window on the screen of that ratio at Width x Height
// logical pixels: it fits itself to its screen when shown, so the size comes
// after. False, with the run skipped, when there is no such screen.
inline bool ShowOnScreen(benchmark::State& State, QWidget& Window, double Ratio, int Width, int Height) {
  if (!PlaceOnScreen(Window, Ratio)) {
    State.SkipWithError("no screen of that ratio");
    return false;
  }
  Window.show();
  QApplication::processEvents();
  Window.resize(Width, Height);
  QApplication::processEvents();
  return true;
}

inline void MeasureTimerTicks(benchmark::State& State, TTestForm& Form) {
  Form.SpeedButton1Click();  // the generator now advances the time offset
  for (auto _ : State) {
    Form.TimerTimer();
    Form.TechGraph1->repaint();
    Form.TechGraph2->repaint();
  }
  Form.SpeedButton1Click();
  State.counters["ratio"] = Form.TechGraph1->DeviceRatio();
}
