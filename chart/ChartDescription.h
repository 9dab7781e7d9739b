#pragma once
// What the drawing steps (axes, grid, series) read of a chart: its
// properties, its value and series lists and the plot rectangle of the
// redraw in progress, as plain values. The control fills one per step, so
// the steps need not know the widget.

#include "ChartGeometry.h"
#include "ChartModel.h"
#include "ChartTypes.h"
#include "DrawSurface.h"

#include <QString>
#include <cstddef>
#include <cstdint>

// One axis: the range it shows (the viewport's where set), tick intervals,
// label precision, scale and caption.
struct TAxisDescription {
  double Min = 0;
  double Max = 1;
  std::int32_t Ticks = 1;
  std::int32_t Precision = 1;
  bool Log = false;
  bool Dates = false;  // time-of-day labels; the X axis only
  QString Name;
  // Min..Max is a zoomed part of the axis' own range: round-step ticks.
  bool Zoomed = false;
};

struct TChartDescription {
  TPlotRect Plot{};
  TColor Color = clBlack;  // background, also behind every text
  TColor ColorAxis = clBlack;
  TColor ColorTicks = clGray;
  QString Title;
  TAxisDescription X;
  TAxisDescription Y;
  // The lists: XCount X values, YCount Y values, SeriesCount descriptors.
  const double* XValues = nullptr;
  std::size_t XCount = 0;
  const double* YValues = nullptr;
  std::size_t YCount = 0;
  const TSeriesInfo* Series = nullptr;
  std::int32_t SeriesCount = 0;
  // Beside each descriptor, 1 for a series drawn behind the rest; none: all in front.
  const std::uint8_t* SeriesBehind = nullptr;
};

// The model's texts in Qt's terms, as the widget keeps them.
struct TChartTexts {
  const QString& Title;
  const QString& XName;
  const QString& YName;
};

// Whether an axis of Model is zoomed with round-step ticks: a logarithmic or
// time-of-day axis takes none.
inline bool XRoundSteps(const TChartModel& Model) { return Model.XView() && !Model.XLog() && !Model.XDates(); }
inline bool YRoundSteps(const TChartModel& Model) { return Model.YView() && !Model.YLog(); }

// Model as the drawing steps read it over Plot: the axes show the
// viewport's ranges where it is set; a zoomed axis takes round-step ticks.
TChartDescription DescribeChart(const TChartModel& Model, const TPlotRect& Plot, const TChartTexts& Texts, bool XZoomed,
                                bool YZoomed);
