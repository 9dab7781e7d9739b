// The taper's response against its sum written out term by term in double,
// at whole, half and odd frequencies, below zero and past the taper's length.

#include "TaperResponse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <memory>
#include <vector>

#include "Dsp.h"
#include "WindowFigures.h"
#include "WindowTable.h"

namespace {

constexpr int N = TTaperResponse::Length;
constexpr double Pi = 3.141592653589793;
using TComplex = std::complex<double>;

// sum t[i] e^(+2 pi j v i / N), and its derivative by v.
void Direct(const std::vector<float>& t, double v, TComplex& Value, TComplex& Slope) {
  // Both results are added up in place, so whatever the caller's variables held is cleared first.
  Value = Slope = 0.0;
  for (int i = 0; i < N; ++i) {
    const TComplex Term = double(t[i]) * std::polar(1.0, 2.0 * Pi * v * i / N);
    Value += Term;
    // Differentiating e^(2 pi j v i / N) by v brings down the factor 2 pi j i / N, so the slope
    // can reuse the term just computed.
    Slope += TComplex(0.0, 2.0 * Pi * i / N) * Term;
  }
}

// The phase factors have modulus 1, so this is the largest magnitude the response can reach. The
// tests scale their tolerances by it: for the whole Hanning taper it is 512, which makes 1e-12 *
// Scale about 5e-10.
double AbsoluteSum(const std::vector<float>& t) {
  double Sum = 0;
  for (float v : t) Sum += std::abs(v);
  return Sum;
}

struct TTaperCase {
  const char* Name;
  int Window;
  int Kept;
  // Chooses between KeptSamplesTaper and WindowTaper for the same Window and Kept.
  bool WindowKept;
};

std::vector<float> MakeTaper(const TTaperCase& Case) {
  // Room for N values whatever Kept is, all zero before the taper is written.
  std::vector<float> t(N);
  if (Case.WindowKept) KeptSamplesTaper(Case.Window, Case.Kept, t.data());
  else WindowTaper(Case.Window, Case.Kept, t.data());
  return t;
}

TEST(TaperResponse, MatchesTheDirectSumAtAnyFrequency) {
  const TTaperCase Cases[] = {
      {"whole window", wtHanning, N, false},          {"Rectangular", wtRectangular, N, false},
      {"Flat top, 512 kept", wtFlatTop, 512, false},  {"Exponent down over 128 kept", wtExponentDown, 128, true},
      {"Triangle over 3 kept", wtTriangle, 3, true},  {"Blackmann", wtBlackmann, N, false},
  };
  const double Frequencies[] = {0.0, 0.5, -0.5, 1.0, 2.3, 17.25, -40.7, 100.49, 511.9, 1023.5, 2000.3, -3000.01};
  auto Response = std::make_unique<TTaperResponse>();
  for (const TTaperCase& Case : Cases) {
    const std::vector<float> t = MakeTaper(Case);
    Response->Set(t.data());
    const double Scale = AbsoluteSum(t);
    for (double v : Frequencies) {
      SCOPED_TRACE(std::string(Case.Name) + " at " + std::to_string(v));
      TComplex Value, Slope, Expected, ExpectedSlope;
      Direct(t, v, Expected, ExpectedSlope);
      const TTaperResponse::TOffset Offset = TTaperResponse::Split(v - 7.0);
      Response->AtWithSlope(7, Offset, Value, Slope);
      EXPECT_LT(std::abs(Value - Expected), 1e-12 * Scale);
      // Ten times the tolerance of the value, since the slope's terms carry a factor of up to
      // nearly 2 pi.
      EXPECT_LT(std::abs(Slope - ExpectedSlope), 1e-11 * Scale);
      EXPECT_LT(std::abs(Response->At(v) - Expected), 1e-12 * Scale);
      // With the mirror frequency -v beside it, as a tone and its image.
      TComplex Mirror, MirrorSlope, PairValue, PairMirror, PairSlope, PairMirrorSlope;
      Direct(t, -v, Mirror, MirrorSlope);
      const TTaperResponse::TOffset Other = TTaperResponse::Split(-v - 7.0);
      Response->AtPair(7, Offset, Other, PairValue, PairMirror);
      // The two errors are added, so value and mirror share one tolerance.
      EXPECT_LT(std::abs(PairValue - Expected) + std::abs(PairMirror - Mirror), 1e-12 * Scale);
      Response->AtPairWithSlope(7, Offset, Other, PairValue, PairSlope, PairMirror, PairMirrorSlope);
      EXPECT_LT(std::abs(PairValue - Expected) + std::abs(PairMirror - Mirror), 1e-12 * Scale);
      EXPECT_LT(std::abs(PairSlope - ExpectedSlope) + std::abs(PairMirrorSlope - MirrorSlope), 1e-11 * Scale);
    }
  }
}

// The tables follow the taper they were last given, and are not made again
// for the same one.
TEST(TaperResponse, TablesFollowTheTaper) {
  auto Response = std::make_unique<TTaperResponse>();
  EXPECT_FALSE(Response->HasTaper());
  std::vector<float> Hanning = MakeTaper({"", wtHanning, N, false});
  std::vector<float> Hamming = MakeTaper({"", wtHamming, N, false});
  EXPECT_TRUE(Response->Set(Hanning.data()));
  EXPECT_FALSE(Response->Set(Hanning.data()));
  // At frequency 0 the response is the plain sum of the taper, half of N for Hanning. The taper is
  // in float, hence the wider tolerance.
  EXPECT_NEAR(Response->At(0.0).real(), 512.0, 1e-4);
  EXPECT_TRUE(Response->Set(Hamming.data()));
  EXPECT_NEAR(Response->At(0.0).real(), 0.54 * N, 1e-4);
  // Changed in place: the pointer given to Set stays the same, so an unchanged address must not be
  // taken for an unchanged taper.
  Hamming[700] = 0.0f;
  EXPECT_TRUE(Response->Set(Hamming.data()));
  TComplex Expected, Slope;
  Direct(Hamming, 3.3, Expected, Slope);
  EXPECT_LT(std::abs(Response->At(3.3) - Expected), 1e-12 * AbsoluteSum(Hamming));
}

}  // namespace
