// The window figures against published values of the textbook windows and
// against a slow evaluation written out here: the DFT summed term by term
// in double on a dense grid, extremes and crossings narrowed by repeated
// finer scans.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Dsp.h"
#include "WindowFigures.h"
#include "WindowTable.h"

namespace {

constexpr int N = 1024;
constexpr double Pi = 3.141592653589793;

std::vector<float> Taper(int Window, int Kept) {
  std::vector<float> t(N, 1.0f);
  ApplyWindow(Window, N, t.data());
  for (int i = Kept; i < N; ++i) t[i] = 0.0f;
  return t;
}

// The slow evaluation: |T(f)| and L(f) term by term, and the figures from
// their definitions.
class TReference {
public:
  static constexpr int PerBin = 16;
  static constexpr int Last = N / 2 * PerBin;  // grid index of N/2

  explicit TReference(const std::vector<float>& t) : Values(t.begin(), t.end()) {
    for (double v : Values) Sum += v;
    // The grid by exact angles: (k i) mod (PerBin N) steps of 2 pi / (PerBin N).
    std::vector<double> c(PerBin * N), s(PerBin * N);
    for (int k = 0; k < PerBin * N; ++k) {
      c[k] = std::cos(2.0 * Pi * k / (PerBin * N));
      s[k] = std::sin(2.0 * Pi * k / (PerBin * N));
    }
    Grid.resize(Last + 1);
    for (int k = 0; k <= Last; ++k) {
      double re = 0, im = 0;
      for (int i = 0; i < N; ++i) {
        const int a = static_cast<int>((static_cast<long>(k) * i) % (PerBin * N));
        re += Values[i] * c[a];
        im -= Values[i] * s[a];
      }
      Grid[k] = Level(std::sqrt(re * re + im * im));
    }
  }

  double Level(double Magnitude) const { return 20.0 * std::log10(Magnitude / std::abs(Sum)); }
  double L(double f) const {
    double re = 0, im = 0;
    for (int i = 0; i < N; ++i) {
      re += Values[i] * std::cos(2.0 * Pi * f * i / N);
      im -= Values[i] * std::sin(2.0 * Pi * f * i / N);
    }
    return Level(std::sqrt(re * re + im * im));
  }
  double G(int k) const { return Grid[std::abs(k) > Last ? 2 * Last - k : std::abs(k)]; }

  // Narrows down on the extreme of L near f by scans of 21 points, each
  // ten times finer; Sign +1 finds a maximum, -1 a minimum.
  double Extreme(double f, double Sign, double From = 0, double To = N / 2.0) const {
    double Step = 1.0 / PerBin / 10;
    for (; Step > 1e-9; Step /= 10) {
      double Best = f, BestValue = Sign * L(f);
      for (int j = -10; j <= 10; ++j) {
        const double x = std::clamp(f + j * Step, From, To);
        const double Value = Sign * L(x);
        if (Value > BestValue) Best = x, BestValue = Value;
      }
      f = Best;
    }
    return f;
  }

  // The first f where L reaches Level, narrowed the same way.
  std::optional<double> Crossing(double Target) const {
    int k = 1;
    while (k <= Last && G(k) > Target) ++k;
    if (k > Last) return std::nullopt;
    double Above = (k - 1.0) / PerBin;
    for (double Step = 1.0 / PerBin / 10; Step > 1e-10; Step /= 10)
      while (L(Above + Step) > Target) Above += Step;
    return Above;
  }

  // The first minimum with both neighbouring maxima at least 0.01 dB above.
  std::optional<double> FirstNull(int& GridIndex) const {
    int LeftMax = 0;
    for (int k = 1; k < Last; ++k) {
      if (!(G(k) < G(k - 1) && G(k) <= G(k + 1))) continue;
      int Right = k + 1;
      while (Right <= Last && !(G(Right) > G(Right - 1) && G(Right) >= G(Right + 1))) ++Right;
      if (Right > Last) return std::nullopt;
      const double GridDepth = std::min(G(LeftMax), G(Right)) - G(k);
      if (GridDepth > 0.008) {
        const double f = Extreme(k / double(PerBin), -1);
        const double Left = L(Extreme(LeftMax / double(PerBin), 1)), RightLevel = L(Extreme(Right / double(PerBin), 1));
        if (std::min(Left, RightLevel) - L(f) >= 0.01) {
          GridIndex = k;
          return f;
        }
      }
      LeftMax = Right;
      k = Right;
    }
    return std::nullopt;
  }

  double HighestSideLobe(int NullIndex, double Null) const {
    std::vector<int> Maxima;
    for (int k = NullIndex + 1; k <= Last; ++k)
      if (G(k) > G(k - 1) && G(k) >= G(k + 1)) Maxima.push_back(k);
    std::sort(Maxima.begin(), Maxima.end(), [this](int a, int b) { return G(a) > G(b); });
    double Highest = -std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < std::min<std::size_t>(4, Maxima.size()); ++i)
      Highest = std::max(Highest, L(Extreme(Maxima[i] / double(PerBin), 1, Null)));
    return Highest;
  }

  // The taper's Z': the samples up to its last non-zero one.
  int Length() const {
    int Z = 0;
    for (int i = 0; i < N; ++i)
      if (Values[i] != 0) Z = i + 1;
    return Z;
  }
  // Half-octave bands from 16 N/Z' bins while they end by 128 N/Z' and N/2.
  std::vector<double> FallOffBands() const {
    const double Scale = double(N) / Length(), Start = 16 * Scale, End = std::min(128 * Scale, N / 2.0);
    std::vector<double> Starts;
    for (int Band = 0; Band < 6 && Start * std::pow(2.0, (Band + 1) / 2.0) <= End * (1 + 1e-12); ++Band)
      Starts.push_back(Start * std::pow(2.0, Band / 2.0));
    return Starts;
  }
  std::optional<double> FallOff() const {
    const std::vector<double> Starts = FallOffBands();
    if (Starts.size() < 2) return std::nullopt;
    std::vector<double> x, y;
    for (const double From : Starts) {
      const double To = From * std::sqrt(2.0);
      double Top = L(From) > L(To) ? From : To;
      for (int k = static_cast<int>(std::ceil(From * PerBin)); k <= To * PerBin; ++k)
        if (G(k) > L(Top)) Top = k / double(PerBin);
      Top = Extreme(Top, 1, From, To);
      x.push_back(std::log2(Top));
      y.push_back(L(Top));
    }
    double mx = 0, my = 0, sxy = 0, sxx = 0;
    for (std::size_t i = 0; i < x.size(); ++i) mx += x[i] / x.size(), my += y[i] / y.size();
    for (std::size_t i = 0; i < x.size(); ++i) sxy += (x[i] - mx) * (y[i] - my), sxx += (x[i] - mx) * (x[i] - mx);
    return sxy / sxx;
  }

  std::vector<double> Values;
  double Sum = 0;
  std::vector<double> Grid;
};

void ExpectFigure(const TFigure& Actual, const std::optional<double>& Expected, double Tolerance, const char* What) {
  ASSERT_EQ(Actual.has_value(), Expected.has_value()) << What;
  if (Expected) {
    EXPECT_NEAR(*Actual, *Expected, Tolerance) << What;
  }
}

class WindowFiguresReference : public ::testing::TestWithParam<std::tuple<int, int>> {};

TEST_P(WindowFiguresReference, AgreesWithTheSlowEvaluation) {
  const auto [Window, Kept] = GetParam();
  SCOPED_TRACE(std::string(WindowCaption(Window)) + " at Z " + std::to_string(Kept));
  std::vector<float> t(N);
  WindowTaper(Window, Kept, t.data());
  ASSERT_EQ(t, Taper(Window, Kept));
  const TWindowFigures F = TaperFigures(t.data());
  const TReference R(t);

  double SquareSum = 0;
  for (double v : R.Values) SquareSum += v * v;
  EXPECT_NEAR(F.CoherentGain, R.Sum / N, 1e-6 * std::abs(R.Sum / N));
  EXPECT_NEAR(F.NoisePowerGain, SquareSum / N, 1e-6 * SquareSum / N);
  const double Enbw = N * SquareSum / (R.Sum * R.Sum);
  ExpectFigure(F.Enbw, Enbw, 1e-6 * Enbw, "ENBW");

  const auto Width = [&R](double Level) -> std::optional<double> {
    const auto f = R.Crossing(Level);
    return f ? std::optional<double>(2 * *f) : std::nullopt;
  };
  const auto Width3 = Width(-3.0);
  ExpectFigure(F.Width3dB, Width3, 0.001, "3 dB width");
  ExpectFigure(F.Width6dB, Width(-6.0), 0.001, "6 dB width");
  const double Scalloping = -R.L(0.5);
  ExpectFigure(F.ScallopingLoss, Scalloping, 0.01, "scalloping loss");
  ExpectFigure(F.WorstCaseLoss, Scalloping + 10 * std::log10(Enbw), 0.01, "worst-case processing loss");

  int NullIndex = 0;
  const auto Null = R.FirstNull(NullIndex);
  ExpectFigure(F.FirstNull, Null, 0.001, "first null");
  ExpectFigure(F.HighestSideLobe, Null ? std::optional<double>(R.HighestSideLobe(NullIndex, *Null)) : std::nullopt,
               0.01, "highest side lobe");
  const double FallOffStart = 16.0 * N / R.Length();
  ExpectFigure(F.FallOff, Width3 && *Width3 / 2 <= FallOffStart ? R.FallOff() : std::nullopt, 0.5, "fall-off");

  // The response as the dialog draws it.
  double Levels[3];
  TaperLevels(t.data(), 0.0, 0.5, 3, Levels);
  EXPECT_NEAR(Levels[0], 0.0, 1e-9);
  EXPECT_NEAR(Levels[1], R.L(0.5), 1e-6);
  if (R.L(1.0) > -100) {
    EXPECT_NEAR(Levels[2], R.L(1.0), 0.01);
  }
}

INSTANTIATE_TEST_SUITE_P(SevenWindowsThreePaddings, WindowFiguresReference,
                         ::testing::Combine(::testing::Range(0, ClassicWindowCount), ::testing::Values(1024, 512, 100)));

// Every catalogue window at its default parameter, padded and not.
INSTANTIATE_TEST_SUITE_P(CatalogueWindows, WindowFiguresReference,
                         ::testing::Combine(::testing::Range(ClassicWindowCount, WindowTableSize()),
                                            ::testing::Values(1024, 300)));

// The catalogue's published figures (Heinzel, Rüdiger and Schilling 2002;
// Nuttall 1981; Harris 1978; Kaiser's table at 256 points), measured by the
// slow evaluation on each window's own 32-bit samples. The flat tops from
// HFT169D on reach the floor the rounding of 32-bit samples puts under
// every side lobe, near -166 dB, before their designed level: those rows
// hold the level of that floor, measured on these samples by a double DFT.
TEST(WindowFigures, CatalogueMatchesPublishedValues) {
  constexpr double Default = std::numeric_limits<double>::quiet_NaN();
  struct TPublished {
    const char* Caption;
    double Parameter;
    std::optional<double> Enbw;
    double EnbwTolerance;
    double SideLobe, SideLobeTolerance;
    std::optional<double> Width3dB;
  };
  const TPublished Table[] = {
      {"Welch", Default, 1.2000, 1e-4, -21.3, 0.1, 1.1535},
      {"Nuttall3", Default, 1.9444, 1e-4, -46.7, 0.1, 1.8496},
      {"Nuttall3a", Default, 1.7721, 1e-4, -64.2, 0.1, 1.6828},
      {"Nuttall3b", Default, 1.7037, 1e-4, -71.5, 0.1, 1.6162},
      {"Nuttall4", Default, 2.3100, 1e-4, -60.9, 0.1, 2.1884},
      {"Nuttall4a", Default, 2.1253, 1e-4, -82.6, 0.1, 2.0123},
      {"Nuttall4b", Default, 2.0212, 1e-4, -93.3, 0.1, 1.9122},
      {"Nuttall4c", Default, 1.9761, 1e-4, -98.1, 0.1, 1.8687},
      {"Blackman-Harris 92 dB", Default, 2.0044, 1e-4, -92.0, 0.1, 1.8962},
      {"Exact Blackman", Default, 1.6937, 1e-4, -68.24, 0.1, std::nullopt},
      {"SFT3F", Default, 3.1681, 1e-4, -31.7, 0.1, 3.1502},
      {"SFT4F", Default, 3.7970, 1e-4, -44.7, 0.1, 3.7618},
      {"SFT5F", Default, 4.3412, 1e-4, -57.3, 0.1, 4.2910},
      {"SFT3M", Default, 2.9452, 1e-4, -44.2, 0.1, 2.9183},
      {"SFT4M", Default, 3.3868, 1e-4, -66.5, 0.1, 3.3451},
      {"SFT5M", Default, 3.8852, 1e-4, -89.9, 0.1, 3.8340},
      {"FTHP", Default, 3.4279, 1e-4, -70.4, 0.1, 3.3846},
      {"FTSRS", Default, 3.7702, 1e-4, -76.6, 0.1, 3.7274},
      {"HFT70", Default, 3.4129, 1e-4, -70.4, 0.1, 3.3720},
      {"HFT90D", Default, 3.8832, 1e-4, -90.2, 0.1, 3.8320},
      {"HFT95", Default, 3.8112, 1e-4, -95.0, 0.1, 3.7590},
      {"HFT116D", Default, 4.2186, 1e-4, -116.8, 0.1, 4.1579},
      {"HFT144D", Default, 4.5386, 1e-4, -144.1, 0.2, 4.4697},
      {"HFT169D", Default, 4.8347, 1e-4, -165.6, 0.3, 4.7588},
      {"HFT196D", Default, 5.1134, 1e-4, -166.5, 0.3, 5.0308},
      {"HFT223D", Default, 5.3888, 1e-4, -166.8, 0.3, 5.3000},
      {"HFT248D", Default, 5.6512, 1e-4, -168.6, 0.3, 5.5567},
      {"Kaiser", 2, std::nullopt, 0, -18.5, 0.5, 1.00},
      {"Kaiser", 5, std::nullopt, 0, -36.8, 0.5, 1.31},
      {"Kaiser", 6, std::nullopt, 0, -43.8, 0.5, 1.41},
      {"Kaiser", 8.6, std::nullopt, 0, -63.1, 0.5, 1.64},
      {"Kaiser", 10, std::nullopt, 0, -74.1, 0.5, 1.76},
      {"Kaiser", 14, std::nullopt, 0, -105.8, 0.5, 2.05},
      {"Gaussian", 2.5, 1.446, 0.001, -43, 0.5, std::nullopt},
      {"Gaussian", 3, 1.70, 0.005, -56, 0.5, std::nullopt},
      {"Dolph-Chebyshev", 100, std::nullopt, 0, -96.3, 0.3, std::nullopt},
      {"DPSS", 3, 1.769, 0.001, -69.7, 0.3, std::nullopt},
      {"DPSS", 4, 2.031, 0.001, -95.4, 0.3, std::nullopt},
  };
  for (const TPublished& Row : Table) {
    const int Window = FindWindow(Row.Caption);
    ASSERT_GE(Window, ClassicWindowCount) << Row.Caption;
    SCOPED_TRACE(std::string(Row.Caption) + " " + (std::isnan(Row.Parameter) ? "" : std::to_string(Row.Parameter)));
    std::vector<float> t(N, 1.0f);
    ApplyWindow(Window, N, t.data(), Row.Parameter);
    EXPECT_EQ(*std::max_element(t.begin(), t.end()), 1.0f) << "scaled to a largest sample of 1";
    const TReference R(t);
    double SquareSum = 0;
    for (double v : R.Values) SquareSum += v * v;
    if (Row.Enbw) {
      EXPECT_NEAR(N * SquareSum / (R.Sum * R.Sum), *Row.Enbw, Row.EnbwTolerance) << "ENBW";
    }
    int NullIndex = 0;
    const auto Null = R.FirstNull(NullIndex);
    ASSERT_TRUE(Null);
    EXPECT_NEAR(R.HighestSideLobe(NullIndex, *Null), Row.SideLobe, Row.SideLobeTolerance) << "highest side lobe";
    if (Row.Width3dB) {
      const auto Crossing = R.Crossing(-3.0);
      ASSERT_TRUE(Crossing);
      // Four-decimal widths to two units of their last digit (a few come
      // from a longer window and round up one unit less); Kaiser's to 0.02 bins.
      EXPECT_NEAR(2 * *Crossing, *Row.Width3dB, Row.Enbw ? 2e-4 : 0.02) << "3 dB width";
    }
  }
}

// Published figures of the textbook windows ours equal, to half a unit of
// their last digit (Harris 1978; Heinzel, Rüdiger and Schilling 2002).
TEST(WindowFigures, MatchPublishedValues) {
  struct TPublished {
    int Window;
    double Enbw, EnbwTolerance;
    std::optional<double> Scalloping, SideLobe, Null;
  };
  const TPublished Table[] = {
      {wtRectangular, 1, 0.5, 3.92, -13.26, 1},
      {wtHanning, 1.5, 0.05, 1.42, -31.47, 2},
      {wtHamming, 1.363, 0.0005, std::nullopt, -42.67, std::nullopt},
      {wtBlackmann, 1.727, 0.0005, std::nullopt, -58.11, 3},
  };
  for (const TPublished& Row : Table) {
    SCOPED_TRACE(WindowCaption(Row.Window));
    std::vector<float> t = Taper(Row.Window, N);
    const TWindowFigures F = TaperFigures(t.data());
    EXPECT_NEAR(*F.Enbw, Row.Enbw, Row.EnbwTolerance);
    if (Row.Scalloping) {
      EXPECT_NEAR(*F.ScallopingLoss, *Row.Scalloping, 0.005);
    }
    if (Row.SideLobe) {
      EXPECT_NEAR(*F.HighestSideLobe, *Row.SideLobe, 0.005);
    }
    if (Row.Null) {
      EXPECT_NEAR(*F.FirstNull, *Row.Null, 0.5);
    }
  }
}

// Figures that do not exist: a half Hanning taper has no null (its ripples
// are shallower than 0.01 dB), so no side lobe either; two samples, both
// nearly 0, give no main lobe; a taper summing to 0, or with a sample that
// is NaN or infinite, has no level reference.
// Exponent down is not symmetric, so its response has no exact zero, yet
// its first minimum counts as a null.
TEST(WindowFigures, NoneWhereAFigureDoesNotExist) {
  {
    SCOPED_TRACE("Hanning at Z 512");
    const std::vector<float> t = Taper(wtHanning, 512);
    const TWindowFigures F = TaperFigures(t.data());
    EXPECT_FALSE(F.FirstNull);
    EXPECT_FALSE(F.HighestSideLobe);
    EXPECT_TRUE(F.Width3dB && F.FallOff);
  }
  {
    SCOPED_TRACE("Hanning at Z 2");
    const std::vector<float> t = Taper(wtHanning, 2);
    const TWindowFigures F = TaperFigures(t.data());
    EXPECT_FALSE(F.Width3dB || F.Width6dB || F.FirstNull || F.HighestSideLobe || F.FallOff);
    EXPECT_NEAR(*F.ScallopingLoss, 0.0, 1e-9);
  }
  {
    SCOPED_TRACE("a taper that sums to 0");
    std::vector<float> t(N, 0.0f);
    t[0] = 1.0f;
    t[1] = -1.0f;
    const TWindowFigures F = TaperFigures(t.data());
    EXPECT_EQ(F.CoherentGain, 0.0);
    EXPECT_DOUBLE_EQ(F.NoisePowerGain, 2.0 / N);
    EXPECT_FALSE(F.Enbw || F.Width3dB || F.ScallopingLoss || F.WorstCaseLoss || F.FirstNull || F.FallOff);
  }
  // A sample that is not a number, or infinite, leaves no level reference either.
  constexpr float Inf = std::numeric_limits<float>::infinity();
  for (const float Bad : {std::numeric_limits<float>::quiet_NaN(), Inf, -Inf}) {
    SCOPED_TRACE(testing::Message() << "Hanning with a sample of " << Bad);
    std::vector<float> t = Taper(wtHanning, N);
    t[300] = Bad;
    const TWindowFigures F = TaperFigures(t.data());
    EXPECT_FALSE(F.Enbw || F.Width3dB || F.Width6dB || F.ScallopingLoss || F.WorstCaseLoss || F.FirstNull ||
                 F.HighestSideLobe || F.FallOff);
  }
  {
    SCOPED_TRACE("Exponent down");
    const std::vector<float> t = Taper(wtExponentDown, N);
    const TWindowFigures F = TaperFigures(t.data());
    ASSERT_TRUE(F.FirstNull && F.HighestSideLobe);
    EXPECT_GT(std::abs(*F.FirstNull - std::round(*F.FirstNull)), 0.05);
    double Level;
    TaperLevels(t.data(), *F.FirstNull, 0, 1, &Level);
    EXPECT_TRUE(std::isfinite(Level));
  }
}

// With the window over the kept samples only: the window at the kept
// length, zeros after it; gain and noise bandwidth (in the 1024-sample
// analysis's bins) follow the shorter window.
TEST(WindowFigures, KeptSamplesTaperIsTheWindowAtTheKeptLength) {
  const struct {
    int Window;
    int Kept;
    double Gain;  // coherent gain over 1024 samples
    double Enbw;  // bins
  } Cases[] = {
      {0, 128, 0.125, 8.0},          {1, 512, 0.25, 3.0},         {1, 1024, 0.5, 1.5},
      {2, 256, 0.54 / 4, 4 * (0.54 * 0.54 + 0.46 * 0.46 / 2) / (0.54 * 0.54)},
      {5, 2, 1.0 / N, 1.0 * N},  // 0 and 1: all of the gain in one sample
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::string(WindowCaption(C.Window)) + " over " + std::to_string(C.Kept));
    std::vector<float> t(N);
    KeptSamplesTaper(C.Window, C.Kept, t.data());
    for (int i = 0; i < N; ++i) {
      const double x = 2 * Pi * i / C.Kept;
      double w = 0;
      if (i < C.Kept) {
        switch (C.Window) {
          case 0: w = 1; break;
          case 1: w = 0.5 * (1 - std::cos(x)); break;
          case 2: w = 0.54 - 0.46 * std::cos(x); break;
          default: w = 0.42 - 0.5 * std::cos(x) + 0.08 * std::cos(2 * x); break;
        }
      }
      ASSERT_NEAR(t[i], w, 1e-7) << i;
    }
    const TWindowFigures F = TaperFigures(t.data());
    EXPECT_NEAR(F.CoherentGain, C.Gain, 1e-7);
    ASSERT_TRUE(F.Enbw);
    EXPECT_NEAR(*F.Enbw, C.Enbw, 1e-6 * C.Enbw);
  }
}

}  // namespace
