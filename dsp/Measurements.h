#pragma once
// Figures of a sine's spectrum after the frequency-domain method of
// IEEE 1241: SNR, THD, SINAD, THD+N, SFDR, ENOB and the noise floor, from
// the analysed lines. Plain C++; MeasureSpectrum allocates nothing.
//
// With X_k the window-corrected amplitude of line k (k = 0..511, 1 Hz per
// line, as the spectrum holds them), P_k = |X_k|^2 / 2. A component's lobe
// is the lines within h of its line, clipped to 0..511; its power is the
// sum of P_k over the lobe divided by the taper's ENBW, so that a sine of
// amplitude A has power A^2 / 2 whatever the taper. h comes from the taper's
// first null (LobeHalfWidth).
//
// The fundamental is the strongest line outside the DC lobe (lines 0..h),
// or the line nearest an estimated frequency; a tone that close to DC is
// not told apart from the DC. Harmonics 2 to 6 lie at n f1 aliased into
// 0..512 Hz. A harmonic is left out when its lobe meets the DC lobe, the
// fundamental's or an earlier harmonic's, or when it falls on half the
// sampling rate (which line 0 carries). The noise is every line outside
// the DC, fundamental and harmonic lobes, scaled to the whole band.

#include <array>
#include <optional>

#include "WindowFigures.h"

constexpr int MeasuredLines = 512;  // lines 0..511, 1 Hz each
constexpr int FirstHarmonic = 2;
constexpr int LastHarmonic = 6;
constexpr int HarmonicCount = LastHarmonic - FirstHarmonic + 1;

// Why a measure does not exist.
enum class TMissing {
  None,           // it exists
  NoTaperGain,    // the taper's ENBW is none
  NoFundamental,  // no line outside the DC lobe holds any power
  NoNoiseLines,   // the lobes cover every line
  NoNoise,        // the noise lines hold no power
  NoHarmonics,    // every harmonic was left out
  NoDistortion,   // the harmonics kept hold no power
  NoSpur,         // no power outside the DC and fundamental lobes
  LeftOut,        // a harmonic left out (its TExclusion says why)
  NotFinite,      // the lines hold an infinity or a NaN
};

// A measure, or none with the reason.
struct TMeasure {
  std::optional<double> Value;
  TMissing Missing = TMissing::None;
};

// Why a harmonic was left out.
enum class TExclusion {
  None,              // kept
  MeetsDc,           // its lobe meets the DC lobe
  MeetsFundamental,  // its lobe meets the fundamental's
  MeetsHarmonic,     // its lobe meets an earlier harmonic's (MeetsOrder)
  AtHalfRate,        // it falls on 512 Hz, which line 0 carries with the DC
};

// Lines First..Last, both included.
struct TLobe {
  int First = 0, Last = -1;
  bool Meets(const TLobe& Other) const { return First <= Other.Last && Other.First <= Last; }
};

struct THarmonic {
  int Order = 0;          // n, 2..6
  double Frequency = 0;   // n f1 aliased into 0..512, in Hz
  TLobe Lobe;
  double Power = 0;       // lobe power, (mm/s)^2
  TMeasure Level;         // 10 log10(Power / P1) in dBc; none if left out or 0
  TExclusion Exclusion = TExclusion::None;
  int MeetsOrder = 0;     // with MeetsHarmonic: the earlier harmonic's order
};

struct TMeasurements {
  TMeasure Frequency;        // f1 in Hz: the fundamental's line, or the estimate passed in
  TMeasure FundamentalPower; // P1, (mm/s)^2
  TMeasure NoisePower;       // P_N over the whole band, (mm/s)^2
  TMeasure Snr;              // 10 log10(P1 / P_N), dB
  TMeasure ThdDb;            // 10 log10(sum P_n / P1), dB
  TMeasure ThdPercent;       // 100 sqrt(sum P_n / P1), %
  TMeasure Sinad;            // 10 log10(P1 / (P_N + sum P_n)), dB
  TMeasure ThdPlusNoise;     // -SINAD, dB
  TMeasure Sfdr;             // 10 log10(max P_k in the fundamental lobe / max P_k outside the DC and fundamental lobes), dB
  TMeasure Enob;             // (SINAD - 1.76) / 6.02, bits
  TMeasure NoiseFloor;       // 10 log10(P_N / 512), dB re 1 (mm/s)^2 per line (1 Hz)
  int HalfWidth = 0;         // h, in lines
  TLobe DcLobe;              // lines 0..h
  TLobe FundamentalLobe;     // empty (Last < First) without a fundamental
  std::array<THarmonic, HarmonicCount> Harmonics{};  // orders 2..6, in order
  int NoiseLines = 0;        // lines outside every lobe
};

// h from the taper's figures: its first null in bins, rounded to the
// nearest whole bin within 0.01 of one and up otherwise; ceil(2 ENBW) for
// a taper without a null; 0 when both are none.
int LobeHalfWidth(const TWindowFigures& Figures);

// The measures of Amplitudes[0..511] (window-corrected line amplitudes)
// for a taper of ENBW Enbw (in bins; none or not above 0: every measure is
// none) and lobe half-width HalfWidth >= 0. EstimatedFrequency, in Hz
// within 0..512, replaces the fundamental's line where a finer estimate of
// its frequency exists; the fundamental's lobe then lies around its
// nearest line and the harmonics at its multiples.
TMeasurements MeasureSpectrum(const float Amplitudes[], std::optional<double> Enbw, int HalfWidth,
                              std::optional<double> EstimatedFrequency = std::nullopt);

// The same with h and ENBW taken from the taper's figures.
TMeasurements MeasureSpectrum(const float Amplitudes[], const TWindowFigures& Figures,
                              std::optional<double> EstimatedFrequency = std::nullopt);

// n f aliased into 0..512 Hz: |((f + 512) mod 1024) - 512|.
double AliasedFrequency(double Frequency);

// A reason in words, for a "none" cell: "no fundamental outside the DC
// lobe", ...; "" for TMissing::None.
const char* MissingText(TMissing Missing);
// A left-out harmonic's reason in words; "" for a kept one.
const char* ExclusionText(TExclusion Exclusion);
