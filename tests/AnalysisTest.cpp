/*
 * Runs the signal generator and the spectrum analysis together and compares the results with known
 * values, a slow DFT and separately written window formulas. The fixture sets 1024 samples per
 * second for one second, so line k stands for k Hz and the frequencies typed into the settings are
 * also the line numbers checked. Tests call Cycle, or the two steps themselves when they need the
 * samples in between. The analysis windows the samples in place, so a test that needs the
 * generated ones copies them first. The global allocation operators are replaced to count
 * allocations.
 */
#include "Analysis.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "Dsp.h"
#include "Generator.h"
#include "WindowTable.h"

// Counts every allocation of the program, so a test can show that a cycle
// makes none.
namespace {
// Runs on from program start and is not reset, so a test compares two readings. It is atomic
// because an allocation may come from any thread.
std::atomic<long> Allocations{0};
}

// Out of line, so that the compiler does not pair our free with a new it saw.
[[gnu::noinline]] void Release(void* p) noexcept { std::free(p); }

// Replaces the operator for the whole test program. The array form calls this one, and every
// delete below ends in free, so memory from malloc is released by its counterpart.
void* operator new(std::size_t size) {
  ++Allocations;
  // malloc(0) may return null, which would look like a failed allocation, so a request for 0 bytes
  // asks for 1.
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int N = 1024;
constexpr int Lines = 512;

class Analysis : public ::testing::Test {
protected:
  // These are globals outside the fixture, so values left by an earlier test would carry over into
  // the next one.
  void SetUp() override {
    SampleRate = 1024;
    SignalSeconds = 1;
    SampleOffset = 0;
  }

  // One recompute cycle as the window runs it: after a failed generation
  // the records keep the last good cycle's samples and spectrum.
  bool Cycle(int Window) {
    // The analysis must be skipped after a failure: it would window the samples of the last good
    // cycle a second time.
    const bool ok = GenerateSignal(Settings, *Signal).Ok;
    if (ok) AnalyzeTimeSignal(*Signal, *Spectrum, Window);
    return ok;
  }

  // Both records are made with the fixture, before a test body runs, so they do not show up in the
  // allocation count of a cycle.
  std::unique_ptr<TTImeSignal> Signal = std::make_unique<TTImeSignal>();
  std::unique_ptr<TSpectrum> Spectrum = std::make_unique<TSpectrum>();
  TSignalSettings Settings;
};

// |F_k| of the given samples, positive exponent, in double.
std::complex<double> DftLine(const float* x, int count, int k) {
  std::complex<double> sum = 0.0;
  // Taking j * k modulo count keeps the angle within one turn, so large products lose no
  // precision: j = 1000 and k = 511 give 511000, which leaves 24 of 1024 steps. The product stays
  // below 2^31 for the sizes used here.
  for (int j = 0; j < count; ++j) sum += double(x[j]) * std::polar(1.0, 2.0 * Pi * double((j * k) % count) / count);
  return sum;
}

TEST_F(Analysis, DefaultSineReadsOneOnLineOne) {
  ASSERT_TRUE(Cycle(wtRectangular));
  EXPECT_EQ(Spectrum->Lines, Lines);
  EXPECT_EQ(Spectrum->TopFrequency, 512);
  EXPECT_NEAR(Spectrum->Magnitude[1], 1.0, 1e-6);
  // With the positive exponent, the sum of sin x times e^(ix) over whole periods is i N/2, hence
  // +90 degrees; a negative exponent would give -90.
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
  // The 512 kept samples hold 4 whole periods of the 8 Hz sine, so the sum is 256 instead of 512
  // and scales to 0.5. Cycle passes no kept count, so nothing makes up for the padding.
  EXPECT_NEAR(Spectrum->Magnitude[8], 0.5, 1e-6);
}

TEST_F(Analysis, HanningWindowsTheRecordsOwnSamples) {
  Settings.Signal1Frequency = "5";
  Settings.Signal1DC = "2";
  ASSERT_TRUE(GenerateSignal(Settings, *Signal).Ok);
  // Must be copied before the analysis, which overwrites Samples.
  const std::vector<float> generated(Signal->Samples, Signal->Samples + N);
  AnalyzeTimeSignal(*Signal, *Spectrum, wtHanning);
  // The DC makes the first generated sample 2, so the 0 here comes from the window's weight at i =
  // 0.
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
  // One index just past the table and one below it. Both must give exactly the rectangular result,
  // which has weight 1 and gain 1.
  for (int window : {WindowTableSize(), -1}) {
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
    // Starting from fresh settings leaves the frequency as the only change between cases.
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
  // About 1 / 0.54, the inverse of the Hamming window's mean.
  constexpr double gain = 1.8518518;
  for (int k = 1; k < Lines; ++k) {
    const std::complex<double> F = DftLine(Signal->Samples, N, k) / double(Lines);
    EXPECT_NEAR(Spectrum->Magnitude[k], std::abs(F) * gain, 2e-6 * 2 * gain) << "line " << k;
    // Near zero the angle is only rounding noise, so phase is compared just where the line has
    // real content.
    if (std::abs(F) > 1e-3) {
      // Brings the angle from -180..180 into 0..360, the range of the phases compared here: -70
      // becomes 290.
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
    // The copies span the whole capacity, not just N samples or Lines lines, so a write past the
    // used part shows up as well.
    const std::vector<float> samples(Signal->Samples, Signal->Samples + SignalCapacity);
    const std::vector<float> magnitudes(Spectrum->Magnitude, Spectrum->Magnitude + SignalCapacity);
    const std::vector<float> phases(Spectrum->Phase, Spectrum->Phase + SignalCapacity);
    const std::int32_t offset = SampleOffset;
    TSignalSettings good = Settings;
    // An empty text is no number, so generation fails. It is tried 20 times so that damage adding
    // up from run to run, such as repeated windowing or a moving offset, would be seen.
    Settings.Signal2Amplitude = "";
    for (int run = 0; run < 20; ++run) EXPECT_FALSE(Cycle(window));
    EXPECT_EQ(std::vector<float>(Signal->Samples, Signal->Samples + SignalCapacity), samples) << window;
    EXPECT_EQ(std::vector<float>(Spectrum->Magnitude, Spectrum->Magnitude + SignalCapacity), magnitudes) << window;
    EXPECT_EQ(std::vector<float>(Spectrum->Phase, Spectrum->Phase + SignalCapacity), phases) << window;
    EXPECT_EQ(SampleOffset, offset);
    // Without the valid amplitude back in place, the good cycle of the next window would fail its
    // assertion.
    Settings = good;
  }
}

TEST_F(Analysis, ACycleAllocatesNothing) {
  for (int window = wtRectangular; window <= wtExponentDown; ++window) {
    for (int type = stSinus; type <= stMultiply; ++type) {
      Settings.SignalType = type;
      Settings.Signal2Amplitude = "1", Settings.Signal2Frequency = "5";
      Settings.PhaseBox = true;
      // Only Cycle may stand between the two readings. Assigning the edit texts and reporting a
      // result can allocate, so both stay outside.
      const long before = Allocations.load();
      const bool ok = Cycle(window);
      const long made = Allocations.load() - before;
      ASSERT_TRUE(ok);
      EXPECT_EQ(made, 0) << "window " << window << " type " << type;
    }
  }
}

// The windows written out afresh at length L, and their gains.
double WindowAt(int window, int i, int L) {
  // The cosine windows divide by L, not L - 1, so they are periodic and the last sample does not
  // return to the first value. "Exponent down" does use L - 1, falling from 1 at i = 0 to 0.1 at
  // the last sample, so L must be at least 2.
  const double x = 2 * Pi * i / L;
  switch (window) {
    case wtHanning: return 0.5 * (1 - std::cos(x));
    case wtHamming: return 0.54 - 0.46 * std::cos(x);
    case wtFlatTop: return 0.2810639 - 0.5208972 * std::cos(x) + 0.1980399 * std::cos(2 * x);
    case wtTriangle: return 1 - std::abs(2.0 * i - L) / L;
    case wtBlackmann: return 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x);
    case wtExponentDown: return std::pow(0.1, double(i) / (L - 1));
    default: return 1;
  }
}
// Indexed by the window constant, so the order must follow the constants from wtRectangular on.
// Each gain is about 1 / mean of its window at full length, such as 1 / 0.42 = 2.3809524.
constexpr double Gains[] = {1, 2.0, 1.8518518, 3.5579097, 2.0, 2.3809524, 2.5583262};

// With the window over the kept samples only: every window, kept length and
// sine (on line 100, and between lines 100 and 101) against a direct DFT of
// the generated samples windowed at the kept length, scaled by the gain and
// N / kept; the time pane's samples are windowed the same way.
TEST_F(Analysis, KeptSamplesMatchADirectDft) {
  // Both fields are edit texts. 201 divided by 2 gives 100.5 Hz, which falls on no line and
  // spreads over many, so more than a single peak is tested.
  struct Sine {
    const char* frequency;
    const char* divide;
  };
  for (int window = wtRectangular; window <= wtExponentDown; ++window)
    for (int kept : {1024, 512, 128, 2})
      for (Sine sine : {Sine{"100", "1"}, Sine{"201", "2"}}) {
        SCOPED_TRACE(testing::Message() << "window " << window << " kept " << kept << " f " << sine.frequency);
        Settings.Signal1Frequency = sine.frequency, Settings.FreqDivide = sine.divide;
        Settings.Signal1PhaseShift = "30";
        Settings.ZeroPadd = std::to_string(kept);
        // Cycle is not used here, because the test needs the kept count and the samples before
        // windowing.
        const TGenerationOutcome outcome = GenerateSignal(Settings, *Signal);
        ASSERT_TRUE(outcome.Ok);
        ASSERT_EQ(outcome.KeptSamples, kept);
        const std::vector<float> generated(Signal->Samples, Signal->Samples + N);
        AnalyzeTimeSignal(*Signal, *Spectrum, window, outcome.KeptSamples);

        std::vector<float> windowed(N);
        for (int i = 0; i < N; ++i) {
          // Past the kept samples the weight is 1, so the expected value there is the generated
          // sample itself.
          windowed[i] = static_cast<float>((i < kept ? WindowAt(window, i, kept) : 1.0) * generated[i]);
          ASSERT_NEAR(Signal->Samples[i], windowed[i], 1e-6) << "sample " << i;
        }
        // N / kept makes up for the samples lost to padding: Hanning with 512 kept gives 2.0 *
        // 1024 / 512 / 512 = 1/128.
        const double scale = Gains[window] * N / kept / Lines;
        double peak = 0;
        std::vector<double> expected(Lines);
        for (int k = 0; k < Lines; ++k) {
          expected[k] = std::abs(DftLine(windowed.data(), N, k)) * scale;
          if (k == 0) expected[0] = std::hypot(expected[0], std::abs(DftLine(windowed.data(), N, Lines)) * scale);
          peak = std::max(peak, expected[k]);
        }
        // The tolerance grows with the largest line, since single-precision error in a transform
        // follows the size of its values; for peaks up to 1 it stays at 1e-5.
        for (int k = 0; k < Lines; ++k)
          ASSERT_NEAR(Spectrum->Magnitude[k], expected[k], 1e-5 * std::max(1.0, peak)) << "line " << k;
      }
}

TEST_F(Analysis, KeptSamplesReadTheAmplitudeOfALineSine) {
  for (int window : {wtRectangular, wtHanning, wtHamming, wtFlatTop, wtBlackmann})
    for (int kept : {1024, 512, 128}) {
      Settings.Signal1Frequency = "100";
      Settings.ZeroPadd = std::to_string(kept);
      const TGenerationOutcome outcome = GenerateSignal(Settings, *Signal);
      ASSERT_TRUE(outcome.Ok);
      AnalyzeTimeSignal(*Signal, *Spectrum, window, outcome.KeptSamples);
      EXPECT_NEAR(Spectrum->Magnitude[100], 1.0, 1e-5) << "window " << window << " kept " << kept;
    }
}

// Keeping all samples is the plain analysis, bit for bit, also for a zero
// padding beyond the signal.
TEST_F(Analysis, KeepingEverySampleChangesNothing) {
  Settings.Signal1Frequency = "37", Settings.Signal2Frequency = "5", Settings.Signal2Amplitude = "3";
  for (const char* padding : {"1024", "5000"})
    for (int window = -1; window <= 7; ++window) {
      Settings.ZeroPadd = padding;
      const TGenerationOutcome outcome = GenerateSignal(Settings, *Signal);
      ASSERT_TRUE(outcome.Ok);
      ASSERT_EQ(outcome.KeptSamples, N);
      // Both copies are taken before either analysis runs. The spectrum is copied too, so that
      // entries the analysis leaves alone start out equal in the comparison of whole arrays.
      auto plainSignal = std::make_unique<TTImeSignal>(*Signal);
      auto plainSpectrum = std::make_unique<TSpectrum>(*Spectrum);
      AnalyzeTimeSignal(*plainSignal, *plainSpectrum, window);
      AnalyzeTimeSignal(*Signal, *Spectrum, window, outcome.KeptSamples);
      // memcmp compares bytes, so even 0 and -0 would count as different.
      EXPECT_EQ(std::memcmp(plainSignal->Samples, Signal->Samples, sizeof Signal->Samples), 0) << window;
      EXPECT_EQ(std::memcmp(plainSpectrum->Magnitude, Spectrum->Magnitude, sizeof Spectrum->Magnitude), 0) << window;
      EXPECT_EQ(std::memcmp(plainSpectrum->Phase, Spectrum->Phase, sizeof Spectrum->Phase), 0) << window;
      EXPECT_EQ(plainSpectrum->Lines, Spectrum->Lines);
      EXPECT_EQ(plainSpectrum->TopFrequency, Spectrum->TopFrequency);
    }
}

}  // namespace
