#include "NoiseSource.h"

#include <cmath>

#include <pcg_random.hpp>

#include "SampleCast.h"

namespace {

constexpr double TwoPi = 6.283185307179586;
constexpr double OutputSpan = 4294967296.0;  // 2^32 outputs of the generator

// (k + 0.5) / 2^32: never 0, so the logarithm below is finite, and never 1.
double OpenUnit(pcg32& Random) { return (static_cast<double>(Random()) + 0.5) / OutputSpan; }

// Calls Take(z) once for each of Count normal values, in order. The radius
// and angle of a pair are drawn even when only its cosine value is taken.
template <typename TTake>
void DrawNormals(std::uint64_t Seed, int Count, TTake Take) {
  pcg32 random(Seed);
  for (int i = 0; i < Count; i += 2) {
    const double u1 = OpenUnit(random);
    const double u2 = OpenUnit(random);
    const double radius = std::sqrt(-2.0 * std::log(u1));
    const double angle = TwoPi * u2;
    Take(radius * std::cos(angle));
    if (i + 1 < Count) Take(radius * std::sin(angle));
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
