// The peaks and their tones, from spectra the real analysis makes of 32-bit
// samples, against the tones' own frequency, amplitude and phase. The
// samples are formed as the generator forms them (in double, stored as
// 32-bit floats), so amplitudes the settings cannot hold are tested too.
// A sine's phase in the phase view is 90 degrees less its phase shift.

#include "PeakEstimator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Analysis.h"
#include "Dsp.h"
#include "Generator.h"
#include "WindowTable.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int N = 1024;

struct TTone {
  double Frequency;  // Hz: whole Hz over the divider
  double Amplitude;
  double PhaseShift;  // degrees
};

double PhaseViewPhase(double PhaseShift) {
  const double p = std::fmod(90.0 - PhaseShift, 360.0);
  return p < 0 ? p + 360.0 : p;
}

double PhaseDistance(double a, double b) {
  const double d = std::fmod(std::abs(a - b), 360.0);
  return std::min(d, 360.0 - d);
}

class PeakEstimator : public ::testing::Test {
protected:
  void SetUp() override {
    SampleRate = N;
    SignalSeconds = 1;
    SampleOffset = 0;
  }

  // x_i = sum of A sin(pi (2 F i / (N D) + p / 180)) with the frequency
  // F / D given as F = f D, zero from Kept on.
  void MakeSignal(const std::vector<TTone>& Tones, int Divider, int Kept) {
    Signal->Count = N, Signal->Rate = N, Signal->Duration = 1.0;
    for (int i = 0; i < N; ++i) {
      double x = 0;
      for (const TTone& t : Tones)
        x += t.Amplitude * std::sin(Pi * (2.0 * (t.Frequency * Divider) * i / (double(N) * Divider) + t.PhaseShift / 180.0));
      Signal->Samples[i] = i < Kept ? static_cast<float>(x) : 0.0f;
    }
  }

  // The analysis of the record's samples and the peaks of its spectrum, on
  // a floor at the decibel axis's bottom of -160 dB.
  int Analyse(int Window, int Kept, bool WindowKept) {
    const int Length = WindowKept ? Kept : N;
    AnalyzeTimeSignal(*Signal, *Spectrum, Window, Length);
    Estimator->SetWindow(Window, Kept, WindowKept);
    float Largest = 0;
    MaxValue(Spectrum->Lines, Spectrum->Magnitude, Largest);
    TPeakSearch Search;
    Search.Magnitude = Spectrum->Magnitude;
    Search.Phase = Spectrum->Phase;
    Search.Correction = AmplitudeCorrection(Window, N, Length);
    Search.Floor = PeakFloor(Largest, false, true, -160.0);
    Search.HzPerLine = double(Spectrum->TopFrequency) / Spectrum->Lines;
    return Estimator->Find(Search, Peaks);
  }

  std::unique_ptr<TTImeSignal> Signal = std::make_unique<TTImeSignal>();
  std::unique_ptr<TSpectrum> Spectrum = std::make_unique<TSpectrum>();
  std::unique_ptr<TPeakEstimator> Estimator = std::make_unique<TPeakEstimator>();
  TPeak Peaks[MaxPeaks];
};

// The test's samples are the generator's.
TEST_F(PeakEstimator, TestSignalIsTheGenerators) {
  TSignalSettings Settings;
  Settings.Signal1Frequency = "401", Settings.FreqDivide = "4", Settings.Signal1Amplitude = "1000";
  Settings.Signal1PhaseShift = "-37", Settings.ZeroPadd = "512";
  auto Generated = std::make_unique<TTImeSignal>();
  ASSERT_TRUE(GenerateSignal(Settings, *Generated).Ok);
  MakeSignal({{100.25, 1000, -37}}, 4, 512);
  for (int i = 0; i < N; ++i) ASSERT_EQ(Generated->Samples[i], Signal->Samples[i]) << i;
}

// A lone sine: every window, frequencies from 2.3 to 507.5 Hz, phases all
// round, amplitudes 0.001 and 1000, the whole signal, half of it zero
// padded, and half of it with the window over the kept samples. One peak,
// the tone's frequency within 1e-4 lines, amplitude within 1e-4 of itself,
// phase within 0.01 degrees.
TEST_F(PeakEstimator, LoneSineIsExact) {
  struct TFrequency {
    double Hz;
    int Divider;
  };
  const TFrequency Frequencies[] = {{2.3, 10}, {50.5, 2}, {100.25, 4}, {250.75, 4}, {507.5, 2}};
  const double PhaseShifts[] = {0, 37, 143, -90, 271};
  const double Amplitudes[] = {0.001, 1000};
  struct TPadding {
    int Kept;
    bool WindowKept;
  };
  const TPadding Paddings[] = {{N, false}, {512, false}, {512, true}};
  for (int Window = 0; Window < ClassicWindowCount; ++Window)
    for (const TPadding& Padding : Paddings)
      for (const TFrequency& f : Frequencies)
        for (double Phase : PhaseShifts)
          for (double Amplitude : Amplitudes) {
            SCOPED_TRACE(std::string(WindowCaption(Window)) + ", kept " + std::to_string(Padding.Kept) +
                         (Padding.WindowKept ? " windowed" : "") + ", " + std::to_string(f.Hz) + " Hz, " +
                         std::to_string(Amplitude) + ", " + std::to_string(Phase) + " degrees");
            MakeSignal({{f.Hz, Amplitude, Phase}}, f.Divider, Padding.Kept);
            ASSERT_EQ(Analyse(Window, Padding.Kept, Padding.WindowKept), 1);
            EXPECT_NEAR(Peaks[0].Frequency, f.Hz, 1e-4);
            EXPECT_NEAR(Peaks[0].Amplitude / Amplitude, 1.0, 1e-4);
            EXPECT_LT(PhaseDistance(Peaks[0].Phase, PhaseViewPhase(Phase)), 0.01);
          }
}

// A sine on a line, with a window whose response is 0 at the other whole
// lines: the tone's phase is the phase the phase view shows on its line.
TEST_F(PeakEstimator, OnALineThePhaseIsTheLines) {
  for (int Window : {wtRectangular, wtHanning, wtBlackmann}) {
    MakeSignal({{50, 3, 20}}, 1, N);
    ASSERT_EQ(Analyse(Window, N, false), 1);
    EXPECT_NEAR(Peaks[0].Phase, Spectrum->Phase[50], 0.01) << WindowCaption(Window);
    EXPECT_NEAR(Peaks[0].Frequency, 50.0, 1e-4);
  }
}

// Two tones 20 lines apart, the weaker 60 dB down, from the generator's own
// settings: both found, each fitted once the other's response is taken
// away; the stronger's side lobes are not marked.
TEST_F(PeakEstimator, WeakToneBesideStrongOne) {
  TSignalSettings Settings;
  Settings.FreqDivide = "4";
  Settings.Signal1Frequency = "401", Settings.Signal1Amplitude = "1000", Settings.Signal1PhaseShift = "30";
  Settings.Signal2Frequency = "481", Settings.Signal2Amplitude = "1", Settings.Signal2PhaseShift = "200";
  for (int Window : {wtHanning, wtBlackmann}) {
    SCOPED_TRACE(WindowCaption(Window));
    ASSERT_TRUE(GenerateSignal(Settings, *Signal).Ok);
    ASSERT_EQ(Analyse(Window, N, false), 2);
    EXPECT_NEAR(Peaks[0].Frequency, 100.25, 0.01);
    EXPECT_NEAR(Peaks[0].Amplitude, 1000.0, 1.0);
    EXPECT_NEAR(Peaks[1].Frequency, 120.25, 0.01);
    EXPECT_NEAR(Peaks[1].Amplitude, 1.0, 0.001);
    EXPECT_LT(PhaseDistance(Peaks[1].Phase, PhaseViewPhase(200)), 0.1);
  }
}

// With the window over 128 kept samples, a tone's response spreads over
// many lines with side lobes a few lines wide, all of them local maxima;
// only the tone is marked.
TEST_F(PeakEstimator, SideLobesAreNotMarked) {
  for (int Window = 0; Window < ClassicWindowCount; ++Window) {
    SCOPED_TRACE(WindowCaption(Window));
    MakeSignal({{250.75, 5, 60}}, 4, 128);
    ASSERT_EQ(Analyse(Window, 128, true), 1);
    EXPECT_NEAR(Peaks[0].Frequency, 250.75, 1e-4);
    EXPECT_NEAR(Peaks[0].Amplitude, 5.0, 5e-4);
  }
}

// Seven tones: the five strongest, strongest first, even where a weaker
// one's line stands higher (a tone half-way between lines reads lower).
TEST_F(PeakEstimator, FiveStrongestFirst) {
  MakeSignal({{30, 1, 0}, {80.5, 6, 10}, {140, 5.5, 0}, {200, 3, 0}, {260.25, 4, 0}, {330, 2, 0}, {400, 7, 0}}, 4, N);
  ASSERT_EQ(Analyse(wtRectangular, N, false), MaxPeaks);
  const double Expected[] = {400, 80.5, 140, 260.25, 200};
  for (int p = 0; p < MaxPeaks; ++p) EXPECT_NEAR(Peaks[p].Frequency, Expected[p], 1e-4) << p;
  // On its own line the tone at 80.5 Hz reads below the one at 140 Hz.
  EXPECT_LT(Spectrum->Magnitude[80], Spectrum->Magnitude[140]);
}

// The floor: peaks below it are not marked.
TEST_F(PeakEstimator, FloorHoldsPeaksBack) {
  MakeSignal({{100, 1, 0}, {300, 0.005, 0}}, 1, N);
  Analyse(wtHanning, N, false);
  TPeakSearch Search;
  Search.Magnitude = Spectrum->Magnitude, Search.Phase = Spectrum->Phase, Search.Correction = WindowGain(wtHanning);
  Search.Floor = PeakFloor(Spectrum->Magnitude[100], false, false, 0.0);
  ASSERT_EQ(Estimator->Find(Search, Peaks), 1);
  EXPECT_NEAR(Peaks[0].Frequency, 100.0, 1e-4);
  Search.Floor = PeakFloor(Spectrum->Magnitude[100], true, false, 0.0);  // a power pane: 10 % in magnitude
  EXPECT_EQ(Estimator->Find(Search, Peaks), 1);
  Search.Floor = PeakFloor(Spectrum->Magnitude[100], false, true, -160.0);
  EXPECT_EQ(Estimator->Find(Search, Peaks), 2);
}

TEST(PeakFloor, ScalesOfThePanes) {
  struct TCase {
    bool Power, Decibel;
    double BottomDb, Expected;
  };
  const TCase Cases[] = {{false, false, 0, 0.02},      {true, false, 0, 0.2},
                         {false, true, -160, 2e-6},    {true, true, -160, 2e-3},
                         {false, true, -100, 2e-3},    {true, true, -40, 2.0}};
  for (const TCase& c : Cases) EXPECT_NEAR(PeakFloor(2.0, c.Power, c.Decibel, c.BottomDb) / c.Expected, 1.0, 1e-12);
}

// Spectra without tones: nothing marked for silence, and for a constant, a
// huge signal or lines that overflowed nothing that is not finite.
TEST_F(PeakEstimator, NoFaultsFromEdgeSignals) {
  for (int Window = 0; Window < ClassicWindowCount; ++Window) {
    SCOPED_TRACE(WindowCaption(Window));
    MakeSignal({}, 1, N);
    EXPECT_EQ(Analyse(Window, N, false), 0);
    const float Fills[] = {1.0f, -7.0f, 3e37f, std::numeric_limits<float>::max()};
    for (float Fill : Fills)
      for (int Kept : {N, 512, 2}) {
        for (int i = 0; i < N; ++i) Signal->Samples[i] = i < Kept ? (i % 3 == 0 ? Fill : Fill / 2) : 0.0f;
        const int Count = Analyse(Window, Kept, Kept != N);
        for (int p = 0; p < Count; ++p) {
          EXPECT_TRUE(std::isfinite(Peaks[p].Frequency) && std::isfinite(Peaks[p].Amplitude) &&
                      std::isfinite(Peaks[p].Phase));
          EXPECT_GE(Peaks[p].Phase, 0.0);
          EXPECT_LT(Peaks[p].Phase, 360.0);
        }
      }
  }
}

// Without a taper, or with a correction that is not a factor, nothing.
TEST_F(PeakEstimator, NothingWithoutATaperOrACorrection) {
  MakeSignal({{50, 1, 0}}, 1, N);
  AnalyzeTimeSignal(*Signal, *Spectrum, wtRectangular);
  TPeakSearch Search;
  Search.Magnitude = Spectrum->Magnitude, Search.Phase = Spectrum->Phase;
  Search.Floor = PeakFloor(Spectrum->Magnitude[50], false, false, 0.0);
  EXPECT_EQ(Estimator->Find(Search, Peaks), 0);
  Estimator->SetWindow(wtRectangular, N, false);
  EXPECT_EQ(Estimator->Find(Search, Peaks), 1);
  for (float Correction : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity()}) {
    Search.Correction = Correction;
    EXPECT_EQ(Estimator->Find(Search, Peaks), 0);
  }
}

}  // namespace
