/*
 * Generates a setup's signal, analyses it and measures the resulting spectrum, each step filling
 * the record that the next one reads.
 */
#include "SetupMeasure.h"

#include <algorithm>
#include <memory>

#include "Analysis.h"
#include "Generator.h"
#include "SpectrumMeter.h"
#include "StartGlobals.h"

TMeasurements MeasureSetup(const TSetup& Setup) {
  const TStartGlobals Globals;
  auto Signal = std::make_unique<TTImeSignal>();
  auto Spectrum = std::make_unique<TSpectrum>();
  std::fill(Signal->Samples, Signal->Samples + SignalCapacity, 0.0f);
  TSignalSettings Settings = Setup.Signal.Settings;
  Settings.TimerEnabled = false;
  const TGenerationOutcome Outcome = GenerateSignal(Settings, Setup.Impairments, 0, *Signal);
  // After a failed generation the full sample count stands in for the kept one.
  const int Kept = Outcome.Ok ? Outcome.KeptSamples : Signal->Count;
  const bool KeptOnly = Setup.Signal.WindowKeptSamples;
  const int Length = KeptOnly ? Kept : Signal->Count;
  const int Window = Setup.Window.Index;
  const double Parameter = Setup.Window.Parameter;
  AnalyzeTimeSignal(*Signal, *Spectrum, Window, Length, Parameter);
  TSpectrumMeter Meter;
  // The meter needs the window, kept count and parameter of the analysis, or its figures would
  // belong to another taper.
  Meter.SetTaper(Window, Kept, KeptOnly, Parameter);
  return Meter.Measure(*Spectrum, AmplitudeCorrection(Window, Signal->Count, Length, Parameter));
}
