#pragma once
// The pane the chart benchmarks redraw: 488 x 270, the window's design
// values and one 512-point yellow series, as the animation redraws it.

#include "PaneSize.h"
#include "TechGraph.h"

#include <QSize>
#include <cmath>

// The upper pane's design size, for a chart or an image of a pane.
inline QSize BenchPaneSize() { return {TPaneSize::Width, TPaneSize::Height}; }

struct TBenchPane {
  TTechGraph Graph;
  explicit TBenchPane(int Width = TPaneSize::Width, int Height = TPaneSize::Height) {
    Graph.resize(Width, Height);
    Graph.SetWarningHandler([](const QString&) {});
    Graph.BeginUpdate();
    Graph.SetColor(clBlack);
    Graph.SetChartFont(QStringLiteral("Arial"), -13);
    Graph.SetColorAxis(clLime);
    Graph.SetColorTicks(clGray);
    Graph.SetXMin(0);
    Graph.SetXMax(512);
    Graph.SetXTicks(4);
    Graph.SetYMin(-1.2);
    Graph.SetYMax(1.2);
    Graph.SetYTicks(4);
    Graph.ClearXY();
    Graph.ClearSeries();
    Graph.AddSeries(512, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
    for (int K = 0; K < 512; ++K) {
      Graph.AddX(K);
      Graph.AddY(std::sin(K * 0.1));
    }
    Graph.EndUpdate();
  }
};
