#include "WindowFigures.h"

#include "Dsp.h"
#include "WindowTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int N = TaperLength;
constexpr double HalfRate = N / 2.0;  // f = N/2, where |T| mirrors

// The zero-padded transform: GridPerBin points per bin, from f = 0 (index 0)
// to f = N/2 (index GridLast). Fine enough that every lobe (at least a bin
// wide) holds 32 points, so the grid finds each extreme next to its place.
constexpr int GridPerBin = 32;
constexpr int GridLength = N * GridPerBin;
constexpr int GridLast = GridLength / 2;
constexpr double GridStep = 1.0 / GridPerBin;

constexpr double NullMargin = 0.01;          // dB a null lies below both neighbouring maxima
constexpr double NullCandidateMargin = 0.009;  // dB; the grid sees at least 99 % of a ripple's depth
constexpr double SideLobeCandidates = 0.5;   // dB below the grid's highest lobe still refined
constexpr int MaxSideLobeCandidates = 64;
constexpr double LocateTolerance = 1e-9;     // bins, where golden-section search stops
constexpr int BisectionSteps = 40;           // a grid step halved 40 times: below 1e-13 bins
// The fall-off is fitted over half-octave bands from 16 to 128 bins of a
// whole taper; a taper of Z' non-zero samples has lobes N / Z' times as
// wide, so its bands run from 16 N / Z' to 128 N / Z' bins, within N / 2.
constexpr double FallOffFrom = 16.0;
constexpr double FallOffTo = 128.0;
constexpr int MaxFallOffBands = 6;
constexpr int MinFallOffBands = 2;  // a line needs two points

// The taper in double, padded with zeros to a multiple of four, as far as
// its last non-zero sample: the direct sums run four interleaved chains.
struct TTaper {
  std::array<double, N + 4> Values{};
  int Blocks = 0;  // groups of four samples that hold every non-zero one
  int Length = 0;  // Z': the samples up to the last non-zero one
};

TTaper MakeTaper(const float Taper[]) {
  TTaper T;
  int Length = 0;
  for (int i = 0; i < N; ++i) {
    T.Values[i] = Taper[i];
    if (Taper[i] != 0.0f) Length = i + 1;
  }
  T.Blocks = (Length + 3) / 4;
  T.Length = Length;
  return T;
}

struct TComplex {
  double Re, Im;
};

// T(f) = sum t[i] z^i with z = e^(-j 2 pi f / N), by Horner's rule on the
// four chains of samples 4m + r (in z^4), joined at the end.
TComplex DirectResponse(const TTaper& T, double f) {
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

double DirectMagnitude(const TTaper& T, double f) {
  const TComplex v = DirectResponse(T, f);
  return std::sqrt(v.Re * v.Re + v.Im * v.Im);
}

// e^(-j 2 pi k / GridLength) for k < GridLength, each from its own angle,
// those of the N-point stages (e^(-j 2 pi k / N), k < N/2) once more side by
// side, and the N-point bit reversal.
struct TTwiddleTable {
  std::vector<double> Re, Im;
  std::vector<double> StageRe, StageIm;
  std::vector<int> Reversed;
  TTwiddleTable() : Re(GridLength), Im(GridLength), StageRe(N / 2), StageIm(N / 2), Reversed(N) {
    for (int k = 0; k < GridLength; ++k) {
      const double Angle = -2.0 * Pi * k / GridLength;
      Re[k] = std::cos(Angle);
      Im[k] = std::sin(Angle);
    }
    for (int k = 0; k < N / 2; ++k) {
      StageRe[k] = Re[k * GridPerBin];
      StageIm[k] = Im[k * GridPerBin];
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

// |T| at f = k / GridPerBin for k = 0..GridLast. With k = GridPerBin m + r,
// T(m + r / GridPerBin) is the N-point transform of t[i] e^(-j 2 pi r i /
// GridLength) at m: one short transform per offset r, on N samples, in
// place of a long one over mostly zeros.
std::vector<double> GridMagnitudes(const TTaper& T) {
  const TTwiddleTable& W = Twiddles();
  std::vector<double> Grid(GridLast + 1);
  std::vector<double> Re(N), Im(N);
  for (int r = 0; r < GridPerBin; ++r) {
    for (int i = 0; i < N; ++i) {
      Re[i] = T.Values[i] * W.Re[r * i];
      Im[i] = T.Values[i] * W.Im[r * i];
    }
    TransformN(Re.data(), Im.data(), W);
    for (int m = 0; GridPerBin * m + r <= GridLast; ++m) Grid[GridPerBin * m + r] = std::sqrt(Re[m] * Re[m] + Im[m] * Im[m]);
  }
  return Grid;
}

double Decibel(double Ratio) { return 20.0 * std::log10(Ratio); }

// Golden-section search for the minimum of f over [a, b].
template <typename Function>
double GoldenMinimum(Function f, double a, double b) {
  const double InvPhi = (std::sqrt(5.0) - 1.0) / 2.0;
  double c = b - InvPhi * (b - a), d = a + InvPhi * (b - a);
  double fc = f(c), fd = f(d);
  while (b - a > LocateTolerance) {
    if (fc <= fd) {
      b = d;
      d = c;
      fd = fc;
      c = b - InvPhi * (b - a);
      fc = f(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + InvPhi * (b - a);
      fd = f(d);
    }
  }
  return fc <= fd ? c : d;
}

// An extreme of |T|: where it lies and its magnitude.
struct TExtreme {
  double F;
  double Magnitude;
};

// The grid seen as the whole real axis: |T| mirrors at 0 and at N/2.
class TGrid {
public:
  explicit TGrid(const TTaper& T) : FTaper(T), FValues(GridMagnitudes(T)) {}

  double At(int k) const {
    if (k < 0) k = -k;
    if (k > GridLast) k = 2 * GridLast - k;
    return FValues[k];
  }
  bool IsMinimum(int k) const { return At(k) < At(k - 1) && At(k) <= At(k + 1); }
  bool IsMaximum(int k) const { return At(k) > At(k - 1) && At(k) >= At(k + 1); }
  int NextMaximum(int k) const {
    for (int j = k + 1; j <= GridLast; ++j)
      if (IsMaximum(j)) return j;
    return -1;
  }

  // The extreme next to grid point k, searched on the direct sum within the
  // grid steps either side (and within [From, To]).
  TExtreme RefineMinimum(int k, double From = 0, double To = HalfRate) const {
    return Refine(k, From, To, [this](double f) { return DirectMagnitude(FTaper, f); });
  }
  TExtreme RefineMaximum(int k, double From = 0, double To = HalfRate) const {
    return Refine(k, From, To, [this](double f) { return -DirectMagnitude(FTaper, f); });
  }

  // The first f with |T(f)| <= Target, by bisection between the grid points
  // either side of the first grid point that reaches it; negative if none.
  double FirstCrossing(double Target) const {
    for (int k = 1; k <= GridLast; ++k) {
      if (FValues[k] > Target) continue;
      double Above = (k - 1) * GridStep, Below = k * GridStep;
      for (int Step = 0; Step < BisectionSteps; ++Step) {
        const double Middle = (Above + Below) / 2;
        (DirectMagnitude(FTaper, Middle) > Target ? Above : Below) = Middle;
      }
      return (Above + Below) / 2;
    }
    return -1;
  }

private:
  template <typename Function>
  TExtreme Refine(int k, double From, double To, Function f) const {
    const double a = std::max(From, (k - 1) * GridStep), b = std::min(To, (k + 1) * GridStep);
    const double x = GoldenMinimum(f, a, b);
    return {x, DirectMagnitude(FTaper, x)};
  }

  const TTaper& FTaper;
  std::vector<double> FValues;
};

// How far, in dB, a minimum lies below the lower of its two neighbouring maxima.
double Depth(double Minimum, double LeftMaximum, double RightMaximum) {
  return Decibel(std::min(LeftMaximum, RightMaximum) / Minimum);
}

// The first null and the grid point it was found at; none (-1) when every
// minimum below N/2 is a ripple of less than NullMargin.
struct TNull {
  int GridIndex = -1;
  double F = 0;
};

TNull FindFirstNull(const TGrid& Grid) {
  int LeftIndex = 0;  // the grid's maximum left of the minimum in hand
  for (int k = 1; k <= GridLast; ++k) {
    if (!Grid.IsMinimum(k)) continue;
    // A null has a maximum on either side up to N/2; a minimum at N/2
    // itself, or one that L falls on to from there, is none.
    const int Right = Grid.NextMaximum(k);
    if (Right < 0) break;
    // Only a minimum that is nearly deep enough on the grid is refined: the
    // grid misses an extreme by a small part of its lobe's depth.
    if (Depth(Grid.At(k), Grid.At(LeftIndex), Grid.At(Right)) >= NullCandidateMargin) {
      const TExtreme Minimum = Grid.RefineMinimum(k);
      const double LeftMaximum = Grid.RefineMaximum(LeftIndex).Magnitude;
      const double RightMaximum = Grid.RefineMaximum(Right).Magnitude;
      if (Depth(Minimum.Magnitude, LeftMaximum, RightMaximum) >= NullMargin) return {k, Minimum.F};
    }
    LeftIndex = Right;
    k = Right;
  }
  return {};
}

// The largest maximum of |T| beyond the null: the grid's highest lobes,
// refined on the direct sum.
double HighestSideLobe(const TGrid& Grid, const TNull& Null) {
  std::vector<int> Maxima;
  double Best = 0;
  for (int k = Null.GridIndex + 1; k <= GridLast; ++k)
    if (Grid.IsMaximum(k)) {
      Maxima.push_back(k);
      Best = std::max(Best, Grid.At(k));
    }
  std::sort(Maxima.begin(), Maxima.end(), [&Grid](int a, int b) { return Grid.At(a) > Grid.At(b); });
  const double Floor = Best * std::pow(10.0, -SideLobeCandidates / 20.0);
  double Highest = 0;
  for (std::size_t i = 0; i < Maxima.size() && i < MaxSideLobeCandidates && Grid.At(Maxima[i]) >= Floor; ++i)
    Highest = std::max(Highest, Grid.RefineMaximum(Maxima[i], Null.F).Magnitude);
  return Highest;
}

// The highest point of |T| in the band [From, To]: the grid's highest
// point there, refined, or an end of the band.
TExtreme BandMaximum(const TTaper& T, const TGrid& Grid, double From, double To) {
  const int First = static_cast<int>(std::ceil(From * GridPerBin));
  const int Last = std::min(GridLast, static_cast<int>(std::floor(To * GridPerBin)));
  int Top = First;
  for (int k = First; k <= Last; ++k)
    if (Grid.At(k) > Grid.At(Top)) Top = k;
  TExtreme Best = Grid.RefineMaximum(Top, From, To);
  for (double End : {From, To}) {
    const double Magnitude = DirectMagnitude(T, End);
    if (Magnitude > Best.Magnitude) Best = {End, Magnitude};
  }
  return Best;
}

// Where the fall-off is fitted for a taper: its first band's start and
// the number of half-octave bands that fit below N / 2 (none: too few).
struct TFallOffRange {
  double From = FallOffFrom;
  int Bands = 0;
};

TFallOffRange FallOffRangeOf(const TTaper& T) {
  TFallOffRange Range;
  if (T.Length <= 0) return Range;
  const double Scale = static_cast<double>(N) / T.Length;
  Range.From = FallOffFrom * Scale;
  const double To = std::min(FallOffTo * Scale, HalfRate);
  if (To <= Range.From) return Range;
  // The whole taper's 6 bands exactly; a small margin keeps a band that
  // ends at N / 2 from being lost to rounding.
  Range.Bands = std::min(MaxFallOffBands, static_cast<int>(std::floor(2.0 * std::log2(To / Range.From) + 1e-9)));
  return Range;
}

// Slope of the least-squares line through (log2 f, L(f)) of the highest
// point of each half-octave band of the taper's fall-off range.
TFigure FallOff(const TTaper& T, const TGrid& Grid, double Reference, const TFallOffRange& Range) {
  if (Range.Bands < MinFallOffBands) return std::nullopt;
  double x[MaxFallOffBands], y[MaxFallOffBands], MeanX = 0, MeanY = 0;
  for (int Band = 0; Band < Range.Bands; ++Band) {
    const double From = Range.From * std::pow(2.0, Band / 2.0), To = Range.From * std::pow(2.0, (Band + 1) / 2.0);
    const TExtreme Top = BandMaximum(T, Grid, From, To);
    x[Band] = std::log2(Top.F);
    y[Band] = Decibel(Top.Magnitude / Reference);
    if (!std::isfinite(y[Band])) return std::nullopt;
    MeanX += x[Band] / Range.Bands;
    MeanY += y[Band] / Range.Bands;
  }
  double Sxy = 0, Sxx = 0;
  for (int Band = 0; Band < Range.Bands; ++Band) {
    Sxy += (x[Band] - MeanX) * (y[Band] - MeanY);
    Sxx += (x[Band] - MeanX) * (x[Band] - MeanX);
  }
  return Sxy / Sxx;
}

// The width of the main lobe at Level dB, or none.
TFigure Width(const TGrid& Grid, double Reference, double Level) {
  const double f = Grid.FirstCrossing(Reference * std::pow(10.0, Level / 20.0));
  if (f < 0) return std::nullopt;
  return 2.0 * f;
}

void LevelFigures(const TTaper& T, double Reference, TWindowFigures& Figures) {
  const TGrid Grid(T);
  Figures.Width3dB = Width(Grid, Reference, -3.0);
  Figures.Width6dB = Width(Grid, Reference, -6.0);
  Figures.ScallopingLoss = -Decibel(DirectMagnitude(T, 0.5) / Reference);
  if (Figures.Enbw) Figures.WorstCaseLoss = *Figures.ScallopingLoss + 10.0 * std::log10(*Figures.Enbw);
  const TNull Null = FindFirstNull(Grid);
  if (Null.GridIndex >= 0) {
    Figures.FirstNull = Null.F;
    Figures.HighestSideLobe = Decibel(HighestSideLobe(Grid, Null) / Reference);
  }
  const TFallOffRange Range = FallOffRangeOf(T);
  if (Figures.Width3dB && *Figures.Width3dB / 2 <= Range.From) Figures.FallOff = FallOff(T, Grid, Reference, Range);
}

}  // namespace

TWindowFigures TaperFigures(const float Taper[]) {
  const TTaper T = MakeTaper(Taper);
  double Sum = 0, SquareSum = 0;
  for (int i = 0; i < N; ++i) {
    Sum += T.Values[i];
    SquareSum += T.Values[i] * T.Values[i];
  }
  TWindowFigures Figures;
  Figures.CoherentGain = Sum / N;
  Figures.NoisePowerGain = SquareSum / N;
  // A NaN or infinite sample leaves no level to refer to, as a sum of 0 does.
  if (Sum == 0 || !std::isfinite(Sum) || !std::isfinite(SquareSum)) return Figures;
  Figures.Enbw = N * SquareSum / (Sum * Sum);
  LevelFigures(T, std::abs(Sum), Figures);
  return Figures;
}

void WindowTaper(int Type, int Kept, float Taper[]) { WindowTaper(Type, Kept, Taper, DefaultWindowParameter(Type)); }

void WindowTaper(int Type, int Kept, float Taper[], double Parameter) {
  std::fill(Taper, Taper + N, 1.0f);
  ApplyWindow(Type, N, Taper, Parameter);
  std::fill(Taper + std::clamp(Kept, 0, N), Taper + N, 0.0f);
}

void KeptSamplesTaper(int Type, int Kept, float Taper[]) {
  KeptSamplesTaper(Type, Kept, Taper, DefaultWindowParameter(Type));
}

void KeptSamplesTaper(int Type, int Kept, float Taper[], double Parameter) {
  const int Length = std::clamp(Kept, 2, N);
  std::fill(Taper, Taper + Length, 1.0f);
  ApplyWindow(Type, Length, Taper, Parameter);
  std::fill(Taper + Length, Taper + N, 0.0f);
}

void TaperLevels(const float Taper[], double From, double Step, int Count, double Levels[]) {
  const TTaper T = MakeTaper(Taper);
  double Sum = 0;
  for (int i = 0; i < N; ++i) Sum += T.Values[i];
  for (int Index = 0; Index < Count; ++Index)
    Levels[Index] = Sum == 0 ? -std::numeric_limits<double>::infinity()
                             : Decibel(DirectMagnitude(T, From + Index * Step) / std::abs(Sum));
}
