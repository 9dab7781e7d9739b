#include "SlepianWindow.h"

#include <lapacke.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int LongestM = LongestSlepianWindow + 1;
// dstevx's workspace for one eigenpair: 5M reals, 5M integers, M failure flags.
constexpr int WorkPerPoint = 5;
constexpr double BisectionTolerance = 1e-9;

struct TSolverStorage {
  double Diagonal[LongestM];
  double OffDiagonal[LongestM];
  double Eigenvalues[LongestM];
  double Work[WorkPerPoint * LongestM];
  lapack_int IntegerWork[WorkPerPoint * LongestM];
  lapack_int Failures[LongestM];
};

// Made once, so a new window or parameter allocates nothing.
thread_local TSolverStorage Storage;

}  // namespace

double SlepianSequence(int M, double W, double Sequence[], bool& Solved) {
  TSolverStorage& S = Storage;
  const double Cosine = std::cos(2.0 * Pi * W);
  for (int j = 0; j < M; ++j) {
    const double Half = (M - 1 - 2.0 * j) / 2.0;
    S.Diagonal[j] = Half * Half * Cosine;
  }
  for (int j = 1; j < M; ++j) S.OffDiagonal[j - 1] = j * static_cast<double>(M - j) / 2.0;
  // The largest eigenvalue is the M-th in ascending order. Bisection to a
  // billionth of the matrix's size (its largest row sum, which bounds every
  // eigenvalue) takes a third less time than to full precision, and inverse
  // iteration still makes the vector exact to the arithmetic; the
  // eigenvalue itself is then its Rayleigh quotient, exact to the square of
  // the vector's error.
  double Size = 0;
  for (int j = 0; j < M; ++j)
    Size = std::max(Size, std::abs(S.Diagonal[j]) + (j > 0 ? S.OffDiagonal[j - 1] : 0.0) +
                              (j + 1 < M ? S.OffDiagonal[j] : 0.0));
  const double Tolerance = BisectionTolerance * Size;
  lapack_int Found = 0;
  const lapack_int Info = LAPACKE_dstevx_work(LAPACK_COL_MAJOR, 'V', 'I', M, S.Diagonal, S.OffDiagonal, 0.0, 0.0, M, M,
                                              Tolerance, &Found, S.Eigenvalues, Sequence, M, S.Work, S.IntegerWork,
                                              S.Failures);
  Solved = Info == 0 && Found == 1;
  if (!Solved) return 0.0;
  // dstevx overwrote the matrix: A v from its formulas once more.
  double Quotient = 0, Length = 0;
  for (int j = 0; j < M; ++j) {
    const double Half = (M - 1 - 2.0 * j) / 2.0;
    double Av = Half * Half * Cosine * Sequence[j];
    if (j > 0) Av += j * static_cast<double>(M - j) / 2.0 * Sequence[j - 1];
    if (j + 1 < M) Av += (j + 1) * static_cast<double>(M - j - 1) / 2.0 * Sequence[j + 1];
    Quotient += Sequence[j] * Av;
    Length += Sequence[j] * Sequence[j];
  }
  // The off-diagonal is positive, so the vector has one sign throughout:
  // make it positive.
  double Sum = 0;
  for (int j = 0; j < M; ++j) Sum += Sequence[j];
  if (Sum < 0)
    for (int j = 0; j < M; ++j) Sequence[j] = -Sequence[j];
  return Quotient / Length;
}

bool SlepianTaper(int N, double NW, double Taper[]) {
  // Room for the dropped last point: the caller's array holds N.
  thread_local double Sequence[LongestM];
  const int M = N + 1;
  bool Solved = false;
  SlepianSequence(M, NW / M, Sequence, Solved);
  if (!Solved) return false;
  for (int j = 0; j < N; ++j) Taper[j] = Sequence[j];
  return true;
}
