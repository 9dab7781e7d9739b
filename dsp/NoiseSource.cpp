#include "NoiseSource.h"

#include <cmath>

#include <pcg_random.hpp>

#include "SampleCast.h"

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr double OutputSpan = 4294967296.0;  // 2^32 outputs of the generator

// (k + 0.5) / 2^32: never 0, so the logarithm below is finite, and never 1.
double OpenUnit(pcg32& Random) { return (static_cast<double>(Random()) + 0.5) / OutputSpan; }

// sin and cos of the angle 2 pi Turn, Turn in (0, 1). The turn is split
// exactly into whole quarter turns q and a rest of at most an eighth (Turn
// has at most 33 significant bits); the rest's angle, within pi/4, goes
// through the Taylor series to the 17th power, below half an ulp there, and
// the quarter turns swap and negate the two without rounding. Ours rather
// than the library's: no branch on the angle, which random angles would
// mispredict, and the same digits with any libm.
struct TSinCos {
  double Sin, Cos;
};

TSinCos SinCosOfTurn(double Turn) {
  const int quarter = static_cast<int>(Turn * 4.0 + 0.5);  // 0..4; Turn > 0, so truncation is floor
  const double a = TwoPi * (Turn - 0.25 * quarter);
  const double a2 = a * a;
  const double sin = a * (1.0 + a2 * (-1.0 / 6 + a2 * (1.0 / 120 + a2 * (-1.0 / 5040 + a2 * (1.0 / 362880 +
                     a2 * (-1.0 / 39916800 + a2 * (1.0 / 6227020800 + a2 * (-1.0 / 1307674368000 +
                     a2 * (1.0 / 355687428096000)))))))));
  const double cos = 1.0 + a2 * (-0.5 + a2 * (1.0 / 24 + a2 * (-1.0 / 720 + a2 * (1.0 / 40320 +
                     a2 * (-1.0 / 3628800 + a2 * (1.0 / 479001600 + a2 * (-1.0 / 87178291200 +
                     a2 * (1.0 / 20922789888000))))))));
  // sin(a + q pi/2) and cos(a + q pi/2) as sums with factors 0 and +-1,
  // which are exact.
  static constexpr double SinBySin[4] = {1, 0, -1, 0}, SinByCos[4] = {0, 1, 0, -1};
  static constexpr double CosByCos[4] = {1, 0, -1, 0}, CosBySin[4] = {0, -1, 0, 1};
  const int q = quarter & 3;
  return {SinBySin[q] * sin + SinByCos[q] * cos, CosByCos[q] * cos + CosBySin[q] * sin};
}

// Calls Take(z) once for each of Count normal values, in order. The radius
// and angle of a pair are drawn even when only its cosine value is taken.
template <typename TTake>
void DrawNormals(std::uint64_t Seed, int Count, TTake Take) {
  pcg32 random(Seed);
  for (int i = 0; i < Count; i += 2) {
    const double u1 = OpenUnit(random);
    const double u2 = OpenUnit(random);
    const double radius = std::sqrt(-2.0 * std::log(u1));
    const TSinCos turn = SinCosOfTurn(u2);
    Take(radius * turn.Cos);
    if (i + 1 < Count) Take(radius * turn.Sin);
  }
}

}  // namespace

void GaussianNoise(std::uint64_t Seed, int Count, double Out[]) {
  DrawNormals(Seed, Count, [Out, i = 0](double z) mutable { Out[i++] = z; });
}

void AddGaussianNoise(std::uint64_t Seed, double Sigma, int Count, float Samples[]) {
  DrawNormals(Seed, Count, [Samples, Sigma, i = 0](double z) mutable {
    Samples[i] = SampleFromDouble(static_cast<double>(Samples[i]) + Sigma * z);
    ++i;
  });
}
