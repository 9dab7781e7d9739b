#pragma once
// The discrete prolate spheroidal (Slepian) sequence of order 0, by LAPACK's
// tridiagonal eigen-solver, and the DPSS window made from it.

// The longest window made: the records' sample capacity.
constexpr int LongestSlepianWindow = 8201;

// The eigenvector of the largest eigenvalue of the M x M symmetric
// tridiagonal matrix with diagonal ((M - 1 - 2j)/2)^2 cos(2 pi W) and
// off-diagonal j (M - j) / 2 (j = 1..M-1), into Sequence[0..M-1]: unit
// length, positive. Returns the eigenvalue; false from Solved when LAPACK
// reports a failure (Sequence is then undefined).
// 2 <= M <= LongestSlepianWindow + 1. Not reentrant: the solver works in
// storage of its own, made once for each thread.
double SlepianSequence(int M, double W, double Sequence[], bool& Solved);

// The periodic DPSS window of half-bandwidth NW (in bins): the sequence for
// M = N + 1 points with W = NW / M, the last point dropped, into
// Taper[0..N-1], unscaled. 2 <= N <= LongestSlepianWindow; false when the
// solver fails.
bool SlepianTaper(int N, double NW, double Taper[]);
