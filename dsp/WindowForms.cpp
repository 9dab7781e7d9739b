#include "WindowForms.h"

#include <cmath>

namespace {

constexpr double Pi = 3.141592653589793;

// The periodic windows here are even about N/2: w(N - j) = w(j). Each form
// fills the first half and the rest is mirrored.
template <typename Form>
void FillEven(int N, double Taper[], Form w) {
  for (int j = 0; j <= N / 2; ++j) Taper[j] = w(j);
  for (int j = N / 2 + 1; j < N; ++j) Taper[j] = Taper[N - j];
}

}  // namespace

void CosineSumTaper(const double Coefficients[], int Terms, int N, double Taper[]) {
  FillEven(N, Taper, [&](int j) {
    double Sum = Coefficients[0];
    for (int k = 1; k < Terms; ++k) {
      // The angle k z reduced to a whole turn exactly, from whole numbers.
      const long long Turn = static_cast<long long>(k) * j % N;
      const double Term = Coefficients[k] * std::cos(2.0 * Pi * static_cast<double>(Turn) / N);
      Sum += k % 2 == 1 ? -Term : Term;
    }
    return Sum;
  });
}

void WelchTaper(int N, double, double Taper[]) {
  const double Half = N / 2.0;
  FillEven(N, Taper, [Half](int j) {
    const double x = (j - Half) / Half;
    return 1.0 - x * x;
  });
}

void KaiserTaper(int N, double Beta, double Taper[]) {
  const double Peak = std::cyl_bessel_i(0.0, Beta);
  FillEven(N, Taper, [N, Beta, Peak](int j) {
    const double x = 2.0 * j / N - 1.0;
    return std::cyl_bessel_i(0.0, Beta * std::sqrt(1.0 - x * x)) / Peak;
  });
}

void TukeyTaper(int N, double Alpha, double Taper[]) {
  for (int j = 0; j < N; ++j) {
    const double x = static_cast<double>(j) / N;
    if (x < Alpha / 2) Taper[j] = 0.5 * (1.0 - std::cos(2.0 * Pi * x / Alpha));
    else if (x <= 1.0 - Alpha / 2) Taper[j] = 1.0;
    else Taper[j] = 0.5 * (1.0 - std::cos(2.0 * Pi * (1.0 - x) / Alpha));
  }
}

void GaussianTaper(int N, double Alpha, double Taper[]) {
  const double Half = N / 2.0;
  FillEven(N, Taper, [Half, Alpha](int j) {
    const double x = Alpha * (j - Half) / Half;
    return std::exp(-0.5 * x * x);
  });
}
