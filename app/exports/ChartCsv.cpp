/*
 * Builds a chart's CSV text, either from a model or from bare points with extra columns. The model
 * overload collects the points and traces, turns each trace into a column and passes them to the
 * other overload, which writes the header and then the lines.
 */
#include "ChartCsv.h"

#include <charconv>
#include <vector>

namespace {
// As printf's %.9g: nine significant digits tell every float apart.
constexpr int CsvDigits = 9;
// Room for "-1.23456789e-308".
constexpr std::size_t NumberRoom = 32;

void AppendNumber(std::string& Text, double Value) {
  if (Value == 0) Value = 0;  // never "-0": a windowed first sample of -0 reads 0
  char Buffer[NumberRoom];
  // to_chars ignores the C locale, so the point is always '.'.
  const auto End = std::to_chars(Buffer, Buffer + sizeof Buffer, Value, std::chars_format::general, CsvDigits).ptr;
  Text.append(Buffer, End);
}
}  // namespace

std::string QuoteCsvField(const std::string& Field) {
  std::string Quoted = "\"";
  for (const char C : Field) {
    if (C == '"') Quoted += '"';
    Quoted += C;
  }
  return Quoted + "\"";
}

std::string FormatChartCsv(const TChartModel& Model) {
  std::vector<TDataPoint> Points;
  CollectChartPoints(Model, Points);
  std::vector<TReadoutTrace> Traces;
  CollectChartTraces(Model, Traces);
  std::vector<TCsvColumn> Columns;
  // The size is read before the push, so numbering starts at 1. The points are moved out, which
  // leaves Traces spent after the loop.
  for (TReadoutTrace& Trace : Traces)
    Columns.push_back({"reference " + std::to_string(Columns.size() + 1) + " (" + Trace.Name + ")", std::move(Trace.Points)});
  return FormatChartCsv(Model.XName(), Model.YName(), Points.data(), Points.size(), Columns);
}

std::string FormatChartCsv(const std::string& XName, const std::string& YName, const TDataPoint* Points,
                           std::size_t Count, const std::vector<TCsvColumn>& Columns) {
  std::string Text = QuoteCsvField(XName) + "," + QuoteCsvField(YName);
  for (const TCsvColumn& Column : Columns) Text += "," + QuoteCsvField(Column.Header);
  Text += '\n';
  // Seventeen characters per number: nine digits, a sign, the point, an exponent such as e-308,
  // and the separator. 1000 points with one column reserve 51000 more.
  Text.reserve(Text.size() + Count * (2 + Columns.size()) * (CsvDigits + 8));
  for (std::size_t I = 0; I < Count; ++I) {
    AppendNumber(Text, Points[I].X);
    Text += ',';
    AppendNumber(Text, Points[I].Y);
    for (const TCsvColumn& Column : Columns) {
      Text += ',';
      // Columns are matched by index, not by X. The comma is already written, so a short column
      // still keeps its field; points beyond Count are dropped.
      if (I < Column.Points.size()) AppendNumber(Text, Column.Points[I].Y);
    }
    Text += '\n';
  }
  return Text;
}
