// A pane's marks from the real generator and analysis: an adjustable window
// away from its default parameter, the floors of the pane's scales and the
// table's numbers.

#include "PeakMarks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>

#include "Analysis.h"
#include "Generator.h"
#include "WindowTable.h"

namespace {

constexpr int N = 1024;

class PeakMarks : public ::testing::Test {
protected:
  void SetUp() override {
    SampleRate = N;
    SignalSeconds = 1;
    SampleOffset = 0;
  }

  // Generates Settings and analyses them with Window at Parameter over all
  // samples; what the marker needs to know of that analysis.
  TMarkAnalysis Analyse(const TSignalSettings& Settings, int Window, double Parameter) {
    EXPECT_TRUE(GenerateSignal(Settings, *Signal).Ok);
    AnalyzeTimeSignal(*Signal, *Spectrum, Window, N, Parameter);
    return {Window, N, false, Parameter, AmplitudeCorrection(Window, N, N, Parameter)};
  }

  std::unique_ptr<TTImeSignal> Signal = std::make_unique<TTImeSignal>();
  std::unique_ptr<TSpectrum> Spectrum = std::make_unique<TSpectrum>();
  TPeakMarker Marker;
};

TSignalSettings Tone(const char* Frequency, const char* Divider, const char* Amplitude) {
  TSignalSettings Settings;
  Settings.Signal1Frequency = Frequency;
  Settings.FreqDivide = Divider;
  Settings.Signal1Amplitude = Amplitude;
  return Settings;
}

int FindWindow(const char* Caption) {
  for (int Window = 0; Window < WindowTableSize(); ++Window)
    if (std::string(WindowEntry(Window).Caption) == Caption) return Window;
  return -1;
}

// The estimator's own tables know the adjustable windows at their default
// only; the marks fit the taper of the parameter the analysis used.
TEST_F(PeakMarks, AnAdjustableWindowIsFittedAtItsParameter) {
  const int Kaiser = FindWindow("Kaiser");
  ASSERT_GE(Kaiser, 0);
  for (double Beta : {2.0, 13.0}) {
    const TMarkAnalysis Analysis = Analyse(Tone("201", "2", "3"), Kaiser, Beta);
    ASSERT_EQ(Marker.Find(*Spectrum, Analysis, {}), 1) << Beta;
    EXPECT_NEAR(Marker.Peak(0).Frequency, 100.5, 1e-4) << Beta;
    EXPECT_NEAR(Marker.Peak(0).Amplitude, 3, 3e-4) << Beta;
  }
}

// A weak tone 50 dB below a strong one: above the floor of a decibel pane
// (40 dB over its bottom), below the linear pane's 1 %, and below the power
// pane's 1 % of the squares (10 % in amplitude) too. Re 1 mm/s the tone of
// 316 (50 dB) lifts the axis to 60 dB, its bottom to -100 dB.
TEST_F(PeakMarks, TheFloorFollowsThePanesScale) {
  TSignalSettings Two = Tone("100", "1", "316");
  Two.Signal2Frequency = "300";
  Two.Signal2Amplitude = "1";
  const TMarkAnalysis Analysis = Analyse(Two, 1, 0);
  const struct {
    TMarkScale Scale;
    int Peaks;
  } Cases[] = {
      {{TMarkKind::Amplitude, true, false, -160}, 2},
      {{TMarkKind::Amplitude, true, true, -100}, 2},
      {{TMarkKind::Power, true, false, -160}, 2},
      {{TMarkKind::Amplitude, true, false, -80}, 1},  // the floor at -40 dB
      {{TMarkKind::Amplitude, false, false, 0}, 1},
      {{TMarkKind::Power, false, false, 0}, 1},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(Marker.Find(*Spectrum, Analysis, C.Scale), C.Peaks) << &C - Cases;
  EXPECT_EQ(Marker.Find(*Spectrum, Analysis, {TMarkKind::Amplitude, true, true, 20}), 0)
      << "re 1 mm/s a bottom of 20 dB puts the floor at 60 dB, above 316";
}

// The table's values in the pane's kind: RMS and power of the tone's
// amplitude, and its decibels over the pane's reference.
TEST(PeakTable, GivesThePanesValuesInCOrder) {
  TPeak Peaks[2];
  Peaks[0] = {50.5, 2.0, 123.456, 50};
  Peaks[1] = {120.25, 0.5, 0.25, 120};
  std::istringstream Rms(PeakTable(Peaks, 2, TMarkKind::Rms, 1.0, ',', 10));
  std::string Line;
  std::getline(Rms, Line);
  EXPECT_EQ(Line, "frequency (Hz),amplitude,level (dB),phase (degrees)");
  std::getline(Rms, Line);
  EXPECT_EQ(Line, "50.5,1.414213562,3.010299957,123.456");
  EXPECT_EQ(PeakTable(Peaks + 1, 1, TMarkKind::Power, 0.25, '\t', 6),
            "frequency (Hz)\tamplitude\tlevel (dB)\tphase (degrees)\n120.25\t0.25\t0\t0.25\n");
  EXPECT_NEAR(ShownDecibels(0.5, TMarkKind::Amplitude, 1.0), -6.0206, 1e-4);
  EXPECT_NEAR(ShownDecibels(0.5, TMarkKind::Power, 1.0), -6.0206, 1e-4) << "10 log10 of the square";
}

}  // namespace
