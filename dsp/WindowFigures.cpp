#include "WindowFigures.h"

#include "Dsp.h"
#include "TaperTransform.h"
#include "WindowTable.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr int N = TaperLength;
constexpr double HalfRate = N / 2.0;  // f = N/2, where |T| mirrors

// The zero-padded transform: GridPerBin points per bin, from f = 0 (index 0)
// to f = N/2 (index GridLast). Fine enough that every lobe (at least a bin
// wide) holds 32 points, so the grid finds each extreme next to its place.
constexpr int GridPerBin = FinestGridPerBin;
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

double Decibel(double Ratio) { return 20.0 * std::log10(Ratio); }

// An extreme of |T|: where it lies and its magnitude.
struct TExtreme {
  double F;
  double Magnitude;
};

// The grid seen as the whole real axis: |T| mirrors at 0 and at N/2.
class TGrid {
public:
  explicit TGrid(const TTaperSamples& T) : FTaper(T), FValues(GridMagnitudes(T, GridPerBin)) {}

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
    const double x = GoldenMinimum(f, a, b, LocateTolerance);
    return {x, DirectMagnitude(FTaper, x)};
  }

  const TTaperSamples& FTaper;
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
TExtreme BandMaximum(const TTaperSamples& T, const TGrid& Grid, double From, double To) {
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

TFallOffRange FallOffRangeOf(const TTaperSamples& T) {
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
TFigure FallOff(const TTaperSamples& T, const TGrid& Grid, double Reference, const TFallOffRange& Range) {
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

void LevelFigures(const TTaperSamples& T, double Reference, TWindowFigures& Figures) {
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
  const TTaperSamples T = MakeTaperSamples(Taper);
  const TTaperSums Sums = SumsOf(T);
  TWindowFigures Figures;
  Figures.CoherentGain = Sums.Sum / N;
  Figures.NoisePowerGain = Sums.SquareSum / N;
  if (!Sums.HasLevels()) return Figures;
  Figures.Enbw = Sums.Enbw();
  LevelFigures(T, std::abs(Sums.Sum), Figures);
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
  const TTaperSamples T = MakeTaperSamples(Taper);
  double Sum = 0;
  for (int i = 0; i < N; ++i) Sum += T.Values[i];
  for (int Index = 0; Index < Count; ++Index)
    Levels[Index] = Sum == 0 ? -std::numeric_limits<double>::infinity()
                             : Decibel(DirectMagnitude(T, From + Index * Step) / std::abs(Sum));
}
