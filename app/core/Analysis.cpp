#include "Analysis.h"

#include <algorithm>

#include "Dsp.h"
#include "WindowTable.h"

int WindowType = wtRectangular;

void AnalyzeTimeSignal(TTImeSignal& Signal, TSpectrum& Spectrum, int Window) {
  AnalyzeTimeSignal(Signal, Spectrum, Window, Signal.Count);
}

void AnalyzeTimeSignal(TTImeSignal& Signal, TSpectrum& Spectrum, int Window, int WindowLength) {
  AnalyzeTimeSignal(Signal, Spectrum, Window, WindowLength, DefaultWindowParameter(Window));
}

void AnalyzeTimeSignal(TTImeSignal& Signal, TSpectrum& Spectrum, int Window, int WindowLength, double Parameter) {
  const int N = Signal.Count;
  const int tapered = TaperedLength(N, WindowLength);
  Spectrum.Lines = N;
  Spectrum.TopFrequency = static_cast<std::int32_t>(Signal.Rate / (Signal.Duration * 2.0));
  // The window goes into the record's own samples: the time view shows the
  // windowed signal.
  ApplyWindow(Window, tapered, Signal.Samples, Parameter);
  LoadReal(N, Signal.Samples, Spectrum.Magnitude);
  Spectrum.Lines = Spectrum.Lines / 2;
  const int lines = Spectrum.Lines;
  RealFFT(Spectrum.Magnitude, lines, 1);
  SplitComplex(lines, Spectrum.Magnitude, Spectrum.Magnitude, Spectrum.Phase);
  MagnitudePhase(lines, Spectrum.Magnitude, Spectrum.Phase);
  if (tapered == N) WindowCorrection(lines, Window, Spectrum.Magnitude, Parameter);
  else ScaleValues(lines, Spectrum.Magnitude, AmplitudeCorrection(Window, N, tapered, Parameter));
}

int TaperedLength(int Count, int WindowLength) {
  if (Count < 2) return Count;
  return std::clamp(WindowLength, 2, Count);
}

// A window over L of the N samples sums to L times its mean instead of N
// times: the gain makes up for the mean, N / L for the shorter sum.
float AmplitudeCorrection(int Window, int Count, int WindowLength) {
  return AmplitudeCorrection(Window, Count, WindowLength, DefaultWindowParameter(Window));
}

float AmplitudeCorrection(int Window, int Count, int WindowLength, double Parameter) {
  const int tapered = TaperedLength(Count, WindowLength);
  const float gain = WindowGain(Window, Parameter);
  if (tapered == Count) return gain;
  return static_cast<float>(static_cast<double>(gain) * Count / tapered);
}
