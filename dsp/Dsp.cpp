#include "Dsp.h"

#include <cmath>
#include <cstring>
#include <utility>

#include "TaperCache.h"
#include "WindowTable.h"

// Every product and sum below is rounded on its own, as written: a fused
// multiply-add would change the transform's results.
#if defined(__clang__)
#pragma clang fp contract(off)
#elif defined(__GNUC__)
#pragma GCC optimize("fp-contract=off")
#endif

namespace {

constexpr double Pi = 3.141592653589793;
// The transform's angle constant: a rounded 2*pi, kept as the transform has
// always used it.
constexpr double TwoPiRounded = 6.28318530717959;
constexpr double DegreesPerRadian = 57.29577951308232;
constexpr float FullTurn = 360.0f;

// Gain factors: the reciprocal of each window's mean over 1024 samples.
constexpr float HanningGain = 2.0f;
constexpr float HammingGain = 1.8518518f;
constexpr float FlatTopGain = 3.5579097f;
constexpr float TriangleGain = 2.0f;
constexpr float BlackmannGain = 2.3809524f;
constexpr float ExponentDownGain = 2.5583262f;

constexpr float DecibelOfZero = -140.0f;  // where an exact 0 is shown, whatever the factor
constexpr float DecibelFloor = -160.0f;
constexpr float SqrtTwo = 1.4142135f;

// Each window value is formed in double and multiplied with the sample; the
// product is stored back as a 32-bit float. The angle of every sample is
// computed afresh from i: no table, no recurrence.
template <typename Window>
void MultiplyBy(int Count, float Values[], Window w) {
  for (int i = 0; i < Count; ++i) Values[i] = static_cast<float>(w(i) * Values[i]);
}

void ApplyHanning(int N, float Values[]) {
  MultiplyBy(N, Values, [N](int i) { return 0.5 * (1.0 - std::cos(2.0 * Pi * i / N)); });
}

void ApplyHamming(int N, float Values[]) {
  MultiplyBy(N, Values, [N](int i) { return 0.54 - 0.46 * std::cos(2.0 * Pi * i / N); });
}

void ApplyFlatTop(int N, float Values[]) {
  MultiplyBy(N, Values, [N](int i) {
    const double x = 2.0 * Pi * i / N;
    return 0.2810639 - 0.5208972 * std::cos(x) + 0.1980399 * std::cos(2.0 * x);
  });
}

void ApplyTriangle(int N, float Values[]) {
  MultiplyBy(N, Values, [N](int i) { return 1.0 - std::abs(2 * i - N) / static_cast<double>(N); });
}

void ApplyBlackmann(int N, float Values[]) {
  MultiplyBy(N, Values, [N](int i) {
    return 0.42 - 0.5 * std::cos(2.0 * Pi * i / N) + 0.08 * std::cos(4.0 * Pi * i / N);
  });
}

// Falls from 1 at i = 0 to 0.1 at i = N - 1.
void ApplyExponentDown(int N, float Values[]) {
  const double lnTenth = std::log(0.1);
  MultiplyBy(N, Values, [N, lnTenth](int i) { return std::exp(i * lnTenth / (N - 1)); });
}

// A catalogue window multiplies by its kept 32-bit taper; rectangular and
// types outside the table have none and leave the samples as they are.
void ApplyCatalogueWindow(int Type, int Count, float Values[], double Parameter) {
  const float* Taper = CatalogueTaper(Type, Count, Parameter);
  if (Taper == nullptr) return;
  for (int i = 0; i < Count; ++i) Values[i] = Taper[i] * Values[i];
}

bool IsPowerOfTwo(int n) { return n > 0 && (n & (n - 1)) == 0; }

// Bit-reversal reordering of n complex points in Data[1..M], M = 2n.
void BitReverse(float Data[], int M) {
  int j = 1;
  for (int i = 1; i < M; i += 2) {
    if (j > i) {
      std::swap(Data[j], Data[i]);
      std::swap(Data[j + 1], Data[i + 1]);
    }
    int m = M / 2;
    while (m >= 2 && j > m) {
      j -= m;
      m /= 2;
    }
    j += m;
  }
}

// All butterflies of one stage with the twiddle wr + i*wi, for the points
// m, m + istep, ... The products are held as 32-bit floats.
void Butterflies(float Data[], int M, int m, int mmax, int istep, double wr, double wi) {
  for (int i = m; i <= M; i += istep) {
    const int j = i + mmax;
    const float tempr = static_cast<float>(wr * Data[j] - wi * Data[j + 1]);
    const float tempi = static_cast<float>(wr * Data[j + 1] + wi * Data[j]);
    Data[j] = Data[i] - tempr;
    Data[j + 1] = Data[i + 1] - tempi;
    Data[i] += tempr;
    Data[i + 1] += tempi;
  }
}

// Two butterflies at a time in short vectors. Each lane does exactly the
// scalar arithmetic above: the product in double, rounded to float, then the
// float sum and difference. x - w*y is formed as x + (-w)*y, which is the
// same number.
typedef float Float4 __attribute__((vector_size(16)));
typedef double Double4 __attribute__((vector_size(32)));

inline Float4 Load4(const float* p) {
  Float4 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void Store4(float* p, Float4 v) { std::memcpy(p, &v, sizeof v); }

// The twiddles of two butterflies a and b as {wra, wra, wrb, wrb} and
// {-wia, wia, -wib, wib}.
struct TTwiddles {
  Double4 Re, Im;
  TTwiddles(double wra, double wia, double wrb, double wib) : Re{wra, wra, wrb, wrb}, Im{-wia, wia, -wib, wib} {}
};

// Points Y (two neighbours) and their partners X: with T = (tempr, tempi) =
// (wr*xr - wi*xi, wr*xi + wi*xr) rounded to float, Y - T goes to X, Y + T to Y.
inline void ButterflyPair(Float4& Y, Float4& X, const TTwiddles& w) {
  const Double4 d = __builtin_convertvector(X, Double4);
  const Double4 swapped = __builtin_shufflevector(d, d, 1, 0, 3, 2);
  const Float4 T = __builtin_convertvector(d * w.Re + swapped * w.Im, Float4);
  X = Y - T;
  Y = Y + T;
}

// The stages run in 256-bit registers where the processor has them; the
// arithmetic, lane by lane, is the same.
#define QUENZEL_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))

// First stage: each point's partner is its neighbour and the twiddle is 1,
// so two blocks of four floats hold two butterflies.
QUENZEL_WIDE_VECTORS void FirstStage(float Data[], int M) {
  const TTwiddles one(1.0, 0.0, 1.0, 0.0);
  for (int i = 1; i + 7 <= M; i += 8) {
    const Float4 v0 = Load4(Data + i), v1 = Load4(Data + i + 4);
    Float4 Y = __builtin_shufflevector(v0, v1, 0, 1, 4, 5);
    Float4 X = __builtin_shufflevector(v0, v1, 2, 3, 6, 7);
    ButterflyPair(Y, X, one);
    Store4(Data + i, __builtin_shufflevector(Y, X, 0, 1, 4, 5));
    Store4(Data + i + 4, __builtin_shufflevector(Y, X, 2, 3, 6, 7));
  }
}

// A later stage (mmax >= 4): the butterflies of m and m + 2 lie side by side.
QUENZEL_WIDE_VECTORS void PairedStage(float Data[], int M, int mmax, double wpr, double wpi) {
  const int istep = 2 * mmax;
  double wr = 1.0;
  double wi = 0.0;
  const auto advance = [&] {
    const double wtemp = wr;
    wr = wr * wpr - wi * wpi + wr;
    wi = wi * wpr + wtemp * wpi + wi;
  };
  for (int m = 1; m < mmax; m += 4) {
    const double wra = wr, wia = wi;
    advance();
    const TTwiddles w(wra, wia, wr, wi);
    advance();
    for (int i = m; i <= M; i += istep) {
      Float4 Y = Load4(Data + i), X = Load4(Data + i + mmax);
      ButterflyPair(Y, X, w);
      Store4(Data + i + mmax, X);
      Store4(Data + i, Y);
    }
  }
}

// One pass of the real transform's untangling for the pair of points i1 and
// i3 (1-based real indices); in the middle pass both are the same point.
void UntanglePair(float Data[], int i1, int i3, float wrs, float wis) {
  constexpr float c1 = 0.5f;
  constexpr float c2 = -0.5f;
  const int i2 = i1 + 1;
  const int i4 = i3 + 1;
  const float h1r = c1 * (Data[i1] + Data[i3]);
  const float h1i = c1 * (Data[i2] - Data[i4]);
  const float h2r = -c2 * (Data[i2] + Data[i4]);
  const float h2i = c2 * (Data[i1] - Data[i3]);
  // Sums of products in double, rounded once when stored.
  const double r = wrs, w = wis;
  Data[i1] = static_cast<float>(h1r + r * h2r - w * h2i);
  Data[i2] = static_cast<float>(h1i + r * h2i + w * h2r);
  Data[i3] = static_cast<float>(h1r - r * h2r + w * h2i);
  Data[i4] = static_cast<float>(-h1i + r * h2i + w * h2r);
}

}  // namespace

void ApplyWindow(int Type, int Count, float Values[]) { ApplyWindow(Type, Count, Values, DefaultWindowParameter(Type)); }

void ApplyWindow(int Type, int Count, float Values[], double Parameter) {
  if (Count <= 0) return;
  switch (Type) {
    case wtHanning: ApplyHanning(Count, Values); break;
    case wtHamming: ApplyHamming(Count, Values); break;
    case wtFlatTop: ApplyFlatTop(Count, Values); break;
    case wtTriangle: ApplyTriangle(Count, Values); break;
    case wtBlackmann: ApplyBlackmann(Count, Values); break;
    case wtExponentDown: ApplyExponentDown(Count, Values); break;
    default: ApplyCatalogueWindow(Type, Count, Values, Parameter); break;
  }
}

void WindowCorrection(int Count, int Type, float Values[]) {
  WindowCorrection(Count, Type, Values, DefaultWindowParameter(Type));
}

void WindowCorrection(int Count, int Type, float Values[], double Parameter) {
  if (Type > wtRectangular && Type < WindowTableSize()) ScaleValues(Count, Values, WindowGain(Type, Parameter));
}

float WindowGain(int Type) { return WindowGain(Type, DefaultWindowParameter(Type)); }

float WindowGain(int Type, double Parameter) {
  switch (Type) {
    case wtHanning: return HanningGain;
    case wtHamming: return HammingGain;
    case wtFlatTop: return FlatTopGain;
    case wtTriangle: return TriangleGain;
    case wtBlackmann: return BlackmannGain;
    case wtExponentDown: return ExponentDownGain;
    default: return CatalogueGain(Type, Parameter);  // 1 for rectangular and unknown types
  }
}

void ScaleValues(int Count, float Values[], float Factor) {
  for (int i = 0; i < Count; ++i) Values[i] = Factor * Values[i];
}

void LoadReal(int Count, const float Source[], float Target[]) {
  // memmove copies as if top down, so Source may be Target.
  if (Count > 0) std::memmove(Target + 1, Source, static_cast<std::size_t>(Count) * sizeof(float));
}

void ComplexFFT(float Data[], int n, int Sign) {
  if (!IsPowerOfTwo(n)) return;  // the stages would run past Data[2n]
  const int M = 2 * n;
  BitReverse(Data, M);
  int mmax = 2;
  while (M > mmax) {
    const int istep = 2 * mmax;
    const double theta = TwoPiRounded / (Sign * mmax);
    const double s = std::sin(0.5 * theta);
    const double wpr = -2.0 * (s * s);
    const double wpi = std::sin(theta);
    if (mmax == 2 && M >= 8) FirstStage(Data, M);
    else if (mmax >= 4) PairedStage(Data, M, mmax, wpr, wpi);
    else Butterflies(Data, M, 1, mmax, istep, 1.0, 0.0);  // n = 2: a single butterfly
    mmax = istep;
  }
}

void RealFFT(float Data[], int n, int Sign) {
  if (!IsPowerOfTwo(n)) return;
  const double theta = TwoPiRounded / (2.0 * n);
  ComplexFFT(Data, n, Sign);
  const double s = std::sin(0.5 * theta);
  const double wpr = -2.0 * (s * s);
  const double wpi = std::sin(theta);
  double wr = 1.0 + wpr;
  double wi = wpi;
  for (int i = 2; i <= n / 2 + 1; ++i) {
    const int i1 = 2 * i - 1;
    const int i3 = 2 * n + 3 - (i1 + 1);
    UntanglePair(Data, i1, i3, static_cast<float>(wr), static_cast<float>(wi));
    const double wtemp = wr;
    wr = wr * wpr - wi * wpi + wr;
    wi = wi * wpr + wtemp * wpi + wi;
  }
  const float h1r = Data[1];
  Data[1] = h1r + Data[2];
  Data[2] = h1r - Data[2];
}

void SplitComplex(int n, const float Source[], float Re[], float* __restrict Im) {
  // Re[i] is written after Source[2i+1] and Source[2i+2] were read, and
  // i < 2i+1, so Re may be Source.
  for (int i = 0; i < n; ++i) {
    const float re = Source[2 * i + 1];
    const float im = Source[2 * i + 2];
    Re[i] = re / static_cast<float>(n);
    Im[i] = im / static_cast<float>(n);
  }
}

void MagnitudePhase(int Count, float ReMag[], float ImPhase[]) {
  double P = 0.0;  // a line whose both parts are 0 keeps the phase before it
  for (int i = 0; i < Count; ++i) {
    const double re = ReMag[i];
    const double im = ImPhase[i];
    ReMag[i] = static_cast<float>(std::sqrt(re * re + im * im));
    if (re != 0.0 && im != 0.0) {
      const double a = std::atan(im / re) * DegreesPerRadian;
      if (re > 0.0 && im > 0.0) P = a;
      else if (re < 0.0) P = a + 180.0;
      else P = a + 360.0;
    } else if (re > 0.0) {
      P = 0.0;
    } else if (re < 0.0) {
      P = 180.0;
    } else if (im > 0.0) {
      P = 90.0;
    } else if (im < 0.0) {
      P = 270.0;
    }
    // Just below a full turn may round up to it in 32 bits; phases stay in [0, 360).
    const float Stored = static_cast<float>(P);
    ImPhase[i] = Stored >= FullTurn ? 0.0f : Stored;
  }
}

void ToDecibel(int Count, float Values[], float Reference, float Factor) {
  for (int i = 0; i < Count; ++i) {
    const float v = Values[i];
    if (v == 0.0f) {
      Values[i] = DecibelOfZero;
      continue;
    }
    const float lg = static_cast<float>(std::log10(static_cast<double>(v) / Reference));
    const float db = Factor * lg;
    Values[i] = db < DecibelFloor ? DecibelFloor : db;
  }
}

void PeakToRms(int Count, float Values[]) {
  for (int i = 0; i < Count; ++i) Values[i] = Values[i] / SqrtTwo;
}

void SquareValues(int Count, float Values[]) {
  for (int i = 0; i < Count; ++i) Values[i] = Values[i] * Values[i];
}

void CopyValues(int Count, const float Source[], float Target[]) {
  for (int i = 0; i < Count; ++i) Target[i] = Source[i];
}

void MinValue(int Count, const float Values[], float& Result) {
  float r = 0.0f;
  for (int i = 0; i < Count; ++i)
    if (Values[i] < r) r = Values[i];
  Result = r;
}

void MaxValue(int Count, const float Values[], float& Result) {
  float r = 0.0f;
  for (int i = 0; i < Count; ++i)
    if (Values[i] > r) r = Values[i];
  Result = r;
}

void MaxAbsValue(int Count, const float Values[], float& Result) {
  float r = 0.0f;
  for (int i = 0; i < Count; ++i)
    if (std::fabs(Values[i]) > r) r = std::fabs(Values[i]);
  Result = r;
}
