/*
 * Lays a set of measurements out as table rows and writes such rows as text. MeasureRows alone
 * sets the names, units and order: MeasurementsCsv builds its rows through it, while
 * MeasurementsTabText and FormatValue work on rows the caller already has. Values stay numbers in
 * the rows and become text only when written. A missing value travels as a reason, which
 * MissingNote turns into words.
 */
#include "MeasurementTable.h"

#include <cmath>
#include <cstring>

#include "WindowFigureTable.h"

namespace {

// Fundamental, SNR and so on; the harmonics follow.
constexpr int HarmonicRow = 10;

std::string LobeText(const TLobe& Lobe) {
  // A lobe is empty when its last line lies before its first. A lobe of one line is not: 5 to 5
  // gives "5-5".
  if (Lobe.Last < Lobe.First) return {};
  return std::to_string(Lobe.First) + "-" + std::to_string(Lobe.Last);
}

TMeasure Amplitude(const TMeasure& Power) {
  // A sine of amplitude A has the mean power A²/2, so a power of 0.5 gives the amplitude 1. A
  // missing power is passed on whole, which keeps its reason for the row.
  if (!Power.Value) return Power;
  return {std::sqrt(2.0 * *Power.Value), TMissing::None};
}

std::string NoiseLinesText(const TMeasurements& M) {
  return M.NoiseLines > 0 ? std::to_string(M.NoiseLines) + " lines" : std::string();
}

int Decimals(const char* Unit) {
  // The units are C strings, so their text is compared; == would compare addresses. A unit not
  // listed here gets two decimals.
  if (std::strcmp(Unit, "Hz") == 0) return 3;
  if (std::strcmp(Unit, "mm/s") == 0) return 6;
  if (std::strcmp(Unit, "%") == 0) return 4;
  return 2;  // dB, dBc, bits
}

void AppendCell(std::string& Text, const std::string& Cell, char End) {
  // Cells are not quoted, so no name, unit or lobe text may contain the separator or a line break.
  Text += Cell;
  Text += End;
}

}  // namespace

TMeasureRows MeasureRows(const TMeasurements& M) {
  const std::string Fundamental = LobeText(M.FundamentalLobe);
  // A DC lobe of 0-3 and a fundamental's of 48-52 give "outside 0-3 and 48-52"; without a
  // fundamental it stops at "outside 0-3".
  const std::string Outside = "outside " + LobeText(M.DcLobe) + (Fundamental.empty() ? "" : " and " + Fundamental);
  TMeasureRows Rows{{
      {"fundamental frequency", "Hz", "The strongest tone's frequency, as the peak estimator finds it.", M.Frequency,
       Fundamental},
      {"fundamental amplitude", "mm/s", "\u221a(2\u00b7P1): P1 is \u03a3 P_k / ENBW over the fundamental's lobe, "
                                        "P_k = |X_k|\u00b2 / 2.",
       Amplitude(M.FundamentalPower), Fundamental},
      {"SNR", "dB", "10\u00b7log10(P1 / P_N): P_N is the noise lines' power, \u03a3 P_k / ENBW \u00b7 512 / their "
                    "number (every line outside the DC, fundamental and harmonic lobes).",
       M.Snr, NoiseLinesText(M)},
      {"THD", "dB", "10\u00b7log10(\u03a3 P_n / P1) over the harmonics 2 to 6 kept.", M.ThdDb, {}},
      {"THD", "%", "100\u00b7\u221a(\u03a3 P_n / P1).", M.ThdPercent, {}},
      {"THD+N", "dB", "\u2212SINAD.", M.ThdPlusNoise, {}},
      {"SINAD", "dB", "10\u00b7log10(P1 / (P_N + \u03a3 P_n)).", M.Sinad, NoiseLinesText(M)},
      {"SFDR", "dB", "10\u00b7log10(the largest P_k in the fundamental's lobe / the largest P_k outside the DC and "
                     "fundamental lobes).",
       M.Sfdr, M.DcLobe.Last < M.DcLobe.First ? std::string() : Outside},
      {"ENOB", "bits", "(SINAD \u2212 1.76) / 6.02.", M.Enob, {}},
      {"noise floor", "dB", "10\u00b7log10(P_N / 512): dB re 1 (mm/s)\u00b2 per line (1 Hz).", M.NoiseFloor,
       NoiseLinesText(M)},
  }};
  static const char* const Names[HarmonicCount] = {"H2", "H3", "H4", "H5", "H6"};
  // The list above leaves the harmonic rows empty. Here n = 0 puts H2 into row 10 and n = 4 puts
  // H6 into row 14.
  for (int n = 0; n < HarmonicCount; ++n) {
    const THarmonic& H = M.Harmonics[n];
    Rows[HarmonicRow + n] = {Names[n], "dBc",
                             "10\u00b7log10(P_n / P1): the lobe power at n\u00b7f1, aliased into 0 to 512 Hz.",
                             H.Level, H.Exclusion == TExclusion::None ? LobeText(H.Lobe) : std::string()};
  }
  return Rows;
}

std::string WhyNoFundamental(const TMeasurements& M) {
  if (M.Frequency.Value) return {};
  // TSpectrumMeter drops such a fundamental but leaves both lobes in place, which is why their
  // lines can still be named.
  if (M.FundamentalLobe.First <= M.FundamentalLobe.Last && M.FundamentalLobe.Meets(M.DcLobe))
    return "the fundamental's lobe (lines " + LobeText(M.FundamentalLobe) + ") meets the DC lobe (lines " +
           LobeText(M.DcLobe) + ")";
  return MissingText(M.Frequency.Missing);
  return {};
}

std::string MissingNote(const TMeasureRow& Row, const TMeasurements& M) {
  if (Row.Measure.Value) return {};
  const std::string Why = WhyNoFundamental(M);
  // A missing fundamental explains every row, so it goes before the row's own reason.
  if (!Why.empty()) return Why;
  if (Row.Measure.Missing == TMissing::LeftOut) {
    // The digit in the row's name finds the harmonic: "H3" gives 3, which is compared with Order.
    // Other names for the harmonic rows would break this match.
    for (const THarmonic& H : M.Harmonics)
      if (Row.Name[0] == 'H' && Row.Name[1] - '0' == H.Order) {
        std::string Note = ExclusionText(H.Exclusion);
        if (H.Exclusion == TExclusion::MeetsHarmonic) Note += " (H" + std::to_string(H.MeetsOrder) + ")";
        return Note;
      }
  }
  return MissingText(Row.Measure.Missing);
}

std::string FormatValue(const TMeasureRow& Row, const std::string& DecimalSeparator) {
  if (!Row.Measure.Value || !std::isfinite(*Row.Measure.Value)) return "none";
  return FormatTableFigure(*Row.Measure.Value, Decimals(Row.Unit), DecimalSeparator);
}

std::string MeasurementsCsv(const TMeasurements& M) {
  std::string Text = "measure,value,unit\n";
  for (const TMeasureRow& Row : MeasureRows(M)) {
    AppendCell(Text, Row.Name, ',');
    AppendCell(Text, Row.Measure.Value && std::isfinite(*Row.Measure.Value) ? FormatFigure(*Row.Measure.Value) : "none",
               ',');
    AppendCell(Text, Row.Unit, '\n');
  }
  return Text;
}

std::string MeasurementsTabText(const TMeasureRows& Rows, const std::string& DecimalSeparator) {
  std::string Text = "measure\tvalue\tunit\tlines\n";
  for (const TMeasureRow& Row : Rows) {
    AppendCell(Text, Row.Name, '\t');
    // A decimal comma does no harm here, since tabs part the cells.
    AppendCell(Text, FormatValue(Row, DecimalSeparator), '\t');
    AppendCell(Text, Row.Unit, '\t');
    AppendCell(Text, Row.Lines, '\n');
  }
  return Text;
}
