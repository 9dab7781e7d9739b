#pragma once
// The window figures table: for one zero padding, the figures of every
// window's taper (WindowFigures.h) and what the program's own generator and
// analysis read for a sine on a line and half-way between two, with the
// columns' names and definitions and the table as CSV. Plain C++.
// Every entry of the window table is a row, in the table's order.

#include <array>
#include <cstdint>
#include <functional>
#include <limits>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "WindowFigures.h"
#include "WindowTable.h"

// The table lists every entry of the window table, in its order; an
// adjustable window at one parameter. A parameter of NaN is the window's
// default (WindowParameter, WindowTable.h).
constexpr double DefaultParameter = std::numeric_limits<double>::quiet_NaN();

struct TWindowRow {
  int Window = 0;             // the window table's index
  double Parameter = 0;       // the parameter the row was made at; 0 for a window without one
  TWindowFigures Figures;
  double ReadingOnLine = 0;   // line 100 for 100 Hz
  double ReadingHalfWay = 0;  // line 100 for 100.5 Hz
};
using TWindowRows = std::vector<TWindowRow>;
// Each window's parameter, index for index with the window table; a
// shorter list leaves the rest at their defaults.
using TWindowParameters = std::vector<double>;

// The table's columns: the window's name, then the figures.
constexpr int FigureColumnCount = 13;
struct TFigureColumn {
  const char* Name;        // the CSV header's name, units in brackets
  const char* Definition;  // what the figure is, for a tooltip
};
extern const std::array<TFigureColumn, FigureColumnCount> FigureColumns;

// Column Column (1 to 12) of Row: a number, or none.
std::optional<double> FigureValue(const TWindowRow& Row, int Column);

// The taper the analysis applies with window Window and zero padding
// ZeroPadd (raised and limited as the generator does): TaperLength values.
// KeptOnly: with "Window the kept samples", the window over the kept samples.
void AnalysisTaper(int Window, std::int32_t ZeroPadd, bool KeptOnly, float Taper[], double Parameter = DefaultParameter);

// What the amplitude spectrum reads on line 100 after generating Signal 1
// with Frequency and divider Divider (amplitude 1, phase 0) and analysing it
// with Window, ZeroPadd and KeptOnly. Runs the generator and the analysis on
// records of its own; SampleRate, SignalSeconds and SampleOffset are as before.
double SpectrumReading(int Window, std::int32_t ZeroPadd, bool KeptOnly, int Frequency, int Divider,
                       double Parameter = DefaultParameter);

// One window's row, and the whole table at one zero padding.
TWindowRow ComputeWindowRow(int Window, std::int32_t ZeroPadd, bool KeptOnly, double Parameter = DefaultParameter);
TWindowRows ComputeWindowRows(std::int32_t ZeroPadd, bool KeptOnly = false, const TWindowParameters& Parameters = {});

// The bins either side of 0 the response chart shows: 16 bins for a taper
// over all 1024 samples, 16 * N / Kept for one over Kept samples, whose
// lobes are that much wider; at most N / 2.
double ResponseSpan(int Kept);

// A point of an adjustable window's trade-off curve.
struct TTradeOffPoint {
  double Parameter;
  TFigure Enbw;
  TFigure HighestSideLobe;
};

// The rows per window, zero padding and parameter, kept for those last asked
// for, so that choosing another window, stepping a parameter or coming back
// to a padding computes only the rows not yet seen. References stay valid
// until the next call.
class TWindowFigureCache {
public:
  const TWindowRows& Rows(std::int32_t ZeroPadd, bool KeptOnly = false, const TWindowParameters& Parameters = {});
  const TWindowRow& Row(int Window, std::int32_t ZeroPadd, bool KeptOnly = false, double Parameter = DefaultParameter);
  // L(f) of a window's taper from -ResponseSpan to +ResponseSpan bins in
  // ResponsePoints levels (-inf for exact 0).
  const std::vector<double>& Response(int Window, std::int32_t ZeroPadd, bool KeptOnly = false,
                                      double Parameter = DefaultParameter);
  // An adjustable window's ENBW and highest side lobe at CurvePoints
  // parameters from one end of its range to the other (the trade-off
  // chart's quick figures, within 0.001 dB of the rows'); empty for a
  // window without a parameter. A curve stays valid while fewer than
  // CurveCapacity others are asked for after it.
  const std::vector<TTradeOffPoint>& Curve(int Window, std::int32_t ZeroPadd, bool KeptOnly = false);
  // Makes the curves of Windows at this padding that are not kept yet, so
  // that Curve then finds them, their points shared out among threads (up
  // to MaxCurveThreads beside the calling one). Meanwhile runs on the
  // calling thread as they are made; it must not use this cache's curves
  // (its rows and responses it may).
  void PrepareCurves(const std::vector<int>& Windows, std::int32_t ZeroPadd, bool KeptOnly = false,
                     const std::function<void()>& Meanwhile = {});

  static constexpr int ResponseBins = 16;
  static constexpr int ResponsePerBin = 32;
  static constexpr int ResponsePoints = 2 * ResponseBins * ResponsePerBin + 1;
  static constexpr int CurvePoints = 41;
  static constexpr int MaxCurveThreads = 7;

private:
  struct TKey {
    int Window;
    int Kept;
    bool KeptOnly;
    double Parameter;
    bool operator==(const TKey& Other) const;
  };
  struct TEntry {
    TKey Key;
    TWindowRow Row;
    std::vector<double> Response;  // made when first asked for
  };
  struct TCurve {
    TKey Key;
    std::vector<TTradeOffPoint> Points;
  };
  TEntry& EntryFor(int Window, std::int32_t ZeroPadd, bool KeptOnly, double Parameter);
  std::vector<TTradeOffPoint>& NewCurve(const TKey& Key);

  static constexpr std::size_t Capacity = 512;  // rows: 13 paddings of the whole table
  static constexpr std::size_t CurveCapacity = 20;  // every adjustable window's at four paddings
  std::list<TEntry> FEntries;  // the most recent last
  std::list<TCurve> FCurves;
  TWindowRows FRows;           // what Rows returned last
};

// The rows' windows in the order of column Column (1 to 12), ascending or
// descending; rows without the figure come last either way, and equal
// figures keep the table's order. Any other column: the table's order.
std::vector<int> SortedWindows(const TWindowRows& Rows, int Column, bool Ascending);

// A number as the CSV writes it: '.' as the decimal point whatever the
// locale, 9 significant digits, ASCII '-' for a negative; zero is never "-0".
std::string FormatFigure(double Value);
// A number as the figures table shows it: Decimals digits after
// DecimalSeparator, Latin digits whatever the locale (as the charts write
// them), U+2212 MINUS SIGN for a negative and no sign on a value that
// rounds to zero. Value must be finite; Decimals 0 to 17.
std::string FormatTableFigure(double Value, int Decimals, const std::string& DecimalSeparator);
// The header line and one line per row, each ended by '\n'; "none" where a
// figure does not exist. A row's window is its caption with its parameter
// ("Kaiser (β 8.6)", '.' as the decimal point).
std::string WindowFiguresCsv(const TWindowRows& Rows);
