/*
 * Measures each window function and turns the results into table, curve and CSV data. A row joins
 * figures taken from the taper itself with two readings made by generating a sine and analysing
 * it, so it shows what the program would display. The cache keeps rows, responses and trade-off
 * curves in lists with the most recently used last, under a key of window, kept samples, windowing
 * mode and parameter. Curves can be prepared by several threads, but the calling thread alone adds
 * or drops list entries. Sorting and formatting work on finished rows and treat a missing figure
 * as "none".
 */
#include "WindowFigureTable.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <iterator>
#include <memory>
#include <system_error>
#include <thread>

#include "Analysis.h"
#include "Generator.h"
#include "StartGlobals.h"
#include "Spectrum.h"
#include "TradeOffFigures.h"
#include "TimeSignal.h"
#include "WindowLabels.h"

// The position of an entry is its column number in FigureValue, so both must be changed together.
// Column 0 is the window's name and has no number. WindowFiguresCsv writes the names unquoted, so
// none may contain a comma.
const std::array<TFigureColumn, FigureColumnCount> FigureColumns = {{
    {"window", "The window function, as the Window box names it."},
    {"coherent gain", "\u03a3t / N: the taper's mean, with its sign (t the taper, N = 1024)."},
    {"noise power gain", "\u03a3t\u00b2 / N: the mean of the taper's squares."},
    {"ENBW (bins)", "Equivalent noise bandwidth, N\u00b7\u03a3t\u00b2 / (\u03a3t)\u00b2: the width of the rectangle that "
                    "passes as much noise power."},
    {"3 dB width (bins)", "2\u00b7f for the smallest f > 0 where the level L(f) = 20\u00b7log10(|T(f)| / |T(0)|) is "
                          "\u22123.0 dB; none if it does not get there up to N/2."},
    {"6 dB width (bins)", "The same at \u22126.0 dB."},
    {"scalloping loss (dB)", "\u2212L(0.5): how much lower a sine half-way between two lines reads."},
    {"worst-case processing loss (dB)", "Scalloping loss + 10\u00b7log10(ENBW)."},
    {"first null (bins)", "The first minimum of |T(f)| for f > 0 that lies at least 0.01 dB below both neighbouring "
                          "maxima; none if there is none up to N/2."},
    {"highest side lobe (dB)", "The largest maximum of L beyond the first null, up to N/2; none without a null."},
    {"side-lobe fall-off (dB/octave)", "The slope of the least-squares line through (log2 f, L(f)) at the highest "
                                       "point of each half-octave band from 16\u00b7N/Z\u2032 to 128\u00b7N/Z\u2032 bins "
                                       "(Z\u2032 the taper's non-zero samples), within N/2; none when half the 3 dB "
                                       "width exceeds the first band's start or fewer than two bands fit."},
    {"reading on a line", "What the amplitude spectrum shows on line 100 for Signal 1 at 100 Hz, amplitude 1, "
                          "phase 0, with this window and zero padding."},
    {"reading half-way", "The same on line 100 for 100.5 Hz (frequency 201, divider 2)."},
}};

namespace {

constexpr int ReadingLine = 100;
constexpr int LineFrequency = 100;
constexpr int HalfWayFrequency = 201;  // with divider 2: 100.5 Hz
constexpr int HalfWayDivider = 2;
constexpr int CsvDigits = 9;
// Room for a fixed-point double with its sign, 309 integer digits and up to
// 17 decimals.
constexpr std::size_t FixedRoom = 340;
const std::string Minus = "\xE2\x88\x92";  // U+2212, as the charts write it

// A list shorter than the window table is allowed, and the windows beyond it get the default. A
// negative Window becomes a huge index in the cast and gets the default as well.
double ParameterOf(const TWindowParameters& Parameters, int Window) {
  return static_cast<std::size_t>(Window) < Parameters.size() ? Parameters[static_cast<std::size_t>(Window)]
                                                               : DefaultParameter;
}

// Infinity and NaN count as no figure. This also protects the sort, whose comparison would not be
// a valid order with NaN among the values.
std::optional<double> Finite(const TFigure& Figure) {
  if (Figure && std::isfinite(*Figure)) return Figure;
  return std::nullopt;
}

}  // namespace

std::optional<double> FigureValue(const TWindowRow& Row, int Column) {
  const TWindowFigures& F = Row.Figures;
  switch (Column) {
    case 1: return Finite(F.CoherentGain);
    case 2: return Finite(F.NoisePowerGain);
    case 3: return Finite(F.Enbw);
    case 4: return Finite(F.Width3dB);
    case 5: return Finite(F.Width6dB);
    case 6: return Finite(F.ScallopingLoss);
    case 7: return Finite(F.WorstCaseLoss);
    case 8: return Finite(F.FirstNull);
    case 9: return Finite(F.HighestSideLobe);
    case 10: return Finite(F.FallOff);
    case 11: return Row.ReadingOnLine;
    case 12: return Row.ReadingHalfWay;
    default: return std::nullopt;
  }
}

// Taper must have room for TaperLength values. ZeroPadd may be a raw setting or an already kept
// count, since KeptSamples returns a count from 2 to TaperLength unchanged; the cache relies on
// that when it passes Key.Kept.
void AnalysisTaper(int Window, std::int32_t ZeroPadd, bool KeptOnly, float Taper[], double Parameter) {
  const int Kept = KeptSamples(ZeroPadd, TaperLength);
  const double Used = WindowParameter(Window, Parameter);
  if (KeptOnly)
    KeptSamplesTaper(Window, Kept, Taper, Used);
  else
    WindowTaper(Window, Kept, Taper, Used);
}

double SpectrumReading(int Window, std::int32_t ZeroPadd, bool KeptOnly, int Frequency, int Divider, double Parameter) {
  // Must stand before GenerateSignal, which reads the globals this sets; they are put back on
  // return. Because the globals are shared, two readings must not run on different threads at
  // once, and CurvePoint, which does run on several, makes none.
  const TStartGlobals Globals;
  TSignalSettings Settings;
  Settings.Signal1Frequency = std::to_string(Frequency);
  Settings.FreqDivide = std::to_string(Divider);
  Settings.ZeroPadd = std::to_string(ZeroPadd);
  const auto Signal = std::make_unique<TTImeSignal>();
  const auto Spectrum = std::make_unique<TSpectrum>();
  GenerateSignal(Settings, *Signal);
  // The generator has already applied the zero padding to the samples. This count only tells the
  // analysis how far the window reaches: over the kept samples, or over the whole record.
  AnalyzeTimeSignal(*Signal, *Spectrum, Window, KeptOnly ? KeptSamples(ZeroPadd, Signal->Count) : Signal->Count,
                    WindowParameter(Window, Parameter));
  return Spectrum->Magnitude[ReadingLine];
}

TWindowRow ComputeWindowRow(int Window, std::int32_t ZeroPadd, bool KeptOnly, double Parameter) {
  TWindowRow Row;
  Row.Window = Window;
  // The parameter as WindowParameter returns it is stored and used for all three measurements, so
  // the row names the value its figures belong to.
  Row.Parameter = WindowParameter(Window, Parameter);
  float Taper[TaperLength];
  AnalysisTaper(Window, ZeroPadd, KeptOnly, Taper, Row.Parameter);
  Row.Figures = TaperFigures(Taper);
  Row.ReadingOnLine = SpectrumReading(Window, ZeroPadd, KeptOnly, LineFrequency, 1, Row.Parameter);
  Row.ReadingHalfWay = SpectrumReading(Window, ZeroPadd, KeptOnly, HalfWayFrequency, HalfWayDivider, Row.Parameter);
  return Row;
}

TWindowRows ComputeWindowRows(std::int32_t ZeroPadd, bool KeptOnly, const TWindowParameters& Parameters) {
  TWindowRows Rows;
  Rows.reserve(static_cast<std::size_t>(WindowTableSize()));
  // Row and window numbers coincide here, in the order of the window table.
  for (int Window = 0; Window < WindowTableSize(); ++Window)
    Rows.push_back(ComputeWindowRow(Window, ZeroPadd, KeptOnly, ParameterOf(Parameters, Window)));
  return Rows;
}

// Bins to show on each side of the response's centre. A taper on fewer samples has proportionally
// wider lobes, so the span grows by TaperLength / Kept: half the samples give 2 * ResponseBins, up
// to the limit of TaperLength / 2. The clamp to 1 avoids a division by zero.
double ResponseSpan(int Kept) {
  const int Length = std::clamp(Kept, 1, TaperLength);
  return std::min(TWindowFigureCache::ResponseBins * static_cast<double>(TaperLength) / Length, TaperLength / 2.0);
}

// Kept is compared rather than the zero padding entered, so paddings of 0 and 2, which both keep 2
// samples, share one entry.
bool TWindowFigureCache::TKey::operator==(const TKey& Other) const {
  return Window == Other.Window && Kept == Other.Kept && KeptOnly == Other.KeptOnly && Parameter == Other.Parameter;
}

// Finds or computes the entry and makes it the most recent. List nodes do not move in memory, so
// the reference holds until the entry is dropped, which later calls for other keys can bring
// about.
TWindowFigureCache::TEntry& TWindowFigureCache::EntryFor(int Window, std::int32_t ZeroPadd, bool KeptOnly,
                                                         double Parameter) {
  const TKey Key{Window, KeptSamples(ZeroPadd, TaperLength), KeptOnly, WindowParameter(Window, Parameter)};
  // Searched from the back, where the recently used entries are.
  const auto Found = std::find_if(FEntries.rbegin(), FEntries.rend(), [&](const TEntry& E) { return E.Key == Key; });
  if (Found != FEntries.rend()) {
    // The base of a reverse iterator points one element past the one it stands for, so it is
    // advanced once to reach the found node itself. The splice relinks that node without copying
    // its row or response.
    FEntries.splice(FEntries.end(), FEntries, std::next(Found).base());  // now the most recent
    return FEntries.back();
  }
  if (FEntries.size() == Capacity) FEntries.pop_front();
  // The response is left empty and is filled only when Response asks for it.
  FEntries.push_back({Key, ComputeWindowRow(Window, Key.Kept, KeptOnly, Key.Parameter), {}});
  return FEntries.back();
}

const TWindowRows& TWindowFigureCache::Rows(std::int32_t ZeroPadd, bool KeptOnly, const TWindowParameters& Parameters) {
  // Rows are copied out because an entry may be dropped while later windows are looked up. The
  // next call of Rows overwrites what the returned reference shows.
  FRows.resize(static_cast<std::size_t>(WindowTableSize()));
  for (int Window = 0; Window < WindowTableSize(); ++Window)
    FRows[static_cast<std::size_t>(Window)] = EntryFor(Window, ZeroPadd, KeptOnly, ParameterOf(Parameters, Window)).Row;
  return FRows;
}

const TWindowRow& TWindowFigureCache::Row(int Window, std::int32_t ZeroPadd, bool KeptOnly, double Parameter) {
  return EntryFor(std::clamp(Window, 0, WindowTableSize() - 1), ZeroPadd, KeptOnly, Parameter).Row;
}

const std::vector<double>& TWindowFigureCache::Response(int Window, std::int32_t ZeroPadd, bool KeptOnly,
                                                        double Parameter) {
  TEntry& Entry = EntryFor(std::clamp(Window, 0, WindowTableSize() - 1), ZeroPadd, KeptOnly, Parameter);
  std::vector<double>& Levels = Entry.Response;
  // An empty vector means not yet computed, so the response is worked out once for as long as the
  // entry lives.
  if (!Levels.empty()) return Levels;
  float Taper[TaperLength];
  AnalysisTaper(Entry.Key.Window, Entry.Key.Kept, KeptOnly, Taper, Entry.Key.Parameter);
  // |T(-f)| = |T(f)| for a real taper: the positive half, mirrored.
  constexpr int Half = ResponseBins * ResponsePerBin;
  std::vector<double> Positive(Half + 1);
  // Half steps from 0 to the full span need Half + 1 levels, both ends included.
  TaperLevels(Taper, 0.0, ResponseSpan(Entry.Key.Kept) / Half, Half + 1, Positive.data());
  Levels.resize(ResponsePoints);
  // Index Half is the centre, f = 0; k = 1 fills Half + 1 and Half - 1, and k = Half fills both
  // ends.
  for (int k = 0; k <= Half; ++k) Levels[Half + k] = Levels[Half - k] = Positive[k];
  return Levels;
}

namespace {

// Point Point of Count across Window's range: the figures of its taper.
TTradeOffPoint CurvePoint(int Window, int Kept, bool KeptOnly, int Point, int Count) {
  const TWindowParameter& P = WindowEntry(Window).Parameter;
  // Both ends of the range are reached, so Count must be at least 2. For a range of 0 to 8 and 5
  // points, point 1 gives 0 + 8 * 1 / 4 = 2.
  const double Parameter = P.Min + (P.Max - P.Min) * Point / (Count - 1);
  float Taper[TaperLength];
  AnalysisTaper(Window, Kept, KeptOnly, Taper, Parameter);
  const TTradeOffFigures Figures = TradeOffFigures(Taper);
  return {Parameter, Figures.Enbw, Figures.HighestSideLobe};
}

// The range test comes first, so WindowEntry is not asked for a window outside the table.
bool HasCurve(int Window) { return Window >= 0 && Window < WindowTableSize() && WindowEntry(Window).Adjustable(); }

}  // namespace

// Adds an empty curve as the most recent, dropping the oldest when the list is full. The caller
// fills the points through the reference, which later additions leave valid while the curve stays
// in the list.
std::vector<TTradeOffPoint>& TWindowFigureCache::NewCurve(const TKey& Key) {
  if (FCurves.size() == CurveCapacity) FCurves.pop_front();
  FCurves.push_back({Key, {}});
  return FCurves.back().Points;
}

const std::vector<TTradeOffPoint>& TWindowFigureCache::Curve(int Window, std::int32_t ZeroPadd, bool KeptOnly) {
  // A curve runs over the whole parameter range, so the key's parameter is fixed at 0 and does not
  // tell curves apart.
  const TKey Key{Window, KeptSamples(ZeroPadd, TaperLength), KeptOnly, 0.0};
  const auto Found = std::find_if(FCurves.begin(), FCurves.end(), [&](const TCurve& C) { return C.Key == Key; });
  if (Found != FCurves.end()) {
    // The most recent last, so the curves of one drawing outlive the others.
    FCurves.splice(FCurves.end(), FCurves, Found);
    return FCurves.back().Points;
  }
  std::vector<TTradeOffPoint>& Points = NewCurve(Key);
  // A window without an adjustable parameter keeps an empty curve, which is cached like the
  // others.
  if (HasCurve(Window))
    for (int Point = 0; Point < CurvePoints; ++Point) Points.push_back(CurvePoint(Window, Key.Kept, KeptOnly, Point, CurvePoints));
  return Points;
}

// Fills the curves not yet cached, sharing the points among threads, and returns when all are
// done. Meanwhile runs on the calling thread while helpers write into the cached curves, so it
// must not touch the curves of this cache.
void TWindowFigureCache::PrepareCurves(const std::vector<int>& Windows, std::int32_t ZeroPadd, bool KeptOnly,
                                       const std::function<void()>& Meanwhile) {
  const int Kept = KeptSamples(ZeroPadd, TaperLength);
  struct TJob {
    int Window;
    std::vector<TTradeOffPoint>* Points;
  };
  std::vector<TJob> Jobs;
  for (const int Window : Windows) {
    const TKey Key{Window, Kept, KeptOnly, 0.0};
    // This also catches a window listed twice, since its first occurrence has already added the
    // key.
    const bool Known = std::any_of(FCurves.begin(), FCurves.end(), [&](const TCurve& C) { return C.Key == Key; });
    if (Known || Jobs.size() == CurveCapacity) continue;
    std::vector<TTradeOffPoint>& Points = NewCurve(Key);
    if (HasCurve(Window)) {
      // All points exist before a thread starts, so the threads assign to separate elements and
      // the vector does not grow under them.
      Points.resize(CurvePoints);
      Jobs.push_back({Window, &Points});
    }
  }
  // The curves' points are taken one at a time by every thread, this one
  // too once Meanwhile is done, so that the dearest curve is shared out as
  // well. Each thread makes its tapers in storage of its own (TaperCache
  // and the forms keep theirs per thread) and writes only its points.
  const int Items = static_cast<int>(Jobs.size()) * CurvePoints;
  // One counter numbers the points of all jobs in a row, and each increment hands a number to a
  // single thread. Were CurvePoints 40, item 85 would be point 5 of job 2.
  std::atomic<int> Next{0};
  const auto Work = [&Jobs, &Next, Items, Kept, KeptOnly] {
    for (int Item = Next++; Item < Items; Item = Next++) {
      const TJob& Job = Jobs[static_cast<std::size_t>(Item / CurvePoints)];
      (*Job.Points)[static_cast<std::size_t>(Item % CurvePoints)] =
          CurvePoint(Job.Window, Kept, KeptOnly, Item % CurvePoints, CurvePoints);
    }
  };
  std::vector<std::thread> Threads;
  // The calling thread works too, so one is subtracted: 8 hardware threads ask for 7 helpers,
  // limited by MaxCurveThreads. hardware_concurrency may return 0, and the clamp turns the
  // resulting -1 into 1.
  const int Helpers = Items == 0 ? 0 : std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, MaxCurveThreads);
  try {
    for (int Helper = 0; Helper < Helpers; ++Helper) Threads.emplace_back(Work);
  } catch (const std::system_error&) {
    // Fewer threads, or none: this one does what they leave.
  }
  if (Meanwhile) Meanwhile();
  Work();
  // The helpers use Jobs and Next by reference, so they must end before these go out of scope;
  // destroying a thread that was not joined would end the program.
  for (std::thread& Thread : Threads) Thread.join();
}

std::vector<int> SortedWindows(const TWindowRows& Rows, int Column, bool Ascending) {
  std::vector<int> Order(Rows.size());
  for (std::size_t Row = 0; Row < Rows.size(); ++Row) Order[Row] = static_cast<int>(Row);
  if (Column < 1 || Column >= FigureColumnCount) return Order;
  // Order holds row positions during the sort and is changed to window numbers afterwards. The
  // stable sort leaves rows with equal figures in table order.
  std::stable_sort(Order.begin(), Order.end(), [&](int A, int B) {
    const std::optional<double> First = FigureValue(Rows[static_cast<std::size_t>(A)], Column);
    const std::optional<double> Second = FigureValue(Rows[static_cast<std::size_t>(B)], Column);
    // Missing figures go last in both directions: 3, none, 1 becomes 1, 3, none ascending and 3,
    // 1, none descending. Two missing ones count as equal.
    if (!First || !Second) return First.has_value() && !Second.has_value();
    return Ascending ? *First < *Second : *First > *Second;
  });
  for (int& Row : Order) Row = Rows[static_cast<std::size_t>(Row)].Window;
  return Order;
}

std::string FormatFigure(double Value) {
  if (Value == 0) Value = 0;  // -0, as a scalloping loss of exactly 0 dB comes out
  char Text[64];
  const auto End = std::to_chars(Text, Text + sizeof Text, Value, std::chars_format::general, CsvDigits).ptr;
  std::string Result(Text, End);
  // Text with an exponent, such as 1e-05, is returned as it is, because zeros appended to it would
  // change the exponent. The same letters catch infinity and NaN.
  if (Result.find_first_of("einf") != std::string::npos) return Result;
  // The shortest form drops trailing zeros; they are written, so every
  // number shows its nine digits.
  int Significant = 0;
  // Zeros before the first other digit are not significant: 0.05 counts one digit and gets eight
  // zeros appended.
  bool Leading = true;
  for (char Ch : Result) {
    if (Ch < '0' || Ch > '9') continue;
    if (Ch != '0') Leading = false;
    if (!Leading) ++Significant;
  }
  if (Value == 0) Significant = 1;
  // Without the point the zeros would multiply a whole number: 100 becomes "100." and then
  // "100.000000". A zero counts as one digit and gives "0.00000000".
  if (Result.find('.') == std::string::npos && Significant < CsvDigits) Result += '.';
  Result.append(static_cast<std::size_t>(std::max(0, CsvDigits - Significant)), '0');
  return Result;
}

std::string FormatTableFigure(double Value, int Decimals, const std::string& DecimalSeparator) {
  char Text[FixedRoom];
  const auto End = std::to_chars(Text, Text + sizeof Text, Value, std::chars_format::fixed, Decimals).ptr;
  const std::string Fixed(Text, End);
  // The sign is kept only if a digit other than 0 survives the rounding: with one decimal -0.04
  // gives "0.0", while -0.06 gives a minus and "0.1".
  const bool Negative = Fixed.front() == '-' && Fixed.find_first_of("123456789") != std::string::npos;
  std::string Result = Negative ? Minus : std::string();
  for (const char Ch : Fixed) {
    if (Ch == '-') continue;
    if (Ch == '.')
      Result += DecimalSeparator;
    else
      Result += Ch;
  }
  return Result;
}

std::string WindowFiguresCsv(const TWindowRows& Rows) {
  std::string Csv;
  for (int Column = 0; Column < FigureColumnCount; ++Column) Csv += (Column ? "," : "") + std::string(FigureColumns[Column].Name);
  Csv += '\n';
  for (const TWindowRow& Row : Rows) {
    // The title is given a point as its decimal separator, since a comma would split the field.
    Csv += WindowTitle(Row.Window, Row.Parameter, ".");
    for (int Column = 1; Column < FigureColumnCount; ++Column) {
      const std::optional<double> Value = FigureValue(Row, Column);
      Csv += ',' + (Value ? FormatFigure(*Value) : std::string("none"));
    }
    Csv += '\n';
  }
  return Csv;
}
