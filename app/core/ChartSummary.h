#pragma once
// The text a screen reader reads for a chart pane: what the pane shows, on
// which scale, the range of both axes and, for the amplitude, RMS and power
// spectra, the highest line, for example
//   "Amplitude spectrum, linear; 0 to 512 Hz; 0 to 1.2 mm/s; highest line 1.000 mm/s at 50 Hz".
// Ranges are the texts the axes write at their ends, taken from the same
// tick sources, so they cannot read otherwise than the axes; the highest
// line as the readout under the mouse writes its value (4 significant
// digits), both with a true minus sign. A zoomed axis gives its visible
// range after "zoomed to", in the decimals of its round-step labels
//   "Amplitude spectrum, linear; zoomed to 40 to 60 Hz; 0 to 1.2 mm/s; highest line 1.000 mm/s at 50 Hz",
// and the highest line is the highest within the visible X range. Plain
// C++ over the chart's layout library.

#include <cstddef>
#include <string>
#include <vector>

#include "ChartGeometry.h"
#include "ChartModel.h"
#include "Readout.h"
#include "TickLayout.h"

// The texts an axis writes at the ends of the range it shows (UTF-8), and
// whether they are those of a zoomed part of its range.
struct TAxisEnds {
  std::string Min;
  std::string Max;
  bool Zoomed = false;

  bool operator==(const TAxisEnds& Other) const {
    return Min == Other.Min && Max == Other.Max && Zoomed == Other.Zoomed;
  }
};

struct TChartSummaryInput {
  TReadoutDescription Description;  // the view and its units, as the view told its chart
  TReadoutAxis X;  // the visible ranges
  TReadoutAxis Y;
  TAxisEnds XEnds;  // and their texts
  TAxisEnds YEnds;
  int XPrecision = 3;
  bool XZoomed = false;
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

// What the text says of a chart whose axes stand on Plot (that of its full
// paints): its description, the ranges its axes show (the viewport's where
// set) and their texts, for a view that names it the first of its largest
// finite values among the points of its series in front, and the names of
// the named series drawn behind (its references). LabelText writes the
// axes' numeric labels (the chart's own, which remembers them), in
// DecimalSeparator, the one the highest line takes too.
TChartSummaryInput ChartSummaryInputOf(const TChartModel& Model, const TPlotRect& Plot,
                                       const std::string& DecimalSeparator, const TTickLabelText& LabelText);

// Shown reference traces follow, each by its legend text:
//   "...; reference 1: Hanning, zero padding 1024".
// Empty for a chart that no view has drawn yet.
std::string SummarizeChart(const TChartSummaryInput& Input);
