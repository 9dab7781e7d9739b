#include "Impairments.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "NoiseSource.h"
#include "SampleCast.h"

namespace {

constexpr double MaxNoiseSigma = 1000;
constexpr double MaxSeed = 2147483647;
constexpr double MaxBits = 24;
constexpr double MaxLevel = 100000;  // full scale and clip level
constexpr double MaxCoefficient = 10;
constexpr int LabelDigits = 6;
const char* const LabelSeparator = " \xC2\xB7 ";  // a middle dot between blanks

bool Within(double Value, double Low, double High) { return Value >= Low && Value <= High; }
bool WholeWithin(double Value, double Low, double High) {
  return Within(Value, Low, High) && std::trunc(Value) == Value;
}

// The nonlinearity, then the clipping: the two steps that look at one
// sample alone, in one pass.
void ShapeSamples(const TImpairments& S, int Count, float Samples[]) {
  const bool shape = S.NonlinearityOn(), clip = S.ClippingOn();
  const double L = S.ClipLevel;
  for (int i = 0; i < Count; ++i) {
    double x = Samples[i];
    if (shape) x = x + S.A2 * x * x + S.A3 * x * x * x;
    if (clip) x = std::clamp(x, -L, L);
    Samples[i] = SampleFromDouble(x);
  }
}

// The quantiser's step and end codes, formed once per run over the samples.
struct TQuantiser {
  double Step;      // q = 2 FS / 2^B
  double Low, High; // -2^(B-1) and 2^(B-1) - 1
};

// Bits is held to 1..24 so that no code can pass the 64-bit conversion below.
TQuantiser QuantiserOf(int Bits, double FullScale) {
  const double levels = std::ldexp(1.0, std::clamp(Bits, 1, static_cast<int>(MaxBits)));
  return {2.0 * FullScale / levels, -levels / 2.0, levels / 2.0 - 1.0};
}

// round(Code), halves away from zero, for |Code| below 2^62: without
// SSE4.1 std::round is a call per sample, a truncating conversion is not.
// The carry is added as a number, not chosen by a branch, which noisy
// samples would mispredict half the time.
double RoundHalfAway(double Code) {
  const double magnitude = std::fabs(Code);
  const double whole = static_cast<double>(static_cast<std::int64_t>(magnitude));
  const double carry = static_cast<double>(magnitude - whole >= 0.5);
  return std::copysign(whole + carry, Code);
}

// The code is held within one beyond the end codes before it is rounded,
// which keeps the conversion defined and changes no result.
double QuantiseWith(const TQuantiser& Q, double Value) {
  const double code = Value / Q.Step;
  if (std::isnan(code)) return code;
  const double rounded = RoundHalfAway(std::clamp(code, Q.Low - 1.0, Q.High + 1.0));
  return Q.Step * std::clamp(rounded, Q.Low, Q.High);
}

void QuantiseSamples(const TImpairments& S, int Count, float Samples[]) {
  const TQuantiser q = QuantiserOf(S.QuantiserBits, S.FullScale);
  for (int i = 0; i < Count; ++i) Samples[i] = SampleFromDouble(QuantiseWith(q, Samples[i]));
}

// Up to six significant digits, shortest form, the same in every C locale.
std::string LabelNumber(double Value, const std::string& DecimalSeparator) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, Value, std::chars_format::general, LabelDigits).ptr;
  std::string number(text, end);
  const auto point = number.find('.');
  if (point != std::string::npos) number.replace(point, 1, DecimalSeparator);
  return number;
}

void AppendPart(std::string& Label, const std::string& Part) {
  if (!Label.empty()) Label += LabelSeparator;
  Label += Part;
}

}  // namespace

bool ValidImpairmentValue(TImpairmentField Field, double Value) {
  switch (Field) {
    case TImpairmentField::NoiseSigma: return Within(Value, 0, MaxNoiseSigma);
    case TImpairmentField::NoiseSeed: return WholeWithin(Value, 0, MaxSeed);
    case TImpairmentField::QuantiserBits: return WholeWithin(Value, 0, MaxBits);
    case TImpairmentField::FullScale: return Value > 0 && Value <= MaxLevel;
    case TImpairmentField::ClipLevel: return Within(Value, 0, MaxLevel);
    case TImpairmentField::A2:
    case TImpairmentField::A3: return Within(Value, -MaxCoefficient, MaxCoefficient);
  }
  return false;
}

bool ValidImpairments(const TImpairments& S) {
  using F = TImpairmentField;
  return ValidImpairmentValue(F::NoiseSigma, S.NoiseSigma) && ValidImpairmentValue(F::NoiseSeed, S.NoiseSeed) &&
         ValidImpairmentValue(F::QuantiserBits, S.QuantiserBits) && ValidImpairmentValue(F::FullScale, S.FullScale) &&
         ValidImpairmentValue(F::ClipLevel, S.ClipLevel) && ValidImpairmentValue(F::A2, S.A2) &&
         ValidImpairmentValue(F::A3, S.A3);
}

std::uint64_t NoiseSeedAt(const TImpairments& S, std::uint64_t Tick) {
  const auto seed = static_cast<std::uint64_t>(S.NoiseSeed);
  return S.NewNoiseEveryTick ? seed + Tick : seed;
}

void ApplyImpairments(const TImpairments& S, std::uint64_t Tick, int Count, float Samples[]) {
  if (S.NonlinearityOn() || S.ClippingOn()) ShapeSamples(S, Count, Samples);
  if (S.NoiseOn()) AddGaussianNoise(NoiseSeedAt(S, Tick), S.NoiseSigma, Count, Samples);
  if (S.QuantiserOn()) QuantiseSamples(S, Count, Samples);
}

double Quantise(double Value, int Bits, double FullScale) {
  return QuantiseWith(QuantiserOf(Bits, FullScale), Value);
}

std::string ImpairmentsLabel(const TImpairments& S, const std::string& DecimalSeparator) {
  std::string label;
  if (S.NoiseOn()) AppendPart(label, "noise " + LabelNumber(S.NoiseSigma, DecimalSeparator));
  if (S.QuantiserOn()) AppendPart(label, std::to_string(S.QuantiserBits) + (S.QuantiserBits == 1 ? " bit" : " bits"));
  if (S.ClippingOn()) AppendPart(label, "clip " + LabelNumber(S.ClipLevel, DecimalSeparator));
  if (S.A2 != 0) AppendPart(label, "a2 " + LabelNumber(S.A2, DecimalSeparator));
  if (S.A3 != 0) AppendPart(label, "a3 " + LabelNumber(S.A3, DecimalSeparator));
  return label;
}
