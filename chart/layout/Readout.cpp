/*
 * Turns a chart's points into the text and position of a mouse readout. The collecting functions
 * copy points, traces and marks out of a TChartModel, and ModelReadoutInput gathers axes, plot and
 * points into a TReadoutInput. ReadoutAt finds the point nearest the mouse and passes its index to
 * ReadoutOfPoint, which places the point and writes its lines. That index ties the data together:
 * marks are matched by it and traces are read at it. PlaceReadoutLabel fits a label's box beside a
 * pixel.
 */
#include "Readout.h"

#include "TickLabel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {
constexpr int ReadoutDigits = 4;
// Decimal exponents still written out in full: 0.0001000 to 9999.
constexpr int PlainLowestExponent = -4;
// Tested after rounding to four digits: 9999.6 becomes 1.000e+04 and is written 1.000E4.
constexpr int PlainHighestExponent = 3;
// Room for "d.ddde-308" and a spare.
constexpr std::size_t ConversionBuffer = 32;
// Decibels are read to a hundredth, in fixed notation however large.
constexpr int DecibelDecimals = 2;
// The longest text is 309 digits, a point and two decimals, 312 characters in all.
constexpr std::size_t DecibelBuffer = 320;

const std::string Minus = "\xE2\x88\x92";     // U+2212, the typographic minus
const std::string Infinity = "\xE2\x88\x9E";  // U+221E

// All four edges count as inside; a NaN coordinate fails every comparison and so lies outside.
bool InsidePlot(const TPlotRect& Plot, double MouseX, double MouseY) {
  return MouseX >= Plot.Left && MouseX <= Plot.Right && MouseY >= Plot.Top && MouseY <= Plot.Bottom;
}

// Where the series draws the point; a coordinate without a sound pixel
// takes the left edge (x) or the bottom edge (y), as the series does.
void PlacePoint(const TReadoutInput& Input, const TDataPoint& Point, TReadout& Result) {
  TPlotRect Plot = Input.Plot;
  // A replotted chart lies one pixel further right and down. The shift comes before the fallback
  // pixels are set, so that they move with it.
  if (Input.Replotted) Plot = {Plot.Left + 1, Plot.Top + 1, Plot.Right + 1, Plot.Bottom + 1};
  Result.PixelX = Plot.Left + 1;
  Result.PixelY = Plot.Bottom;
  // Each axis has its own try, so a fault in X keeps X's fallback and still lets Y be mapped.
  try {
    Result.PixelX = MapX(Point.X, Input.X.Min, Input.X.Max, Input.X.Log, Plot);
  } catch (const EChartFault&) {
  }
  try {
    Result.PixelY = MapY(Point.Y, Input.Y.Min, Input.Y.Max, Input.Y.Log, Plot);
  } catch (const EChartFault&) {
  }
}

// The readout writes its signs as its values do: the tick label's ASCII
// '-' (before the number and in an exponent) becomes U+2212.
std::string WithTypographicMinus(const std::string& Label) {
  std::string Result;
  for (char C : Label) Result += C == '-' ? Minus : std::string(1, C);
  return Result;
}

// The time-of-day text is used on a linear axis only, and is returned as it comes, without the
// change of minus signs.
std::string XLabel(const TReadoutInput& Input, double X) {
  if (Input.TimeOfDay && !Input.X.Log) return Input.TimeOfDay(X);
  return WithTypographicMinus(FormatTickLabel(Input.XPrecision, X, Input.DecimalSeparator));
}

std::string YText(const TReadoutDescription& D, double Y, const std::string& DecimalSeparator) {
  return (D.Decibel ? FormatReadoutDecibel(Y, DecimalSeparator) : FormatReadoutValue(Y, DecimalSeparator)) + D.YUnit;
}
}  // namespace

// Points of all series not behind are joined in series order, so an index into Points counts
// across those series and not within one.
void CollectChartPoints(const TChartModel& Model, std::vector<TDataPoint>& Points) {
  Points.clear();
  const TValueList& X = Model.XValues();
  const TValueList& Y = Model.YValues();
  for (std::size_t S = 0; S < Model.Series().size(); ++S) {
    if (Model.SeriesBehind(S)) continue;
    const TChartModel::TPointRange Range = Model.SeriesPoints(S);
    for (std::size_t I = Range.First; I < Range.First + Range.Count; ++I) Points.push_back({X[I], Y[I]});
  }
}

void CollectChartTraces(const TChartModel& Model, std::vector<TReadoutTrace>& Traces) {
  std::size_t Used = 0;
  const TValueList& X = Model.XValues();
  const TValueList& Y = Model.YValues();
  for (std::size_t S = 0; S < Model.Series().size(); ++S) {
    if (!Model.SeriesBehind(S) || Model.SeriesName(S).empty()) continue;
    // Entries from an earlier call are overwritten in place, which lets their point lists keep
    // their memory; the resize at the end drops those no longer used.
    if (Traces.size() <= Used) Traces.emplace_back();
    TReadoutTrace& Trace = Traces[Used++];
    Trace.Name = Model.SeriesName(S);
    Trace.Points.clear();
    const TChartModel::TPointRange Range = Model.SeriesPoints(S);
    for (std::size_t I = Range.First; I < Range.First + Range.Count; ++I) Trace.Points.push_back({X[I], Y[I]});
  }
  Traces.resize(Used);
}

void CollectChartMarks(const TChartModel& Model, std::vector<TChartMark>& Marks) {
  Marks.assign(Model.Marks(), Model.Marks() + Model.MarkCount());
}

TReadoutInput ModelReadoutInput(const TChartModel& Model, const std::vector<TDataPoint>& Points,
                                const TPlotRect& PaintPlot, bool Replotted) {
  TReadoutInput Input;
  Input.Plot = PaintPlot;
  Input.Replotted = Replotted;
  const TAxisRange X = Model.VisibleX(), Y = Model.VisibleY();
  Input.X = {X.Min, X.Max, Model.XLog()};
  Input.Y = {Y.Min, Y.Max, Model.YLog()};
  Input.XPrecision = Model.XPrecision();
  // Input holds a bare pointer into Points, so the vector must outlive it and must not grow while
  // it is in use.
  Input.Points = Points.data();
  Input.Count = Points.size();
  Input.Description = Model.ReadoutDescription();
  return Input;
}

std::string FormatReadoutValue(double Value, const std::string& DecimalSeparator) {
  if (std::isnan(Value)) return "NaN";
  if (std::isinf(Value)) return Value < 0 ? Minus + Infinity : Infinity;
  // to_chars rounds the binary value correctly and ignores the C locale:
  // "d.ddde[+-]x", the exponent of the rounded value (9.9996 gives 1.000e+01).
  char Text[ConversionBuffer];
  // The last byte is held back for the terminator that atoi needs below.
  const auto End = std::to_chars(Text, Text + sizeof Text - 1, std::fabs(Value), std::chars_format::scientific,
                                 ReadoutDigits - 1).ptr;
  *End = '\0';
  const std::string Digits{Text[0], Text[2], Text[3], Text[4]};
  // Skips the six characters "d.ddde" to the exponent's sign, which atoi reads along with the
  // digits.
  const int Exponent = std::atoi(Text + ReadoutDigits + 2);
  std::string Result = Value < 0 ? Minus : std::string();
  if (Exponent < PlainLowestExponent || Exponent > PlainHighestExponent) {
    Result += Digits.substr(0, 1) + DecimalSeparator + Digits.substr(1) + "E";
    if (Exponent < 0) Result += Minus;
    return Result + std::to_string(std::abs(Exponent));
  }
  // 0.01234 is 1.234e-02: one zero goes between the separator and the digits 1234.
  if (Exponent < 0) return Result + "0" + DecimalSeparator + std::string(-Exponent - 1, '0') + Digits;
  // 12.34 has exponent 1, so two digits stand before the separator; at exponent 3 all four do and
  // no separator is written.
  const std::size_t Whole = static_cast<std::size_t>(Exponent) + 1;
  Result += Digits.substr(0, Whole);
  if (Whole < Digits.size()) Result += DecimalSeparator + Digits.substr(Whole);
  return Result;
}

std::string FormatReadoutDecibel(double Value, const std::string& DecimalSeparator) {
  if (!std::isfinite(Value)) return FormatReadoutValue(Value, DecimalSeparator);
  // Fixed notation with two decimals; the largest double takes 309 digits.
  char Text[DecibelBuffer];
  const auto End =
      std::to_chars(Text, Text + sizeof Text - 1, std::fabs(Value), std::chars_format::fixed, DecibelDecimals).ptr;
  const std::string Digits(Text, End);
  // A value such as -0.004 rounds to 0.00 and must not show a minus.
  const bool RoundedToZero = Digits.find_first_not_of("0.") == std::string::npos;
  std::string Result = Value < 0 && !RoundedToZero ? Minus : std::string();
  for (char C : Digits) Result += C == '.' ? DecimalSeparator : std::string(1, C);
  return Result;
}

// Compares distances along X only, so the mouse's height matters just for being inside the plot.
// Returns -1 outside the plot, for an invalid axis or when no point has a finite offset.
long NearestPoint(const TReadoutInput& Input, double MouseX, double MouseY) {
  if (!InsidePlot(Input.Plot, MouseX, MouseY)) return -1;
  // Unclamped offsets from the plot's left edge, linear in the value or in its decade.
  const TAxisMap Made(Input.X.Min, Input.X.Max, Input.X.Log, Input.Plot.Left,
                      static_cast<std::int64_t>(Input.Plot.Right) - Input.Plot.Left, +1);
  if (!Made.Valid()) return -1;
  // A copy whose address the constructor never saw stays in registers.
  const TAxisMap Map = Made;
  const long double Mouse = MouseX - Input.Plot.Left;
  long Best = -1;
  long double BestDistance = 0;
  for (std::size_t I = 0; I < Input.Count; ++I) {
    if (!std::isfinite(Input.Points[I].X)) continue;
    const long double Distance = std::fabs(Map.Offset(Input.Points[I].X) - Mouse);
    // A finite X may still have no finite offset. A NaN taken as the first distance would stay,
    // since no later distance compares as less than it.
    if (!std::isfinite(Distance)) continue;
    // Strictly nearer only, so a tie keeps the lower index.
    if (Best < 0 || Distance < BestDistance) {
      Best = static_cast<long>(I);
      BestDistance = Distance;
    }
  }
  return Best;
}

// Skips NaN and keeps the first of equal values; an infinity takes part like any other value.
// Returns -1 when there are no points or all are NaN.
long LargestPoint(const TReadoutInput& Input) {
  long Best = -1;
  for (std::size_t I = 0; I < Input.Count; ++I) {
    const double Y = Input.Points[I].Y;
    if (!std::isnan(Y) && (Best < 0 || Y > Input.Points[Best].Y)) Best = static_cast<long>(I);
  }
  return Best;
}

TReadout ReadoutAt(const TReadoutInput& Input, double MouseX, double MouseY) {
  const long Index = NearestPoint(Input, MouseX, MouseY);
  if (Index < 0) return TReadout();
  return ReadoutOfPoint(Input, static_cast<std::size_t>(Index));
}

TReadout ReadoutOfPoint(const TReadoutInput& Input, std::size_t Index) {
  TReadout Result;
  if (Index >= Input.Count) return Result;
  const TDataPoint& Point = Input.Points[Index];
  Result.Shown = true;
  Result.Index = Index;
  PlacePoint(Input, Point, Result);
  const TReadoutDescription& D = Input.Description;
  Result.XLine = D.XPrefix + XLabel(Input, Point.X) + D.XUnit;
  Result.YLine = YText(D, Point.Y, Input.DecimalSeparator);
  for (std::size_t M = 0; M < Input.MarkCount; ++M) {
    const TChartMark& Mark = Input.Marks[M];
    // A negative Point belongs to no point; the sign is tested before the cast, which would turn
    // -1 into a huge index.
    if (Mark.Point >= 0 && static_cast<std::uint64_t>(Mark.Point) == Index && !Mark.ReadoutText.empty())
      Result.MarkLines.push_back(Mark.ReadoutText);
  }
  for (std::size_t T = 0; T < Input.TraceCount; ++T) {
    const TReadoutTrace& Trace = Input.Traces[T];
    // Traces are matched by index, not by X; one too short to have this point adds no line.
    if (Result.Index < Trace.Points.size())
      Result.TraceLines.push_back(Trace.Name + ": " + YText(D, Trace.Points[Result.Index].Y, Input.DecimalSeparator));
  }
  return Result;
}

// Tries right of the point and above it, then flips to the left or below where there is no room.
// The sums are 64-bit, so a pixel near the 32-bit limits cannot overflow them.
TLabelBox PlaceReadoutLabel(std::int32_t PointX, std::int32_t PointY, std::int32_t Width, std::int32_t Height,
                            const TPlotRect& Plot) {
  const std::int64_t Left = Plot.Left + 1;
  const std::int64_t Right = Plot.Right;
  const std::int64_t Top = Plot.Top;
  const std::int64_t Bottom = static_cast<std::int64_t>(Plot.Bottom) - 1;
  std::int64_t X = static_cast<std::int64_t>(PointX) + ReadoutLabelGap;
  if (X + Width - 1 > Right) X = static_cast<std::int64_t>(PointX) - ReadoutLabelGap - Width;
  std::int64_t Y = static_cast<std::int64_t>(PointY) - ReadoutLabelGap - Height;
  if (Y < Top) Y = static_cast<std::int64_t>(PointY) + ReadoutLabelGap;
  // Inside the area between the axes; a label larger than it keeps its
  // left and top edges there.
  if (X + Width - 1 > Right) X = Right - Width + 1;
  if (X < Left) X = Left;
  if (Y + Height - 1 > Bottom) Y = Bottom - Height + 1;
  if (Y < Top) Y = Top;
  return {static_cast<std::int32_t>(X), static_cast<std::int32_t>(Y), Width, Height};
}
