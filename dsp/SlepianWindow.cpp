#include "SlepianWindow.h"

#include <lapacke.h>

#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int LongestM = LongestSlepianWindow + 1;
// dstevx's workspace for one eigenpair: 5M reals, 5M integers, M failure flags.
constexpr int WorkPerPoint = 5;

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
  // The largest eigenvalue is the M-th in ascending order; the smallest
  // tolerance LAPACK allows gives it to full precision.
  const double Tolerance = 2.0 * LAPACKE_dlamch('S');
  lapack_int Found = 0;
  const lapack_int Info = LAPACKE_dstevx_work(LAPACK_COL_MAJOR, 'V', 'I', M, S.Diagonal, S.OffDiagonal, 0.0, 0.0, M, M,
                                              Tolerance, &Found, S.Eigenvalues, Sequence, M, S.Work, S.IntegerWork,
                                              S.Failures);
  Solved = Info == 0 && Found == 1;
  if (!Solved) return 0.0;
  // The off-diagonal is positive, so the vector has one sign throughout:
  // make it positive.
  double Sum = 0;
  for (int j = 0; j < M; ++j) Sum += Sequence[j];
  if (Sum < 0)
    for (int j = 0; j < M; ++j) Sequence[j] = -Sequence[j];
  return S.Eigenvalues[0];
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
