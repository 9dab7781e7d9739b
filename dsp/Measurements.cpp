/*
 * Turns 512 line amplitudes into the figures of a sine's spectrum. The amplitudes become line
 * powers, a fundamental is picked and its lobe summed, and harmonics, distortion, noise and the
 * largest spur are then measured against its power. The helpers share one TMeasurements that fills
 * up as they run, so the lobes and exclusions must be set before the steps that read them.
 * Whatever cannot be formed carries a reason instead of a number, and a failure before the
 * fundamental is found gives every measure that same reason.
 */
#include "Measurements.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int LastLine = MeasuredLines - 1;
constexpr double HalfRate = 512;     // Hz: the top of the band
constexpr double SampleRate = 1024;  // Hz
constexpr double NullSnap = 0.01;    // a first null this close to a whole bin is that bin
constexpr double SineNoiseFloor = 1.76;  // dB of a full-scale sine over its ideal quantisation noise
constexpr double DbPerBit = 6.02;

// Keeps Value finite wherever it is present: a NaN or an infinity turns into the reason NotFinite.
TMeasure Measured(double Value) {
  if (!std::isfinite(Value)) return {std::nullopt, TMissing::NotFinite};
  return {Value, TMissing::None};
}
TMeasure Missing(TMissing Reason) { return {std::nullopt, Reason}; }
// A ratio of 0 has the logarithm minus infinity and would come out as NotFinite, so callers test
// for zero power first where a more telling reason exists.
TMeasure Decibels(double Ratio) { return Measured(10.0 * std::log10(Ratio)); }

// The lines within h of Line that exist. Line 512 (half the sampling
// rate) has no line of its own; its lobe is the lines below it.
TLobe LobeAround(int Line, int HalfWidth) {
  return {std::max(0, Line - HalfWidth), std::min(LastLine, Line + HalfWidth)};
}

double SumOver(const double P[], const TLobe& Lobe) {
  double sum = 0;
  for (int k = Lobe.First; k <= Lobe.Last; ++k) sum += P[k];
  return sum;
}

double MaxOver(const double P[], const TLobe& Lobe) {
  double largest = 0;
  for (int k = Lobe.First; k <= Lobe.Last; ++k) largest = std::max(largest, P[k]);
  return largest;
}

// Halves round away from zero, so 511.5 gives 512, one past the last line; callers must allow for
// that.
int NearestLine(double Frequency) { return static_cast<int>(std::lround(Frequency)); }

// The strongest line above the DC lobe; -1 when none holds power.
int StrongestLine(const double P[], const TLobe& DcLobe) {
  int best = -1;
  double largest = 0;
  for (int k = DcLobe.Last + 1; k <= LastLine; ++k)
    if (P[k] > largest) {
      largest = P[k];
      best = k;
    }
  return best;
}

void SetAll(TMeasurements& M, TMeasure Value) {
  for (TMeasure* m : {&M.Frequency, &M.FundamentalPower, &M.NoisePower, &M.Snr, &M.ThdDb, &M.ThdPercent, &M.Sinad,
                      &M.ThdPlusNoise, &M.Sfdr, &M.Enob, &M.NoiseFloor})
    *m = Value;
  for (THarmonic& h : M.Harmonics) h.Level = Value;
}

// Why harmonic Index, centred on Line, is left out; with MeetsHarmonic,
// MeetsOrder is the order of the kept harmonic whose lobe it meets.
TExclusion ExclusionOf(const TMeasurements& M, int Index, int Line, int& MeetsOrder) {
  const THarmonic& h = M.Harmonics[Index];
  // The first reason that applies wins. With f1 = 256 Hz, order 2 falls on 512 (AtHalfRate), order
  // 3 on 256 (MeetsFundamental) and order 4 on 0 (MeetsDc).
  if (Line > LastLine) return TExclusion::AtHalfRate;
  if (h.Lobe.Meets(M.DcLobe)) return TExclusion::MeetsDc;
  if (h.Lobe.Meets(M.FundamentalLobe)) return TExclusion::MeetsFundamental;
  for (int e = 0; e < Index; ++e) {
    const THarmonic& earlier = M.Harmonics[e];
    if (earlier.Exclusion == TExclusion::None && h.Lobe.Meets(earlier.Lobe)) {
      MeetsOrder = earlier.Order;
      return TExclusion::MeetsHarmonic;
    }
  }
  return TExclusion::None;
}

// Places the harmonics at n f1, decides which are kept, and returns the
// sum of the kept ones' powers.
double MeasureHarmonics(TMeasurements& M, const double P[], double F1, double P1, double Enbw) {
  double sum = 0;
  for (int i = 0; i < HarmonicCount; ++i) {
    THarmonic& h = M.Harmonics[i];
    h.Order = FirstHarmonic + i;
    h.Frequency = AliasedFrequency(h.Order * F1);
    const int line = NearestLine(h.Frequency);
    h.Lobe = LobeAround(line, M.HalfWidth);
    h.Exclusion = ExclusionOf(M, i, line, h.MeetsOrder);
    if (h.Exclusion != TExclusion::None) {
      h.Level = Missing(TMissing::LeftOut);
      continue;
    }
    h.Power = SumOver(P, h.Lobe) / Enbw;
    h.Level = h.Power > 0 ? Decibels(h.Power / P1) : Missing(TMissing::NoDistortion);
    sum += h.Power;
  }
  return sum;
}

// Marks Lobe's lines in Covered.
void Cover(bool Covered[], const TLobe& Lobe) {
  for (int k = Lobe.First; k <= Lobe.Last; ++k) Covered[k] = true;
}

// The noise and the measures that need it.
void MeasureNoise(TMeasurements& M, const double P[], double P1, double SumHarmonics, double Enbw) {
  bool covered[MeasuredLines] = {};
  Cover(covered, M.DcLobe);
  Cover(covered, M.FundamentalLobe);
  // Lobes of left-out harmonics are covered too, so their lines do not count as noise. Marking
  // lines, rather than subtracting lobe sums, keeps overlapping lobes from being counted twice.
  for (const THarmonic& h : M.Harmonics) Cover(covered, h.Lobe);
  double sum = 0;
  int count = 0;
  for (int k = 0; k <= LastLine; ++k)
    if (!covered[k]) {
      sum += P[k];
      ++count;
    }
  M.NoiseLines = count;
  if (count == 0) {
    M.NoisePower = M.Snr = M.NoiseFloor = M.Sinad = M.ThdPlusNoise = M.Enob = Missing(TMissing::NoNoiseLines);
    return;
  }
  // The mean power of the uncovered lines stands in for the covered ones. A sum of 0.48 over 480
  // lines with an ENBW of 1.5 gives 0.32 * 512 / 480, about 0.341.
  const double noise = sum / Enbw * HalfRate / count;
  M.NoisePower = Measured(noise);
  if (noise > 0) {
    M.Snr = Decibels(P1 / noise);
    M.NoiseFloor = Decibels(noise / HalfRate);
  } else {
    M.Snr = M.NoiseFloor = Missing(TMissing::NoNoise);
  }
  // SINAD can exist without noise, as long as a kept harmonic holds power.
  const double impairment = noise + SumHarmonics;
  if (!(impairment > 0)) {
    M.Sinad = M.ThdPlusNoise = M.Enob = Missing(TMissing::NoNoise);
    return;
  }
  M.Sinad = Decibels(P1 / impairment);
  const double sinad = M.Sinad.Value.value_or(0);
  M.ThdPlusNoise = M.Sinad.Value ? Measured(-sinad) : M.Sinad;
  // A SINAD of 74 dB gives 72.24 / 6.02 = 12 bits; a missing SINAD passes its reason on.
  M.Enob = M.Sinad.Value ? Measured((sinad - SineNoiseFloor) / DbPerBit) : M.Sinad;
}

void MeasureDistortion(TMeasurements& M, double P1, double SumHarmonics) {
  const bool anyKept = std::any_of(M.Harmonics.begin(), M.Harmonics.end(),
                                   [](const THarmonic& h) { return h.Exclusion == TExclusion::None; });
  if (!anyKept) {
    M.ThdDb = M.ThdPercent = Missing(TMissing::NoHarmonics);
    return;
  }
  M.ThdDb = SumHarmonics > 0 ? Decibels(SumHarmonics / P1) : Missing(TMissing::NoDistortion);
  // With harmonics kept but powerless this is a true 0 %, while the decibel form has no value. A
  // ratio of 0.0001 gives 1 % and -40 dB.
  M.ThdPercent = Measured(100.0 * std::sqrt(SumHarmonics / P1));
}

// The largest line outside the DC and fundamental lobes.
double LargestSpur(const TMeasurements& M, const double P[]) {
  // Harmonics, kept or left out, count as spurs here.
  double largest = 0;
  for (int k = 0; k <= LastLine; ++k) {
    const bool inLobe = (k >= M.DcLobe.First && k <= M.DcLobe.Last) ||
                        (k >= M.FundamentalLobe.First && k <= M.FundamentalLobe.Last);
    if (!inLobe) largest = std::max(largest, P[k]);
  }
  return largest;
}

bool AllFinite(const double P[]) {
  for (int k = 0; k <= LastLine; ++k)
    if (!std::isfinite(P[k])) return false;
  return true;
}

}  // namespace

int LobeHalfWidth(const TWindowFigures& Figures) {
  if (Figures.FirstNull) {
    const double null = *Figures.FirstNull;
    const double nearest = std::round(null);
    // A null at 2.005 gives 2 and one at 2.3 gives 3; without the snap, 2.005 would widen every
    // lobe to 3.
    return static_cast<int>(std::fabs(null - nearest) <= NullSnap ? nearest : std::ceil(null));
  }
  if (Figures.Enbw) return static_cast<int>(std::ceil(2.0 * *Figures.Enbw));
  return 0;
}

double AliasedFrequency(double Frequency) {
  // fmod keeps the sign of its dividend, hence the added SampleRate and second fmod: -600 gives
  // -88, then 936, then 424, the same as +600.
  return std::fabs(std::fmod(std::fmod(Frequency + HalfRate, SampleRate) + SampleRate, SampleRate) - HalfRate);
}

TMeasurements MeasureSpectrum(const float Amplitudes[], const TWindowFigures& Figures,
                              std::optional<double> EstimatedFrequency) {
  return MeasureSpectrum(Amplitudes, Figures.Enbw, LobeHalfWidth(Figures), EstimatedFrequency);
}

TMeasurements MeasureSpectrum(const float Amplitudes[], std::optional<double> Enbw, int HalfWidth,
                              std::optional<double> EstimatedFrequency) {
  TMeasurements M;
  M.HalfWidth = std::max(0, HalfWidth);
  M.DcLobe = LobeAround(0, M.HalfWidth);
  if (!Enbw || !(*Enbw > 0) || !std::isfinite(*Enbw)) {
    SetAll(M, Missing(TMissing::NoTaperGain));
    return M;
  }
  double P[MeasuredLines];
  // The cast makes the product a double, so squaring a large float amplitude does not overflow.
  for (int k = 0; k <= LastLine; ++k) P[k] = 0.5 * static_cast<double>(Amplitudes[k]) * Amplitudes[k];
  // Must come before the searches below, whose comparisons would silently pass over a NaN.
  if (!AllFinite(P)) {
    SetAll(M, Missing(TMissing::NotFinite));
    return M;
  }
  // An estimate that is not a number is no estimate.
  const bool estimated = EstimatedFrequency.has_value() && std::isfinite(EstimatedFrequency.value_or(0));
  const double estimate = estimated ? EstimatedFrequency.value_or(0) : 0;
  // Only the line is clamped: an estimate of 511.8 centres the lobe on 511, while f1 stays 511.8
  // for the harmonics.
  const int line = estimated ? NearestLine(std::clamp(estimate, 0.0, double(LastLine))) : StrongestLine(P, M.DcLobe);
  const TLobe lobe = line < 0 ? TLobe{} : LobeAround(line, M.HalfWidth);
  const double P1 = line < 0 ? 0 : SumOver(P, lobe) / *Enbw;
  if (!(P1 > 0)) {
    SetAll(M, Missing(TMissing::NoFundamental));
    return M;
  }
  const double f1 = estimated ? estimate : line;
  // Set before MeasureHarmonics, which tests each harmonic against it; the noise step in turn
  // needs the harmonics' lobes.
  M.FundamentalLobe = lobe;
  M.Frequency = Measured(f1);
  M.FundamentalPower = Measured(P1);
  const double sumHarmonics = MeasureHarmonics(M, P, f1, P1, *Enbw);
  MeasureDistortion(M, P1, sumHarmonics);
  MeasureNoise(M, P, P1, sumHarmonics, *Enbw);
  const double spur = LargestSpur(M, P);
  // Compares single lines, not lobe sums, so ENBW plays no part.
  M.Sfdr = spur > 0 ? Decibels(MaxOver(P, M.FundamentalLobe) / spur) : Missing(TMissing::NoSpur);
  return M;
}

const char* MissingText(TMissing Missing) {
  switch (Missing) {
    case TMissing::None: return "";
    case TMissing::NoTaperGain: return "the window has no noise bandwidth";
    case TMissing::NoFundamental: return "no fundamental outside the DC lobe";
    case TMissing::NoNoiseLines: return "the lobes cover every line";
    case TMissing::NoNoise: return "no noise";
    case TMissing::NoHarmonics: return "every harmonic was left out";
    case TMissing::NoDistortion: return "no distortion";
    case TMissing::NoSpur: return "no line outside the DC and fundamental lobes";
    case TMissing::LeftOut: return "left out";
    case TMissing::NotFinite: return "the spectrum is not finite";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

// The text for MeetsHarmonic does not name the harmonic; its order is in MeetsOrder.
const char* ExclusionText(TExclusion Exclusion) {
  switch (Exclusion) {
    case TExclusion::None: return "";
    case TExclusion::MeetsDc: return "meets the DC lobe";
    case TExclusion::MeetsFundamental: return "meets the fundamental's lobe";
    case TExclusion::MeetsHarmonic: return "meets a lower harmonic's lobe";
    case TExclusion::AtHalfRate: return "at half the sampling rate";
  }
  return "";
}
