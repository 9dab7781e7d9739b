#pragma once
// The response of a taper in double, for its figures: the direct sum at any
// frequency and a zero-padded transform on a grid of points per bin. With t
// the taper and N = TaperLength samples, T(f) = sum of t[i] e^(-j 2 pi f i / N)
// at f in bins (lines). Plain C++, no state but the transform's tables.

#include <array>
#include <cmath>
#include <vector>

#include "WindowFigures.h"

// The taper in double, padded with zeros to a multiple of four, as far as
// its last non-zero sample: the direct sums run four interleaved chains.
struct TTaperSamples {
  std::array<double, TaperLength + 4> Values{};
  int Blocks = 0;  // groups of four samples that hold every non-zero one
  int Length = 0;  // Z': the samples up to the last non-zero one
};

TTaperSamples MakeTaperSamples(const float Taper[]);

// The taper's sum and sum of squares, in double, in the samples' order.
struct TTaperSums {
  double Sum = 0, SquareSum = 0;
  // A sum of 0, or a NaN or infinite sample, leaves no level to refer to.
  bool HasLevels() const { return Sum != 0 && std::isfinite(Sum) && std::isfinite(SquareSum); }
  double Enbw() const { return TaperLength * SquareSum / (Sum * Sum); }  // in bins
};
TTaperSums SumsOf(const TTaperSamples& T);

// |T(f)| by the direct sum over the taper's non-zero samples.
double DirectMagnitude(const TTaperSamples& T, double f);

// The finest grid GridMagnitudes makes: points per bin.
constexpr int FinestGridPerBin = 32;

// |T| at f = k / PerBin for k = 0..TaperLength * PerBin / 2 (f from 0 to
// N/2). PerBin is a power of two up to FinestGridPerBin.
std::vector<double> GridMagnitudes(const TTaperSamples& T, int PerBin);

// Golden-section search for the minimum of f over [a, b], to Tolerance.
template <typename Function>
double GoldenMinimum(Function f, double a, double b, double Tolerance) {
  const double InvPhi = (std::sqrt(5.0) - 1.0) / 2.0;
  double c = b - InvPhi * (b - a), d = a + InvPhi * (b - a);
  double fc = f(c), fd = f(d);
  while (b - a > Tolerance) {
    if (fc <= fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - InvPhi * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + InvPhi * (b - a);
      fd = f(d);
    }
  }
  return fc <= fd ? c : d;
}
