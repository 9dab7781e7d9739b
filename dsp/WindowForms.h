#pragma once
// The closed forms of the catalogue's windows, in double: each writes the N
// samples of the periodic window (the symmetric window of N + 1 points
// without its last one), unscaled, into Taper[0..N-1]. N >= 2. The window
// table scales them to a largest sample of 1 and stores them as 32-bit floats.

// w(j) = c0 - c1 cos(z) + c2 cos(2z) - ... with z = 2 pi j / N: the
// Coefficients[0..Terms-1], signs alternating.
void CosineSumTaper(const double Coefficients[], int Terms, int N, double Taper[]);

// 1 - ((j - N/2) / (N/2))^2. Parameter unused.
void WelchTaper(int N, double Parameter, double Taper[]);
// I0(Beta sqrt(1 - (2j/N - 1)^2)) / I0(Beta); Beta 0 is rectangular.
void KaiserTaper(int N, double Beta, double Taper[]);
// Cosine edges over Alpha / 2 of the length at either end and 1 between;
// Alpha 0 is rectangular, Alpha 1 the periodic Hann.
void TukeyTaper(int N, double Alpha, double Taper[]);
// exp(-1/2 (Alpha (j - N/2) / (N/2))^2).
void GaussianTaper(int N, double Alpha, double Taper[]);
