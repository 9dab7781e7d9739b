#pragma once
// The readout under the mouse: which data point lies nearest the mouse in X,
// where the chart draws it, the two lines of text that describe it (and the
// lines of the marks on it and of the traces beside it) and where the label
// goes. Plain C++; the chart hands in its axes, its points, its
// plot rectangle and the locale's decimal separator.

#include "ChartGeometry.h"
#include "ChartModel.h"
#include "ReadoutDescription.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

// One (X, Y) pair as the chart holds it.
struct TDataPoint {
  double X;
  double Y;
};

// A readout value with 4 significant digits and the given decimal separator:
// "1.000", "0.7071", "−6.021" (with U+2212 MINUS SIGN), "90.00", "1234";
// below 0.0001 or from 9999.5 up in scientific form ("1.235E4", "2.000E−5").
// Zero is "0.000"; "NaN", "∞" and "−∞" for the non-finite.
std::string FormatReadoutValue(double Value, const std::string& DecimalSeparator);

// A decibel value in the readout: two decimals, never in scientific form,
// with U+2212 for negatives and no sign on a value that rounds to zero
// ("−6.02", "0.00" for −6.1E−6); "NaN", "∞" and "−∞" for the non-finite.
std::string FormatReadoutDecibel(double Value, const std::string& DecimalSeparator);

// One axis as the chart maps it over the plot rectangle.
struct TReadoutAxis {
  double Min;
  double Max;
  bool Log;
};

// A named series drawn behind the chart's own (a kept reference trace): the
// readout gives its value at the point it picks, one line each.
struct TReadoutTrace {
  std::string Name;
  std::vector<TDataPoint> Points;
};

// Everything the readout reads from a chart: its axes and their X label
// precision, the plot rectangle of its last full paint, the points, the
// traces and the description. Replotted: the screen shows a replot, whose
// plot area lands one pixel right of and below that rectangle. TimeOfDay,
// when set, writes the X labels (a linear X axis showing times of day).
struct TReadoutInput {
  TPlotRect Plot{};
  bool Replotted = false;
  TReadoutAxis X;
  TReadoutAxis Y;
  int XPrecision = 3;
  const TDataPoint* Points = nullptr;
  std::size_t Count = 0;
  const TReadoutTrace* Traces = nullptr;
  std::size_t TraceCount = 0;
  const TChartMark* Marks = nullptr;
  std::size_t MarkCount = 0;
  TReadoutDescription Description;
  std::string DecimalSeparator = ".";
  std::function<std::string(double Days)> TimeOfDay;
};

// The chart's points in list order, as many as its series take, but for
// those of series drawn behind: they are traces beside the data, not part of it.
void CollectChartPoints(const TChartModel& Model, std::vector<TDataPoint>& Points);
// The named series drawn behind, in list order, each with its points;
// Traces keeps its storage for the next call.
void CollectChartTraces(const TChartModel& Model, std::vector<TReadoutTrace>& Traces);
// The chart's marks as shown; Marks keeps its storage for the next call.
void CollectChartMarks(const TChartModel& Model, std::vector<TChartMark>& Marks);
// What the readout reads of a chart: its axes as they are drawn (the
// viewport's ranges where set), its X label precision and description, with
// Points and the plot rectangle of its last full paint. The decimal
// separator is '.', and no time-of-day writer is set.
TReadoutInput ModelReadoutInput(const TChartModel& Model, const std::vector<TDataPoint>& Points,
                                const TPlotRect& PaintPlot, bool Replotted);

// Index of the point whose X lies nearest the mouse's x (plot pixels, as
// the mouse gives it), compared along the axis as the chart maps it (in
// decades on a logarithmic axis); a tie goes to the lower index. -1 when the
// mouse is outside the plot rectangle, the X axis has no sound mapping (a
// zero span, a non-finite end) or no point has a finite place.
long NearestPoint(const TReadoutInput& Input, double MouseX, double MouseY);

struct TReadout {
  bool Shown = false;
  std::size_t Index = 0;
  std::int32_t PixelX = 0;  // where the chart draws the point, clamped into the plot
  std::int32_t PixelY = 0;
  std::string XLine;   // "50 Hz", "sample 50", "−3.438 bins" (U+2212 for negatives)
  std::string YLine;   // "1.000 mm/s", "−6.02 dB" (decibels to a hundredth)
  // One per mark on the point at Index, its readout text:
  // "50.500 Hz 1.000 mm/s, phase 60.00 degrees".
  std::vector<std::string> MarkLines;
  // One per trace that has a point at Index: "Hanning, zero padding 1024: −6.021 dB".
  std::vector<std::string> TraceLines;
};

// The readout for the mouse at (MouseX, MouseY); not shown when no point is picked.
TReadout ReadoutAt(const TReadoutInput& Input, double MouseX, double MouseY);
// The readout of the point at Index, as the keyboard picks it; not shown
// past the last point.
TReadout ReadoutOfPoint(const TReadoutInput& Input, std::size_t Index);
// Index of the point with the largest Y (the first of equals, NaN never);
// -1 when there is none.
long LargestPoint(const TReadoutInput& Input);

// Pixels between the point and its label.
constexpr std::int32_t ReadoutLabelGap = 4;

// The label's rectangle: Width x Height, up and to the right of the point,
// on the other side where it would leave the plot area, and kept inside the
// area between the axes (columns Left + 1 to Right, rows Top to Bottom - 1).
struct TLabelBox {
  std::int32_t Left;
  std::int32_t Top;
  std::int32_t Width;
  std::int32_t Height;
};
TLabelBox PlaceReadoutLabel(std::int32_t PointX, std::int32_t PointY, std::int32_t Width, std::int32_t Height,
                            const TPlotRect& Plot);
