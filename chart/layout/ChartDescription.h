#pragma once
// What the drawing steps (axes, grid, series) read of a chart: its
// properties, its value and series lists and the plot rectangle of the
// redraw in progress, as plain values. The control fills one per step, so
// the steps need not know the widget. Its texts and lists are the model's:
// a description is read while the model stays as it was.

#include "ChartGeometry.h"
#include "ChartLocale.h"
#include "ChartModel.h"
#include "ChartTypes.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// One axis: the range it shows (the viewport's where set), tick intervals,
// label precision, scale and caption.
struct TAxisDescription {
  double Min = 0;
  double Max = 1;
  std::int32_t Ticks = 1;
  std::int32_t Precision = 1;
  bool Log = false;
  bool Dates = false;  // time-of-day labels; the X axis only
  std::string_view Name;  // UTF-8
  // Min..Max is a zoomed part of the axis' own range: round-step ticks.
  bool Zoomed = false;
};

struct TChartDescription {
  TPlotRect Plot{};
  TColor Color = clBlack;  // background, also behind every text
  TColor ColorAxis = clBlack;
  TColor ColorTicks = clGray;
  std::string_view Title;  // UTF-8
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
  // Beside each descriptor, 1 for a series drawn as stems; none: all joined.
  const std::uint8_t* SeriesStems = nullptr;
  // The labels' separator and time format; none: the C locale's.
  const TChartLocale* Locale = nullptr;
};

// Chart's locale, or the C locale's values where it names none.
const TChartLocale& LocaleOf(const TChartDescription& Chart);

// Whether an axis of Model is zoomed with round-step ticks: a logarithmic or
// time-of-day axis takes none.
inline bool XRoundSteps(const TChartModel& Model) { return Model.XView() && !Model.XLog() && !Model.XDates(); }
inline bool YRoundSteps(const TChartModel& Model) { return Model.YView() && !Model.YLog(); }

// Model as the drawing steps read it over Plot, its labels in Locale: the
// axes show the viewport's ranges where it is set; a zoomed axis takes
// round-step ticks.
TChartDescription DescribeChart(const TChartModel& Model, const TPlotRect& Plot, const TChartLocale& Locale,
                                bool XZoomed, bool YZoomed);
// The description keeps the locale's address: a temporary one would not outlive it.
TChartDescription DescribeChart(const TChartModel&, const TPlotRect&, const TChartLocale&&, bool, bool) = delete;
