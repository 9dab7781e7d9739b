/*
 * These tests check the FFT, window and spectrum routines of Dsp.h with computed references and
 * hand-worked values. The transforms are measured twice: against a slow double-precision sum,
 * which bounds the error, and against a plain butterfly loop, which must agree bit for bit.
 * Samples usually go through a 1-based work array, are transformed in place and are read back as
 * interleaved real and imaginary pairs. Real transforms pack two purely real lines, 0 and n, into
 * the first pair, so several tests treat index 1 and 2 apart from the rest. Each test builds its
 * own arrays and shares no state with another.
 */
#include "Dsp.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <random>
#include <utility>
#include <vector>

#include "WindowTable.h"

namespace {

constexpr double Pi = 3.141592653589793;
constexpr int Samples1024 = 1024;
// A real transform takes 2n samples but is called with n, so 1024 samples go with a count of 512.
constexpr int Points512 = 512;

// The transform with positive exponent, unscaled, in double: F_k = sum x_j e^(+2 pi i jk / N).
std::vector<std::complex<double>> SlowDft(const std::vector<std::complex<double>>& x) {
  const std::size_t N = x.size();
  std::vector<std::complex<double>> F(N);
  for (std::size_t k = 0; k < N; ++k) {
    std::complex<double> sum = 0.0;
    // Reducing j * k modulo N keeps the angle within one turn, so the reference doesn't lose
    // digits to large arguments. For N = 8, j = 3 and k = 5 the product 15 becomes 7, which is the
    // same point on the circle. The cost grows with N squared, which limits how large a size can
    // be tested this way.
    for (std::size_t j = 0; j < N; ++j) sum += x[j] * std::polar(1.0, 2.0 * Pi * double((j * k) % N) / double(N));
    F[k] = sum;
  }
  return F;
}

// Uniform in [-1, 1) from a fixed-seed generator, the same on every library.
std::vector<float> RandomSamples(int count, std::uint32_t seed) {
  // The standard fixes the output sequence of mt19937 but not that of its distributions, so the
  // scaling is done by hand. A draw of 3221225472 gives 0.75, then 1.5, then 0.5.
  std::mt19937 gen(seed);
  std::vector<float> v(count);
  for (float& x : v) x = static_cast<float>(gen() / 4294967296.0 * 2.0 - 1.0);
  return v;
}

// A 1-based work array of 2n real samples (index 0 unused), with room to spare.
std::vector<float> WorkArray(const std::vector<float>& samples) {
  // Sixteen samples make 18 elements: index 0, the samples at 1 to 16, and one spare zero at 17.
  std::vector<float> data(samples.size() + 2, 0.0f);
  for (std::size_t j = 0; j < samples.size(); ++j) data[j + 1] = samples[j];
  return data;
}

// RealFFT then SplitComplex of the given samples: Re and Im of lines 0..n-1.
void Spectrum(const std::vector<float>& samples, std::vector<float>& re, std::vector<float>& im) {
  std::vector<float> data = WorkArray(samples);
  const int n = static_cast<int>(samples.size() / 2);
  RealFFT(data.data(), n, 1);
  re.assign(n, 0.0f);
  im.assign(n, 0.0f);
  SplitComplex(n, data.data(), re.data(), im.data());
}

TEST(RealFFT, SixteenSampleExample) {
  std::vector<float> x(16);
  for (int j = 0; j < 16; ++j)
    x[j] = static_cast<float>(0.3 * std::sin(2 * Pi * 3 * j / 16 + 0.7) + 0.1 + 0.2 * std::cos(2 * Pi * 5 * j / 16));
  std::vector<float> data = WorkArray(x);
  RealFFT(data.data(), 8, 1);
  const double expected[17] = {0,   1.6, 0, 0, 0, 0, 0, 2.4 * std::sin(0.7), 2.4 * std::cos(0.7),
                               0,   0,   1.6, 0, 0, 0, 0, 0};
  for (int i = 1; i <= 16; ++i) EXPECT_NEAR(data[i], expected[i], 1e-6) << "Data[" << i << "]";
  EXPECT_NEAR(data[7], 1.546, 5e-4);
  EXPECT_NEAR(data[8], 1.836, 5e-4);
  EXPECT_EQ(data[0], 0.0f) << "index 0 belongs to the caller";
}

// Float arithmetic over ten stages: every line within 2e-6 of the largest line.
constexpr double FftErrorFloor = 2e-6;

TEST(RealFFT, RandomInputsMatchSlowDft) {
  for (std::uint32_t seed : {1u, 2u, 3u}) {
    const std::vector<float> x = RandomSamples(Samples1024, seed);
    std::vector<float> data = WorkArray(x);
    // An arbitrary marker that must survive, since index 0 isn't part of the transform.
    data[0] = 12345.0f;
    RealFFT(data.data(), Points512, 1);
    std::vector<std::complex<double>> xc(x.begin(), x.end());
    const auto F = SlowDft(xc);
    double largest = 0.0;
    for (const auto& f : F) largest = std::max(largest, std::abs(f));
    // The bound is relative to the largest line because rounding errors spread over all lines, so
    // a small line can't be held to its own size.
    const double bound = FftErrorFloor * largest;
    EXPECT_NEAR(data[1], F[0].real(), bound);
    EXPECT_NEAR(data[2], F[Points512].real(), bound);
    for (int k = 1; k < Points512; ++k) {
      EXPECT_NEAR(data[2 * k + 1], F[k].real(), bound) << "seed " << seed << " line " << k;
      EXPECT_NEAR(data[2 * k + 2], F[k].imag(), bound) << "seed " << seed << " line " << k;
    }
    EXPECT_EQ(data[0], 12345.0f);
  }
}

// Every transform size down to the smallest, against the same reference.
TEST(RealFFT, EverySizeMatchesSlowDft) {
  // With n = 1 there are two samples and only their sum and difference are checked; the loop over
  // k doesn't run.
  for (int n : {1, 2, 4, 8, 64, 4096}) {
    const std::vector<float> x = RandomSamples(2 * n, 100 + n);
    std::vector<float> data = WorkArray(x);
    RealFFT(data.data(), n, 1);
    const auto F = SlowDft(std::vector<std::complex<double>>(x.begin(), x.end()));
    double largest = 0.0;
    for (const auto& f : F) largest = std::max(largest, std::abs(f));
    const double bound = FftErrorFloor * largest;
    EXPECT_NEAR(data[1], F[0].real(), bound) << "n " << n;
    EXPECT_NEAR(data[2], F[n].real(), bound) << "n " << n;
    for (int k = 1; k < n; ++k) {
      // ASSERT ends the test at the first bad line, so a failure at n = 4096 doesn't print
      // thousands of messages.
      ASSERT_NEAR(data[2 * k + 1], F[k].real(), bound) << "n " << n << " line " << k;
      ASSERT_NEAR(data[2 * k + 2], F[k].imag(), bound) << "n " << n << " line " << k;
    }
  }
}

// The transform's arithmetic, one butterfly at a time exactly as the program
// defines it: double angle and recurrence, 32-bit products and halves,
// double arithmetic between 32-bit values, the rounded constant
// 6.28318530717959. The fast transform must give the same
// bits, not merely close values.
void StepByStepComplexFFT(float Data[], int n) {
  // M counts floats, two for each point. The first loop puts the points into bit-reversed order,
  // with i and j as 1-based indexes of real parts. For n = 4, j runs 1, 5, 3, 7 while i runs 1, 3,
  // 5, 7, so only the points at 3 and 5 change places. The test j > i swaps each pair once;
  // without it a second swap would undo the first.
  const int M = 2 * n;
  int j = 1;
  for (int i = 1; i < M; i += 2) {
    if (j > i) {
      std::swap(Data[j], Data[i]);
      std::swap(Data[j + 1], Data[i + 1]);
    }
    int m = M / 2;
    // This adds one to a counter whose bits are read from the top down: set bits are cleared by
    // subtraction until a clear one is found. The limit m >= 2 ends the loop when every bit was
    // set.
    while (m >= 2 && j > m) {
      j -= m;
      m /= 2;
    }
    j += m;
  }
  // Each pass joins blocks of mmax floats into blocks of twice that length, so n = 512 takes nine
  // passes and n = 1 takes none.
  for (int mmax = 2; M > mmax;) {
    const int istep = 2 * mmax;
    const double theta = 6.28318530717959 / mmax;
    // This equals cos(theta) - 1, written with the half angle because subtracting 1 from a cosine
    // close to 1 would lose digits. The form matters for the bits of the result, not only for
    // accuracy.
    const double wpr = -2.0 * std::sin(0.5 * theta) * std::sin(0.5 * theta);
    const double wpi = std::sin(theta);
    double wr = 1.0, wi = 0.0;
    for (int m = 1; m < mmax; m += 2) {
      for (int i = m; i <= M; i += istep) {
        const int k = i + mmax;
        // The products and their difference are formed in double and rounded to 32 bits once,
        // here. Rounding each product separately could change the last bit.
        const float tempr = static_cast<float>(wr * Data[k] - wi * Data[k + 1]);
        const float tempi = static_cast<float>(wr * Data[k + 1] + wi * Data[k]);
        // The lower element is written first because it needs Data[i] before the sum replaces it.
        Data[k] = Data[i] - tempr;
        Data[k + 1] = Data[i + 1] - tempi;
        Data[i] = Data[i] + tempr;
        Data[i + 1] = Data[i + 1] + tempi;
      }
      // The old wr is kept because the update of wi needs it after wr has changed. With mmax = 4
      // the factor moves from (1, 0) to about (0, 1), a quarter turn.
      const double wtemp = wr;
      wr = wr * wpr - wi * wpi + wr;
      wi = wi * wpr + wtemp * wpi + wi;
    }
    mmax = istep;
  }
}

void StepByStepRealFFT(float Data[], int n) {
  const double theta = 6.28318530717959 / (2.0 * n);
  const float c1 = 0.5f, c2 = -0.5f;
  // The 2n real samples are first transformed as n complex points, even samples as real parts and
  // odd ones as imaginary parts. The loop below then separates the two halves and combines them
  // into the lines of the real input.
  StepByStepComplexFFT(Data, n);
  const double wpr = -2.0 * std::sin(0.5 * theta) * std::sin(0.5 * theta);
  const double wpi = std::sin(theta);
  double wr = 1.0 + wpr, wi = wpi;
  for (int i = 2; i <= n / 2 + 1; ++i) {
    const int i1 = 2 * i - 1, i2 = i1 + 1, i3 = 2 * n + 3 - i2, i4 = i3 + 1;
    // Only these copies are cut to 32 bits; the recurrence goes on in double, so the cut doesn't
    // build up from line to line.
    const float wrs = static_cast<float>(wr), wis = static_cast<float>(wi);
    const float h1r = c1 * (Data[i1] + Data[i3]);
    const float h1i = c1 * (Data[i2] - Data[i4]);
    const float h2r = -c2 * (Data[i2] + Data[i4]);
    const float h2i = c2 * (Data[i1] - Data[i3]);
    // Arithmetic between 32-bit values is double; the sum is rounded once.
    const double r = wrs, w = wis;
    Data[i1] = static_cast<float>(h1r + r * h2r - w * h2i);
    Data[i2] = static_cast<float>(h1i + r * h2i + w * h2r);
    Data[i3] = static_cast<float>(h1r - r * h2r + w * h2i);
    Data[i4] = static_cast<float>(-h1i + r * h2i + w * h2r);
    const double wtemp = wr;
    wr = wr * wpr - wi * wpi + wr;
    wi = wi * wpr + wtemp * wpi + wi;
  }
  const float h1r = Data[1];
  Data[1] = h1r + Data[2];
  Data[2] = h1r - Data[2];
}

TEST(RealFFT, SameBitsAsTheStepByStepArithmetic) {
  for (int n : {1, 2, 4, 8, 16, 512, 4096}) {
    for (std::uint32_t seed : {7u, 8u}) {
      std::vector<float> x = RandomSamples(2 * n, seed * 1000 + n);
      // Signed zeros are put in on purpose: memcmp tells -0.0 from 0.0, which a comparison with ==
      // would accept as equal. The second zero needs index 3, so it is skipped for the smallest
      // sizes.
      x[0] = -0.0f;
      if (n >= 4) x[3] = 0.0f;
      std::vector<float> fast = WorkArray(x), slow = WorkArray(x);
      RealFFT(fast.data(), n, 1);
      StepByStepRealFFT(slow.data(), n);
      for (std::size_t i = 0; i < fast.size(); ++i)
        ASSERT_EQ(std::memcmp(&fast[i], &slow[i], sizeof(float)), 0)
            << "n " << n << " index " << i << ": " << fast[i] << " against " << slow[i];
    }
  }
}

// The whole array is compared, index 0 and the spare element included, so a refused size may not
// even leave the points partly reordered.
TEST(RealFFT, SizeThatIsNotAPowerOfTwoLeavesTheData) {
  for (int n : {0, -4, 3, 12, 500}) {
    const std::vector<float> x = RandomSamples(1024, 3);
    std::vector<float> data = WorkArray(x);
    const std::vector<float> before = data;
    RealFFT(data.data(), n, 1);
    EXPECT_EQ(data, before) << "n " << n;
    ComplexFFT(data.data(), n, 1);
    EXPECT_EQ(data, before) << "n " << n;
  }
}

TEST(ComplexFFT, RandomPointsMatchSlowDft) {
  const std::vector<float> x = RandomSamples(2 * Points512, 7);
  std::vector<float> data = WorkArray(x);
  ComplexFFT(data.data(), Points512, 1);
  std::vector<std::complex<double>> xc(Points512);
  // Point j sits at work indexes 2j + 1 and 2j + 2. Complex input has no conjugate symmetry, so
  // all 512 points are compared and none is packed.
  for (int j = 0; j < Points512; ++j) xc[j] = {x[2 * j], x[2 * j + 1]};
  const auto F = SlowDft(xc);
  double largest = 0.0;
  for (const auto& f : F) largest = std::max(largest, std::abs(f));
  for (int k = 0; k < Points512; ++k) {
    EXPECT_NEAR(data[2 * k + 1], F[k].real(), FftErrorFloor * largest) << "point " << k;
    EXPECT_NEAR(data[2 * k + 2], F[k].imag(), FftErrorFloor * largest) << "point " << k;
  }
}

TEST(RealFFT, SineOnLineReadsItsAmplitudeWithPositiveImaginaryPart) {
  struct Case {
    int line;
    double amplitude;
  };
  for (const Case c : {Case{1, 1.0}, Case{7, 0.25}, Case{100, 3.0}, Case{511, 2.0}}) {
    std::vector<float> x(Samples1024);
    for (int j = 0; j < Samples1024; ++j) x[j] = static_cast<float>(c.amplitude * std::sin(2 * Pi * c.line * j / Samples1024));
    std::vector<float> re, im;
    Spectrum(x, re, im);
    EXPECT_NEAR(std::hypot(re[c.line], im[c.line]), c.amplitude, 2e-6 * c.amplitude) << "line " << c.line;
    EXPECT_GT(im[c.line], 0.0f);
    EXPECT_NEAR(im[c.line], c.amplitude, 2e-6 * c.amplitude);
    for (int k = 0; k < Points512; ++k) {
      if (k == c.line) continue;
      EXPECT_NEAR(std::hypot(re[k], im[k]), 0.0, 2e-6 * c.amplitude) << "line " << k;
    }
  }
}

TEST(RealFFT, ConstantAndAlternatingInputsFillLineZero) {
  constexpr float c = 0.75f;
  std::vector<float> constant(Samples1024, c), alternating(Samples1024);
  for (int j = 0; j < Samples1024; ++j) alternating[j] = j % 2 == 0 ? c : -c;
  std::vector<float> re, im;

  Spectrum(constant, re, im);
  EXPECT_FLOAT_EQ(re[0], 2 * c);
  EXPECT_FLOAT_EQ(im[0], 0.0f);
  for (int k = 1; k < Points512; ++k) {
    EXPECT_NEAR(re[k], 0.0f, 1e-6) << "line " << k;
    EXPECT_NEAR(im[k], 0.0f, 1e-6) << "line " << k;
  }

  Spectrum(alternating, re, im);
  EXPECT_FLOAT_EQ(re[0], 0.0f);
  EXPECT_FLOAT_EQ(im[0], 2 * c);
  for (int k = 1; k < Points512; ++k) {
    EXPECT_NEAR(re[k], 0.0f, 1e-6) << "line " << k;
    EXPECT_NEAR(im[k], 0.0f, 1e-6) << "line " << k;
  }
}

TEST(LoadReal, ShiftsToOneBasedAndKeepsIndexZero) {
  const std::vector<float> x = RandomSamples(Samples1024, 11);
  // The -5 at both ends shows that exactly indexes 1 to 1024 are written.
  std::vector<float> target(Samples1024 + 2, -5.0f);
  LoadReal(Samples1024, x.data(), target.data());
  EXPECT_EQ(target[0], -5.0f);
  for (int i = 0; i < Samples1024; ++i) ASSERT_EQ(target[i + 1], x[i]);
  EXPECT_EQ(target[Samples1024 + 1], -5.0f);

  // Source and target may be one array.
  std::vector<float> same = x;
  // The shift by one needs an extra element at the end. In one array a copy going upward would
  // spread the first sample over everything, so the values must be moved as an overlapping block.
  same.push_back(-5.0f);
  LoadReal(Samples1024, same.data(), same.data());
  EXPECT_EQ(same[0], x[0]);
  for (int i = 0; i < Samples1024; ++i) ASSERT_EQ(same[i + 1], x[i]);
}

TEST(SplitComplex, DividesByPointCountAndMayWriteIntoItsSource) {
  std::vector<float> data(2 * 8 + 1);
  for (int i = 1; i <= 16; ++i) data[i] = static_cast<float>(i);
  std::vector<float> im(8);
  // Line i is read from indexes 2i + 1 and 2i + 2 and its real part lands at index i. An upward
  // pass never overwrites a value it still needs, because the write stays behind the reads. For i
  // = 1 the values 3 and 4 become 0.375 and 0.5.
  SplitComplex(8, data.data(), data.data(), im.data());
  for (int i = 0; i < 8; ++i) {
    EXPECT_FLOAT_EQ(data[i], (2 * i + 1) / 8.0f);
    EXPECT_FLOAT_EQ(im[i], (2 * i + 2) / 8.0f);
  }
}

// --- windows

std::vector<float> Ones(int count) { return std::vector<float>(count, 1.0f); }

TEST(ApplyWindow, ValuesAtTheEdgesAndTheMiddle) {
  constexpr int N = Samples1024;
  struct Case {
    int type;
    int index;
    double expected;
  };
  // The cosine windows and the triangle divide by N, not N - 1, so index 512 is the exact middle
  // and the last sample isn't a copy of the first. The exponential divides by 1023, so that it
  // reaches 0.1 on the last sample. The flat top starts below zero, at -0.0417934, and its middle
  // is 1.000001.
  const Case cases[] = {
      {wtHanning, 0, 0.0},
      {wtHanning, 512, 1.0},
      {wtHanning, 1023, 0.5 * (1 - std::cos(2 * Pi * 1023 / N))},  // about 0.0000094
      {wtHamming, 0, 0.08},
      {wtHamming, 512, 1.0},
      {wtHamming, 256, 0.54},
      {wtFlatTop, 0, 0.2810639 - 0.5208972 + 0.1980399},
      {wtFlatTop, 512, 0.2810639 + 0.5208972 + 0.1980399},
      {wtFlatTop, 100, 0.2810639 - 0.5208972 * std::cos(2 * Pi * 100 / N) + 0.1980399 * std::cos(4 * Pi * 100 / N)},
      {wtTriangle, 0, 0.0},
      {wtTriangle, 512, 1.0},
      {wtTriangle, 256, 0.5},
      {wtTriangle, 1023, 2.0 / N},
      {wtBlackmann, 0, 0.0},
      {wtBlackmann, 512, 1.0},
      {wtBlackmann, 300, 0.42 - 0.5 * std::cos(2 * Pi * 300 / N) + 0.08 * std::cos(4 * Pi * 300 / N)},
      {wtExponentDown, 0, 1.0},
      {wtExponentDown, 1023, 0.1},
      {wtExponentDown, 341, std::pow(0.1, 341.0 / 1023)},
  };
  for (const Case& c : cases) {
    // Windowing an array of ones leaves the window's own values to compare.
    std::vector<float> v = Ones(N);
    ApplyWindow(c.type, N, v.data());
    EXPECT_NEAR(v[c.index], c.expected, 1e-7) << "type " << c.type << " index " << c.index;
  }
}

TEST(ApplyWindow, MultipliesTheSamplesItIsGiven) {
  std::vector<float> v = RandomSamples(Samples1024, 5);
  const std::vector<float> original = v;
  ApplyWindow(wtHamming, Samples1024, v.data());
  for (int i = 0; i < Samples1024; ++i)
    ASSERT_EQ(v[i], static_cast<float>((0.54 - 0.46 * std::cos(2 * Pi * i / Samples1024)) * original[i])) << i;
}

TEST(ApplyWindow, OnlyTheGivenCountIsTouched) {
  std::vector<float> v = Ones(16);
  ApplyWindow(wtHanning, 8, v.data());
  EXPECT_EQ(v[0], 0.0f);
  EXPECT_FLOAT_EQ(v[4], 1.0f);
  for (int i = 8; i < 16; ++i) EXPECT_EQ(v[i], 1.0f);
  // Zero and negative counts must do nothing, even with a valid pointer.
  ApplyWindow(wtHanning, 0, v.data() + 8);
  ApplyWindow(wtHanning, -3, v.data() + 8);
  for (int i = 8; i < 16; ++i) EXPECT_EQ(v[i], 1.0f);
}

TEST(Window, RectangularAndUnknownTypesChangeNothing) {
  // The table's size is the first index past its end, so this catches a bound that is off by one.
  for (int type : {0, WindowTableSize(), -1, 100}) {
    std::vector<float> v = RandomSamples(Samples1024, 9);
    const std::vector<float> original = v;
    ApplyWindow(type, Samples1024, v.data());
    EXPECT_EQ(v, original) << "type " << type;
    WindowCorrection(Samples1024, type, v.data());
    EXPECT_EQ(v, original) << "type " << type;
  }
}

TEST(WindowCorrection, GainFactors) {
  const std::pair<int, float> factors[] = {{wtHanning, 2.0f},      {wtHamming, 1.8518518f},   {wtFlatTop, 3.5579097f},
                                           {wtTriangle, 2.0f},     {wtBlackmann, 2.3809524f}, {wtExponentDown, 2.5583262f}};
  // The factors are compared exactly. The third element lies beyond the count of 2 and must stay
  // as it is.
  for (const auto& [type, factor] : factors) {
    std::vector<float> v = {1.0f, -0.5f, 3.0f};
    WindowCorrection(2, type, v.data());
    EXPECT_EQ(v[0], factor) << "type " << type;
    EXPECT_EQ(v[1], -0.5f * factor) << "type " << type;
    EXPECT_EQ(v[2], 3.0f) << "only Count values";
  }
}

// Each gain is the reciprocal of its window's mean over 1024 samples.
TEST(WindowCorrection, GainIsReciprocalOfWindowMean) {
  // The loop relies on the type values from wtHanning to wtExponentDown being consecutive. Over a
  // full period the cosine terms sum to zero, so a cosine window's mean is its constant term: 0.54
  // for Hamming, whose reciprocal is 1.85185.
  for (int type = wtHanning; type <= wtExponentDown; ++type) {
    std::vector<float> v = Ones(Samples1024);
    ApplyWindow(type, Samples1024, v.data());
    double mean = 0.0;
    for (float w : v) mean += w;
    mean /= Samples1024;
    std::vector<float> gain = {1.0f};
    WindowCorrection(1, type, gain.data());
    // The exponential's mean over 1024 samples is about 0.39102, and times 2.5583262 that gives
    // about 1.00036. The product misses 1 by more than the tight tolerance allows.
    const double tolerance = type == wtExponentDown ? 4e-4 : 1e-6;
    EXPECT_NEAR(gain[0] * mean, 1.0, tolerance) << "type " << type;
  }
}

// --- spectrum operations

TEST(MagnitudePhase, QuadrantsAxesAndZeroLines) {
  struct Case {
    float re, im;
    double magnitude, phase;
  };
  const Case cases[] = {
      {1, 1, std::sqrt(2.0), 45},      {-1, 1, std::sqrt(2.0), 135}, {-1, -1, std::sqrt(2.0), 225},
      {1, -1, std::sqrt(2.0), 315},    {3, 4, 5, std::atan2(4, 3) * 180 / Pi},
      // on the axes, the same as the quadrant rules' limits
      {1, 0, 1, 0},                    {-1, 0, 1, 180},              {0, 1, 1, 90},
      {0, -1, 1, 270},                 {1, 1e-30f, 1, 0},            {2, -0.0f, 2, 0},
  };
  // The magnitude replaces re and the phase in degrees replaces im, so each case runs on its own
  // one-element arrays.
  for (const Case& c : cases) {
    float re[] = {c.re}, im[] = {c.im};
    MagnitudePhase(1, re, im);
    EXPECT_NEAR(re[0], c.magnitude, 1e-6) << c.re << ", " << c.im;
    EXPECT_NEAR(im[0], c.phase, 1e-5) << c.re << ", " << c.im;
  }
}

// Phases just below a full turn that round to 360 in 32 bits are stored as 0;
// those that stay below it are kept.
TEST(MagnitudePhase, PhaseStaysBelowAFullTurn) {
  // Near 360 neighbouring floats are about 0.00003 apart. An imaginary part of -1e-6 lies 0.000057
  // degrees below the full turn and keeps its value; the other three lie closer than half a step
  // and round to 360, so 0 is expected.
  const float ims[] = {-1e-9f, -1e-7f, -1e-6f, -1e-30f};
  for (const float im0 : ims) {
    float re[] = {1, 0}, im[] = {im0, 0};
    MagnitudePhase(2, re, im);
    const float exact = static_cast<float>(360.0 + std::atan(static_cast<double>(im0)) * 180 / Pi);
    const float expected = exact == 360.0f ? 0.0f : exact;
    for (int i = 0; i < 2; ++i) {  // line 1 (0, 0) keeps line 0's phase
      EXPECT_GE(im[i], 0.0f) << im0;
      EXPECT_LT(im[i], 360.0f) << im0;
      EXPECT_EQ(im[i], expected) << im0 << " line " << i;
    }
  }
  float re[] = {1}, im[] = {-1e-9f};
  MagnitudePhase(1, re, im);
  EXPECT_EQ(im[0], 0.0f) << "359.99999994 rounds to 360";
}

TEST(MagnitudePhase, ZeroLineKeepsThePhaseBeforeIt) {
  float re[] = {0, 1, 0, 0, -2, 0};
  float im[] = {0, 1, 0, 0, 0, 0};
  // A line of 0, 0 has no angle of its own. The leading one has no line before it and gets 0, the
  // two after the 45 degree line repeat 45, and the last repeats 180.
  MagnitudePhase(6, re, im);
  const float magnitudes[] = {0, std::sqrt(2.0f), 0, 0, 2, 0};
  const float phases[] = {0, 45, 45, 45, 180, 180};
  for (int i = 0; i < 6; ++i) {
    EXPECT_FLOAT_EQ(re[i], magnitudes[i]) << "line " << i;
    EXPECT_FLOAT_EQ(im[i], phases[i]) << "line " << i;
  }
}

TEST(ToDecibel, ReferenceZeroAndFloor) {
  float v[] = {2.0f, 0.2f, 0.0f, 2e-9f, 1.0f, 7.0f};
  // The ratio to the reference goes through 20 * log10: 0.2 / 2 is 0.1, hence -20. An exact 0 gets
  // the fixed value -140, which is above the floor of -160, so a tiny nonzero value can read lower
  // than zero does.
  ToDecibel(5, v, 2.0f);
  EXPECT_FLOAT_EQ(v[0], 0.0f);
  EXPECT_FLOAT_EQ(v[1], -20.0f);
  EXPECT_FLOAT_EQ(v[2], -140.0f);
  EXPECT_FLOAT_EQ(v[3], -160.0f);  // -180 floored
  EXPECT_FLOAT_EQ(v[4], static_cast<float>(20 * std::log10(0.5)));
  EXPECT_EQ(v[5], 7.0f) << "only Count values";

  // Another factor scales the logarithms; an exact 0 stays at -140.
  float powers[] = {0.2f, 0.0f, 2e-17f};
  // With factor 10 the last value is 2e-17 / 2 = 1e-17, or -170, which the same floor raises to
  // -160.
  ToDecibel(3, powers, 2.0f, 10.0f);
  EXPECT_FLOAT_EQ(powers[0], -10.0f);
  EXPECT_FLOAT_EQ(powers[1], -140.0f);
  EXPECT_FLOAT_EQ(powers[2], -160.0f);

  float zeros[] = {0.0f, 0.0f};
  // Here the ratio would be 0 / 0, which is not a number, yet the result must still be -140.
  ToDecibel(2, zeros, 0.0f);
  EXPECT_FLOAT_EQ(zeros[0], -140.0f);
  EXPECT_FLOAT_EQ(zeros[1], -140.0f);
}

TEST(Extremes, StartAtZero) {
  struct Case {
    std::vector<float> values;
    float min, max, maxAbs;
  };
  // Zero always takes part in the search: the minimum of 3 and 5 is 0, and the maximum of -3 and
  // -5 is 0 too. An empty list gives 0 for all three.
  const Case cases[] = {
      {{3, 5}, 0, 5, 5}, {{-3, -5}, -5, 0, 5}, {{-3, 2}, -3, 2, 3}, {{}, 0, 0, 0}, {{0.5f, -7, 6.5f}, -7, 6.5f, 7},
  };
  for (const Case& c : cases) {
    const int n = static_cast<int>(c.values.size());
    // Starting at 99 shows that the functions set their results and don't continue from what the
    // caller left there.
    float mn = 99, mx = 99, ma = 99;
    MinValue(n, c.values.data(), mn);
    MaxValue(n, c.values.data(), mx);
    MaxAbsValue(n, c.values.data(), ma);
    EXPECT_EQ(mn, c.min);
    EXPECT_EQ(mx, c.max);
    EXPECT_EQ(ma, c.maxAbs);
  }
  const float values[] = {-9, 4};
  float r = 99;
  MaxAbsValue(-1, values, r);
  EXPECT_EQ(r, 0.0f) << "no values give the start value";
}

TEST(ElementOperations, RmsSquareCopyScale) {
  float v[] = {1.0f, -2.0f, 3.0f};
  // Each value is divided by the square root of 2 and keeps its sign. As in the square and copy
  // checks below, the third element is beyond the count and must not change.
  PeakToRms(2, v);
  EXPECT_FLOAT_EQ(v[0], 0.7071068f);
  EXPECT_FLOAT_EQ(v[1], -2.0f / 1.4142135f);
  EXPECT_EQ(v[2], 3.0f);

  float s[] = {-3.0f, 0.5f, 4.0f};
  SquareValues(2, s);
  EXPECT_EQ(s[0], 9.0f);
  EXPECT_EQ(s[1], 0.25f);
  EXPECT_EQ(s[2], 4.0f);

  const float source[] = {1, 2, 3};
  float target[] = {0, 0, 0};
  CopyValues(2, source, target);
  EXPECT_EQ(target[0], 1.0f);
  EXPECT_EQ(target[1], 2.0f);
  EXPECT_EQ(target[2], 0.0f);

  float scaled[] = {1.5f, -2.0f};
  ScaleValues(2, scaled, 4.0f);
  EXPECT_EQ(scaled[0], 6.0f);
  EXPECT_EQ(scaled[1], -8.0f);
}

}  // namespace
