#include "ChebyshevWindow.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int LongestM = LongestChebyshevWindow + 1;

// cos(pi r / M) for r < 2M: every angle of the sums below is a whole
// multiple of pi / M, so one table serves all of them.
thread_local double Cosines[2 * LongestM];
// The Chebyshev polynomial of order M - 1 at Beta cos(pi k / M).
thread_local double Polynomial[LongestM];
// The window's points from its middle on, before they are placed.
thread_local double PointValues[LongestM];
constexpr int Lanes = 4;

// T_Order(x) for x >= 0, in its two closed forms.
double Chebyshev(double Order, double x) {
  return x > 1.0 ? std::cosh(Order * std::acosh(x)) : std::cos(Order * std::acos(x));
}

}  // namespace

void ChebyshevTaper(int N, double Level, double Taper[]) {
  const int M = N + 1;
  const double Order = N;
  const double Beta = std::cosh(std::acosh(std::pow(10.0, Level / 20.0)) / Order);
  for (int r = 0; r < 2 * M; ++r) Cosines[r] = std::cos(Pi * r / M);
  // The polynomial samples are even about k = M/2 for odd M (even order) and
  // odd for even M (odd order), where the half-sample shift of the even
  // length makes each pair's terms equal: only k < M/2 is summed, twice.
  const int Terms = (M - 1) / 2;
  for (int k = 0; k <= Terms; ++k) Polynomial[k] = Chebyshev(Order, Beta * Cosines[k]);
  // Twice each term's polynomial sample: doubling is exact, so the sums
  // below are the same as with the factor 2 in every term.
  for (int k = 1; k <= Terms; ++k) Polynomial[k] *= 2.0;
  // Point q of the M-point window, counted from its middle: the real part
  // of the transform, at the angles 2 pi k q / M (odd M) or pi k (2q + 1) / M
  // (even M, q from the middle pair). Lanes points are summed side by side,
  // each in its own order, so the adds do not wait on one another.
  const int Middle = M / 2;  // odd M: the middle point; even M: the first of the middle pair
  const int Points = M % 2 == 1 ? Middle + 1 : Middle;
  const int Period = 2 * M;
  for (int First = 0; First < Points; First += Lanes) {
    int Step[Lanes], Index[Lanes];
    double Sum[Lanes];
    for (int l = 0; l < Lanes; ++l) {
      const int q = std::min(First + l, Points - 1);
      Step[l] = (M % 2 == 1 ? 2 * q : 2 * q + 1) % Period;
      Index[l] = Step[l];
      Sum[l] = Polynomial[0];
    }
    for (int k = 1; k <= Terms; ++k)
      for (int l = 0; l < Lanes; ++l) {
        Sum[l] += Polynomial[k] * Cosines[Index[l]];
        // The angle's index steps by Step, modulo 2M, without a division.
        Index[l] += Step[l];
        if (Index[l] >= Period) Index[l] -= Period;
      }
    for (int l = 0; l < Lanes && First + l < Points; ++l) PointValues[First + l] = Sum[l];
  }
  const auto Point = [](int q) { return PointValues[q]; };
  if (M % 2 == 1) {
    for (int q = 0; q <= Middle; ++q) {
      const double v = Point(q);
      if (Middle + q < N) Taper[Middle + q] = v;  // the point past N is the one dropped
      Taper[Middle - q] = v;
    }
  } else {
    for (int q = 0; q < Middle; ++q) {
      const double v = Point(q);
      if (Middle + q < N) Taper[Middle + q] = v;
      Taper[Middle - 1 - q] = v;
    }
  }
}
