#include "TradeOffFigures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "TaperTransform.h"

namespace {

constexpr int N = TaperLength;
constexpr double HalfRate = N / 2.0;

// Eight points per bin over the whole response, and a patch of 64 per bin
// where the main lobe ends: lobes far from it are near a bin wide, those
// next to it can be far narrower (Kaiser's at a large beta).
constexpr int GridPerBin = 8;
constexpr int GridLast = N * GridPerBin / 2;
constexpr double GridStep = 1.0 / GridPerBin;
constexpr double PatchStep = GridStep / 8;
constexpr int PatchBefore = 3, PatchAfter = 1;  // grid steps either side of the grid's first minimum

constexpr double NullMargin = 0.01;         // dB, as TaperFigures' first null
constexpr double LocateTolerance = 1e-9;    // bins, for the rare null the samples leave in doubt
constexpr double SideLobeCandidates = 1.0;  // dB; the samples see a lobe less than that low
constexpr int MaxSideLobeCandidates = 8;    // equal lobes (Dolph-Chebyshev) differ by less than the grid
constexpr double PeakTolerance = 1e-6;      // bins: a peak's level is then off by far less than 1e-6 dB
constexpr int MaxPeakIterations = 40;
constexpr double GoldenSection = 0.3819660112501051;  // (3 - sqrt 5) / 2

double Decibel(double Ratio) { return 20.0 * std::log10(Ratio); }

struct TSample {
  double F;
  double Magnitude;
};

// |T| at rising frequencies from 0 to N/2, seen as the whole real axis:
// it mirrors at both ends.
class TSamples {
public:
  explicit TSamples(const TTaperSamples& T) : FTaper(T) {
    const std::vector<double> Grid = GridMagnitudes(T, GridPerBin);
    int First = 1;
    while (First < GridLast && !(Grid[First] < Grid[First - 1] && Grid[First] <= Grid[First + 1])) ++First;
    const int PatchFrom = std::max(0, First - PatchBefore), PatchTo = std::min(GridLast, First + PatchAfter);
    FValues.reserve(GridLast + 1 + (PatchTo - PatchFrom) * static_cast<int>(GridStep / PatchStep));
    for (int k = 0; k < PatchFrom; ++k) FValues.push_back({k * GridStep, Grid[k]});
    for (double f = PatchFrom * GridStep; f < PatchTo * GridStep; f += PatchStep)
      FValues.push_back({f, DirectMagnitude(T, f)});
    for (int k = PatchTo; k <= GridLast; ++k) FValues.push_back({k * GridStep, Grid[k]});
  }

  int Last() const { return static_cast<int>(FValues.size()) - 1; }
  const TSample& At(int i) const {
    if (i < 0) i = -i;
    if (i > Last()) i = 2 * Last() - i;
    return FValues[i];
  }
  double Value(int i) const { return At(i).Magnitude; }
  // Where sample i lies; the mirrored ones beyond either end stay within it.
  double F(int i) const { return std::clamp(i < 0 ? -At(i).F : i > Last() ? 2 * HalfRate - At(i).F : At(i).F, 0.0, HalfRate); }
  bool IsMinimum(int i) const { return Value(i) < Value(i - 1) && Value(i) <= Value(i + 1); }
  bool IsMaximum(int i) const { return Value(i) > Value(i - 1) && Value(i) >= Value(i + 1); }
  int NextMaximum(int i) const {
    for (int j = i + 1; j <= Last(); ++j)
      if (IsMaximum(j)) return j;
    return -1;
  }
  const TTaperSamples& Taper() const { return FTaper; }

private:
  const TTaperSamples& FTaper;
  std::vector<TSample> FValues;
};

// The depth of the minimum at sample i below the lower of the maxima at
// Left and Right, on the direct sum: golden-section searches between the
// neighbouring samples of each, as TaperFigures refines them.
double RefinedDepth(const TSamples& S, int Left, int i, int Right) {
  const TTaperSamples& T = S.Taper();
  const auto Extreme = [&S, &T](int j, double Sign) {
    const double f = GoldenMinimum([&T, Sign](double x) { return Sign * DirectMagnitude(T, x); }, S.F(j - 1),
                                   S.F(j + 1), LocateTolerance);
    return DirectMagnitude(T, f);
  };
  return Decibel(std::min(Extreme(Left, -1), Extreme(Right, -1)) / Extreme(i, 1));
}

// The sample of the first null: a minimum at least NullMargin below both
// neighbouring maxima; -1 if none. The samples' own depth is never more
// than the true one, so only a minimum they show shallower is refined.
int FirstNull(const TSamples& S) {
  int Left = 0;
  for (int i = 1; i <= S.Last(); ++i) {
    if (!S.IsMinimum(i)) continue;
    const int Right = S.NextMaximum(i);
    if (Right < 0) break;
    const double Depth = Decibel(std::min(S.Value(Left), S.Value(Right)) / S.Value(i));
    if (Depth >= NullMargin || (Depth > 0 && RefinedDepth(S, Left, i, Right) >= NullMargin)) return i;
    Left = Right;
    i = Right;
  }
  return -1;
}

// The peak of |T| between a and b, from x inside: Brent's search, parabolas
// through the best three points with golden sections where they fail, on
// the direct sum. It needs a handful of sums where golden sections alone
// need forty.
double Peak(const TTaperSamples& T, double a, double b, double x) {
  const auto Height = [&T](double f) { return -DirectMagnitude(T, f); };  // minimised
  double w = x, v = x;
  double fx = Height(x), fw = fx, fv = fx;
  double Step = 0, LastStep = 0;
  for (int Iteration = 0; Iteration < MaxPeakIterations; ++Iteration) {
    const double Middle = (a + b) / 2, Tolerance = PeakTolerance;
    if (std::abs(x - Middle) <= 2 * Tolerance - (b - a) / 2) break;
    bool Golden = true;
    if (std::abs(LastStep) > Tolerance) {
      const double r = (x - w) * (fx - fv), q0 = (x - v) * (fx - fw);
      double p = (x - v) * q0 - (x - w) * r, q = 2 * (q0 - r);
      if (q > 0) p = -p;
      q = std::abs(q);
      if (std::abs(p) < std::abs(q * LastStep / 2) && p > q * (a - x) && p < q * (b - x)) {
        LastStep = Step;
        Step = p / q;
        Golden = false;
      }
    }
    if (Golden) {
      LastStep = x >= Middle ? a - x : b - x;
      Step = GoldenSection * LastStep;
    }
    const double u = std::abs(Step) >= Tolerance ? x + Step : x + (Step > 0 ? Tolerance : -Tolerance);
    const double fu = Height(u);
    if (fu <= fx) {
      (u >= x ? a : b) = x;
      v = w, fv = fw, w = x, fw = fx, x = u, fx = fu;
    } else {
      (u < x ? a : b) = u;
      if (fu <= fw || w == x) {
        v = w, fv = fw, w = u, fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u, fv = fu;
      }
    }
  }
  return -fx;
}

// The largest maximum beyond the null: the samples' highest lobes, refined.
double HighestSideLobe(const TSamples& S, int Null) {
  std::vector<int> Maxima;
  for (int i = Null + 1; i <= S.Last(); ++i)
    if (S.IsMaximum(i)) Maxima.push_back(i);
  if (Maxima.empty()) return 0;
  const auto Candidates = Maxima.begin() + std::min<std::ptrdiff_t>(MaxSideLobeCandidates, Maxima.size());
  std::partial_sort(Maxima.begin(), Candidates, Maxima.end(), [&S](int a, int b) { return S.Value(a) > S.Value(b); });
  const double Floor = S.Value(Maxima.front()) * std::pow(10.0, -SideLobeCandidates / 20.0);
  double Highest = 0;
  for (auto c = Maxima.begin(); c != Candidates && S.Value(*c) >= Floor; ++c) {
    const int i = *c;
    Highest = std::max(Highest, Peak(S.Taper(), std::max(S.F(i - 1), S.F(Null)), S.F(i + 1), S.F(i)));
  }
  return Highest;
}

}  // namespace

TTradeOffFigures TradeOffFigures(const float Taper[]) {
  const TTaperSamples T = MakeTaperSamples(Taper);
  const TTaperSums Sums = SumsOf(T);
  TTradeOffFigures Figures;
  if (!Sums.HasLevels()) return Figures;
  Figures.Enbw = Sums.Enbw();
  const TSamples Samples(T);
  const int Null = FirstNull(Samples);
  if (Null >= 0) Figures.HighestSideLobe = Decibel(HighestSideLobe(Samples, Null) / std::abs(Sums.Sum));
  return Figures;
}
