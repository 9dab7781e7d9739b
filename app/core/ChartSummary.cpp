/*
 * Works in two halves: ChartSummaryInputOf reads the model into a plain record, and SummarizeChart
 * makes the text from that record alone. Two records can therefore be compared without building
 * any text. Both halves look the view up in ViewWords, so a view without a row there gets no
 * highest line and an empty text.
 */
#include "ChartSummary.h"

#include <algorithm>
#include <cmath>

#include "ChartDescription.h"
#include "TickLabel.h"

namespace {

const std::string Minus = "\xE2\x88\x92";  // U+2212, as the readout writes it

struct TViewWords {
  const char* View;
  const char* Kind;
  bool HighestLine;
  const char* XBefore;  // written before the X range
};

const TViewWords ViewWords[] = {
    {"amplitude", "Amplitude spectrum", true, ""},
    {"rms", "RMS spectrum", true, ""},
    {"power", "Power spectrum", true, ""},
    {"phase", "Phase spectrum", false, ""},
    {"time", "Time signal", false, "samples "},
};

// The match is exact, case included; the result points into the static table, or is null for an
// unknown view.
const TViewWords* WordsOf(const std::string& View) {
  for (const TViewWords& Words : ViewWords)
    if (View == Words.View) return &Words;
  return nullptr;
}

// The readout's minus sign in place of the hyphen.
std::string WithMinusSign(const std::string& Label) {
  std::string Result;
  // Going byte by byte is fine for UTF-8, as no multi-byte character contains the byte of a
  // hyphen.
  for (char Character : Label) Result += Character == '-' ? Minus : std::string(1, Character);
  return Result;
}

// An axis label with the readout's minus sign.
std::string AxisLabel(int Precision, double Value, const std::string& Separator) {
  // Infinities and NaN skip the tick format and are written as the readout writes them.
  if (!std::isfinite(Value)) return FormatReadoutValue(Value, Separator);
  return WithMinusSign(FormatTickLabel(Precision, Value, Separator));
}

std::string AxisRange(const TAxisEnds& Ends, const std::string& Before) {
  // A zoomed time signal reads "zoomed to samples 100 to 200": the zoom words come before the
  // view's own.
  return (Ends.Zoomed ? "zoomed to " : "") + Before + WithMinusSign(Ends.Min) + " to " + WithMinusSign(Ends.Max);
}

TAxisEnds EndsOf(const TAxisEndTexts& Texts) { return {Texts.Min, Texts.Max, Texts.Zoomed}; }

// The axes' end texts, from the tick sources the axes draw from.
void ReadAxisEnds(const TChartModel& Model, const TPlotRect& Plot, const TTickLabelText& LabelText,
                  TChartSummaryInput& Input) {
  // Reads DecimalSeparator and XZoomed from Input, so both must be set before the call.
  TChartLocale Locale;
  Locale.DecimalSeparator = Input.DecimalSeparator;
  const TChartDescription Chart = DescribeChart(Model, Plot, Locale, Input.XZoomed, Model.YView() && !Model.YLog());
  const TChartEndTexts Ends = ChartEndTexts(Chart, LabelText);
  Input.XEnds = EndsOf(Ends.X);
  Input.YEnds = EndsOf(Ends.Y);
}

}  // namespace

bool TChartSummaryInput::operator==(const TChartSummaryInput& Other) const {
  auto SameAxis = [](const TReadoutAxis& A, const TReadoutAxis& B) {
    return A.Min == B.Min && A.Max == B.Max && A.Log == B.Log;
  };
  // Highest counts only where there is one. A field added to the record must be added here too, or
  // a change in it goes unnoticed.
  return Description == Other.Description && SameAxis(X, Other.X) && SameAxis(Y, Other.Y) && XEnds == Other.XEnds &&
         YEnds == Other.YEnds && XPrecision == Other.XPrecision && XZoomed == Other.XZoomed &&
         HasHighest == Other.HasHighest &&
         (!HasHighest || (Highest.X == Other.Highest.X && Highest.Y == Other.Highest.Y)) &&
         DecimalSeparator == Other.DecimalSeparator && References == Other.References;
}

bool NamesHighestLine(const TReadoutDescription& Description) {
  const TViewWords* Words = WordsOf(Description.View);
  return Words && Words->HighestLine;
}

TChartSummaryInput ChartSummaryInputOf(const TChartModel& Model, const TPlotRect& Plot,
                                       const std::string& DecimalSeparator, const TTickLabelText& LabelText) {
  TChartSummaryInput Input;
  Input.Description = Model.ReadoutDescription();
  const TAxisRange X = Model.VisibleX(), Y = Model.VisibleY();
  Input.X = {X.Min, X.Max, Model.XLog()};
  Input.Y = {Y.Min, Y.Max, Model.YLog()};
  Input.XPrecision = Model.XPrecision();
  // As the chart draws them: round-step labels on a zoomed linear axis.
  Input.XZoomed = Model.XView() && !Model.XLog() && !Model.XDates();
  Input.DecimalSeparator = DecimalSeparator;
  ReadAxisEnds(Model, Plot, LabelText, Input);
  // Unnamed series behind are passed over, so they take no number in the text either.
  for (std::size_t S = 0; S < Model.Series().size(); ++S)
    if (Model.SeriesBehind(S) && !Model.SeriesName(S).empty()) Input.References.push_back(Model.SeriesName(S));
  // Has to follow the references, which phase and time views list as well.
  if (!NamesHighestLine(Input.Description)) return Input;
  // Every pair but those of series drawn behind, which are traces beside the data.
  const TValueList& Xs = Model.XValues();
  const TValueList& Ys = Model.YValues();
  const std::size_t Pairs = std::min(Xs.size(), Ys.size());
  // While zoomed, the highest of the lines shown.
  const double Lo = std::min(X.Min, X.Max), Hi = std::max(X.Min, X.Max);
  // Both ends of the range count as shown. On a logarithmic or date axis XZoomed is false, and
  // every line takes part even with a viewport set.
  const auto Shown = [&](double Value) { return !Input.XZoomed || (Value >= Lo && Value <= Hi); };
  const auto Visit = [&](std::size_t I) {
    // The first finite value is taken whatever its sign, so a spectrum all below 0 dB has a
    // highest line too. The strict comparison keeps the first of equals: of 3, 7, 7 the second
    // point wins.
    if (std::isfinite(Ys[I]) && Shown(Xs[I]) && (!Input.HasHighest || Ys[I] > Input.Highest.Y)) {
      Input.HasHighest = true;
      Input.Highest = {Xs[I], Ys[I]};
    }
  };
  std::size_t I = 0;
  for (std::size_t S = 0; S < Model.Series().size(); ++S) {
    if (!Model.SeriesBehind(S)) continue;
    const TChartModel::TPointRange Behind = Model.SeriesPoints(S);
    for (; I < Behind.First; ++I) Visit(I);
    I = std::max(I, Behind.First + Behind.Count);
  }
  for (; I < Pairs; ++I) Visit(I);
  return Input;
}

std::string SummarizeChart(const TChartSummaryInput& Input) {
  const TViewWords* Words = WordsOf(Input.Description.View);
  if (!Words) return std::string();
  const TReadoutDescription& Units = Input.Description;
  const std::string& Separator = Input.DecimalSeparator;
  std::string Text = Words->Kind;
  // The scale word follows the description's Decibel flag, not the axis' own log setting.
  Text += Units.Decibel ? ", logarithmic; " : ", linear; ";
  // Units are appended as they are, so they bring their own leading space.
  Text += AxisRange(Input.XEnds, Words->XBefore) + Units.XUnit + "; ";
  Text += AxisRange(Input.YEnds, "") + Units.YUnit;
  if (Words->HighestLine && Input.HasHighest)
    Text += "; highest line " + FormatReadoutValue(Input.Highest.Y, Separator) + Units.YUnit + " at " +
            AxisLabel(Input.XPrecision, Input.Highest.X, Separator) + Units.XUnit;
  for (std::size_t Index = 0; Index < Input.References.size(); ++Index)
    Text += "; reference " + std::to_string(Index + 1) + ": " + Input.References[Index];
  return Text;
}
