#include "ContinuousSpectrum.h"

#include <cmath>
#include <cstring>

// The lane loops run in 256-bit registers where the processor has them.
#define QUENZEL_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))

namespace {
constexpr double Pi = 3.141592653589793;
constexpr int RowBits = 9;  // 512 rows
}  // namespace

// Eight lanes in one short vector; two make a row. Loads and stores go
// through memcpy, and no vector passes a function boundary, whose calling
// convention would differ between the clones.
typedef float Float8 __attribute__((vector_size(32)));
constexpr int VectorLanes = 8;

TContinuousSpectrum::TContinuousSpectrum() {
  for (int j = 0; j < Rows; ++j)
    for (int r = 0; r < Lanes; ++r) {
      const double a = 2.0 * Pi * j * r / Points;
      FModRe[j * Lanes + r] = static_cast<float>(std::cos(a));
      FModIm[j * Lanes + r] = static_cast<float>(std::sin(a));
    }
  for (int k = 0; k < Rows / 2; ++k) {
    const double a = 2.0 * Pi * k / Rows;
    FTwiddleRe[k] = static_cast<float>(std::cos(a));
    FTwiddleIm[k] = static_cast<float>(std::sin(a));
  }
  for (int p = 0; p <= Points; ++p) {
    const double a = Pi * p / Points;
    FHalfRe[p] = static_cast<float>(std::cos(a));
    FHalfIm[p] = static_cast<float>(std::sin(a));
  }
  for (int j = 0; j < Rows; ++j) {
    int reversed = 0;
    for (int bit = 0; bit < RowBits; ++bit) reversed |= ((j >> bit) & 1) << (RowBits - 1 - bit);
    FRowOf[j] = static_cast<short>(reversed);
  }
}

// The transform of 16,384 samples of which the first 1024 are not zero.
// As complex points z_j = x_2j + i x_2j+1 (j < 512, the rest zero), its
// 8192-point transform at 16 m + r is the 512-point transform of
// z_j e^(2 pi i j r / 8192) at m: lane r holds that sequence, its rows in
// bit-reversed order, ready for the butterflies.
QUENZEL_WIDE_VECTORS void TContinuousSpectrum::Modulate(const float Samples[]) {
  for (int j = 0; j < Rows; ++j) {
    const float zr = Samples[2 * j];
    const float zi = Samples[2 * j + 1];
    const int from = j * Lanes;
    const int to = FRowOf[j] * Lanes;
    for (int r = 0; r < Lanes; r += VectorLanes) {
      Float8 mr, mi;
      std::memcpy(&mr, FModRe + from + r, sizeof mr);
      std::memcpy(&mi, FModIm + from + r, sizeof mi);
      const Float8 product[2] = {zr * mr - zi * mi, zr * mi + zi * mr};
      std::memcpy(FRe + to + r, &product[0], sizeof mr);
      std::memcpy(FIm + to + r, &product[1], sizeof mi);
    }
  }
}

// Radix-2 decimation in time over the rows, the same twiddle for all lanes;
// the output is in natural order, so row m, lane r is point 16 m + r.
QUENZEL_WIDE_VECTORS void TContinuousSpectrum::Butterflies() {
  for (int half = 1; half < Rows; half *= 2) {
    const int stride = Rows / (2 * half);  // twiddle step for this stage
    for (int block = 0; block < Rows; block += 2 * half)
      for (int k = 0; k < half; ++k) {
        const float wr = FTwiddleRe[k * stride];
        const float wi = FTwiddleIm[k * stride];
        const int a = (block + k) * Lanes;
        const int c = a + half * Lanes;
        for (int r = 0; r < Lanes; r += VectorLanes) {
          Float8 ar, ai, cr, ci;
          std::memcpy(&ar, FRe + a + r, sizeof ar);
          std::memcpy(&ai, FIm + a + r, sizeof ai);
          std::memcpy(&cr, FRe + c + r, sizeof cr);
          std::memcpy(&ci, FIm + c + r, sizeof ci);
          const Float8 tr = wr * cr - wi * ci;
          const Float8 ti = wr * ci + wi * cr;
          const Float8 newC[2] = {ar - tr, ai - ti};
          const Float8 newA[2] = {ar + tr, ai + ti};
          std::memcpy(FRe + c + r, &newC[0], sizeof ar);
          std::memcpy(FIm + c + r, &newC[1], sizeof ai);
          std::memcpy(FRe + a + r, &newA[0], sizeof ar);
          std::memcpy(FIm + a + r, &newA[1], sizeof ai);
        }
      }
  }
}

// From the complex transform Z of the paired samples to the real one:
// with Zq = conj Z[8192 - p], the even samples give E = (Z[p] + Zq) / 2, the
// odd ones O = (Z[p] - Zq) / 2i, and X(p / 16) = E + e^(2 pi i p / 16384) O.
QUENZEL_WIDE_VECTORS void TContinuousSpectrum::Untangle(float Correction, float* __restrict Magnitude) const {
  const double scale = static_cast<double>(Correction) / Rows;
  // Point 0 and point 8192 both pair Z[0] with itself.
  Magnitude[0] = static_cast<float>(std::abs(static_cast<double>(FRe[0]) + FIm[0]) * scale);
  Magnitude[Points] = static_cast<float>(std::abs(static_cast<double>(FRe[0]) - FIm[0]) * scale);
  for (int p = 1; p < Points; ++p) {
    const int q = Points - p;
    const float zr = FRe[p], zi = FIm[p];
    const float qr = FRe[q], qi = -FIm[q];
    const float er = 0.5f * (zr + qr), ei = 0.5f * (zi + qi);
    // (a + ib) / 2i = (b - ia) / 2
    const float orr = 0.5f * (zi - qi), oi = -0.5f * (zr - qr);
    const float xr = er + FHalfRe[p] * orr - FHalfIm[p] * oi;
    const float xi = ei + FHalfRe[p] * oi + FHalfIm[p] * orr;
    // Squared in double, as the analysis squares its lines: in float a
    // line of 1e-26 would square to 0 and one of 1e20 to infinity.
    const double squared = static_cast<double>(xr) * xr + static_cast<double>(xi) * xi;
    Magnitude[p] = static_cast<float>(std::sqrt(squared) * scale);
  }
}

// The steps are defined above: their clones must be known before a call.
void TContinuousSpectrum::Compute(const float Samples[], float Correction, float Magnitude[]) {
  Modulate(Samples);
  Butterflies();
  Untangle(Correction, Magnitude);
}
