#pragma once
// The Dolph-Chebyshev window: the inverse DFT of the Chebyshev polynomial's
// samples for M = N + 1 points, the last point dropped (the periodic form),
// in double and unscaled. Its symmetric M-point form has every side lobe at
// -Level dB; the N points alone reach a little above that.

// The longest window made: the records' sample capacity.
constexpr int LongestChebyshevWindow = 8201;

// Taper[0..N-1] for 2 <= N <= LongestChebyshevWindow and Level > 0 dB.
// Not reentrant: it works in storage of its own, made once for each thread.
void ChebyshevTaper(int N, double Level, double Taper[]);
