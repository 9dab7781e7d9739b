#pragma once
// The response of one analysis taper (1024 values) at any frequency, to
// double precision:
//   W(v) = sum over i < 1024 of t[i] e^(+2 pi j v i / 1024),  v in bins,
// the sign of the analysis's transform, so that a tone of complex amplitude
// c at f bins adds c W(k - f) to the transform's line k.
//
// Around each whole bin m the sum is a power series in d = v - m, |d| <= 1/2:
// with x_i = 2 pi (i - 512) / 1024,
//   W(m + d) = e^(j pi d) * sum over p of d^p A_p(m),
//   A_p(m)   = j^p / p! * sum over i of t[i] x_i^p e^(+2 pi j m i / 1024).
// Each A_p is one transform of the taper weighted by x^p, made once per
// taper; a value is then one Horner sum. |d x_i| <= pi / 2, so the terms
// left out weigh less than 1e-16 of sum |t[i]|.
//
// The tables (about 360 KB) are allocated once, with the object; nothing
// after that allocates.

#include <complex>
#include <vector>

class TTaperResponse {
public:
  static constexpr int Length = 1024;
  static constexpr int Terms = 22;

  using TComplex = std::complex<double>;

  // An offset split into a whole bin and the rest, with the rest's turn
  // e^(j pi d): for W at many whole lines plus the same offset.
  struct TOffset {
    int Whole = 0;        // 0 .. Length-1, the bin taken modulo Length
    double Fraction = 0;  // -1/2 .. 1/2
    TComplex Turn = 1.0;  // e^(j pi Fraction)
  };

  TTaperResponse();

  // Takes Taper[0..Length-1] and makes its tables, unless it equals the
  // taper they were made for. Returns whether they were made anew.
  bool Set(const float Taper[]);
  // Whether a taper has been set.
  bool HasTaper() const { return FHasTaper; }

  // Offset must be finite and within +-2^30 bins.
  static TOffset Split(double Offset);

  // W(Line + Offset) and its slope dW/dv there.
  TComplex At(int Line, const TOffset& Offset) const;
  void AtWithSlope(int Line, const TOffset& Offset, TComplex& Value, TComplex& Slope) const;
  // W(Line + Below) and W(Line + Above) together (a tone and its mirror
  // image), with their slopes or without.
  void AtPair(int Line, const TOffset& Below, const TOffset& Above, TComplex& WBelow, TComplex& WAbove) const;
  void AtPairWithSlope(int Line, const TOffset& Below, const TOffset& Above, TComplex& WBelow, TComplex& SBelow,
                       TComplex& WAbove, TComplex& SAbove) const;
  // W(v) at a single frequency.
  TComplex At(double Bins) const { return At(0, Split(Bins)); }

private:
  void MakeTerms();
  void Transform(TComplex Data[]) const;
  const TComplex* TermsAt(int Line, const TOffset& Offset) const;

  std::vector<float> FTaper;        // the taper the tables belong to
  std::vector<TComplex> FTerms;     // A_p(m) at [m * Terms + p]
  std::vector<TComplex> FWork;      // one transform's data
  std::vector<TComplex> FTwiddles;  // e^(+2 pi j k / Length), k < Length / 2
  std::vector<int> FReversed;       // index with its 10 bits reversed
  bool FHasTaper = false;
};
