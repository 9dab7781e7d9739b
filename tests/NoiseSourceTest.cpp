// The noise source: its first samples pinned for two seeds, the generator
// and the Box-Muller pairs against a reference written out here from
// PCG32's published steps, and the statistics of a million samples.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "NoiseSource.h"

namespace {

// PCG32 (XSH-RR, 64-bit state) on its default stream, seeded as
// pcg32(Seed) is: the state is bumped once from Seed + increment.
class TReferencePcg32 {
public:
  explicit TReferencePcg32(std::uint64_t Seed) : State((Seed + Increment) * Multiplier + Increment) {}
  std::uint32_t operator()() {
    const std::uint64_t old = State;
    State = old * Multiplier + Increment;
    const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (shifted >> rotation) | (shifted << ((32u - rotation) & 31u));
  }

private:
  static constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
  static constexpr std::uint64_t Increment = 1442695040888963407ULL;
  std::uint64_t State;
};

TEST(NoiseSource, FirstSamplesOfASeedArePinned) {
  // Stored from this source on x86-64 with glibc; a change means that a
  // setup's noise no longer looks as it did. Within 4 units in the last
  // place, as the logarithm of one processor's libm may differ from
  // another's in the last digit; any other change moves every digit.
  struct TCase {
    std::uint64_t Seed;
    double First[8];
  };
  const TCase cases[] = {
      {1, {-1.2931126836694622, 0.74272548008468908, -2.5710782757126815, 0.68873162748770655, -1.341716731997791,
           -0.97979235436077006, -0.25049031183211468, 1.1682272600485901}},
      {2147483648ULL + 41, {-0.28924841934285028, 0.33790258035670717, 0.99349336045001801, -0.73405281377385978,
                            0.23191704933778809, 0.44678231162699578, -0.23914995722994339, 0.39891354795699874}},
  };
  for (const TCase& c : cases) {
    double z[8];
    GaussianNoise(c.Seed, 8, z);
    for (int i = 0; i < 8; ++i) EXPECT_DOUBLE_EQ(z[i], c.First[i]) << "seed " << c.Seed << ", sample " << i;
  }
}

TEST(NoiseSource, PairsComeFromPcg32ByBoxMuller) {
  constexpr int Count = 1001;  // odd: the last pair gives its cosine value only
  for (std::uint64_t seed : {0ULL, 1ULL, 12345ULL, 2147483647ULL + 1000}) {
    std::vector<double> z(Count);
    GaussianNoise(seed, Count, z.data());
    TReferencePcg32 random(seed);
    for (int i = 0; i < Count; i += 2) {
      const double u1 = (random() + 0.5) / 4294967296.0;
      const double u2 = (random() + 0.5) / 4294967296.0;
      const double r = std::sqrt(-2.0 * std::log(u1)), angle = 2.0 * 3.141592653589793 * u2;
      ASSERT_NEAR(z[i], r * std::cos(angle), 1e-12) << "seed " << seed << ", sample " << i;
      if (i + 1 < Count) {
        ASSERT_NEAR(z[i + 1], r * std::sin(angle), 1e-12) << "seed " << seed << ", sample " << i + 1;
      }
    }
  }
}

TEST(NoiseSource, AMillionSamplesAreWhiteAndNormal) {
  constexpr int Count = 1000000;
  std::vector<double> z(Count);
  GaussianNoise(7, Count, z.data());
  double sum = 0, squares = 0;
  int withinOne = 0, withinTwo = 0;
  for (double v : z) {
    sum += v;
    squares += v * v;
    withinOne += std::fabs(v) < 1.0;
    withinTwo += std::fabs(v) < 2.0;
  }
  const double mean = sum / Count, variance = squares / Count - mean * mean;
  // Bounds of about four standard errors of each estimate.
  EXPECT_NEAR(mean, 0.0, 0.004);
  EXPECT_NEAR(variance, 1.0, 0.006);
  EXPECT_NEAR(withinOne / double(Count), 0.682689, 0.002);
  EXPECT_NEAR(withinTwo / double(Count), 0.954500, 0.001);
  for (int lag = 1; lag <= 4; ++lag) {
    double product = 0;
    for (int i = lag; i < Count; ++i) product += (z[i] - mean) * (z[i - lag] - mean);
    EXPECT_NEAR(product / (Count - lag) / variance, 0.0, 0.004) << "lag " << lag;
  }
}

TEST(NoiseSource, AddedNoiseIsTheSeedsSamplesScaled) {
  constexpr int Count = 9;
  constexpr double Sigma = 0.25;
  float samples[Count];
  for (int i = 0; i < Count; ++i) samples[i] = static_cast<float>(i) - 4.0f;
  double z[Count];
  GaussianNoise(99, Count, z);
  AddGaussianNoise(99, Sigma, Count, samples);
  for (int i = 0; i < Count; ++i) EXPECT_EQ(samples[i], static_cast<float>(i - 4.0 + Sigma * z[i])) << i;

  // Beyond the float range a sample becomes the infinity of its sign
  // (seed 1 starts with -1.29 and 0.74).
  float huge[2] = {3.4e38f, -3.4e38f};
  AddGaussianNoise(1, 1e39, 2, huge);
  EXPECT_EQ(huge[0], -HUGE_VALF);
  EXPECT_EQ(huge[1], HUGE_VALF);
}

}  // namespace
