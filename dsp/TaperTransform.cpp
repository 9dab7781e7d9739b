#include "TaperTransform.h"

#include <cmath>
#include <utility>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int N = TaperLength;
constexpr int FinestLength = N * FinestGridPerBin;

struct TComplex {
  double Re, Im;
};

// T(f) = sum t[i] z^i with z = e^(-j 2 pi f / N), by Horner's rule on the
// four chains of samples 4m + r (in z^4), joined at the end.
TComplex DirectResponse(const TTaperSamples& T, double f) {
  const double w = -2.0 * Pi * f / N;
  const double zr = std::cos(w), zi = std::sin(w);
  const double z4r = std::cos(4.0 * w), z4i = std::sin(4.0 * w);
  double ar[4] = {0, 0, 0, 0}, ai[4] = {0, 0, 0, 0};
  for (int m = T.Blocks - 1; m >= 0; --m) {
    const double* v = &T.Values[4 * m];
    for (int r = 0; r < 4; ++r) {
      const double re = ar[r] * z4r - ai[r] * z4i + v[r];
      ai[r] = ar[r] * z4i + ai[r] * z4r;
      ar[r] = re;
    }
  }
  double sr = ar[3], si = ai[3];
  for (int r = 2; r >= 0; --r) {
    const double re = sr * zr - si * zi + ar[r];
    si = sr * zi + si * zr + ai[r];
    sr = re;
  }
  return {sr, si};
}

// e^(-j 2 pi k / FinestLength) for k < FinestLength, each from its own
// angle, those of the N-point stages (e^(-j 2 pi k / N), k < N/2) once more
// side by side, and the N-point bit reversal.
struct TTwiddleTable {
  std::vector<double> Re, Im;
  std::vector<double> StageRe, StageIm;
  std::vector<int> Reversed;
  TTwiddleTable() : Re(FinestLength), Im(FinestLength), StageRe(N / 2), StageIm(N / 2), Reversed(N) {
    for (int k = 0; k < FinestLength; ++k) {
      const double Angle = -2.0 * Pi * k / FinestLength;
      Re[k] = std::cos(Angle);
      Im[k] = std::sin(Angle);
    }
    for (int k = 0; k < N / 2; ++k) {
      StageRe[k] = Re[k * FinestGridPerBin];
      StageIm[k] = Im[k * FinestGridPerBin];
    }
    for (int i = 0; i < N; ++i)
      for (int Bit = 1, Mirror = N / 2; Bit < N; Bit *= 2, Mirror /= 2)
        if (i & Bit) Reversed[i] |= Mirror;
  }
};

const TTwiddleTable& Twiddles() {
  static const TTwiddleTable Table;
  return Table;
}

// In-place radix-2 transform of N points with negative exponent.
void TransformN(double Re[], double Im[], const TTwiddleTable& W) {
  for (int i = 0; i < N; ++i) {
    const int j = W.Reversed[i];
    if (i < j) {
      std::swap(Re[i], Re[j]);
      std::swap(Im[i], Im[j]);
    }
  }
  for (int Half = 1; Half < N; Half *= 2) {
    const int Stride = N / (2 * Half);
    for (int Start = 0; Start < N; Start += 2 * Half)
      for (int k = 0; k < Half; ++k) {
        const double wr = W.StageRe[k * Stride], wi = W.StageIm[k * Stride];
        const int a = Start + k, b = a + Half;
        const double tr = Re[b] * wr - Im[b] * wi;
        const double ti = Re[b] * wi + Im[b] * wr;
        Re[b] = Re[a] - tr;
        Im[b] = Im[a] - ti;
        Re[a] += tr;
        Im[a] += ti;
      }
  }
}

}  // namespace

TTaperSamples MakeTaperSamples(const float Taper[]) {
  TTaperSamples T;
  int Length = 0;
  for (int i = 0; i < N; ++i) {
    T.Values[i] = Taper[i];
    if (Taper[i] != 0.0f) Length = i + 1;
  }
  T.Blocks = (Length + 3) / 4;
  T.Length = Length;
  return T;
}

TTaperSums SumsOf(const TTaperSamples& T) {
  TTaperSums Sums;
  for (int i = 0; i < N; ++i) {
    Sums.Sum += T.Values[i];
    Sums.SquareSum += T.Values[i] * T.Values[i];
  }
  return Sums;
}

double DirectMagnitude(const TTaperSamples& T, double f) {
  const TComplex v = DirectResponse(T, f);
  return std::sqrt(v.Re * v.Re + v.Im * v.Im);
}

// With k = PerBin m + r, T(m + r / PerBin) is the N-point transform of
// t[i] e^(-j 2 pi r i / (N PerBin)) at m: one short transform per offset r,
// on N samples, in place of a long one over mostly zeros. The taper is
// real, so |T(N - f)| = |T(f)|: offset r's transform beyond N/2 gives
// offset PerBin - r's below it, and only offsets up to PerBin / 2 are made.
std::vector<double> GridMagnitudes(const TTaperSamples& T, int PerBin) {
  const TTwiddleTable& W = Twiddles();
  const int Last = N * PerBin / 2, Whole = N * PerBin;
  const int Stride = FinestGridPerBin / PerBin;  // of the finest table's angles
  std::vector<double> Grid(Last + 1);
  std::vector<double> Re(N), Im(N);
  for (int r = 0; 2 * r <= PerBin; ++r) {
    for (int i = 0; i < N; ++i) {
      Re[i] = T.Values[i] * W.Re[Stride * r * i];
      Im[i] = T.Values[i] * W.Im[Stride * r * i];
    }
    TransformN(Re.data(), Im.data(), W);
    // Offsets 0 and PerBin / 2 are their own mirror: their points below N/2
    // come from their own transform there.
    const bool OwnMirror = r == 0 || 2 * r == PerBin;
    for (int m = 0; m < N; ++m) {
      const int k = PerBin * m + r;
      if (k <= Last) Grid[k] = std::sqrt(Re[m] * Re[m] + Im[m] * Im[m]);
      else if (!OwnMirror) Grid[Whole - k] = std::sqrt(Re[m] * Re[m] + Im[m] * Im[m]);
    }
  }
  return Grid;
}
