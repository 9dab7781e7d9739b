/*
 * Evaluates a taper's transform at any real offset in lines without going back to its samples. Set
 * tabulates, for each whole offset, the coefficients of a power series in the remaining fraction,
 * one transform per power. Split divides an offset into its whole part, fraction and phase turn
 * once, and the At methods reuse that split for many lines. Set has to come before them, since
 * they read its table.
 */
#include "TaperResponse.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int N = TTaperResponse::Length;
constexpr int Bits = 10;  // N = 2^10
static_assert(1 << Bits == N, "the transform is radix 2 over the taper's length");

using TComplex = TTaperResponse::TComplex;

}  // namespace

TTaperResponse::TTaperResponse()
    : FTaper(N, 0.0f), FTerms(static_cast<std::size_t>(N) * Terms), FWork(N), FTwiddles(N / 2), FReversed(N) {
  // Half a circle is enough: the other half is its negative, which the transform gets by
  // subtracting.
  for (int k = 0; k < N / 2; ++k) FTwiddles[k] = std::polar(1.0, 2.0 * Pi * k / N);
  for (int i = 0; i < N; ++i) {
    int r = 0;
    // Mirrors the ten bits of i: 1 becomes 512 and 3 becomes 768.
    for (int b = 0; b < Bits; ++b) r |= ((i >> b) & 1) << (Bits - 1 - b);
    FReversed[i] = r;
  }
}

bool TTaperResponse::Set(const float Taper[]) {
  // The flag matters for a first taper of zeros, which equals the initial FTaper although no terms
  // have been made yet.
  if (FHasTaper && std::equal(Taper, Taper + N, FTaper.begin())) return false;
  std::copy(Taper, Taper + N, FTaper.begin());
  MakeTerms();
  FHasTaper = true;
  return true;
}

// Term p is the transform of t[i] x_i^p / p!, turned by j^p; the weights go
// from one term to the next by x_i / (p + 1), so no power is formed twice.
void TTaperResponse::MakeTerms() {
  double Weighted[N];
  for (int i = 0; i < N; ++i) Weighted[i] = FTaper[i];
  const TComplex Quarter[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
  for (int p = 0; p < Terms; ++p) {
    for (int i = 0; i < N; ++i) FWork[FReversed[i]] = Weighted[i];
    Transform(FWork.data());
    // A line's terms lie next to each other, so one evaluation reads a single run of the table.
    for (int m = 0; m < N; ++m) FTerms[static_cast<std::size_t>(m) * Terms + p] = Quarter[p % 4] * FWork[m];
    // x_i is measured from the middle sample, so it stays within -pi..pi. With a fraction of at
    // most half a line, term p is weighted by at most (pi/2)^p / p!, which makes the series
    // converge quickly. Split's Turn makes up for the shifted origin.
    for (int i = 0; i < N; ++i) Weighted[i] *= 2.0 * Pi * (i - N / 2) / N / (p + 1);
  }
}

// In-place radix-2 transform with the positive exponent, of data already in
// bit-reversed order.
void TTaperResponse::Transform(TComplex Data[]) const {
  for (int Half = 1; Half < N; Half *= 2) {
    // Smaller butterflies step through the same twiddle table in larger strides: 512 for Half = 1,
    // 1 for Half = 512.
    const int Stride = N / (2 * Half);
    for (int Start = 0; Start < N; Start += 2 * Half) {
      for (int k = 0; k < Half; ++k) {
        const TComplex Odd = FTwiddles[k * Stride] * Data[Start + Half + k];
        const TComplex Even = Data[Start + k];
        Data[Start + k] = Even + Odd;
        Data[Start + Half + k] = Even - Odd;
      }
    }
  }
}

TTaperResponse::TOffset TTaperResponse::Split(double Offset) {
  TOffset Split;
  // Rounds to the nearest line, so the fraction lies in -0.5..0.5. An offset of -3.3 gives Whole
  // -3 and fraction -0.3, and the bin wraps to 1021; the response repeats every N lines, so
  // wrapping changes nothing.
  const double Whole = std::floor(Offset + 0.5);
  Split.Fraction = Offset - Whole;
  const long long Bin = static_cast<long long>(Whole) % N;
  Split.Whole = static_cast<int>(Bin < 0 ? Bin + N : Bin);
  Split.Turn = std::polar(1.0, Pi * Split.Fraction);
  return Split;
}

const TComplex* TTaperResponse::TermsAt(int Line, const TOffset& Offset) const {
  // The remainder takes the sign of the sum, so a negative line needs N added to land in the
  // table.
  int Bin = (Line + Offset.Whole) % N;
  if (Bin < 0) Bin += N;
  return &FTerms[static_cast<std::size_t>(Bin) * Terms];
}

TComplex TTaperResponse::At(int Line, const TOffset& Offset) const {
  const TComplex* A = TermsAt(Line, Offset);
  const double d = Offset.Fraction;
  double Re = A[Terms - 1].real(), Im = A[Terms - 1].imag();
  // Horner's rule from the highest power down. The fraction is real, so both parts run separately
  // without complex products.
  for (int p = Terms - 2; p >= 0; --p) {
    Re = Re * d + A[p].real();
    Im = Im * d + A[p].imag();
  }
  return Offset.Turn * TComplex(Re, Im);
}

// The two series side by side, so that their sums overlap in time.
void TTaperResponse::AtPair(int Line, const TOffset& Below, const TOffset& Above, TComplex& WBelow,
                            TComplex& WAbove) const {
  const TComplex* A = TermsAt(Line, Below);
  const TComplex* B = TermsAt(Line, Above);
  const double da = Below.Fraction, db = Above.Fraction;
  double ARe = A[Terms - 1].real(), AIm = A[Terms - 1].imag();
  double BRe = B[Terms - 1].real(), BIm = B[Terms - 1].imag();
  for (int p = Terms - 2; p >= 0; --p) {
    ARe = ARe * da + A[p].real();
    AIm = AIm * da + A[p].imag();
    BRe = BRe * db + B[p].real();
    BIm = BIm * db + B[p].imag();
  }
  WBelow = Below.Turn * TComplex(ARe, AIm);
  WAbove = Above.Turn * TComplex(BRe, BIm);
}

// The slopes are by each offset itself. Where Below splits -f and Above splits +f, the derivatives
// by f are -SBelow and SAbove.
void TTaperResponse::AtPairWithSlope(int Line, const TOffset& Below, const TOffset& Above, TComplex& WBelow,
                                     TComplex& SBelow, TComplex& WAbove, TComplex& SAbove) const {
  const TComplex* A = TermsAt(Line, Below);
  const TComplex* B = TermsAt(Line, Above);
  const double da = Below.Fraction, db = Above.Fraction;
  double ARe = A[Terms - 1].real(), AIm = A[Terms - 1].imag(), DARe = 0, DAIm = 0;
  double BRe = B[Terms - 1].real(), BIm = B[Terms - 1].imag(), DBRe = 0, DBIm = 0;
  for (int p = Terms - 2; p >= 0; --p) {
    DARe = DARe * da + ARe;
    DAIm = DAIm * da + AIm;
    DBRe = DBRe * db + BRe;
    DBIm = DBIm * db + BIm;
    ARe = ARe * da + A[p].real();
    AIm = AIm * da + A[p].imag();
    BRe = BRe * db + B[p].real();
    BIm = BIm * db + B[p].imag();
  }
  const TComplex SA(ARe, AIm), DSA(DARe, DAIm), SB(BRe, BIm), DSB(DBRe, DBIm);
  WBelow = Below.Turn * SA;
  SBelow = Below.Turn * (TComplex(0.0, Pi) * SA + DSA);
  WAbove = Above.Turn * SB;
  SAbove = Above.Turn * (TComplex(0.0, Pi) * SB + DSB);
}

// dW/dv = e^(j pi d) (j pi S(d) + S'(d)), S the series in d.
void TTaperResponse::AtWithSlope(int Line, const TOffset& Offset, TComplex& Value, TComplex& Slope) const {
  const TComplex* A = TermsAt(Line, Offset);
  const double d = Offset.Fraction;
  double Re = A[Terms - 1].real(), Im = A[Terms - 1].imag();
  double DRe = 0, DIm = 0;
  for (int p = Terms - 2; p >= 0; --p) {
    // The derivative steps first because it needs the value from before this step. For a0 + a1 d +
    // a2 d^2 it goes from 0 to a2, then to 2 a2 d + a1.
    DRe = DRe * d + Re;
    DIm = DIm * d + Im;
    Re = Re * d + A[p].real();
    Im = Im * d + A[p].imag();
  }
  const TComplex S(Re, Im), DS(DRe, DIm);
  Value = Offset.Turn * S;
  // The product rule over the turn and the series. The fraction moves one for one with the offset,
  // so this is the slope per line.
  Slope = Offset.Turn * (TComplex(0.0, Pi) * S + DS);
}
