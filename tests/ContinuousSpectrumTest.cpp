#include "ContinuousSpectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <vector>

#include "Analysis.h"
#include "Dsp.h"
#include "Generator.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int N = 1024;
constexpr int Lines = 512;
constexpr int Points = TContinuousSpectrum::PointCount;

// |X(f)| of the samples at f lines, positive exponent, in double.
double DirectMagnitude(const float* x, double f) {
  std::complex<double> sum = 0.0;
  // For real samples the sign of the exponent only conjugates the sum, so the magnitude does not
  // depend on it.
  for (int j = 0; j < N; ++j) sum += double(x[j]) * std::polar(1.0, 2.0 * Pi * j * f / N);
  return std::abs(sum);
}

struct Case {
  const char* name;
  int window;
  bool keptOnly;
  TSignalSettings settings;
};

// Frequency 201 with divide 2 gives 100.5, half-way between two lines.
TSignalSettings Sine(const char* frequency, const char* divide, const char* padding) {
  TSignalSettings s;
  s.Signal1Frequency = frequency, s.FreqDivide = divide, s.ZeroPadd = padding, s.Signal1PhaseShift = "40";
  return s;
}

std::vector<Case> Cases() {
  TSignalSettings mixed = Sine("13", "1", "900");
  mixed.Signal1DC = "1";
  mixed.Signal2Frequency = "77", mixed.Signal2Amplitude = "2";
  mixed.Signal3Frequency = "511", mixed.Signal3Amplitude = "1";
  return {{"half-line sine, Rectangular", wtRectangular, false, Sine("201", "2", "1024")},
          {"half-line sine, Hanning", wtHanning, false, Sine("201", "2", "1024")},
          {"three components and DC, Hamming, 900 kept", wtHamming, false, mixed},
          {"line sine, Blackmann over 128 kept samples", wtBlackmann, true, Sine("100", "1", "128")},
          {"line sine, Flat top over 2 kept samples", wtFlatTop, true, Sine("100", "1", "2")}};
}

class ContinuousSpectrum : public ::testing::Test {
protected:
  void SetUp() override {
    SampleRate = 1024;
    SignalSeconds = 1;
    SampleOffset = 0;
  }
  // Generates and analyses the case, then computes its continuous spectrum.
  void Run(const Case& c) {
    const TGenerationOutcome outcome = GenerateSignal(c.settings, *Signal);
    ASSERT_TRUE(outcome.Ok);
    // The window spans the kept samples or all 1024; the case that keeps 900 windows its padding
    // too.
    const int length = c.keptOnly ? outcome.KeptSamples : N;
    AnalyzeTimeSignal(*Signal, *Spectrum, c.window, length);
    // Must follow the analysis: no window is passed here, so the samples have to carry it already.
    Transform->Compute(Signal->Samples, AmplitudeCorrection(c.window, N, length), Curve.data());
    Peak = *std::max_element(Spectrum->Magnitude, Spectrum->Magnitude + Lines);
    // A unit sine on a line sums to N / 2 = 512 unwindowed, hence the division by Lines.
    Scale = AmplitudeCorrection(c.window, N, length) / Lines;
  }

  std::unique_ptr<TTImeSignal> Signal = std::make_unique<TTImeSignal>();
  std::unique_ptr<TSpectrum> Spectrum = std::make_unique<TSpectrum>();
  std::unique_ptr<TContinuousSpectrum> Transform = std::make_unique<TContinuousSpectrum>();
  std::vector<float> Curve = std::vector<float>(Points);
  double Peak = 0, Scale = 0;
};

TEST_F(ContinuousSpectrum, EqualsTheLinesAtEveryWholeLine) {
  for (const Case& c : Cases()) {
    Run(c);
    for (int k = 1; k < Lines; ++k)
      ASSERT_NEAR(Curve[16 * k], Spectrum->Magnitude[k], 2e-6 * Peak) << c.name << ", line " << k;
  }
}

// Between the lines, and at both ends: 0 Hz alone, and the term at half the
// sampling rate that line 0 also carries.
TEST_F(ContinuousSpectrum, MatchesADirectDftBetweenTheLines) {
  std::vector<int> points = {0, 1, 8, 15, 17, 1608, 1615, 8191, 8192};
  // 97 is 6 * 16 + 1, so each step moves one sixteenth further between lines and every offset is
  // tested.
  for (int p = 3; p < Points; p += 97) points.push_back(p);
  for (const Case& c : Cases()) {
    Run(c);
    for (int p : points)
      ASSERT_NEAR(Curve[p], DirectMagnitude(Signal->Samples, p / 16.0) * Scale, 2e-6 * Peak) << c.name << ", point " << p;
  }
}

// Half-way between lines 100 and 101 a half-line sine reads its own
// amplitude with Rectangular, where both lines beside it read 2 / pi of it.
TEST_F(ContinuousSpectrum, ShowsThePeakTheLinesMiss) {
  // Needs the Rectangular half-line sine to stay first in Cases.
  Run(Cases()[0]);
  EXPECT_NEAR(Curve[16 * 100 + 8], 1.0, 1e-3);
  EXPECT_NEAR(Spectrum->Magnitude[100], 2 / Pi, 2e-3);
}

// Lines far below and far above 1 read as the analysis reads them: the
// squares of so small or so large a magnitude do not fit in a float.
TEST_F(ContinuousSpectrum, ReadsTinyAndHugeLinesAsTheAnalysisDoes) {
  for (const double amplitude : {1e-26, 1e20}) {
    for (const int window : {wtRectangular, wtHanning}) {
      SCOPED_TRACE(testing::Message() << "amplitude " << amplitude << ", window " << window);
      Signal->Count = N, Signal->Rate = N, Signal->Duration = 1;
      for (int j = 0; j < N; ++j) Signal->Samples[j] = static_cast<float>(amplitude * std::cos(2 * Pi * 100.25 * j / N));
      AnalyzeTimeSignal(*Signal, *Spectrum, window);
      const float correction = AmplitudeCorrection(window, N, N);
      Transform->Compute(Signal->Samples, correction, Curve.data());
      for (int k : {99, 100, 101}) {
        ASSERT_GT(Spectrum->Magnitude[k], 0.0f);
        ASSERT_TRUE(std::isfinite(Spectrum->Magnitude[k]));
        EXPECT_NEAR(Curve[16 * k] / Spectrum->Magnitude[k], 1.0, 1e-4) << "line " << k;
      }
      // Between the lines, against the direct sum in double.
      const double between = DirectMagnitude(Signal->Samples, 100.25) * correction / Lines;
      EXPECT_NEAR(Curve[16 * 100 + 4] / between, 1.0, 1e-4);
      EXPECT_GT(between, 0.5 * amplitude);
    }
  }
}

}  // namespace
