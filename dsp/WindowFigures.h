#pragma once
// Figures of merit of a taper: the TaperLength values the analysis really
// multiplies the samples with: a window's 32-bit values as ApplyWindow
// makes them, zero from the zero padding on (WindowTaper builds it), or the
// window over the kept samples alone (KeptSamplesTaper); any other taper
// goes into TaperFigures just the same. Plain C++, no state; sums in double.
//
// With t the taper and N = TaperLength, the response at a real frequency f
// in bins (lines) is T(f) = sum of t[i] e^(-j 2 pi f i / N), and its level
// L(f) = 20 log10(|T(f)| / |T(0)|) dB. The extremes and crossings of L are
// found on a zero-padded transform first and then refined on the direct sum:
// golden-section search for the extremes, bisection for the levels.

#include <optional>

// The samples of one analysis.
constexpr int TaperLength = 1024;

// A figure that may not exist ("none").
using TFigure = std::optional<double>;

struct TWindowFigures {
  double CoherentGain = 0;    // sum t / N, with its sign
  double NoisePowerGain = 0;  // sum t^2 / N
  TFigure Enbw;               // N sum t^2 / (sum t)^2, in bins; none for sum t = 0
  TFigure Width3dB;           // 2 f at the first f > 0 with L(f) = -3 dB, up to N/2
  TFigure Width6dB;           // the same at -6 dB
  TFigure ScallopingLoss;     // -L(0.5), in dB
  TFigure WorstCaseLoss;      // scalloping loss + 10 log10(ENBW), in dB
  TFigure FirstNull;          // first minimum of |T| at least 0.01 dB below both neighbouring maxima
  TFigure HighestSideLobe;    // largest maximum of L beyond the first null, up to N/2, in dB
  TFigure FallOff;            // side-lobe fall-off in dB per octave, over 16 to 128 bins of a whole
                              // taper, 16 N/Z' to 128 N/Z' (within N/2) of one of Z' non-zero samples
};

// The figures of Taper[0..TaperLength-1]. The level figures are none for a
// taper whose sum is 0 (L has no reference then) or that holds a NaN or an
// infinite value.
TWindowFigures TaperFigures(const float Taper[]);

// The taper of window Type (ApplyWindow's numbering) with the first Kept
// samples kept and the rest zero: ApplyWindow run over TaperLength ones,
// then zeroed from Kept on. Kept is used as given (0..TaperLength); the
// caller raises and limits the zero padding as the generator does.
// Parameter: an adjustable window's, as ApplyWindow takes it (without it,
// the window's default).
void WindowTaper(int Type, int Kept, float Taper[]);
void WindowTaper(int Type, int Kept, float Taper[], double Parameter);

// The taper with the window over the first Kept samples only, its formula
// at that length, and zero from there on: what the analysis applies with
// "Window the kept samples". Kept within 2..TaperLength, as the generator
// keeps at least two samples.
void KeptSamplesTaper(int Type, int Kept, float Taper[]);
void KeptSamplesTaper(int Type, int Kept, float Taper[], double Parameter);

// L(f) of Taper at Count frequencies From, From + Step, ... in bins; levels
// of a response that is exactly 0 (or of a taper whose sum is 0) are -inf.
void TaperLevels(const float Taper[], double From, double Step, int Count, double Levels[]);
