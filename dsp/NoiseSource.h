#pragma once
// White Gaussian noise whose samples are fixed by their seed: PCG32 (the
// 64-bit state, 32-bit output XSH-RR generator, default stream), each
// output k mapped to (k + 0.5) / 2^32 in (0, 1), pairs of those turned into
// two normal values by Box-Muller, sqrt(-2 ln u1) (cos, sin)(2 pi u2).
// Unlike std::normal_distribution the algorithm is the same in every
// standard library; the sine and cosine are our own, and with this file
// built without contracted multiply-adds a seed gives the same samples on
// every x86-64 machine with glibc's logarithm. Plain C++, no state between
// calls, no allocation.

#include <cstdint>

// Out[0..Count-1] := standard normal values (mean 0, variance 1) of Seed.
// Out[2m] and Out[2m+1] are the cosine and sine values of the m-th pair.
void GaussianNoise(std::uint64_t Seed, int Count, double Out[]);

// Samples[i] := Samples[i] + Sigma * z_i with z_i = GaussianNoise(Seed)[i],
// the sum formed in double and stored as a 32-bit float (out of the float
// range it becomes an infinity of its sign).
void AddGaussianNoise(std::uint64_t Seed, double Sigma, int Count, float Samples[]);
