#include "PeakEstimator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "WindowFigures.h"

namespace {

using TComplex = TTaperResponse::TComplex;

constexpr double Pi = 3.141592653589793;
constexpr double DegreesPerRadian = 180.0 / Pi;
constexpr double FullTurn = 360.0;
constexpr int N = TTaperResponse::Length;
constexpr int LastLine = PeakLineCount - 1;

// A tone's amplitude from c / 512: A = 2 |c| = 1024 |c / 512|.
constexpr double AmplitudePerScaled = N;

// 6 dB above the stronger tones' responses, as a ratio of squared magnitudes.
constexpr double SideLobeMarginDb = 6.0;
const double SideLobeMargin = std::pow(10.0, SideLobeMarginDb / 10.0);

// The floor of the marks: 1 % of the largest value on a linear axis, 40 dB
// above the bottom on a decibel axis.
constexpr double LinearFloorFraction = 0.01;
constexpr double FloorAboveBottomDb = 40.0;

// The fit: three lines, the peak's and its neighbours; for a taper over L
// of the N samples, whose response is N / L times as wide, the lines that
// far apart, so that the three see as much of its shape.
constexpr int FitLines = 3;
constexpr int MaxFitSpacing = 16;
// The fit starts from the best of a row of frequencies by least squares in
// c alone: a quarter line apart (times N / L), over the frequencies a tone
// can have for its largest line to be this one (ReachOfResponse).
constexpr double StartStep = 0.25;
constexpr int MaxStarts = 33;
constexpr int ReachGridPerLine = 32;
constexpr int ReachGridLines = 64;
constexpr double ReachMargin = 1.0;  // lines, for the mirror image and the neighbours
// A tone nearer to 0 Hz than to line 1 is the mean, which line 0 shows.
constexpr double LowestBins = 0.5;
constexpr int MaxSteps = 30;
constexpr int MaxHalvings = 8;
constexpr double SettledBins = 1e-11;
// A 2 x 2 system whose determinant is below this share of its diagonal's
// product has one direction only (a tone at 0 Hz has no sine part).
constexpr double SingularShare = 1e-12;

double Dot(TComplex x, TComplex y) { return x.real() * y.real() + x.imag() * y.imag(); }

// The fit's lines and their targets: the lines less the stronger tones.
struct TFitRows {
  int Line[FitLines];
  TComplex Target[FitLines];
};

// The model at one f: F_k = a u_k + b v_k, c = a + j b, with
// u = W(k - f) + W(k + f) and v = j (W(k - f) - W(k + f)), and their
// derivatives by f.
struct TBasis {
  TComplex U[FitLines], V[FitLines], DU[FitLines], DV[FitLines];
};

void MakeBasis(const TTaperResponse& Response, const TFitRows& Rows, double Bins, bool Slopes, TBasis& B) {
  const TTaperResponse::TOffset Below = TTaperResponse::Split(-Bins);
  const TTaperResponse::TOffset Above = TTaperResponse::Split(Bins);
  const TComplex J(0.0, 1.0);
  for (int r = 0; r < FitLines; ++r) {
    TComplex W1, W2, S1, S2;
    if (Slopes) {
      Response.AtPairWithSlope(Rows.Line[r], Below, Above, W1, S1, W2, S2);
      // d/df W(k - f) = -W'(k - f)
      B.DU[r] = S2 - S1;
      B.DV[r] = -J * (S1 + S2);
    } else {
      Response.AtPair(Rows.Line[r], Below, Above, W1, W2);
    }
    B.U[r] = W1 + W2;
    B.V[r] = J * (W1 - W2);
  }
}

// Solves [uu uv; uv vv] (x, y) = (p, q); a system with one direction only
// gets the solution along u.
void Solve2(double uu, double uv, double vv, double p, double q, double& x, double& y) {
  const double Det = uu * vv - uv * uv;
  if (Det > SingularShare * uu * vv && Det > 0.0) {
    x = (p * vv - q * uv) / Det;
    y = (q * uu - p * uv) / Det;
  } else {
    x = uu > 0.0 ? p / uu : 0.0;
    y = 0.0;
  }
}

struct TFitState {
  double Bins = 0;
  double A = 0, B = 0;      // c / 512 = A + j B
  double Residual = 0;      // sum of |target - model|^2
};

// The best a, b at State.Bins, and the residual left.
void LeastSquares(const TFitRows& Rows, const TBasis& B, TFitState& State) {
  double uu = 0, uv = 0, vv = 0, uy = 0, vy = 0;
  for (int r = 0; r < FitLines; ++r) {
    uu += std::norm(B.U[r]);
    vv += std::norm(B.V[r]);
    uv += Dot(B.U[r], B.V[r]);
    uy += Dot(B.U[r], Rows.Target[r]);
    vy += Dot(B.V[r], Rows.Target[r]);
  }
  Solve2(uu, uv, vv, uy, vy, State.A, State.B);
  State.Residual = 0;
  for (int r = 0; r < FitLines; ++r) State.Residual += std::norm(Rows.Target[r] - State.A * B.U[r] - State.B * B.V[r]);
}

TFitState StateAt(const TTaperResponse& Response, const TFitRows& Rows, double Bins) {
  TBasis B;
  MakeBasis(Response, Rows, Bins, false, B);
  TFitState State;
  State.Bins = Bins;
  LeastSquares(Rows, B, State);
  return State;
}

// One Gauss-Newton step in f with a and b at their best for each f
// (variable projection): the derivative of the model by f, less its part
// along u and v, against the residual. Returns 0 where the model does not
// move with f.
double StepInBins(const TTaperResponse& Response, const TFitRows& Rows, const TFitState& State) {
  TBasis B;
  MakeBasis(Response, Rows, State.Bins, true, B);
  double uu = 0, uv = 0, vv = 0, ju = 0, jv = 0, jj = 0, jr = 0;
  for (int r = 0; r < FitLines; ++r) {
    const TComplex Jf = State.A * B.DU[r] + State.B * B.DV[r];
    const TComplex Left = Rows.Target[r] - State.A * B.U[r] - State.B * B.V[r];
    uu += std::norm(B.U[r]);
    vv += std::norm(B.V[r]);
    uv += Dot(B.U[r], B.V[r]);
    ju += Dot(Jf, B.U[r]);
    jv += Dot(Jf, B.V[r]);
    jj += std::norm(Jf);
    jr += Dot(Jf, Left);
  }
  double x = 0, y = 0;
  Solve2(uu, uv, vv, ju, jv, x, y);
  const double Free = jj - (ju * x + jv * y);
  if (!(Free > SingularShare * jj)) return 0.0;
  return jr / Free;
}

// Gauss-Newton steps in f from Best, each halved until the residual does
// not grow, until f settles; f stays within Low..High.
void Refine(const TTaperResponse& Response, const TFitRows& Rows, double Low, double High, TFitState& Best) {
  for (int Step = 0; Step < MaxSteps; ++Step) {
    double Delta = StepInBins(Response, Rows, Best);
    if (!std::isfinite(Delta) || Delta == 0.0) return;
    bool Better = false;
    for (int Halving = 0; Halving <= MaxHalvings && !Better; ++Halving, Delta /= 2) {
      const TFitState Next = StateAt(Response, Rows, std::clamp(Best.Bins + Delta, Low, High));
      if (Next.Residual <= Best.Residual) {
        Delta = Next.Bins - Best.Bins;
        Best = Next;
        Better = true;
      }
    }
    if (!Better || std::abs(Delta) < SettledBins) return;
  }
}

}  // namespace

void TPeakEstimator::SetTaper(const float Taper[]) {
  FWindow = -1;  // a taper of its own, not one of SetWindow's
  if (!FResponse.Set(Taper)) return;
  double Sum = 0;
  int First = N, Last = -1;
  for (int i = 0; i < N; ++i) {
    Sum += Taper[i];
    if (Taper[i] != 0.0f) First = std::min(First, i), Last = i;
  }
  FSignOfSum = Sum < 0.0 ? -1.0 : 1.0;
  FReach = ReachOfResponse();
  // A taper over L samples has a response N / L times as wide.
  const double Spread = Last < First ? 1.0 : std::max(1.0, double(N) / (Last - First + 1));
  FStartStep = StartStep * Spread;
  FFitSpacing = std::clamp(static_cast<int>(std::lround(Spread)), 1, MaxFitSpacing);
  FStarts = static_cast<int>(std::ceil(2.0 * FReach / FStartStep)) + 1;
  if (FStarts > MaxStarts) {
    FStarts = MaxStarts;
    FStartStep = 2.0 * FReach / (MaxStarts - 1);
  }
}

// A tone's largest line is at least as high as the lowest level the tone
// can give its largest line, wherever it lies between lines: so the tone
// lies where the response reaches that level. On a grid of 1/32 line out to
// 64 lines (the response of a real taper is even in magnitude).
double TPeakEstimator::ReachOfResponse() const {
  constexpr int Last = (ReachGridLines + 1) * ReachGridPerLine;
  double Level[Last + 1];
  for (int i = 0; i <= Last; ++i) Level[i] = std::abs(FResponse.At(double(i) / ReachGridPerLine));
  double Lowest = std::numeric_limits<double>::infinity();
  for (int j = 0; j < ReachGridPerLine; ++j) {
    double Largest = 0;
    for (int m = -ReachGridLines; m <= ReachGridLines; ++m) Largest = std::max(Largest, Level[std::abs(j + m * ReachGridPerLine)]);
    Lowest = std::min(Lowest, Largest);
  }
  int Reached = 0;
  for (int i = 0; i <= ReachGridLines * ReachGridPerLine; ++i)
    if (Level[i] >= Lowest) Reached = i;
  return double(Reached) / ReachGridPerLine + ReachMargin;
}

void TPeakEstimator::SetWindow(int Window, int Kept, bool WindowKept) {
  Kept = std::clamp(Kept, 2, N);
  if (Kept == N) WindowKept = false;  // the whole window either way
  if (FResponse.HasTaper() && Window == FWindow && Kept == FKept && WindowKept == FWindowKept) return;
  float Taper[N];
  if (WindowKept) KeptSamplesTaper(Window, Kept, Taper);
  else WindowTaper(Window, Kept, Taper);
  SetTaper(Taper);
  FWindow = Window;
  FKept = Kept;
  FWindowKept = WindowKept;
}

// The complex line as the analysis had it before magnitude and phase: the
// magnitude without the correction, at its phase.
TComplex TPeakEstimator::LineValue(const TPeakSearch& Search, int Line) const {
  return std::polar(static_cast<double>(Search.Magnitude[Line]) / Search.Correction,
                    static_cast<double>(Search.Phase[Line]) / DegreesPerRadian);
}

TComplex TPeakEstimator::Predicted(int Line, int ToneCount) const {
  TComplex Sum = 0.0;
  for (int t = 0; t < ToneCount; ++t) {
    const TTone& Tone = FTones[t];
    TComplex WBelow, WAbove;
    FResponse.AtPair(Line, Tone.Below, Tone.Above, WBelow, WAbove);
    Sum += Tone.Scaled * WBelow + std::conj(Tone.Scaled) * WAbove;
  }
  return Sum;
}

// Local maxima of the run of lines 1..511 that reach the floor, largest
// first: a line must rise above the one before it and not fall below the
// one after it, where the run has those, so two equal lines give one peak.
// Line 0 holds the mean and the term at half the sampling rate; it is no
// neighbour. NaN never counts as a peak.
int TPeakEstimator::Candidates(const TPeakSearch& Search, int Lines[]) const {
  const float* M = Search.Magnitude;
  int Count = 0;
  for (int k = 1; k <= LastLine; ++k) {
    const float m = M[k];
    if (!(m >= Search.Floor) || !std::isfinite(m) || !(m > 0.0f)) continue;
    if (k > 1 && !(m > M[k - 1])) continue;
    if (k < LastLine && !(m >= M[k + 1])) continue;
    Lines[Count++] = k;
  }
  std::sort(Lines, Lines + Count, [M](int a, int b) { return M[a] > M[b] || (M[a] == M[b] && a < b); });
  return Count;
}

bool TPeakEstimator::FitTone(const TPeakSearch& Search, int Line, int ToneCount, TTone& Tone) const {
  TFitRows Rows;
  const int First = std::clamp(Line - FFitSpacing, 1, LastLine - (FitLines - 1) * FFitSpacing);
  for (int r = 0; r < FitLines; ++r) {
    Rows.Line[r] = First + r * FFitSpacing;
    Rows.Target[r] = LineValue(Search, Rows.Line[r]) - Predicted(Rows.Line[r], ToneCount);
    if (!std::isfinite(Rows.Target[r].real()) || !std::isfinite(Rows.Target[r].imag())) return false;
  }
  const double Low = std::max(Line - FReach, 0.0), High = std::min(Line + FReach, double(PeakLineCount));
  TFitState Best = StateAt(FResponse, Rows, Low);
  for (int s = 1; s < FStarts; ++s) {
    const TFitState State = StateAt(FResponse, Rows, std::min(Low + s * FStartStep, High));
    if (State.Residual < Best.Residual) Best = State;
  }
  Refine(FResponse, Rows, Low, High, Best);
  Tone.Bins = Best.Bins;
  Tone.Scaled = TComplex(Best.A, Best.B);
  Tone.Below = TTaperResponse::Split(-Best.Bins);
  Tone.Above = TTaperResponse::Split(Best.Bins);
  Tone.Line = Line;
  const double Size = std::abs(Tone.Scaled);
  return std::isfinite(Size) && Size > 0.0 && Tone.Bins >= LowestBins;
}

TPeak TPeakEstimator::PeakOf(const TTone& Tone, double HzPerLine) const {
  TPeak Peak;
  Peak.Frequency = Tone.Bins * HzPerLine;
  Peak.Amplitude = AmplitudePerScaled * std::abs(Tone.Scaled);
  const TComplex Seen = FSignOfSum * Tone.Scaled;
  double Phase = std::atan2(Seen.imag(), Seen.real()) * DegreesPerRadian;
  if (Phase < 0.0) Phase += FullTurn;
  Peak.Phase = Phase >= FullTurn ? 0.0 : Phase;
  Peak.Line = Tone.Line;
  return Peak;
}

int TPeakEstimator::Find(const TPeakSearch& Search, TPeak Peaks[MaxPeaks]) {
  if (!FResponse.HasTaper() || !(Search.Correction > 0.0f) || !std::isfinite(Search.Correction)) return 0;
  int Lines[PeakLineCount];
  const int CandidateCount = Candidates(Search, Lines);
  int Count = 0;
  for (int c = 0; c < CandidateCount && Count < MaxPeaks; ++c) {
    const int Line = Lines[c];
    if (std::norm(LineValue(Search, Line)) < SideLobeMargin * std::norm(Predicted(Line, Count))) continue;
    if (FitTone(Search, Line, Count, FTones[Count])) ++Count;
  }
  // Strongest tone first, by insertion: a stable sort could take memory.
  for (int t = 0; t < Count; ++t) {
    const TPeak Peak = PeakOf(FTones[t], Search.HzPerLine);
    int At = t;
    for (; At > 0 && Peaks[At - 1].Amplitude < Peak.Amplitude; --At) Peaks[At] = Peaks[At - 1];
    Peaks[At] = Peak;
  }
  return Count;
}

double PeakFloor(double Largest, bool Power, bool Decibel, double BottomDb) {
  // A power pane plots squares: its floor on the magnitudes is the root.
  const double Exponent = Power ? 0.5 : 1.0;
  if (!Decibel) return Largest * std::pow(LinearFloorFraction, Exponent);
  return Largest * std::pow(10.0, (BottomDb + FloorAboveBottomDb) / 20.0 * Exponent);
}
