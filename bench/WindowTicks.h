#pragma once
// The animation's cycle as the window benchmarks measure it: with "Run"
// down, one timer tick per iteration, then both charts painted onto the
// window's surface at once.

#include <benchmark/benchmark.h>

#include "TechGraph.h"
#include "Test.h"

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
