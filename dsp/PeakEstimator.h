#pragma once
// The peaks of an analysed spectrum and the tones behind them.
//
// A tone x_i = A sin(2 pi f i / 1024 + phi), windowed by the taper t,
// gives the transform's line k exactly
//   F_k = c W(k - f) + conj(c) W(k + f),   c = j A / 2 e^(-j phi),
// W the taper's response (TaperResponse.h): the tone and its mirror image.
// Fitting that to the lines around a peak gives f, |c| and arg c to the
// precision of the lines themselves, for any taper.
//
// The marks' rules: a peak is a local maximum of the line magnitudes among
// lines 1..511 that reaches the floor and stands 6 dB above what the
// stronger peaks already found give on its line, so a tone's side lobes are
// never taken for peaks of their own. Each peak is fitted to the lines left
// after those stronger tones are taken away.
//
// Plain values in and out; the tables are made with the object and nothing
// allocates afterwards.

#include "TaperResponse.h"

// The most peaks one spectrum marks.
constexpr int MaxPeaks = 5;
// Lines 0..511 of one analysis of 1024 samples.
constexpr int PeakLineCount = TTaperResponse::Length / 2;

struct TPeak {
  double Frequency = 0;  // Hz, 0.5 to 512 lines' worth
  double Amplitude = 0;  // the tone's amplitude (a sine's, in the signal's unit)
  double Phase = 0;      // degrees, 0 <= Phase < 360: the phase view's measure at sample 0
  int Line = 0;          // the line of the local maximum, 1..511
};

// One spectrum, as the analysis leaves it in the spectrum record.
struct TPeakSearch {
  const float* Magnitude = nullptr;  // lines 0..511: the corrected magnitudes
  const float* Phase = nullptr;      // lines 0..511: the phases in degrees
  float Correction = 1;              // the factor the analysis multiplied |F_k| / 512 by
  double Floor = 0;                  // the least magnitude of a peak's line, Magnitude's unit
  double HzPerLine = 1;              // TopFrequency / Lines
};

class TPeakEstimator {
public:
  TPeakEstimator() = default;

  // The 1024 values the analysis multiplied the samples with. The response
  // tables are made anew only when the taper changes.
  void SetTaper(const float Taper[]);
  // The same from the analysis's settings: window type, the samples the
  // zero padding kept (2..1024) and whether the window was laid over those
  // alone. The taper is built only when one of them changes.
  void SetWindow(int Window, int Kept, bool WindowKept);

  // Up to MaxPeaks peaks of Search into Peaks, strongest tone first;
  // returns how many. None without a taper, or for a correction that is
  // not positive and finite.
  int Find(const TPeakSearch& Search, TPeak Peaks[MaxPeaks]);

private:
  struct TTone {
    double Bins = 0;                     // f, in lines
    TTaperResponse::TComplex Scaled;     // c / 512, in the unit of the lines
    TTaperResponse::TOffset Below, Above;  // -f and +f split for W(k - f), W(k + f)
    int Line = 0;
  };

  TTaperResponse::TComplex LineValue(const TPeakSearch& Search, int Line) const;
  TTaperResponse::TComplex Predicted(int Line, int ToneCount) const;
  int Candidates(const TPeakSearch& Search, int Lines[]) const;
  bool FitTone(const TPeakSearch& Search, int Line, int ToneCount, TTone& Tone) const;
  TPeak PeakOf(const TTone& Tone, double HzPerLine) const;
  double ReachOfResponse() const;

  TTaperResponse FResponse;
  double FSignOfSum = 1;  // the sign of W(0): a tone on a line keeps the line's phase
  double FReach = 1;      // lines between a tone and its largest line, at most
  double FStartStep = 0;  // lines between the fit's starts
  int FStarts = 0;
  int FFitSpacing = 1;    // lines between the fit's lines
  TTone FTones[MaxPeaks];
  int FWindow = -1, FKept = -1;
  bool FWindowKept = false;
};

// The floor of a pane's marks in the magnitudes' unit. Largest is the
// largest magnitude the pane plots from; Power: the pane plots squares.
// Linear: 1 % of the largest plotted value. Decibel: 40 dB above the Y
// axis's bottom, BottomDb, in the pane's decibels (20 log10 of the plotted
// value over the largest one, for the power view too).
double PeakFloor(double Largest, bool Power, bool Decibel, double BottomDb);
