#pragma once
// A chart laid out like one pane of the main window: 488 x 270 (PaneSize.h),
// Arial at 13 pixels, the design values. (The application comes from
// QtTestApp.cpp.)

#include "PaneSize.h"
#include "TechGraph.h"

#include <QStringList>
#include <memory>

// A chart of the window's panes with the design values of the upper pane;
// warnings are collected in Warnings instead of a modal box.
struct TPaneChart {
  TPaneChart();
  std::unique_ptr<TTechGraph> Graph;
  QStringList Warnings;
};
