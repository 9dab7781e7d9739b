#pragma once
// The upper pane of the main window at its design size, in logical pixels:
// the size of the window's first chart, of the tests' pane chart
// (ChartTestApp.h) and of the benchmarks' pane. Plain C++, so that tests
// without Qt can use it too.

struct TPaneSize {
  static constexpr int Width = 488;
  static constexpr int Height = 270;
};
