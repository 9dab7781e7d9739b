// The window table and the catalogue's tapers: the table's order, parameters
// and limits, the tapers' defining properties checked from outside (the
// Slepian sequence's eigen-equation, the Chebyshev window's equal side lobes,
// Tukey's two ends), the gain correction through the transform, and the kept
// tapers against ones made afresh.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Dsp.h"
#include "SlepianWindow.h"
#include "TaperCache.h"
#include "WindowTable.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int N = 1024;
constexpr double Default = std::numeric_limits<double>::quiet_NaN();

int Index(const char* Caption) {
  const int Window = FindWindow(Caption);
  EXPECT_GE(Window, 0) << Caption;
  return Window;
}

std::vector<float> Window(int Type, int Count, double Parameter = Default) {
  std::vector<float> v(Count, 1.0f);
  ApplyWindow(Type, Count, v.data(), Parameter);
  return v;
}

// |sum t[i] e^(-j 2 pi f i / n)| for f in bins of n = t.size(), term by term.
double Magnitude(const std::vector<double>& t, double f) {
  const double n = static_cast<double>(t.size());
  double re = 0, im = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    re += t[i] * std::cos(2 * Pi * f * static_cast<double>(i) / n);
    im -= t[i] * std::sin(2 * Pi * f * static_cast<double>(i) / n);
  }
  return std::hypot(re, im);
}

// Every side-lobe peak of t in dB below the main lobe's: scanned at 8
// points per bin beyond the first null, each peak narrowed by ternary search.
std::vector<double> SideLobePeaks(const std::vector<double>& t, int FirstNull) {
  const double Reference = Magnitude(t, 0);
  constexpr int PerBin = 8;
  const int Last = static_cast<int>(t.size()) / 2 * PerBin;
  std::vector<double> Grid(Last + 2);
  for (int k = FirstNull * PerBin; k <= Last + 1; ++k) Grid[k] = Magnitude(t, static_cast<double>(k) / PerBin);
  std::vector<double> Peaks;
  for (int k = FirstNull * PerBin + 1; k < Last; ++k) {
    if (!(Grid[k] >= Grid[k - 1] && Grid[k] > Grid[k + 1])) continue;
    double a = (k - 1.0) / PerBin, b = (k + 1.0) / PerBin;
    while (b - a > 1e-7) {
      const double c = a + (b - a) / 3, d = b - (b - a) / 3;
      (Magnitude(t, c) < Magnitude(t, d) ? a : b) = Magnitude(t, c) < Magnitude(t, d) ? c : d;
    }
    Peaks.push_back(20 * std::log10(Magnitude(t, (a + b) / 2) / Reference));
  }
  return Peaks;
}

TEST(WindowTable, TheClassicWindowsFirstThenTheCatalogueByGroup) {
  const struct {
    TWindowGroup Group;
    std::vector<std::string> Captions;
  } Groups[] = {
      {TWindowGroup::Classic,
       {"Rectangular", "Hanning", "Hamming", "Flat top", "Triangle", "Blackmann", "Exponent down"}},
      {TWindowGroup::LowSideLobes,
       {"Welch", "Nuttall3", "Nuttall3a", "Nuttall3b", "Nuttall4", "Nuttall4a", "Nuttall4b", "Nuttall4c",
        "Blackman-Harris 92 dB", "Exact Blackman"}},
      {TWindowGroup::FlatTops,
       {"SFT3F", "SFT4F", "SFT5F", "SFT3M", "SFT4M", "SFT5M", "FTHP", "FTSRS", "HFT70", "HFT90D", "HFT95", "HFT116D",
        "HFT144D", "HFT169D", "HFT196D", "HFT223D", "HFT248D"}},
      {TWindowGroup::Adjustable, {"Kaiser", "Tukey", "Gaussian", "Dolph-Chebyshev", "DPSS"}},
  };
  int Next = 0;
  for (const auto& Group : Groups)
    for (const std::string& Caption : Group.Captions) {
      ASSERT_LT(Next, WindowTableSize());
      EXPECT_EQ(WindowCaption(Next), Caption);
      EXPECT_EQ(WindowEntry(Next).Group, Group.Group) << Caption;
      EXPECT_EQ(WindowEntry(Next).Adjustable(), Group.Group == TWindowGroup::Adjustable) << Caption;
      EXPECT_EQ(WindowEntry(Next).Form == nullptr, Group.Group == TWindowGroup::Classic) << Caption;
      ++Next;
    }
  EXPECT_EQ(Next, WindowTableSize());
  EXPECT_EQ(Index("Exponent down"), wtExponentDown);
  EXPECT_EQ(FindWindowIgnoringCase("dolph-CHEBYSHEV"), Index("Dolph-Chebyshev"));
  EXPECT_EQ(FindWindow("Kaiser "), -1);
  EXPECT_STREQ(WindowCaption(WindowTableSize()), "");
}

// A parameter outside its range is held at the nearer end, a NaN becomes
// the default, and a window without a parameter ignores it.
TEST(WindowTable, ParametersWithinTheirRanges) {
  const struct {
    const char* Caption;
    double Given, Used;
  } Cases[] = {
      {"Kaiser", 5, 5},           {"Kaiser", -1, 0},       {"Kaiser", 1e300, 40},      {"Kaiser", Default, 8.6},
      {"Tukey", 1.5, 1},          {"Tukey", Default, 0.5}, {"Gaussian", 0, 0.5},       {"Gaussian", 9, 8},
      {"Dolph-Chebyshev", 10, 20}, {"DPSS", Default, 3},   {"DPSS", 17, 16},           {"Hanning", 5, 0},
      {"Nuttall3", Default, 0},
  };
  for (const auto& C : Cases) EXPECT_EQ(WindowParameter(Index(C.Caption), C.Given), C.Used) << C.Caption << " " << C.Given;
  EXPECT_EQ(WindowParameter(-1, 3), 0.0);
  EXPECT_EQ(Window(Index("Kaiser"), N, 1e9), Window(Index("Kaiser"), N, 40));
  EXPECT_EQ(Window(Index("Kaiser"), N), Window(Index("Kaiser"), N, 8.6)) << "the three-argument form uses the default";
}

// Every catalogue window, at its default and at both ends of its range and
// at an even and an odd length: largest sample exactly 1, even about N/2
// as a periodic window is, and no sample beyond the count touched.
TEST(WindowCatalogue, EveryTaperIsPeriodicAndScaledToOne) {
  for (int Type = ClassicWindowCount; Type < WindowTableSize(); ++Type) {
    const TWindowParameter& P = WindowEntry(Type).Parameter;
    for (double Parameter : {Default, P.Min, P.Max})
      for (int Count : {N, 999}) {
        SCOPED_TRACE(std::string(WindowCaption(Type)) + " " + std::to_string(Parameter) + " over " + std::to_string(Count));
        std::vector<float> v(Count + 1, 1.0f);
        ApplyWindow(Type, Count, v.data(), Parameter);
        EXPECT_EQ(v[Count], 1.0f);
        v.pop_back();
        EXPECT_EQ(*std::max_element(v.begin(), v.end()), 1.0f);
        for (int j = 1; j < Count; ++j) ASSERT_NEAR(v[j], v[Count - j], 1e-6) << j;
      }
  }
}

TEST(WindowCatalogue, TukeyEndsAreRectangularAndHann) {
  const int Tukey = Index("Tukey");
  const std::vector<float> Rectangular = Window(Tukey, N, 0);
  const std::vector<float> Hann = Window(Tukey, N, 1);
  const std::vector<float> Hanning = Window(wtHanning, N);
  for (int j = 0; j < N; ++j) {
    ASSERT_NEAR(Rectangular[j], 1.0, 1e-7) << j;
    ASSERT_NEAR(Hann[j], Hanning[j], 1e-7) << j;
  }
}

// The sequence satisfies A v = lambda v for the matrix written out here,
// and its eigenvalue is the largest: v has no sign change (a lower
// eigenvector would).
TEST(WindowCatalogue, SlepianSequenceSolvesItsEigenEquation) {
  for (const auto& [M, NW] : {std::pair{1025, 3.0}, std::pair{1025, 16.0}, std::pair{1025, 0.5}, std::pair{8, 2.0},
                              std::pair{2, 1.0}}) {
    SCOPED_TRACE("M " + std::to_string(M) + ", NW " + std::to_string(NW));
    std::vector<double> v(M);
    bool Solved = false;
    const double Lambda = SlepianSequence(M, NW / M, v.data(), Solved);
    ASSERT_TRUE(Solved);
    double Length = 0;
    for (double x : v) Length += x * x;
    EXPECT_NEAR(Length, 1.0, 1e-12);
    EXPECT_GT(*std::min_element(v.begin(), v.end()), 0.0);
    for (int j = 0; j < M; ++j) {
      const double Half = (M - 1 - 2.0 * j) / 2;
      double Av = Half * Half * std::cos(2 * Pi * NW / M) * v[j];
      if (j > 0) Av += j * (M - j) / 2.0 * v[j - 1];
      if (j + 1 < M) Av += (j + 1) * (M - j - 1) / 2.0 * v[j + 1];
      ASSERT_NEAR(Av, Lambda * v[j], 1e-9) << j;
    }
  }
}

// The Chebyshev window's defining property: its symmetric M-point form
// (the taper with its first sample repeated at the end) has every side lobe
// at the design level, for an odd and an even M.
TEST(WindowCatalogue, ChebyshevSideLobesAllAtTheDesignLevel) {
  const int Chebyshev = Index("Dolph-Chebyshev");
  for (int Count : {256, 255}) {
    SCOPED_TRACE("over " + std::to_string(Count));
    const std::vector<float> w = Window(Chebyshev, Count, 60);
    std::vector<double> Symmetric(w.begin(), w.end());
    Symmetric.push_back(w[0]);
    const std::vector<double> Peaks = SideLobePeaks(Symmetric, 2);
    ASSERT_GT(Peaks.size(), 100u);
    for (double Peak : Peaks) ASSERT_NEAR(Peak, -60.0, 0.01);
  }
}

// A sine of amplitude 1 on line 100, windowed, transformed and corrected,
// reads 1: the correction is N / the sum of the 32-bit taper that was applied.
// A 20 dB Chebyshev window passes the sine's image, 200 lines away, at
// -20 dB, as designed: that end of its range is left out.
TEST(WindowCatalogue, CorrectedLineSineReadsItsAmplitude) {
  const int Chebyshev = Index("Dolph-Chebyshev");
  for (int Type = ClassicWindowCount; Type < WindowTableSize(); ++Type) {
    const TWindowParameter& P = WindowEntry(Type).Parameter;
    for (double Parameter : {Default, P.Min, P.Max}) {
      if (Type == Chebyshev && Parameter == P.Min) continue;
      std::vector<float> Data(N + 1), Phase(N / 2);
      for (int i = 0; i < N; ++i) Data[i] = static_cast<float>(std::sin(2 * Pi * 100 * i / N));
      ApplyWindow(Type, N, Data.data(), Parameter);
      LoadReal(N, Data.data(), Data.data());
      RealFFT(Data.data(), N / 2, 1);
      SplitComplex(N / 2, Data.data(), Data.data(), Phase.data());
      MagnitudePhase(N / 2, Data.data(), Phase.data());
      WindowCorrection(N / 2, Type, Data.data(), Parameter);
      EXPECT_NEAR(Data[100], 1.0, 1e-5) << WindowCaption(Type) << " " << Parameter;
    }
  }
}

// Kept tapers are the ones made afresh, for each length and parameter, also
// after more tapers than the cache keeps were asked for in between.
TEST(WindowCatalogue, KeptTapersAreTheTapersMadeAfresh) {
  const int Kaiser = Index("Kaiser"), Chebyshev = Index("Dolph-Chebyshev");
  const auto Fresh = [](int Type, int Count, double Parameter) {
    std::vector<float> t(Count);
    EXPECT_TRUE(MakeCatalogueTaper(Type, Count, Parameter, t.data()));
    return t;
  };
  const struct {
    int Type, Count;
    double Parameter;
  } Asked[] = {{Kaiser, N, 5}, {Kaiser, N, 8}, {Kaiser, 700, 5}, {Chebyshev, N, 100}, {Kaiser, N, 5}, {Chebyshev, N, 60}};
  for (int Round = 0; Round < 2; ++Round) {
    for (const auto& A : Asked) {
      const float* Kept = CatalogueTaper(A.Type, A.Count, A.Parameter);
      ASSERT_NE(Kept, nullptr);
      EXPECT_EQ(std::vector<float>(Kept, Kept + A.Count), Fresh(A.Type, A.Count, A.Parameter))
          << WindowCaption(A.Type) << " " << A.Parameter << " over " << A.Count;
    }
    for (int Type = ClassicWindowCount; Type < ClassicWindowCount + TaperCacheSlots; ++Type)
      ASSERT_NE(CatalogueTaper(Type, N, Default), nullptr);
  }
}

// Where there is no catalogue taper the samples stay as they are: the
// classic windows and indices past the table have none, and a count past
// the records' capacity makes none. One sample is its own largest.
TEST(WindowCatalogue, NoTaperWhereThereIsNone) {
  float t[1];
  EXPECT_FALSE(MakeCatalogueTaper(wtHanning, N, Default, t));
  EXPECT_FALSE(MakeCatalogueTaper(WindowTableSize(), N, Default, t));
  EXPECT_EQ(CatalogueTaper(WindowTableSize(), N, Default), nullptr);
  const std::vector<float> Long(LongestCatalogueTaper + 1, 0.5f);
  std::vector<float> v = Long;
  ApplyWindow(Index("Welch"), static_cast<int>(v.size()), v.data());
  EXPECT_EQ(v, Long);
  for (int Type = ClassicWindowCount; Type < WindowTableSize(); ++Type) {
    float One = 0.5f;
    ApplyWindow(Type, 1, &One);
    EXPECT_EQ(One, 0.5f) << WindowCaption(Type);
  }
}

}  // namespace
