#pragma once
// The measurements as rows of a table: name, value, unit, definition and
// the lines the measure's lobes used, in the order the Measurements dialog
// and --measure list them; the CSV that --measure prints and the
// tab-separated text that the dialog copies. Plain C++.

#include <array>
#include <string>

#include "Measurements.h"

struct TMeasureRow {
  const char* Name;        // "SNR"
  const char* Unit;        // "dB"
  const char* Definition;  // for a tooltip
  TMeasure Measure;
  std::string Lines;       // the lobes' lines, "48-52"; "" where none apply
};

// fundamental frequency and amplitude, SNR, THD (dB and %), THD+N, SINAD,
// SFDR, ENOB, noise floor, then H2 to H6 in dBc.
constexpr int MeasureRowCount = 10 + HarmonicCount;
using TMeasureRows = std::array<TMeasureRow, MeasureRowCount>;

TMeasureRows MeasureRows(const TMeasurements& Measurements);

// Why the whole table is none, in words ("no fundamental outside the DC
// lobe"), or "" when the fundamental exists.
std::string WhyNoFundamental(const TMeasurements& Measurements);

// "measure,value,unit" and one line per row, each ended by '\n'; '.' as
// the decimal point, 9 significant digits, "none" for a measure that does
// not exist.
std::string MeasurementsCsv(const TMeasurements& Measurements);

// The dialog's table as tab-separated text with a header line:
// measure, value, unit, lines, note (why a value is none). Numbers as
// FormatValue writes them.
std::string MeasurementsTabText(const TMeasureRows& Rows, const std::string& DecimalSeparator);

// A value as the dialog shows it: a unit's own number of decimals
// (Hz 3, mm/s 6, dB and dBc 2, % 4, bits 2), DecimalSeparator in place of
// the point; "none" without a value.
std::string FormatValue(const TMeasureRow& Row, const std::string& DecimalSeparator);
// Why Row's value is none, in words; "" when it exists.
std::string MissingNote(const TMeasureRow& Row, const TMeasurements& Measurements);
