#pragma once
// The text of a chart's data file: UTF-8, LF line ends, the two axis names
// quoted on the first line, then one "x,y" line per point in the chart's
// order, with '.' as the decimal point whatever the locale and nine
// significant digits, enough to read every 32-bit value back unchanged;
// zero is "0", never "-0".
// Plain C++.

#include "ChartModel.h"
#include "Readout.h"

#include <cstddef>
#include <string>
#include <vector>

// One more column: its header and the Y values of its own points, one per
// line of the file; a column with fewer points leaves its last fields empty.
struct TCsvColumn {
  std::string Header;
  std::vector<TDataPoint> Points;
};

// Count points from Points, under the header XName,YName, and after the Y
// value of each line the value of every column, in order.
std::string FormatChartCsv(const std::string& XName, const std::string& YName, const TDataPoint* Points,
                           std::size_t Count, const std::vector<TCsvColumn>& Columns = {});

// The data file of a chart: its axis names and the points its series take,
// then a column per named series drawn behind them (a kept reference),
// headed "reference N (its name)".
std::string FormatChartCsv(const TChartModel& Model);

// A field quoted as RFC 4180 has it: in double quotes, inner quotes doubled.
std::string QuoteCsvField(const std::string& Field);
