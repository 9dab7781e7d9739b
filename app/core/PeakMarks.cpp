#include "PeakMarks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "WindowFigures.h"
#include "WindowTable.h"

namespace {

constexpr double SqrtTwo = 1.4142135623730951;

// The factor of the decibels: power is a square, so 10 log10 of it is
// 20 log10 of the amplitude.
double DecibelFactor(TMarkKind Kind) { return Kind == TMarkKind::Power ? 10.0 : 20.0; }

// The magnitude whose line the pane shows at 0 dB.
double ZeroDecibelMagnitude(const TSpectrum& Spectrum, const TMarkScale& Scale) {
  if (Scale.Absolute) return Scale.Kind == TMarkKind::Rms ? SqrtTwo : 1.0;
  float Largest = 0;
  for (int k = 0; k < Spectrum.Lines; ++k) Largest = std::max(Largest, Spectrum.Magnitude[k]);
  return Largest;
}

}  // namespace

TPeakMarker::TPeakMarker()
    : FEstimator(std::make_unique<TPeakEstimator>()), FTaper(std::make_unique<float[]>(TTaperResponse::Length)) {}

// An adjustable window's taper depends on its parameter, which the
// estimator's own window tables do not take.
void TPeakMarker::SetTaper(const TMarkAnalysis& Analysis) {
  const bool Adjustable =
      Analysis.Window >= 0 && Analysis.Window < WindowTableSize() && WindowEntry(Analysis.Window).Adjustable();
  if (!Adjustable) return FEstimator->SetWindow(Analysis.Window, Analysis.Kept, Analysis.WindowKept);
  const int Kept = std::clamp(Analysis.Kept, 2, TTaperResponse::Length);
  if (Analysis.WindowKept && Kept < TTaperResponse::Length)
    KeptSamplesTaper(Analysis.Window, Kept, FTaper.get(), Analysis.Parameter);
  else
    WindowTaper(Analysis.Window, Kept, FTaper.get(), Analysis.Parameter);
  FEstimator->SetTaper(FTaper.get());
}

int TPeakMarker::Find(const TSpectrum& Spectrum, const TMarkAnalysis& Analysis, const TMarkScale& Scale) {
  FCount = 0;
  if (Spectrum.Lines != PeakLineCount) return 0;  // the estimator knows analyses of 1024 samples
  SetTaper(Analysis);
  TPeakSearch Search;
  Search.Magnitude = Spectrum.Magnitude;
  Search.Phase = Spectrum.Phase;
  Search.Correction = Analysis.Correction;
  Search.HzPerLine = static_cast<double>(Spectrum.TopFrequency) / Spectrum.Lines;
  // In decibels the floor stands 40 dB over the axis' bottom; the pane's
  // decibels are 20 log10 of the magnitudes for every kind, power included.
  if (Scale.Decibel) {
    Search.Floor = PeakFloor(ZeroDecibelMagnitude(Spectrum, Scale), false, true, Scale.BottomDb);
  } else {
    const TMarkScale Linear{Scale.Kind, false, false, 0};
    Search.Floor = PeakFloor(ZeroDecibelMagnitude(Spectrum, Linear), Scale.Kind == TMarkKind::Power, false, 0);
  }
  FCount = FEstimator->Find(Search, FPeaks);
  return FCount;
}

double ShownValue(double Amplitude, TMarkKind Kind) {
  if (Kind == TMarkKind::Rms) return Amplitude / SqrtTwo;
  if (Kind == TMarkKind::Power) return Amplitude * Amplitude;
  return Amplitude;
}

double ShownDecibels(double Amplitude, TMarkKind Kind, double Reference) {
  return DecibelFactor(Kind) * std::log10(ShownValue(Amplitude, Kind) / Reference);
}

std::string PeakTable(const TPeak* Peaks, int Count, TMarkKind Kind, double Reference, char Separator, int Digits) {
  std::string Table;
  for (const char* Column : {"frequency (Hz)", "amplitude", "level (dB)", "phase (degrees)"}) {
    if (!Table.empty()) Table += Separator;
    Table += Column;
  }
  Table += '\n';
  char Number[64];
  for (int Index = 0; Index < Count; ++Index) {
    const TPeak& Peak = Peaks[Index];
    const double Values[] = {Peak.Frequency, ShownValue(Peak.Amplitude, Kind),
                             ShownDecibels(Peak.Amplitude, Kind, Reference), Peak.Phase};
    for (int Column = 0; Column < 4; ++Column) {
      std::snprintf(Number, sizeof Number, "%.*g", Digits, Values[Column]);
      // A '.' whatever the C library's locale: the table is read by programs.
      for (char& Character : Number)
        if (Character == ',') Character = '.';
      if (Column > 0) Table += Separator;
      Table += Number;
    }
    Table += '\n';
  }
  return Table;
}
