#pragma once
// The measure room (app/measure, target appmeasure): the measurements of an
// analysed spectrum (TSpectrumMeter), their rows and texts
// (MeasurementTable.h), the mean of a pane's spectra (PaneAverage.h) and a
// setup measured without a window (SetupMeasure.h). Plain C++ over the
// core, the setups and dsp.
//
// TSpectrumMeter: SNR, THD, SINAD, SFDR, ENOB and the noise floor of the
// spectrum the analysis left, for the taper it really applied (window, zero
// padding, "Window the kept samples"). The taper's figures and the peak
// estimator's tables are made only when the taper changes; Measure
// allocates nothing.

#include <memory>

#include "Measurements.h"
#include "PeakEstimator.h"
#include "Spectrum.h"
#include "WindowFigureTable.h"

class TSpectrumMeter {
public:
  TSpectrumMeter();

  // The taper of Window with Kept samples kept (2..1024) and, with
  // KeptOnly, the window laid over those alone.
  // Parameter: an adjustable window's (its default if not given).
  void SetTaper(int Window, int Kept, bool KeptOnly, double Parameter = DefaultParameter);
  const TWindowFigures& Figures() const { return FFigures; }

  // The measures of Spectrum's lines 0..511, whose magnitudes the analysis
  // multiplied by Correction. The fundamental's frequency is the peak
  // estimator's for the strongest tone where it finds one, else its line.
  // A fundamental whose lobe meets the DC lobe makes every measure none
  // (NoFundamental), its lobe kept for the reason. Spectrum must hold 512
  // lines of 1 Hz; any other reads as none.
  TMeasurements Measure(const TSpectrum& Spectrum, float Correction);

private:
  std::unique_ptr<TPeakEstimator> FPeaks;
  TWindowFigures FFigures;
  int FWindow = -1, FKept = -1;
  bool FKeptOnly = false;
  double FParameter = 0;
};
