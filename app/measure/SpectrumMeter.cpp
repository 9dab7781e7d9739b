#include "SpectrumMeter.h"

#include "WindowTable.h"

#include <optional>

#include "WindowFigureTable.h"

namespace {

// A fundamental whose lobe meets the DC lobe is not told apart from the DC:
// every measure is none, the lobes stay for the reason.
void DropFundamentalAtDc(TMeasurements& M) {
  if (!M.Frequency.Value || !M.FundamentalLobe.Meets(M.DcLobe)) return;
  const TMeasure None{std::nullopt, TMissing::NoFundamental};
  for (TMeasure* m : {&M.Frequency, &M.FundamentalPower, &M.NoisePower, &M.Snr, &M.ThdDb, &M.ThdPercent, &M.Sinad,
                      &M.ThdPlusNoise, &M.Sfdr, &M.Enob, &M.NoiseFloor})
    *m = None;
  for (THarmonic& h : M.Harmonics) h.Level = None;
}

}  // namespace

TSpectrumMeter::TSpectrumMeter() : FPeaks(std::make_unique<TPeakEstimator>()) {}

void TSpectrumMeter::SetTaper(int Window, int Kept, bool KeptOnly, double Parameter) {
  const double Used = WindowParameter(Window, Parameter);
  if (Window == FWindow && Kept == FKept && KeptOnly == FKeptOnly && Used == FParameter) return;
  FWindow = Window;
  FKept = Kept;
  FKeptOnly = KeptOnly;
  FParameter = Used;
  float Taper[TaperLength];
  AnalysisTaper(Window, Kept, KeptOnly, Taper, Used);
  FFigures = TaperFigures(Taper);
  FPeaks->SetTaper(Taper);
}

TMeasurements TSpectrumMeter::Measure(const TSpectrum& Spectrum, float Correction) {
  if (Spectrum.Lines != MeasuredLines || Spectrum.TopFrequency != MeasuredLines)
    return MeasureSpectrum(Spectrum.Magnitude, std::nullopt, 0);
  // Every local maximum may be a peak: the fundamental is the strongest tone.
  const TPeakSearch Search{Spectrum.Magnitude, Spectrum.Phase, Correction, 0.0, 1.0};
  TPeak Peaks[MaxPeaks];
  std::optional<double> Estimate;
  if (FPeaks->Find(Search, Peaks) > 0) Estimate = Peaks[0].Frequency;
  TMeasurements M = MeasureSpectrum(Spectrum.Magnitude, FFigures, Estimate);
  DropFundamentalAtDc(M);
  return M;
}
