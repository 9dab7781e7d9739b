#pragma once
// The window figures table: for one zero padding, the figures of every
// window's taper (WindowFigures.h) and what the program's own generator and
// analysis read for a sine on a line and half-way between two, with the
// columns' names and definitions and the table as CSV. Plain C++.

#include <array>
#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "WindowFigures.h"
#include "WindowTable.h"

// The windows the table lists, in the order and with the captions of the
// Window box: the window table's specified entries.
constexpr int WindowCount = SpecifiedWindowCount;
extern const std::array<const char*, WindowCount> WindowCaptions;

struct TWindowRow {
  TWindowFigures Figures;
  double ReadingOnLine = 0;   // line 100 for 100 Hz
  double ReadingHalfWay = 0;  // line 100 for 100.5 Hz
};
using TWindowRows = std::array<TWindowRow, WindowCount>;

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
void AnalysisTaper(int Window, std::int32_t ZeroPadd, bool KeptOnly, float Taper[]);

// What the amplitude spectrum reads on line 100 after generating Signal 1
// with Frequency and divider Divider (amplitude 1, phase 0) and analysing it
// with Window, ZeroPadd and KeptOnly. Runs the generator and the analysis on
// records of its own; SampleRate, SignalSeconds and SampleOffset are as before.
double SpectrumReading(int Window, std::int32_t ZeroPadd, bool KeptOnly, int Frequency, int Divider);

// The whole table at one zero padding.
TWindowRows ComputeWindowRows(std::int32_t ZeroPadd, bool KeptOnly = false);

// The table per zero padding, kept for the paddings last asked for, so
// that choosing another window or coming back to a padding computes nothing.
// A returned reference stays valid until Capacity other paddings were asked for.
class TWindowFigureCache {
public:
  const TWindowRows& Rows(std::int32_t ZeroPadd, bool KeptOnly = false);
  // L(f) of a window's taper from -ResponseBins to +ResponseBins bins at
  // ResponsePerBin points per bin (ResponsePoints levels, -inf for exact 0).
  const std::vector<double>& Response(int Window, std::int32_t ZeroPadd, bool KeptOnly = false);

  static constexpr int ResponseBins = 16;
  static constexpr int ResponsePerBin = 32;
  static constexpr int ResponsePoints = 2 * ResponseBins * ResponsePerBin + 1;

private:
  struct TEntry {
    int Kept;
    bool KeptOnly;
    TWindowRows Rows;
    std::array<std::vector<double>, WindowCount> Responses;
  };
  TEntry& EntryFor(std::int32_t ZeroPadd, bool KeptOnly);

  static constexpr std::size_t Capacity = 8;
  std::list<TEntry> FEntries;  // the most recent last
};

// A number as the CSV writes it: '.' as the decimal point whatever the
// locale, 9 significant digits, ASCII '-' for a negative; zero is never "-0".
std::string FormatFigure(double Value);
// A number as the figures table shows it: Decimals digits after
// DecimalSeparator, Latin digits whatever the locale (as the charts write
// them), U+2212 MINUS SIGN for a negative and no sign on a value that
// rounds to zero. Value must be finite; Decimals 0 to 17.
std::string FormatTableFigure(double Value, int Decimals, const std::string& DecimalSeparator);
// The header line and one line per window, each ended by '\n'; "none" where
// a figure does not exist.
std::string WindowFiguresCsv(const TWindowRows& Rows);
