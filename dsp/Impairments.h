#pragma once
// Impairments of the generated signal: a nonlinearity, clipping, white
// Gaussian noise and a quantiser, applied in that order to the samples the
// generator computed, before its zero padding. Each is off at 0. Plain C++:
// the dialog turns its texts into these values and checks them with
// ValidImpairmentValue; the generator calls ApplyImpairments, which
// allocates nothing. Levels are in mm/s, as the samples.

#include <cstdint>
#include <string>

struct TImpairments {
  double NoiseSigma = 0;          // RMS level of the noise; 0: no noise
  std::int32_t NoiseSeed = 1;     // whole number, 0..2147483647
  bool NewNoiseEveryTick = true;  // "New noise every Run tick"
  std::int32_t QuantiserBits = 0; // B, 1..24; 0: no quantiser
  double FullScale = 1;           // FS of the quantiser, above 0
  double ClipLevel = 0;           // L; 0: no clipping
  double A2 = 0, A3 = 0;          // y = x + a2 x^2 + a3 x^3; both 0: no nonlinearity

  bool NoiseOn() const { return NoiseSigma != 0; }
  bool QuantiserOn() const { return QuantiserBits != 0; }
  bool ClippingOn() const { return ClipLevel != 0; }
  bool NonlinearityOn() const { return A2 != 0 || A3 != 0; }
  bool Active() const { return NoiseOn() || QuantiserOn() || ClippingOn() || NonlinearityOn(); }
};

// The values the dialog edits, one per edit.
enum class TImpairmentField { NoiseSigma, NoiseSeed, QuantiserBits, FullScale, ClipLevel, A2, A3 };

// Whether Value may be entered in Field: sigma 0..1000; seed a whole number
// 0..2147483647; bits a whole number 0..24; full scale above 0 up to
// 100000; clip level 0..100000; a2 and a3 -10..10. Not a number and the
// infinities are refused everywhere.
bool ValidImpairmentValue(TImpairmentField Field, double Value);
// Every field of Settings valid.
bool ValidImpairments(const TImpairments& Settings);

// The noise seed of the generation at Run tick Tick (the timer's ticks
// since Run was last started, 0 while Run is off): Seed + Tick with new
// noise every tick, Seed otherwise.
std::uint64_t NoiseSeedAt(const TImpairments& Settings, std::uint64_t Tick);

// Applies the impairments that are on to Samples[0..Count-1] in place:
// nonlinearity, clipping, noise of NoiseSeedAt(Settings, Tick), quantiser,
// each sample formed in double and stored as a 32-bit float. Settings must
// be valid. Nothing is done with no impairment on.
void ApplyImpairments(const TImpairments& Settings, std::uint64_t Tick, int Count, float Samples[]);

// The quantiser alone, for one value: q clamp(round(x / q), -2^(B-1),
// 2^(B-1) - 1) with q = 2 FS / 2^B, halves rounded away from zero.
// Bits 1..24 (others are taken as the nearer end), FullScale above 0.
double Quantise(double Value, int Bits, double FullScale);

// The status bar's note of the impairments on, "" with none: for example
// "noise 0.001 · 12 bits · clip 0.5 · a2 6e-05 · a3 -0.001" (middle dots,
// numbers with up to 6 significant digits, DecimalSeparator in place of
// the point).
std::string ImpairmentsLabel(const TImpairments& Settings, const std::string& DecimalSeparator = ".");
