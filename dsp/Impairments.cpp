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

void QuantiseSamples(const TImpairments& S, int Count, float Samples[]) {
  for (int i = 0; i < Count; ++i)
    Samples[i] = SampleFromDouble(Quantise(Samples[i], S.QuantiserBits, S.FullScale));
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
  const double levels = std::ldexp(1.0, Bits);  // 2^B
  const double q = 2.0 * FullScale / levels;
  const double half = levels / 2.0;
  return q * std::clamp(std::round(Value / q), -half, half - 1.0);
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
