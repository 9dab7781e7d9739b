#pragma once
// The peak marks of one pane: the peaks of the current analysis as the
// pane's spectrum view shows them (amplitude, RMS or power, linear or in
// decibels on the pane's reference), with each tone's frequency, amplitude
// and phase estimated from the taper the analysis used, and the table the
// marks make. Plain C++; nothing allocates once the marker is made, but the
// table's text.

#include <memory>
#include <string>

#include "PeakEstimator.h"
#include "Spectrum.h"

enum class TMarkKind { Amplitude, Rms, Power };

// How a pane shows the lines, for its marks.
struct TMarkScale {
  TMarkKind Kind = TMarkKind::Amplitude;
  bool Decibel = false;
  bool Absolute = false;  // decibels re 1 mm/s (1 (mm/s)^2), else re the largest line
  double BottomDb = -160;  // the Y axis' bottom in decibels
};

// What the analysis of the lines was made with.
struct TMarkAnalysis {
  int Window = 0;
  int Kept = 1024;         // the samples the zero padding kept
  bool WindowKept = false;  // the window covered the kept samples alone
  double Parameter = 0;     // an adjustable window's parameter
  float Correction = 1;     // the analysis' amplitude correction
};

class TPeakMarker {
public:
  TPeakMarker();
  // The peaks of Spectrum (its lines and phases as the analysis left them)
  // as a pane with Scale marks them; returns how many.
  int Find(const TSpectrum& Spectrum, const TMarkAnalysis& Analysis, const TMarkScale& Scale);
  int Count() const { return FCount; }
  const TPeak& Peak(int Index) const { return FPeaks[Index]; }

private:
  void SetTaper(const TMarkAnalysis& Analysis);

  std::unique_ptr<TPeakEstimator> FEstimator;
  std::unique_ptr<float[]> FTaper;
  TPeak FPeaks[MaxPeaks];
  int FCount = 0;
};

// A tone's amplitude as the pane plots it: the amplitude, its RMS or its
// square, and with Decibel the pane's decibels over Reference, the value
// its 0 dB stands for (the largest line's, or 1).
double ShownValue(double Amplitude, TMarkKind Kind);
double ShownDecibels(double Amplitude, TMarkKind Kind, double Reference);

// The table of Count peaks, a header line and one line per peak: frequency
// in Hz, amplitude in the pane's linear unit, level in the pane's decibels
// over Reference and phase in degrees, Digits significant digits each,
// separated by Separator ('\t' for the clipboard, ',' for CSV).
std::string PeakTable(const TPeak* Peaks, int Count, TMarkKind Kind, double Reference, char Separator, int Digits);
