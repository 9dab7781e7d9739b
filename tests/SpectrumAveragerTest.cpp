// The mean of a pane's spectra against the mean of the last K powers
// formed here, its restarts, and a mean that keeps no trace of a far
// larger power once that has left it.

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <vector>

#include "SpectrumAverager.h"

namespace {

constexpr int Count = 512;

// Amplitudes that differ from line to line and from analysis to analysis.
std::vector<float> Analysis(int Index, double Scale = 1) {
  std::vector<float> a(Count);
  for (int k = 0; k < Count; ++k) a[k] = static_cast<float>(Scale * (1.5 + std::sin(0.37 * k + 1.3 * Index)));
  return a;
}

// sqrt of the mean power of Kept, line by line, in double.
std::vector<double> MeanAmplitudes(const std::deque<std::vector<float>>& Kept) {
  std::vector<double> mean(Count, 0.0);
  for (const auto& a : Kept)
    for (int k = 0; k < Count; ++k) mean[k] += double(a[k]) * a[k] / Kept.size();
  for (double& m : mean) m = std::sqrt(m);
  return mean;
}

TEST(SpectrumAverager, MeanPowerOfTheLastK) {
  for (int depth : {1, 4, 16, 64}) {
    auto averager = std::make_unique<TSpectrumAverager>();
    averager->SetDepth(depth);
    std::deque<std::vector<float>> kept;
    std::vector<float> mean(Count);
    for (int n = 0; n < 3 * depth + 5; ++n) {
      kept.push_back(Analysis(n));
      if (static_cast<int>(kept.size()) > depth) kept.pop_front();
      averager->Add(Count, kept.back().data(), mean.data());
      ASSERT_EQ(averager->Filled(), static_cast<int>(kept.size()));
      const std::vector<double> expected = MeanAmplitudes(kept);
      for (int k = 0; k < Count; ++k) ASSERT_NEAR(mean[k], expected[k], 2e-6 * expected[k]) << depth << ", " << n << ", " << k;
    }
  }
}

TEST(SpectrumAverager, RestartsAndNotes) {
  auto averager = std::make_unique<TSpectrumAverager>();
  averager->SetDepth(16);
  std::vector<float> mean(Count);
  for (int n = 0; n < 12; ++n) averager->Add(Count, Analysis(n).data(), mean.data());
  EXPECT_EQ(AverageNote(averager->Filled(), averager->Depth()), "mean of 12 of 16");
  averager->SetDepth(16);  // the same depth keeps the mean
  EXPECT_EQ(averager->Filled(), 12);
  averager->SetDepth(4);
  EXPECT_EQ(averager->Filled(), 0);
  for (int n = 0; n < 6; ++n) averager->Add(Count, Analysis(n).data(), mean.data());
  EXPECT_EQ(AverageNote(averager->Filled(), averager->Depth()), "mean of 4");
  averager->Restart();
  std::vector<float> one = Analysis(40);
  averager->Add(Count, one.data(), mean.data());
  EXPECT_EQ(mean, one) << "after a restart the mean is the one analysis";
  averager->Add(100, one.data(), mean.data());  // another line count starts again
  EXPECT_EQ(averager->Filled(), 1);
  EXPECT_EQ(AverageNote(0, 1), "");
  // The mean may be written over the amplitudes it takes.
  std::vector<float> inPlace = Analysis(41);
  averager->Add(100, inPlace.data(), inPlace.data());
  EXPECT_NEAR(inPlace[7], std::sqrt((one[7] * one[7] + Analysis(41)[7] * Analysis(41)[7]) / 2.0), 1e-6);
}

// A noise of 1000 mm/s for a while, then 0.001: within 2 K analyses the
// mean is that of the small ones alone, as if the large had never been.
TEST(SpectrumAverager, NoTraceOfALargePowerThatLeft) {
  constexpr int Depth = 16;
  auto averager = std::make_unique<TSpectrumAverager>();
  averager->SetDepth(Depth);
  std::vector<float> mean(Count);
  for (int n = 0; n < 100; ++n) averager->Add(Count, Analysis(n, 1000).data(), mean.data());
  std::deque<std::vector<float>> kept;
  for (int n = 0; n < 2 * Depth; ++n) {
    kept.push_back(Analysis(n, 0.001));
    if (static_cast<int>(kept.size()) > Depth) kept.pop_front();
    averager->Add(Count, kept.back().data(), mean.data());
  }
  const std::vector<double> expected = MeanAmplitudes(kept);
  for (int k = 0; k < Count; ++k) ASSERT_NEAR(mean[k], expected[k], 1e-6 * expected[k]) << k;
}

}  // namespace
