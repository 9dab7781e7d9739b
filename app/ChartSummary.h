#pragma once
// The text a screen reader reads for a chart pane: what the pane shows, on
// which scale, the range of both axes and, for the amplitude, RMS and power
// spectra, the highest line, for example
//   "Amplitude spectrum, linear; 0 to 512 Hz; 0 to 1.2 mm/s; highest line 1.000 mm/s at 50 Hz".
// Ranges are written as the axes write their end labels, the highest line
// as the readout under the mouse writes its value (4 significant digits),
// both with a true minus sign. A zoomed axis gives its visible range after
// "zoomed to", in the decimals of its round-step labels
//   "Amplitude spectrum, linear; zoomed to 40 to 60 Hz; 0 to 1.2 mm/s; highest line 1.000 mm/s at 50 Hz",
// and the highest line is the highest within the visible X range. Plain C++.

#include <cstddef>
#include <string>
#include <vector>

#include "ChartModel.h"
#include "Readout.h"

struct TChartSummaryInput {
  TReadoutDescription Description;  // the view and its units, as the view told its chart
  TReadoutAxis X;  // the visible ranges
  TReadoutAxis Y;
  int XPrecision = 3;
  int YPrecision = 3;
  bool XZoomed = false;
  bool YZoomed = false;
  int XTicks = 1;  // the axes' tick counts, which set a zoomed axis' step
  int YTicks = 1;
  bool HasHighest = false;  // a spectrum with a finite line
  TDataPoint Highest{0, 0};
  std::string DecimalSeparator = ".";
  std::vector<std::string> References;  // names of the reference traces, in list order

  bool operator==(const TChartSummaryInput& Other) const;
  bool operator!=(const TChartSummaryInput& Other) const { return !(*this == Other); }
};

// Whether the view's text names its highest line: the amplitude, RMS and
// power spectra do; the phase and the time signal give their ranges only.
bool NamesHighestLine(const TReadoutDescription& Description);

// What the text says of a chart: its description, the ranges its axes show
// (the viewport's where set), its precisions, for a view that names it the
// first of its largest finite values among the points of its series in
// front, and the names of the named series drawn behind (its references).
TChartSummaryInput ChartSummaryInputOf(const TChartModel& Model, const std::string& DecimalSeparator);

// Shown reference traces follow, each by its legend text:
//   "...; reference 1: Hanning, zero padding 1024".
// Empty for a chart that no view has drawn yet.
std::string SummarizeChart(const TChartSummaryInput& Input);
