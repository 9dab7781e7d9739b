#include "Analysis.h"

#include "Dsp.h"

int WindowType = wtRectangular;

void AnalyzeTimeSignal(TTImeSignal& Signal, TSpectrum& Spectrum, int Window) {
  const int N = Signal.Count;
  Spectrum.Lines = N;
  Spectrum.TopFrequency = static_cast<std::int32_t>(Signal.Rate / (Signal.Duration * 2.0));
  // The window goes into the record's own samples: the time view shows the
  // windowed signal.
  ApplyWindow(Window, N, Signal.Samples);
  LoadReal(N, Signal.Samples, Spectrum.Magnitude);
  Spectrum.Lines = Spectrum.Lines / 2;
  const int lines = Spectrum.Lines;
  RealFFT(Spectrum.Magnitude, lines, 1);
  SplitComplex(lines, Spectrum.Magnitude, Spectrum.Magnitude, Spectrum.Phase);
  MagnitudePhase(lines, Spectrum.Magnitude, Spectrum.Phase);
  WindowCorrection(lines, Window, Spectrum.Magnitude);
}
