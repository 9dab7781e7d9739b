#include "Analysis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "Dsp.h"
#include "Generator.h"

// Counts every allocation of the program, so a test can show that a cycle
// makes none.
namespace {
std::atomic<long> Allocations{0};
}

void* operator new(std::size_t size) {
  ++Allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int N = 1024;
constexpr int Lines = 512;

class Analysis : public ::testing::Test {
protected:
  void SetUp() override {
    SampleRate = 1024;
    SignalSeconds = 1;
    SampleOffset = 0;
  }

  // One recompute cycle as the window runs it: after a failed generation
  // the records keep the last good cycle's samples and spectrum.
  bool Cycle(int Window) {
    const bool ok = GenerateSignal(Settings, *Signal).Ok;
    if (ok) AnalyzeTimeSignal(*Signal, *Spectrum, Window);
    return ok;
  }

  std::unique_ptr<TTImeSignal> Signal = std::make_unique<TTImeSignal>();
  std::unique_ptr<TSpectrum> Spectrum = std::make_unique<TSpectrum>();
  TSignalSettings Settings;
};

// |F_k| of the given samples, positive exponent, in double.
std::complex<double> DftLine(const float* x, int count, int k) {
  std::complex<double> sum = 0.0;
  for (int j = 0; j < count; ++j) sum += double(x[j]) * std::polar(1.0, 2.0 * Pi * double((j * k) % count) / count);
  return sum;
}

TEST_F(Analysis, DefaultSineReadsOneOnLineOne) {
  ASSERT_TRUE(Cycle(wtRectangular));
  EXPECT_EQ(Spectrum->Lines, Lines);
  EXPECT_EQ(Spectrum->TopFrequency, 512);
  EXPECT_NEAR(Spectrum->Magnitude[1], 1.0, 1e-6);
  EXPECT_NEAR(Spectrum->Phase[1], 90.0, 1e-3) << "a sine of phase 0 has a positive imaginary part";
  for (int k = 0; k < Lines; ++k) {
    if (k == 1) continue;
    EXPECT_NEAR(Spectrum->Magnitude[k], 0.0, 1e-6) << "line " << k;
  }
}

TEST_F(Analysis, ConstantOneWithRectangularAndHanning) {
  Settings.Signal1Amplitude = "0";
  Settings.Signal1Frequency = "0";
  Settings.Signal1DC = "1";
  ASSERT_TRUE(Cycle(wtRectangular));
  EXPECT_FLOAT_EQ(Spectrum->Magnitude[0], 2.0f);
  for (int k = 1; k < Lines; ++k) ASSERT_NEAR(Spectrum->Magnitude[k], 0.0, 1e-6) << "line " << k;

  ASSERT_TRUE(Cycle(wtHanning));
  EXPECT_NEAR(Spectrum->Magnitude[0], 2.0, 1e-6) << "the mean halves, the gain 2 restores it";
  EXPECT_NEAR(Spectrum->Magnitude[1], 1.0, 1e-6);
  for (int k = 2; k < Lines; ++k) ASSERT_NEAR(Spectrum->Magnitude[k], 0.0, 1e-6) << "line " << k;
}

TEST_F(Analysis, LineZeroCombinesMeanAndHalfSamplingRate) {
  // cos(pi i) + 1 alternates between 2 and 0: mean 1, half-rate term 1.
  Settings.Signal1Frequency = "512";
  Settings.Signal1PhaseShift = "90";
  Settings.Signal1DC = "1";
  ASSERT_TRUE(Cycle(wtRectangular));
  EXPECT_NEAR(Spectrum->Magnitude[0], std::sqrt(8.0), 1e-5);
  EXPECT_NEAR(Spectrum->Phase[0], 45.0, 1e-3);
}

TEST_F(Analysis, ZeroPaddingHalvesALineSine) {
  Settings.Signal1Frequency = "8";
  Settings.ZeroPadd = "512";
  ASSERT_TRUE(Cycle(wtRectangular));
  EXPECT_NEAR(Spectrum->Magnitude[8], 0.5, 1e-6);
}

TEST_F(Analysis, HanningWindowsTheRecordsOwnSamples) {
  Settings.Signal1Frequency = "5";
  Settings.Signal1DC = "2";
  ASSERT_TRUE(GenerateSignal(Settings, *Signal).Ok);
  const std::vector<float> generated(Signal->Samples, Signal->Samples + N);
  AnalyzeTimeSignal(*Signal, *Spectrum, wtHanning);
  EXPECT_EQ(Signal->Samples[0], 0.0f);
  for (int i = 0; i < N; ++i)
    ASSERT_EQ(Signal->Samples[i], static_cast<float>(0.5 * (1 - std::cos(2 * Pi * i / N)) * generated[i])) << i;
}

TEST_F(Analysis, UnknownWindowNeitherWindowsNorCorrects) {
  Settings.Signal1Frequency = "7";
  Settings.Signal2Frequency = "30", Settings.Signal2Amplitude = "2";
  ASSERT_TRUE(Cycle(wtRectangular));
  const std::vector<float> samples(Signal->Samples, Signal->Samples + N);
  const std::vector<float> magnitudes(Spectrum->Magnitude, Spectrum->Magnitude + Lines);
  for (int window : {7, -1}) {
    ASSERT_TRUE(Cycle(window));
    EXPECT_EQ(std::vector<float>(Signal->Samples, Signal->Samples + N), samples) << window;
    EXPECT_EQ(std::vector<float>(Spectrum->Magnitude, Spectrum->Magnitude + Lines), magnitudes) << window;
  }
}

// Every window, corrected, reads a line sine's own amplitude. "Exponent
// down" leaks its negative-frequency image near line 0 and 512, so it is
// held to 0.2 % on lines far from both.
TEST_F(Analysis, EveryWindowReadsTheAmplitudeOfALineSine) {
  struct Case {
    int window;
    int line;
    double tolerance;
  };
  std::vector<Case> cases;
  for (int window = wtRectangular; window <= wtBlackmann; ++window)
    for (int line : {2, 8, 100, 300, 509}) cases.push_back({window, line, 1e-5});
  for (int line : {100, 200, 300}) cases.push_back({wtExponentDown, line, 2e-3});
  for (const Case& c : cases) {
    Settings = TSignalSettings{};
    Settings.Signal1Frequency = std::to_string(c.line);
    ASSERT_TRUE(Cycle(c.window));
    EXPECT_NEAR(Spectrum->Magnitude[c.line], 1.0, c.tolerance) << "window " << c.window << " line " << c.line;
  }
}

// Magnitude and phase of every line against a slow DFT of the windowed
// samples, scaled by 1 / Lines and the window's gain.
TEST_F(Analysis, LinesMatchSlowDftOfTheWindowedSignal) {
  Settings.Signal1Frequency = "13", Settings.Signal1PhaseShift = "20", Settings.Signal1DC = "1";
  Settings.Signal2Frequency = "77", Settings.Signal2Amplitude = "2", Settings.Signal2PhaseShift = "-70";
  Settings.Signal3Frequency = "140", Settings.Signal3Amplitude = "1";
  Settings.ZeroPadd = "900";
  ASSERT_TRUE(Cycle(wtHamming));
  constexpr double gain = 1.8518518;
  for (int k = 1; k < Lines; ++k) {
    const std::complex<double> F = DftLine(Signal->Samples, N, k) / double(Lines);
    EXPECT_NEAR(Spectrum->Magnitude[k], std::abs(F) * gain, 2e-6 * 2 * gain) << "line " << k;
    if (std::abs(F) > 1e-3) {
      const double phase = std::fmod(std::arg(F) * 180 / Pi + 360, 360);
      EXPECT_NEAR(Spectrum->Phase[k], phase, 1e-3) << "line " << k;
    }
  }
}

TEST_F(Analysis, FailedGenerationsKeepTheLastGoodCycle) {
  Settings.Signal1Frequency = "20";
  Settings.PhaseBox = true;
  Settings.TimerEnabled = true;
  for (int window : {wtHanning, wtRectangular}) {
    ASSERT_TRUE(Cycle(window));
    const std::vector<float> samples(Signal->Samples, Signal->Samples + SignalCapacity);
    const std::vector<float> magnitudes(Spectrum->Magnitude, Spectrum->Magnitude + SignalCapacity);
    const std::vector<float> phases(Spectrum->Phase, Spectrum->Phase + SignalCapacity);
    const std::int32_t offset = SampleOffset;
    TSignalSettings good = Settings;
    Settings.Signal2Amplitude = "";
    for (int run = 0; run < 20; ++run) EXPECT_FALSE(Cycle(window));
    EXPECT_EQ(std::vector<float>(Signal->Samples, Signal->Samples + SignalCapacity), samples) << window;
    EXPECT_EQ(std::vector<float>(Spectrum->Magnitude, Spectrum->Magnitude + SignalCapacity), magnitudes) << window;
    EXPECT_EQ(std::vector<float>(Spectrum->Phase, Spectrum->Phase + SignalCapacity), phases) << window;
    EXPECT_EQ(SampleOffset, offset);
    Settings = good;
  }
}

TEST_F(Analysis, ACycleAllocatesNothing) {
  for (int window = wtRectangular; window <= wtExponentDown; ++window) {
    for (int type = stSinus; type <= stMultiply; ++type) {
      Settings.SignalType = type;
      Settings.Signal2Amplitude = "1", Settings.Signal2Frequency = "5";
      Settings.PhaseBox = true;
      const long before = Allocations.load();
      const bool ok = Cycle(window);
      const long made = Allocations.load() - before;
      ASSERT_TRUE(ok);
      EXPECT_EQ(made, 0) << "window " << window << " type " << type;
    }
  }
}

}  // namespace
