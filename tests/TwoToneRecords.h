#pragma once
// TTwoToneRecords: the README's 50 Hz + 120 Hz signal, generated and analysed
// by the program's own routines, for tests that draw the views' own curves.

#include <gtest/gtest.h>

#include <memory>

#include "Analysis.h"
#include "Generator.h"

struct TTwoToneRecords {
  std::unique_ptr<TTImeSignal> Signal = std::make_unique<TTImeSignal>();
  std::unique_ptr<TSpectrum> Spectrum = std::make_unique<TSpectrum>();

  // Amplitudes as typed in the edits; Window as the Window box numbers it.
  void Make(const char* Amplitude1, const char* Amplitude2, int Window) {
    SampleRate = 1024;
    SignalSeconds = 1;
    SampleOffset = 0;
    TSignalSettings Settings;
    Settings.Signal1Frequency = "50";
    Settings.Signal1Amplitude = Amplitude1;
    Settings.Signal2Frequency = "120";
    Settings.Signal2Amplitude = Amplitude2;
    ASSERT_TRUE(GenerateSignal(Settings, *Signal).Ok);
    AnalyzeTimeSignal(*Signal, *Spectrum, Window);
  }
};
