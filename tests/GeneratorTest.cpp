/*
 * Runs signal generation on settings given as text and compares the samples with formulas worked
 * out here, separately from the generator. Each run reads the settings and the sample offset,
 * writes into one signal object that the fixture owns, and returns an outcome with its status text
 * and colour. The rate, the duration and the offset live outside the fixture and outlast a run, so
 * they are reset before each fixture test. A known pattern laid over the samples shows what a run
 * left alone. The later tests add distortion, clipping, noise and quantising between the signal
 * and its zero padding.
 */
#include "Generator.h"

#include "NoiseSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr double Pi = 3.141592653589793;
// The sample count that a rate of 1024 and one second give. The formulas divide by it, so a
// frequency of f means f cycles over the whole signal.
constexpr int N = 1024;

class Generator : public ::testing::Test {
protected:
  // A run with the timer on moves SampleOffset, so without this reset a test's result would depend
  // on which tests ran before it.
  void SetUp() override {
    SampleRate = 1024;
    SignalSeconds = 1;
    SampleOffset = 0;
  }

  // Fills every sample with a recognisable pattern that no generation writes.
  void FillPattern() {
    // Runs over the whole capacity and not just Count, so that a write past the signal's end shows
    // up as well.
    for (int i = 0; i < SignalCapacity; ++i) Signal->Samples[i] = 1000.0f + 0.25f * i;
  }

  // Compares for exact equality, which holds because the same float expression is evaluated again
  // for each index.
  bool SamplesArePattern() const {
    for (int i = 0; i < SignalCapacity; ++i)
      if (Signal->Samples[i] != 1000.0f + 0.25f * i) return false;
    return true;
  }

  // The form without impairments. Tests that need them call GenerateSignal themselves with the
  // impairments and a tick.
  TGenerationOutcome Generate() { return GenerateSignal(Settings, *Signal); }

  std::unique_ptr<TTImeSignal> Signal = std::make_unique<TTImeSignal>();
  // The numeric entries are text as typed. The defaults already make a valid sine of amplitude 1,
  // so a test sets only the entries it is about.
  TSignalSettings Settings;
};

// sin(2 pi f t / (N D) + p degrees), written out from the definition.
double Component(double A, double f, double pDegrees, double t, double D = 1) {
  // t counts samples, not seconds, and includes the offset. With f = 4 and D = 2 the angle reaches
  // 2 pi at t = 512, which makes two cycles in 1024 samples.
  return A * std::sin(2 * Pi * f * t / (N * D) + pDegrees * Pi / 180);
}

TEST_F(Generator, DefaultSettingsGiveOneCycleOfSine) {
  const TGenerationOutcome outcome = Generate();
  EXPECT_TRUE(outcome.Ok);
  EXPECT_STREQ(outcome.StatusText, " Ok!");
  EXPECT_EQ(outcome.StatusColor, StatusBlack);
  EXPECT_EQ(Signal->Count, N);
  EXPECT_EQ(Signal->Rate, 1024);
  EXPECT_EQ(Signal->Duration, 1.0);
  // The samples are floats, and rounding a value of at most 1 to float costs about 3e-8, so 1e-7
  // leaves room for that and little else.
  for (int i = 0; i < N; ++i) ASSERT_NEAR(Signal->Samples[i], std::sin(2 * Pi * i / N), 1e-7) << i;
  EXPECT_EQ(SampleOffset, 0);
}

TEST(TryStrToInt, AcceptsOnlyDecimalWholeNumbersInRange) {
  const std::pair<const char*, std::int32_t> good[] = {
      {"0", 0}, {"-0", 0}, {"+17", 17}, {"-360", -360}, {"007", 7}, {"2147483647", 2147483647}, {"-2147483648", INT32_MIN},
  };
  for (const auto& [text, value] : good) {
    // 99 is the value of none of the texts, so it shows whether a call wrote its result. A refused
    // text must leave it as it was.
    std::int32_t v = 99;
    EXPECT_TRUE(TryStrToInt(text, v)) << text;
    EXPECT_EQ(v, value) << text;
  }
  // Blanks, separators, hexadecimal and exponents are all refused. The last three are numbers out
  // of range: one past each 32-bit limit, and one too long even for 64 bits.
  for (const char* text : {"", "+", "-", "--1", "1.5", "1,000", "1.000", " 1", "1 ", "0x10", "$10", "1e3", "abc", "12a",
                           "2147483648", "-2147483649", "99999999999999999999"}) {
    std::int32_t v = 99;
    EXPECT_FALSE(TryStrToInt(text, v)) << '"' << text << '"';
    EXPECT_EQ(v, 99) << text;
  }
}

TEST_F(Generator, EveryFailureKeepsSamplesAndOffsetAndReportsRed) {
  struct Case {
    const char* what;
    std::function<void(TSignalSettings&)> change;
  };
  // Each change spoils settings that are otherwise valid. DC1 is 0 by default, so a zero amplitude
  // or frequency is enough for the first two. The divisor cases name only the types that use the
  // divisor; Triangle accepts a divisor of 0, as a later test shows.
  const Case cases[] = {
      {"A1 = 0 and DC1 = 0", [](TSignalSettings& s) { s.Signal1Amplitude = "0"; }},
      {"f1 = 0 and DC1 = 0", [](TSignalSettings& s) { s.Signal1Frequency = "0"; }},
      {"empty A2", [](TSignalSettings& s) { s.Signal2Amplitude = ""; }},
      {"decimal point", [](TSignalSettings& s) { s.Signal2Amplitude = "1.5"; }},
      {"thousands separator", [](TSignalSettings& s) { s.Signal1Frequency = "1,000"; }},
      {"letters in the divisor", [](TSignalSettings& s) { s.FreqDivide = "x"; }},
      {"out of range", [](TSignalSettings& s) { s.Signal3DC = "3000000000"; }},
      {"bad zero padding", [](TSignalSettings& s) { s.ZeroPadd = "1024 "; }},
      {"divisor 0 for Sinus", [](TSignalSettings& s) { s.FreqDivide = "0"; }},
      {"divisor 0 for Impuls", [](TSignalSettings& s) { s.FreqDivide = "0", s.SignalType = stImpuls; }},
      {"divisor 0 for Multiplie", [](TSignalSettings& s) { s.FreqDivide = "0", s.SignalType = stMultiply; }},
  };
  for (const Case& c : cases) {
    Settings = TSignalSettings{};
    // With the timer and "Phase" both on, a failed run that still moved the offset or marked the
    // last sample would be caught below.
    Settings.TimerEnabled = true;
    Settings.PhaseBox = true;
    c.change(Settings);
    FillPattern();
    // Cleared so that the checks below prove this run wrote them. Count, Rate and Duration are set
    // even when the entries are then refused, unlike the samples and the offset.
    Signal->Count = Signal->Rate = 0;
    Signal->Duration = 0;
    SampleOffset = 777;
    const TGenerationOutcome outcome = Generate();
    EXPECT_FALSE(outcome.Ok) << c.what;
    EXPECT_STREQ(outcome.StatusText, " Invalid data entry!") << c.what;
    EXPECT_EQ(outcome.StatusColor, StatusRed) << c.what;
    EXPECT_TRUE(SamplesArePattern()) << c.what << ": samples changed (\"Phase\" included)";
    EXPECT_EQ(SampleOffset, 777) << c.what;
    EXPECT_EQ(Signal->Count, N) << c.what << ": written before the checks";
    EXPECT_EQ(Signal->Rate, 1024) << c.what;
    EXPECT_EQ(Signal->Duration, 1.0) << c.what;
  }
}

TEST_F(Generator, ComponentOneNeedsAmplitudeOrDcAndFrequencyOrDc) {
  // Either of the first two arguments may be 0 only if the third is not: (0, 5, 0) and (3, 0, 0)
  // throw, while (0, 0, 5) passes.
  EXPECT_THROW(ValidateComponentOne(0, 5, 0), EEntryInvalid);
  EXPECT_THROW(ValidateComponentOne(3, 0, 0), EEntryInvalid);
  EXPECT_NO_THROW(ValidateComponentOne(0, 0, 5));
  EXPECT_NO_THROW(ValidateComponentOne(2, 1, 0));

  // A1 = 0 with DC1 = 5 is a constant 5.
  Settings.Signal1Amplitude = "0";
  Settings.Signal1DC = "5";
  ASSERT_TRUE(Generate().Ok);
  for (int i = 0; i < N; ++i) ASSERT_EQ(Signal->Samples[i], 5.0f) << i;
}

// Each signal type against its formula, written out here, at a few indices.
TEST_F(Generator, SignalTypesFollowTheirFormulas) {
  // The expected value gets both the index i within the signal and the time t = offset + i,
  // because some types follow the time and others only the index.
  struct Case {
    const char* what;
    std::function<void(TSignalSettings&)> change;
    std::int32_t offset;
    std::function<double(int i, double t)> expected;
  };
  const Case cases[] = {
      {"Sinus, three components",
       [](TSignalSettings& s) {
         // The three DC entries 1, -2 and 4 add up to the constant 3 at the end of the expected
         // sum.
         s.Signal1Frequency = "3", s.Signal1Amplitude = "2", s.Signal1PhaseShift = "30", s.Signal1DC = "1";
         s.Signal2Frequency = "5", s.Signal2Amplitude = "1", s.Signal2PhaseShift = "-45", s.Signal2DC = "-2";
         s.Signal3Frequency = "7", s.Signal3Amplitude = "3", s.Signal3PhaseShift = "90", s.Signal3DC = "4";
       },
       0, [](int, double t) { return Component(2, 3, 30, t) + Component(1, 5, -45, t) + Component(3, 7, 90, t) + 3; }},
      {"Sinus at an offset", [](TSignalSettings& s) { s.Signal1Frequency = "5"; }, 5000,
       [](int, double t) { return Component(1, 5, 0, t); }},
      {"Sinus, Harmonic ties f2 to 2 f1 and f3 to 3 f1",
       [](TSignalSettings& s) {
         s.Signal1Frequency = "10", s.Signal2Frequency = "37", s.Signal2Amplitude = "1";
         s.Signal3Frequency = "1", s.Signal3Amplitude = "2", s.Signal3PhaseShift = "60", s.TiedFrequency = true;
       },
       0, [](int, double t) { return Component(1, 10, 0, t) + Component(1, 20, 0, t) + Component(2, 30, 60, t); }},
      {"Sinus, D = 2 halves the cycles",
       [](TSignalSettings& s) { s.FreqDivide = "2", s.Signal1Frequency = "4", s.Signal2Frequency = "6", s.Signal2Amplitude = "1"; },
       0, [](int, double t) { return Component(1, 2, 0, t) + Component(1, 3, 0, t); }},
      {"Impuls, one component",
       [](TSignalSettings& s) { s.SignalType = stImpuls, s.Signal1Frequency = "10"; }, 0,
       [](int i, double) {
         // At i = 0 the quotient would be 0 / 0, which is why the first sample borrows the angle
         // of the second.
         const double w = 2 * Pi * 10 * (i == 0 ? 1 : i) / N;  // sample 0 repeats sample 1
         return std::sin(w) / w;
       }},
      {"Impuls, harmonics over their own frequencies, zero frequency taken as 1",
       [](TSignalSettings& s) {
         s.SignalType = stImpuls, s.Signal1Frequency = "4", s.Signal1Amplitude = "2", s.Signal1DC = "1";
         s.Signal2Frequency = "0", s.Signal2Amplitude = "1", s.Signal2PhaseShift = "30";
         s.Signal3Frequency = "6", s.Signal3Amplitude = "3";
       },
       100,
       [](int i, double) {
         // Sample 0 repeats sample 1 here too, although t = 100 would divide by no zero: the rule
         // goes by the index, not the time.
         const double t = 100 + (i == 0 ? 1 : i);
         const auto w = [t](double f) { return 2 * Pi * f * t / N; };
         // The numerators run at one, two and three times f1 = 4, whatever f2 and f3 say. The
         // denominators use each component's own frequency: 4, then 1 in place of the 0, then 6.
         return 2 * std::sin(w(4)) / w(4) + std::sin(2 * w(4) + Pi / 6) / w(1) + 3 * std::sin(3 * w(4)) / w(6) + 1;
       }},
      {"Triangle, p1 = -90 is the p1 = 270 wave",
       [](TSignalSettings& s) { s.SignalType = stTriangle, s.Signal1Frequency = "4", s.Signal1Amplitude = "3", s.Signal1PhaseShift = "-90", s.Signal1DC = "9"; },
       0,
       [](int, double t) {
         // r is the phase in degrees. The wave climbs from 0 to the amplitude at 90, falls to its
         // negative at 270 and returns to 0 at 360. At t = 0, r = 270 gives 3 * 2 * (1.5 - 2) =
         // -3, the trough. DC1 = 9 does not appear in the result.
         const double r = std::fmod(360.0 * 4 * t / N + 270.0, 360.0);
         return r < 90 ? 3 * r / 90 : r < 270 ? 3 * 2 * (1 - r / 180) : 3 * 2 * (r / 180 - 2);
       }},
      {"Triangle ignores D",
       [](TSignalSettings& s) { s.SignalType = stTriangle, s.FreqDivide = "0", s.Signal1Frequency = "1", s.Signal1PhaseShift = "45"; },
       0,
       [](int, double t) {
         // Starts at r = 45, half way up at 0.5, and peaks at sample 128, where r = 90. The
         // divisor of 0 neither fails the run nor changes the wave.
         const double r = std::fmod(360.0 * t / N + 45.0, 360.0);
         return r < 90 ? r / 90 : r < 270 ? 2 * (1 - r / 180) : 2 * (r / 180 - 2);
       }},
      {"Square", [](TSignalSettings& s) { s.SignalType = stSquare, s.Signal1Amplitude = "2", s.FreqDivide = "3"; }, 0,
       [](int, double t) { return std::fmod(360.0 * t / N, 360.0) < 180 ? 2.0 : -2.0; }},
      {"Square shifted by 180", [](TSignalSettings& s) { s.SignalType = stSquare, s.Signal1PhaseShift = "180"; }, 0,
       [](int, double t) { return std::fmod(360.0 * t / N + 180, 360.0) < 180 ? 1.0 : -1.0; }},
      {"Transient sweeps over the index, not the time",
       [](TSignalSettings& s) { s.SignalType = stTransient, s.Signal1Frequency = "10", s.Signal2Frequency = "100", s.Signal1Amplitude = "2", s.FreqDivide = "5"; },
       123456,
       [](int i, double) {
         // c0 is the angle per sample at f1 = 10, and c1 is its growth per sample, which spreads
         // the 90 up to f2 = 100 over N samples. Summing the growth gives the i / 2. Neither the
         // divisor 5 nor the large offset enters.
         const double c0 = 2 * Pi * 10 / N, c1 = 2 * Pi * 90 / (double(N) * N);
         return 2 * std::sin(i * (c0 + c1 * i / 2));
       }},
      {"Multiplie 1&&2",
       [](TSignalSettings& s) { s.SignalType = stMultiply, s.Signal1Frequency = "3", s.Signal1Amplitude = "2", s.Signal2Frequency = "5", s.Signal2Amplitude = "1", s.Signal2PhaseShift = "90", s.Signal1DC = "7"; },
       0,
       [](int, double t) {
         const double s1 = Component(2, 3, 0, t), s2 = Component(1, 5, 90, t);
         // The product plus both components, so when one of them is 0 the other remains alone, as
         // the next two cases check. At t = 0 this is 0 * 1 + 0 + 1 = 1. DC1 = 7 is not added.
         return s1 * s2 + s1 + s2;
       }},
      {"Multiplie with A2 = 0 is component 1",
       [](TSignalSettings& s) { s.SignalType = stMultiply, s.Signal1Frequency = "3", s.Signal2Frequency = "5"; }, 0,
       [](int, double t) { return Component(1, 3, 0, t); }},
      {"Multiplie with f1 = 0 is component 2",
       [](TSignalSettings& s) { s.SignalType = stMultiply, s.Signal1Frequency = "0", s.Signal1DC = "1", s.Signal2Frequency = "5", s.Signal2Amplitude = "2"; },
       0, [](int, double t) { return Component(2, 5, 0, t); }},
  };
  for (const Case& c : cases) {
    Settings = TSignalSettings{};
    c.change(Settings);
    SampleOffset = c.offset;
    ASSERT_TRUE(Generate().Ok) << c.what;
    // Both ends, and the samples on either side of each quarter of the signal, where a one-cycle
    // triangle or square changes its branch.
    for (int i : {0, 1, 2, 100, 255, 256, 511, 512, 700, 767, 768, 1023}) {
      // The time comes from the case and not from SampleOffset, which a run with the timer off
      // sets back to 0.
      const double expected = c.expected(i, c.offset + i);
      // The tolerance is absolute up to 1 and grows with the value above that, as float rounding
      // does.
      EXPECT_NEAR(Signal->Samples[i], expected, 1e-6 * std::max(1.0, std::fabs(expected))) << c.what << ", sample " << i;
    }
  }
}

TEST_F(Generator, SquareEdgesAndTriangleCoverEverySample) {
  Settings.SignalType = stSquare;
  Settings.Signal1Amplitude = "3";
  ASSERT_TRUE(Generate().Ok);
  EXPECT_EQ(Signal->Samples[0], 3.0f) << "r = 0";
  EXPECT_EQ(Signal->Samples[511], 3.0f);
  // r = 360 * i / 1024, so sample 511 is at about 179.6 and still high, while 512 is at exactly
  // 180 and belongs to the low half.
  EXPECT_EQ(Signal->Samples[512], -3.0f) << "r = 180";
  EXPECT_EQ(Signal->Samples[1023], -3.0f);

  // With p1 = -90 every sample is written, and the wave is the p1 = 270 one.
  Settings = TSignalSettings{};
  Settings.SignalType = stTriangle;
  Settings.Signal1Frequency = "3";
  Settings.Signal1PhaseShift = "270";
  ASSERT_TRUE(Generate().Ok);
  // A copy is needed because the next run writes into the same samples.
  const std::vector<float> at270(Signal->Samples, Signal->Samples + N);
  // Without the pattern, a sample that the second run skipped would still hold the first run's
  // value and pass as equal.
  FillPattern();
  Settings.Signal1PhaseShift = "-90";
  ASSERT_TRUE(Generate().Ok);
  EXPECT_EQ(std::vector<float>(Signal->Samples, Signal->Samples + N), at270);
}

TEST_F(Generator, TransientDoesNotMoveWithTheOffset) {
  Settings.SignalType = stTransient;
  Settings.Signal1Frequency = "10";
  Settings.Signal2Frequency = "100";
  ASSERT_TRUE(Generate().Ok);
  const std::vector<float> first(Signal->Samples, Signal->Samples + N);
  // Not a multiple of 1024, so a signal that followed the time would start elsewhere in its cycle
  // and differ.
  SampleOffset = 98765;
  ASSERT_TRUE(Generate().Ok);
  EXPECT_EQ(std::vector<float>(Signal->Samples, Signal->Samples + N), first);
}

// Leaving out a component of amplitude 0 must not change a single bit: the
// full sum of all three terms is written out here.
TEST_F(Generator, SinusSamplesAreBitExactWithZeroComponents) {
  struct Case {
    const char *A1, *DC1, *A2, *DC2, *A3, *DC3;
  };
  const Case cases[] = {
      {"0", "1", "0", "-1", "0", "0"},    // every sample exactly +0
      {"1", "0", "0", "0", "0", "0"},     // sin(pi) and the like: zero crossings
      {"0", "2", "3", "0", "0", "-2"},    // component 2 alone, DC cancels
      {"-1", "0", "0", "0", "4", "0"},
  };
  for (const Case& c : cases) {
    Settings = TSignalSettings{};
    Settings.Signal1Amplitude = c.A1, Settings.Signal1DC = c.DC1, Settings.Signal1Frequency = "2";
    Settings.Signal2Amplitude = c.A2, Settings.Signal2DC = c.DC2, Settings.Signal2Frequency = "4";
    Settings.Signal3Amplitude = c.A3, Settings.Signal3DC = c.DC3, Settings.Signal3Frequency = "8";
    ASSERT_TRUE(Generate().Ok);
    // The DC terms are summed once, apart from the components. In the first case they give +0, and
    // adding +0 last turns any -0 from the products into +0.
    const double A[3] = {std::stod(c.A1), std::stod(c.A2), std::stod(c.A3)};
    const double f[3] = {2, 4, 8};
    const double dc = std::stod(c.DC1) + std::stod(c.DC2) + std::stod(c.DC3);
    for (int i = 0; i < N; ++i) {
      // The order of the operations matters, since regrouping the factors of the angle could
      // change the last bit. The sum is rounded to float once, at the end.
      const float expected = static_cast<float>(
          A[0] * std::sin(Pi * (2.0 * f[0] * i / N + 0.0)) + A[1] * std::sin(Pi * (2.0 * f[1] * i / N + 0.0)) +
          A[2] * std::sin(Pi * (2.0 * f[2] * i / N + 0.0)) + dc);
      // Compares bytes because == would take -0 and +0 for the same value.
      ASSERT_EQ(std::memcmp(&Signal->Samples[i], &expected, sizeof(float)), 0)
          << "sample " << i << ": " << Signal->Samples[i] << " vs " << expected;
    }
  }
}

TEST_F(Generator, ZeroPaddingKeepsAtLeastTwoSamples) {
  // The entry is brought into the range from 2 to Count: -5 keeps 2 samples and 5000 keeps all
  // 1024.
  const std::pair<const char*, int> cases[] = {{"-5", 2}, {"0", 2}, {"1", 2}, {"2", 2}, {"100", 100}, {"1024", 1024}, {"5000", 1024}};
  for (const auto& [text, kept] : cases) {
    Settings.ZeroPadd = text;
    Settings.Signal1DC = "3";  // no sample of the kept part is 0
    FillPattern();
    ASSERT_TRUE(Generate().Ok) << text;
    for (int i = 0; i < N; ++i) {
      // Checks both directions at once. The kept part lies between 2 and 4, so a zero can only
      // come from the padding.
      ASSERT_EQ(Signal->Samples[i] == 0.0f, i >= kept) << text << ", sample " << i;
    }
    EXPECT_EQ(Signal->Samples[N], 1000.0f + 0.25f * N) << "nothing beyond Count";
  }
}

TEST_F(Generator, AnimationOffsetAdvancesByCountLessOneAndWraps) {
  Settings.TimerEnabled = true;
  Settings.Signal1Frequency = "3";
  std::vector<float> previous;
  // Each run starts at the offset it finds and then moves it by 1023, one less than the 1024
  // samples it made.
  for (std::int32_t expected : {0, 1023, 2046, 3069}) {
    EXPECT_EQ(SampleOffset, expected);
    ASSERT_TRUE(Generate().Ok);
    if (!previous.empty()) {
      // Sample 0 at offset 1023 and sample 1023 at offset 0 are the same moment, so consecutive
      // signals join without a gap and the values match exactly.
      EXPECT_EQ(Signal->Samples[0], previous[N - 1]) << "one sample shared with the previous signal";
    }
    previous.assign(Signal->Samples, Signal->Samples + N);
  }
  EXPECT_EQ(SampleOffset, 4092);

  // The limit itself is allowed: 1998977 + 1023 = 2000000 stays, and the next step to 2001023
  // wraps.
  SampleOffset = 2000000 - 1023;  // reaches 2000000 exactly: kept
  ASSERT_TRUE(Generate().Ok);
  EXPECT_EQ(SampleOffset, 2000000);
  ASSERT_TRUE(Generate().Ok);  // would exceed it: back to 0
  EXPECT_EQ(SampleOffset, 0);

  // The first generation after the timer stops still uses the advanced offset.
  SampleOffset = 1023;
  Settings.TimerEnabled = false;
  ASSERT_TRUE(Generate().Ok);
  EXPECT_NEAR(Signal->Samples[0], std::sin(2 * Pi * 3 * 1023 / N), 1e-6);
  EXPECT_EQ(SampleOffset, 0);
}

TEST_F(Generator, PhaseMarksTheLastSampleOfASuccessfulRunOnly) {
  Settings.PhaseBox = true;
  ASSERT_TRUE(Generate().Ok);
  // The mark is added to the sample and does not replace it: about -0.00614 + 0.001 = -0.00514.
  EXPECT_FLOAT_EQ(Signal->Samples[N - 1], static_cast<float>(std::sin(2 * Pi * 1023 / N) + 0.001));

  Settings.ZeroPadd = "512";
  ASSERT_TRUE(Generate().Ok);
  // The padding has already zeroed this sample when the mark is added. In the other order the mark
  // would be wiped out.
  EXPECT_FLOAT_EQ(Signal->Samples[N - 1], 0.001f);

  // Failed runs with "Phase" checked add nothing to the kept samples.
  const std::vector<float> kept(Signal->Samples, Signal->Samples + SignalCapacity);
  Settings.Signal1Amplitude = "1.0";
  // Several runs, so that a mark added on every failure would pile up and be seen.
  for (int run = 0; run < 5; ++run) EXPECT_FALSE(Generate().Ok);
  EXPECT_EQ(std::vector<float>(Signal->Samples, Signal->Samples + SignalCapacity), kept);
}

TEST_F(Generator, UnknownTypeLeavesTheSamplesButSucceeds) {
  Settings.SignalType = 6;
  FillPattern();
  EXPECT_TRUE(Generate().Ok);
  // The pattern survives whole because the default zero padding keeps all samples and "Phase" is
  // off.
  EXPECT_TRUE(SamplesArePattern());
}

// The chain, written out: the signal type's samples, a2 x^2 + a3 x^3 added,
// clipped, noise of seed + tick added, quantised; then the zero padding and
// "Phase", which no impairment touches.
TEST_F(Generator, ImpairmentsFollowTheSignalAndPrecedePaddingAndPhase) {
  Settings.Signal1Frequency = "50";
  Settings.ZeroPadd = "700";
  Settings.PhaseBox = true;
  TImpairments imp;
  imp.A2 = 0.05;
  imp.A3 = -0.2;
  imp.ClipLevel = 0.75;
  imp.NoiseSigma = 0.01;
  imp.NoiseSeed = 7;
  imp.QuantiserBits = 8;
  imp.FullScale = 1;
  constexpr std::uint64_t Tick = 3;
  ASSERT_TRUE(GenerateSignal(Settings, imp, Tick, *Signal).Ok);
  std::vector<double> z(N);
  // Noise is drawn for all N samples with seed 7 + 3 = 10, though only the first 700 survive the
  // padding.
  GaussianNoise(7 + Tick, N, z.data());
  // The step is twice the full scale divided by 2 to the power of the bits: 2 / 256 = 0.0078125.
  const double q = 2.0 / 256;
  for (int i = 0; i < 700; ++i) {
    const double x = static_cast<float>(Component(1, 50, 0, i));
    // The casts to float follow the precision between the stages. Close to the middle between two
    // levels, a tiny difference here would pick the other level and miss by a whole step.
    double y = static_cast<float>(x + 0.05 * x * x - 0.2 * x * x * x);
    y = std::clamp(y, -0.75, 0.75);
    y = static_cast<float>(y + 0.01 * z[i]);
    // Eight bits give the levels -128 to 127, so the top is one step short of full scale. The
    // noise comes after the clipping and can carry a value past 0.75, which is level 96.
    const double level = std::clamp(std::round(y / q), -128.0, 127.0);
    ASSERT_NEAR(Signal->Samples[i], q * level, 1e-9) << i;
  }
  for (int i = 700; i < N - 1; ++i) ASSERT_EQ(Signal->Samples[i], 0.0f) << i;
  // 0.001 is less than half a step and would have been quantised to 0, so the mark must come after
  // the quantiser.
  EXPECT_FLOAT_EQ(Signal->Samples[N - 1], 0.001f);

  // With the noise kept from tick to tick, tick 3 gives tick 0's samples.
  const std::vector<float> moving(Signal->Samples, Signal->Samples + N);
  // The tick is now ignored, so seed 10 draws the same noise as 7 + 3 did. Had 99 been added, the
  // samples would differ.
  imp.NewNoiseEveryTick = false;
  imp.NoiseSeed = 10;
  ASSERT_TRUE(GenerateSignal(Settings, imp, 99, *Signal).Ok);
  EXPECT_EQ(std::vector<float>(Signal->Samples, Signal->Samples + N), moving);
}

TEST_F(Generator, NoImpairmentAfterAFailureAndNoneThatIsInvalid) {
  TImpairments imp;
  // Large enough to disturb the pattern visibly if noise were added after the failed run.
  imp.NoiseSigma = 0.5;
  FillPattern();
  Settings.Signal1Amplitude = "x";
  EXPECT_FALSE(GenerateSignal(Settings, imp, 0, *Signal).Ok);
  EXPECT_TRUE(SamplesArePattern());

  Settings.Signal1Amplitude = "1";
  // One bad field each, with the signal's entries valid again so that nothing else can fail the
  // run. NaN needs its own case because it compares false with every limit. The std::function type
  // gives the list a single element type, as each lambda has its own.
  for (auto invalid : {std::function<void(TImpairments&)>([](TImpairments& s) { s.NoiseSigma = 1001; }),
                       std::function<void(TImpairments&)>([](TImpairments& s) { s.QuantiserBits = 25; }),
                       std::function<void(TImpairments&)>([](TImpairments& s) { s.FullScale = 0; }),
                       std::function<void(TImpairments&)>([](TImpairments& s) { s.A3 = std::nan(""); })}) {
    TImpairments bad;
    invalid(bad);
    const TGenerationOutcome outcome = GenerateSignal(Settings, bad, 0, *Signal);
    EXPECT_FALSE(outcome.Ok);
    EXPECT_STREQ(outcome.StatusText, " Invalid data entry!");
    // Still the pattern laid before the first failure: no run in this test may write a sample.
    EXPECT_TRUE(SamplesArePattern());
  }
}

}  // namespace
