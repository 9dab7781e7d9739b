// The impairments: the quantiser's levels from its formula, the order of
// the four steps, the noise seed per Run tick, the ranges the dialog
// checks and the status bar's note.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Impairments.h"
#include "NoiseSource.h"

namespace {

// Block length shared by the tests below. It is also the length of the vectors Sine returns, so a
// call that passes N along with such a vector's data stays within the buffer.
constexpr int N = 1024;
constexpr double Pi = 3.141592653589793;

// Cycles counts periods over the whole block, so Sine(3, 1.2) repeats every N / 3 samples. The
// angle is computed in double and only the result is narrowed to float.
std::vector<float> Sine(double Cycles, double Amplitude) {
  std::vector<float> x(N);
  for (int i = 0; i < N; ++i) x[i] = static_cast<float>(Amplitude * std::sin(2.0 * Pi * Cycles * i / N));
  return x;
}

TEST(Impairments, QuantiserLevels) {
  struct TCase {
    double Value;
    int Bits;
    double FullScale;
    double Expected;
  };
  constexpr double q12 = 1.0 / 2048;  // 2 FS / 2^12 with FS 1
  // Expected follows from q = 2 FS / 2^B, value / q rounded, then held to the codes. For 1.0 at 12
  // bits, 1 / q is 2048, which is held to 2047; at one bit q is 1, so -0.6 rounds to code -1.
  const TCase cases[] = {
      {0.0, 12, 1, 0.0},
      {0.5 * q12, 12, 1, q12},          // a half rounds away from zero
      {-0.5 * q12, 12, 1, -q12},
      {0.49 * q12, 12, 1, 0.0},
      {1.0, 12, 1, 2047 * q12},         // the top code is 2^(B-1) - 1
      {-1.0, 12, 1, -1.0},              // the bottom one -2^(B-1)
      {-7.0, 12, 1, -1.0},
      {0.3, 1, 1, 0.0},                 // one bit: the levels -FS and 0
      {-0.6, 1, 1, -1.0},
      {0.75, 2, 2, 1.0},                // q 1, codes -2..1
      {123.4, 24, 100000, 10352 * (200000.0 / 16777216)},  // 123.4 / q = 10351.66
  };
  for (const TCase& c : cases)
    EXPECT_NEAR(Quantise(c.Value, c.Bits, c.FullScale), c.Expected, 1e-12)
        << c.Value << " at " << c.Bits << " bits of " << c.FullScale;
}

// Each step of the chain on its own terms, written out: nonlinearity,
// clipping, noise of the tick's seed, quantiser.
TEST(Impairments, TheStepsRunInTheirOrder) {
  // Each step has to leave a mark for the order to show. The peak 1.2 is shaped to 1.2 + 0.432 -
  // 0.3456 = 1.2864 and so meets the clip at 0.9, and the noise sigma 0.05 is about one quantiser
  // step.
  TImpairments s;
  s.A2 = 0.3;
  s.A3 = -0.2;
  s.ClipLevel = 0.9;
  s.NoiseSigma = 0.05;
  s.NoiseSeed = 17;
  s.QuantiserBits = 6;
  s.FullScale = 1.5;
  std::vector<float> x = Sine(3, 1.2);
  // ApplyImpairments overwrites its buffer, so the reference needs the input kept apart.
  const std::vector<float> original = x;
  ApplyImpairments(s, 5, N, x.data());

  std::vector<double> z(N);
  GaussianNoise(17 + 5, N, z.data());
  // 3 / 64 = 0.046875, with codes from -32 to 31 for 6 bits.
  const double q = 2 * 1.5 / 64;
  for (int i = 0; i < N; ++i) {
    const double v = original[i];
    // The casts to float round where the chain stores a sample between two steps. Without them a
    // value close to the middle between two codes could land on the other code and differ by a
    // whole q.
    const double shaped = static_cast<float>(std::min(0.9, std::max(-0.9, v + 0.3 * v * v - 0.2 * v * v * v)));
    const double noisy = static_cast<float>(shaped + 0.05 * z[i]);
    const double code = std::min(31.0, std::max(-32.0, std::round(noisy / q)));
    ASSERT_FLOAT_EQ(x[i], static_cast<float>(q * code)) << "sample " << i;
  }
}

TEST(Impairments, ClippingComesAfterTheNonlinearityAndBeforeTheNoise) {
  TImpairments s;
  s.A3 = 1;  // 1 becomes 2, which the clipping brings back to 1.5
  s.ClipLevel = 1.5;
  float one[1] = {1.0f};
  ApplyImpairments(s, 0, 1, one);
  // Clipping first would leave 1 untouched, and the cubic term would then give 2. Both 1 and 1.5
  // are exact in float, so plain equality holds.
  EXPECT_EQ(one[0], 1.5f);

  s = TImpairments{};
  s.ClipLevel = 0.5;
  s.NoiseSigma = 0.1;
  // Every sample is clipped to 0.5, so about half of them, some 512, end above it once noise is
  // added. Clipping last would leave none; N / 4 leaves ample room for chance.
  std::vector<float> x(N, 3.0f);
  ApplyImpairments(s, 0, N, x.data());
  int above = 0;
  for (float v : x) above += v > 0.5f;
  EXPECT_GT(above, N / 4) << "the noise rides on the clipped level";
}

TEST(Impairments, NoiseSeedPerRunTick) {
  TImpairments s;
  s.NoiseSigma = 0.01;
  s.NoiseSeed = 40;
  // The input is zero, so the result is the noise alone. s is captured by reference, so the
  // changes to it below take effect in later calls.
  const auto noiseAt = [&](std::uint64_t Tick) {
    std::vector<float> x(16, 0.0f);
    ApplyImpairments(s, Tick, 16, x.data());
    return x;
  };
  EXPECT_EQ(NoiseSeedAt(s, 3), 43u);
  const std::vector<float> tick3 = noiseAt(3);
  EXPECT_NE(tick3, noiseAt(0));
  s.NoiseSeed = 43;
  EXPECT_EQ(tick3, noiseAt(0)) << "tick t uses seed + t";
  s.NewNoiseEveryTick = false;
  EXPECT_EQ(NoiseSeedAt(s, 3), 43u);
  EXPECT_EQ(noiseAt(3), noiseAt(0));
  // The largest seed and a long run do not wrap into other seeds' noise.
  s.NewNoiseEveryTick = true;
  // The sum is above 2^32 = 4294967296; in 32 bits it would wrap to 852516351.
  s.NoiseSeed = 2147483647;
  EXPECT_EQ(NoiseSeedAt(s, 3000000000ULL), 5147483647ULL);
}

TEST(Impairments, NothingOnLeavesTheSamplesAlone) {
  TImpairments s;
  s.NoiseSeed = 9;
  s.FullScale = 3;  // settings of steps that are off change nothing
  EXPECT_FALSE(s.Active());
  std::vector<float> x = Sine(5, 1), before = x;
  ApplyImpairments(s, 12, N, x.data());
  EXPECT_EQ(x, before);
  // The unary plus turns each lambda into a plain function pointer, which gives the list the
  // single element type it needs.
  for (auto turnOn : {+[](TImpairments& t) { t.NoiseSigma = 1; }, +[](TImpairments& t) { t.QuantiserBits = 8; },
                      +[](TImpairments& t) { t.ClipLevel = 1; }, +[](TImpairments& t) { t.A3 = -1; }}) {
    TImpairments t;
    turnOn(t);
    EXPECT_TRUE(t.Active());
  }
}

TEST(Impairments, ValuesOutOfTheFloatRangeBecomeInfinities) {
  TImpairments s;
  s.A3 = 10;
  // The cubic term is about 2.7e116, which a double holds but a float, ending near 3.4e38, does
  // not.
  float x[2] = {3e38f, -3e38f};
  ApplyImpairments(s, 0, 2, x);
  EXPECT_EQ(x[0], std::numeric_limits<float>::infinity());
  EXPECT_EQ(x[1], -std::numeric_limits<float>::infinity());
  s.QuantiserBits = 8;  // and the quantiser takes them to its end codes
  float y[2] = {3e38f, -3e38f};
  ApplyImpairments(s, 0, 2, y);
  EXPECT_FLOAT_EQ(y[0], 127.0f / 128);
  EXPECT_FLOAT_EQ(y[1], -1.0f);
}

TEST(Impairments, RangesOfTheEntries) {
  using F = TImpairmentField;
  const double nan = std::numeric_limits<double>::quiet_NaN(), inf = std::numeric_limits<double>::infinity();
  struct TCase {
    F Field;
    double Value;
    bool Valid;
  };
  // Limits are inclusive, so they are paired with values just past them. Seed and bits must be
  // whole numbers. Full scale may not be 0, since q would be 0 too and value / q would have no
  // finite result.
  const TCase cases[] = {
      {F::NoiseSigma, 0, true},        {F::NoiseSigma, 1000, true},    {F::NoiseSigma, 1000.001, false},
      {F::NoiseSigma, -1e-9, false},   {F::NoiseSigma, nan, false},    {F::NoiseSeed, 0, true},
      {F::NoiseSeed, 2147483647, true}, {F::NoiseSeed, 2147483648.0, false}, {F::NoiseSeed, 1.5, false},
      {F::NoiseSeed, -1, false},       {F::QuantiserBits, 0, true},    {F::QuantiserBits, 1, true},
      {F::QuantiserBits, 24, true},    {F::QuantiserBits, 25, false},  {F::QuantiserBits, 12.5, false},
      {F::FullScale, 0, false},        {F::FullScale, 1e-6, true},     {F::FullScale, 100000, true},
      {F::FullScale, 100001, false},   {F::FullScale, inf, false},     {F::ClipLevel, 0, true},
      {F::ClipLevel, 100000, true},    {F::ClipLevel, -0.5, false},    {F::A2, -10, true},
      {F::A2, 10, true},               {F::A2, 10.5, false},           {F::A3, -10.01, false},
      {F::A3, -inf, false},            {F::A3, 0.25, true},
  };
  for (const TCase& c : cases)
    EXPECT_EQ(ValidImpairmentValue(c.Field, c.Value), c.Valid) << int(c.Field) << ": " << c.Value;

  TImpairments s;
  EXPECT_TRUE(ValidImpairments(s));
  // Full scale is checked even though the quantiser is off in these settings.
  s.FullScale = 0;
  EXPECT_FALSE(ValidImpairments(s));
  s = TImpairments{};
  s.QuantiserBits = -1;
  EXPECT_FALSE(ValidImpairments(s));
}

TEST(Impairments, StatusNote) {
  TImpairments s;
  EXPECT_EQ(ImpairmentsLabel(s), "");
  s.NoiseSigma = 0.001;
  s.QuantiserBits = 12;
  s.ClipLevel = 0.5;
  // The escapes are the UTF-8 bytes of a middle dot. The space after them also ends the hex
  // escape, which would otherwise take in the digits that follow.
  EXPECT_EQ(ImpairmentsLabel(s), "noise 0.001 \xC2\xB7 12 bits \xC2\xB7 clip 0.5");
  EXPECT_EQ(ImpairmentsLabel(s, ","), "noise 0,001 \xC2\xB7 12 bits \xC2\xB7 clip 0,5");
  s = TImpairments{};
  // One bit takes the singular, and steps that are off leave no part or separator behind.
  s.QuantiserBits = 1;
  s.A2 = 6e-5;
  s.A3 = -0.001;
  EXPECT_EQ(ImpairmentsLabel(s), "1 bit \xC2\xB7 a2 6e-05 \xC2\xB7 a3 -0.001");
  s = TImpairments{};
  // Numbers are cut to six significant digits.
  s.NoiseSigma = 1.0 / 3;
  EXPECT_EQ(ImpairmentsLabel(s), "noise 0.333333");
}

}  // namespace
