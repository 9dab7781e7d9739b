// The measurements of a sine's spectrum: published and analytic figures
// from spectra made by a direct DFT in double here and by the program's
// own generator and analysis, the aliased harmonics and the ones left out,
// and the measures that do not exist.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Analysis.h"
#include "Dsp.h"
#include "Generator.h"
#include "Impairments.h"
#include "Measurements.h"
#include "WindowFigures.h"

namespace {

constexpr int N = 1024;
constexpr int Lines = N / 2;
constexpr double Pi = 3.141592653589793;

TWindowFigures FiguresOf(int Window) {
  float taper[TaperLength];
  WindowTaper(Window, TaperLength, taper);
  return TaperFigures(taper);
}

double Db(double PowerRatio) { return 10.0 * std::log10(PowerRatio); }

// Line amplitudes as the analysis forms them, in double: the samples times
// the Hanning window 0.5 (1 - cos(2 pi j / N)), transformed term by term
// with the analysis's positive exponent, divided by 512 and corrected by
// the window's gain 2. Line 0 holds the mean's and the half-rate terms.
std::vector<float> HanningLines(const std::vector<double>& Samples) {
  std::vector<double> c(N), s(N), x(N);
  for (int j = 0; j < N; ++j) {
    c[j] = std::cos(2.0 * Pi * j / N);
    s[j] = std::sin(2.0 * Pi * j / N);
    x[j] = Samples[j] * 0.5 * (1.0 - c[j]);
  }
  std::vector<float> lines(Lines);
  for (int k = 0; k < Lines; ++k) {
    double re = 0, im = 0;
    for (int j = 0; j < N; ++j) {
      const int m = (j * k) % N;
      re += x[j] * c[m];
      im += x[j] * s[m];
    }
    if (k == 0) {
      double alternating = 0;
      for (int j = 0; j < N; ++j) alternating += j % 2 ? -x[j] : x[j];
      im = alternating;
    }
    lines[k] = static_cast<float>(std::hypot(re, im) / Lines * 2.0);
  }
  return lines;
}

std::vector<double> Sines(std::initializer_list<std::pair<double, double>> FrequencyAmplitude) {
  std::vector<double> x(N, 0.0);
  for (const auto& [f, a] : FrequencyAmplitude)
    for (int j = 0; j < N; ++j) x[j] += a * std::sin(2.0 * Pi * f * j / N);
  return x;
}

// The program's own path: a sine of amplitude 1 at Frequency from the
// generator, the impairments, then the analysis with Window.
class TProgramSpectrum {
public:
  TProgramSpectrum() : Signal(std::make_unique<TTImeSignal>()), Spectrum(std::make_unique<TSpectrum>()) {
    SampleRate = 1024;
    SignalSeconds = 1;
    SampleOffset = 0;
  }
  const float* Lines(int Frequency, const TImpairments& Impairments, int Window) {
    TSignalSettings settings;
    settings.Signal1Frequency = std::to_string(Frequency);
    EXPECT_TRUE(GenerateSignal(settings, *Signal).Ok);
    ApplyImpairments(Impairments, 0, Signal->Count, Signal->Samples);
    AnalyzeTimeSignal(*Signal, *Spectrum, Window);
    return Spectrum->Magnitude;
  }

private:
  std::unique_ptr<TTImeSignal> Signal;
  std::unique_ptr<TSpectrum> Spectrum;
};

TEST(Measurements, HarmonicsOfAKnownLevel) {
  const std::vector<float> lines = HanningLines(Sines({{50, 1}, {100, 0.01}, {150, 0.001}}));
  const TMeasurements m = MeasureSpectrum(lines.data(), FiguresOf(wtHanning));
  EXPECT_EQ(*m.Frequency.Value, 50);
  EXPECT_NEAR(*m.FundamentalPower.Value, 0.5, 1e-9);
  EXPECT_NEAR(*m.ThdDb.Value, -39.957, 0.0005);
  EXPECT_NEAR(*m.ThdPercent.Value, 100 * std::sqrt(1.01e-4), 1e-6);
  EXPECT_NEAR(*m.Sfdr.Value, 40.00, 0.005);
  EXPECT_NEAR(*m.Harmonics[0].Level.Value, -40, 0.001);
  EXPECT_NEAR(*m.Harmonics[1].Level.Value, -60, 0.001);
  EXPECT_EQ(m.Harmonics[1].Frequency, 150);
  EXPECT_LT(m.Harmonics[2].Level.Value.value_or(-300), -150) << "nothing at 200 Hz";
}

TEST(Measurements, NonlinearityOfKnownCoefficients) {
  // x + a2 x^2 + a3 x^3 of sin: the fundamental 1 + 3 a3 / 4, the 2nd
  // harmonic a2 / 2 and the 3rd -a3 / 4.
  TImpairments s;
  s.A2 = 6e-5;
  s.A3 = -0.001;
  TProgramSpectrum program;
  const TMeasurements m = MeasureSpectrum(program.Lines(50, s, wtHanning), FiguresOf(wtHanning));
  EXPECT_NEAR(std::sqrt(2 * *m.FundamentalPower.Value), 0.99925, 2e-6);
  EXPECT_NEAR(*m.Harmonics[1].Level.Value, 20 * std::log10(2.5e-4 / 0.99925), 0.02);
  EXPECT_NEAR(*m.Harmonics[0].Level.Value, 20 * std::log10(3e-5 / 0.99925), 0.1);
  EXPECT_NEAR(*m.ThdDb.Value, -71.97, 0.02);
}

TEST(Measurements, IdealTwelveBitQuantiser) {
  TImpairments s;
  s.QuantiserBits = 12;
  s.FullScale = 1;
  std::vector<float> x(N);
  for (int j = 0; j < N; ++j) x[j] = static_cast<float>(0.999 * std::sin(2.0 * Pi * 101 * j / N));
  ApplyImpairments(s, 0, N, x.data());
  const TMeasurements m = MeasureSpectrum(HanningLines({x.begin(), x.end()}).data(), FiguresOf(wtHanning));
  EXPECT_EQ(*m.Frequency.Value, 101);
  EXPECT_NEAR(*m.Snr.Value, 73.6, 0.1);
  EXPECT_NEAR(*m.Enob.Value, 11.9, 0.03);
  EXPECT_NEAR(*m.ThdPlusNoise.Value, -*m.Sinad.Value, 0);
  // The floor per line is the noise spread over the 512 lines.
  EXPECT_NEAR(*m.NoiseFloor.Value, Db(*m.NoisePower.Value / 512), 1e-9);
}

// The window moves the floor of the lines, not the SNR; Triangle and
// Exponent down leak the fundamental beyond its lobe, and that leakage
// counts as noise.
TEST(Measurements, NoiseOfKnownLevelUnderEachWindow) {
  struct TCase {
    int Window;
    double Snr, Tolerance;
  };
  const double expected = Db(0.5 / 1e-6);  // 56.99 dB
  const TCase cases[] = {{wtRectangular, expected, 0.5}, {wtHanning, expected, 0.5}, {wtHamming, expected, 0.5},
                         {wtFlatTop, expected, 0.5},     {wtBlackmann, expected, 0.5}, {wtTriangle, 24, 1},
                         {wtExponentDown, 12, 1}};
  TProgramSpectrum program;
  for (const TCase& c : cases) {
    const TWindowFigures figures = FiguresOf(c.Window);
    double sum = 0;
    for (int seed = 1; seed <= 10; ++seed) {
      TImpairments s;
      s.NoiseSigma = 0.001;
      s.NoiseSeed = seed;
      const TMeasurements m = MeasureSpectrum(program.Lines(50, s, c.Window), figures);
      ASSERT_TRUE(m.Snr.Value) << MissingText(m.Snr.Missing);
      sum += *m.Snr.Value;
      // The lobe holds a sine's power whatever the taper, where it does not leak.
      if (c.Snr == expected) {
        EXPECT_NEAR(*m.FundamentalPower.Value, 0.5, 0.002) << "window " << c.Window;
      }
    }
    EXPECT_NEAR(sum / 10, c.Snr, c.Tolerance) << "window " << c.Window;
  }
}

TEST(Measurements, HarmonicsAliasIntoTheBand) {
  struct TCase {
    double Frequency, Aliased;
  };
  const TCase cases[] = {{300, 300}, {600, 424}, {512, 512}, {1024, 0}, {1100, 76}, {1500, 476}, {2060.5, 12.5}};
  for (const TCase& c : cases) EXPECT_EQ(AliasedFrequency(c.Frequency), c.Aliased) << c.Frequency;

  // x + 0.1 x^2 of a 300 Hz sine: its 600 Hz term, 0.05, is sampled at 424 Hz.
  TImpairments s;
  s.A2 = 0.1;
  TProgramSpectrum program;
  const TMeasurements m = MeasureSpectrum(program.Lines(300, s, wtHanning), FiguresOf(wtHanning));
  const THarmonic& second = m.Harmonics[0];
  EXPECT_EQ(second.Frequency, 424);
  EXPECT_EQ(second.Lobe.First, 422);
  EXPECT_EQ(second.Lobe.Last, 426);
  EXPECT_NEAR(*second.Level.Value, 20 * std::log10(0.05), 0.01);
}

// A tone on one line, under a taper of ENBW 1.5 and half-width 2.
std::vector<float> Tone(int Line, float Amplitude = 1) {
  std::vector<float> lines(Lines, 0.0f);
  lines[Line] = Amplitude;
  return lines;
}

TEST(Measurements, HarmonicsThatMeetOtherLobesAreLeftOut) {
  using E = TExclusion;
  struct TCase {
    int Fundamental;
    E Expected[HarmonicCount];
    int MeetsOrder[HarmonicCount];
  };
  const TCase cases[] = {
      // 512, 256, 0, 256, 512 Hz
      {256, {E::AtHalfRate, E::MeetsFundamental, E::MeetsDc, E::MeetsFundamental, E::AtHalfRate}, {}},
      // 340, 510, 344 (meets 340), 174 (meets 170), 4 Hz
      {170, {E::None, E::None, E::MeetsHarmonic, E::MeetsFundamental, E::MeetsDc}, {0, 0, 2, 0, 0}},
      // 200, 300, 400, 500, 424 (meets 400: lobes 398..402 and 422..426 do not)
      {100, {E::None, E::None, E::None, E::None, E::None}, {}},
  };
  for (const TCase& c : cases) {
    const TMeasurements m = MeasureSpectrum(Tone(c.Fundamental).data(), 1.5, 2);
    for (int i = 0; i < HarmonicCount; ++i) {
      EXPECT_EQ(m.Harmonics[i].Exclusion, c.Expected[i]) << c.Fundamental << " Hz, harmonic " << i + 2;
      EXPECT_EQ(m.Harmonics[i].MeetsOrder, c.MeetsOrder[i]) << c.Fundamental << " Hz, harmonic " << i + 2;
      EXPECT_EQ(m.Harmonics[i].Level.Missing,
                c.Expected[i] == E::None ? TMissing::NoDistortion : TMissing::LeftOut);
    }
  }
  const TMeasurements allOut = MeasureSpectrum(Tone(256).data(), 1.5, 2);
  EXPECT_EQ(allOut.ThdDb.Missing, TMissing::NoHarmonics);
  EXPECT_STREQ(ExclusionText(E::MeetsDc), "meets the DC lobe");
}

TEST(Measurements, LobesAndNoiseLines) {
  std::vector<float> lines(Lines, 0.0f);
  lines[0] = 3;     // DC, left out whatever its size
  lines[60] = 1;    // the fundamental
  lines[120] = 0.1f;
  for (int k = 330; k < 338; ++k) lines[k] = 0.01f;  // noise, and the largest spur is 0.1
  const TMeasurements m = MeasureSpectrum(lines.data(), 1.5, 2);
  EXPECT_EQ(m.DcLobe.Last, 2);
  EXPECT_EQ(m.FundamentalLobe.First, 58);
  EXPECT_EQ(m.FundamentalLobe.Last, 62);
  EXPECT_EQ(m.NoiseLines, Lines - 3 - 5 * 6);
  const double noise = 8 * 0.5 * 1e-4 / 1.5 * 512 / m.NoiseLines;
  const double p1 = 0.5 / 1.5, harmonic = 0.5 * 0.01 / 1.5;
  EXPECT_NEAR(*m.NoisePower.Value, noise, 1e-6 * noise);
  EXPECT_NEAR(*m.Snr.Value, Db(p1 / noise), 1e-6);
  EXPECT_NEAR(*m.Sinad.Value, Db(p1 / (noise + harmonic)), 1e-6);
  EXPECT_NEAR(*m.Sfdr.Value, 20, 1e-6);
  EXPECT_NEAR(*m.Enob.Value, (*m.Sinad.Value - 1.76) / 6.02, 1e-12);
}

TEST(Measurements, AnEstimatedFrequencyPlacesTheLobes) {
  const TMeasurements m = MeasureSpectrum(Tone(100).data(), 1.5, 2, 100.4);
  EXPECT_EQ(*m.Frequency.Value, 100.4);
  EXPECT_EQ(m.FundamentalLobe.First, 98);
  EXPECT_DOUBLE_EQ(m.Harmonics[0].Frequency, 200.8);
  EXPECT_EQ(m.Harmonics[0].Lobe.First, 199);
  EXPECT_EQ(m.Harmonics[1].Lobe.First, 299);  // 301.2
  // An estimate that is not a number leaves the fundamental on its line.
  const TMeasurements nan = MeasureSpectrum(Tone(100).data(), 1.5, 2, std::nan(""));
  EXPECT_EQ(*nan.Frequency.Value, 100);
}

TEST(Measurements, MeasuresThatDoNotExist) {
  const auto missing = [](const TMeasure& Measure) { return Measure.Value ? TMissing::None : Measure.Missing; };
  const std::vector<float> zero(Lines, 0.0f);
  EXPECT_EQ(missing(MeasureSpectrum(zero.data(), 1.5, 2).Snr), TMissing::NoFundamental);
  std::vector<float> dcOnly = zero;
  dcOnly[0] = 5;
  dcOnly[1] = 2.5f;
  EXPECT_EQ(missing(MeasureSpectrum(dcOnly.data(), 1.5, 2).Frequency), TMissing::NoFundamental);
  EXPECT_EQ(missing(MeasureSpectrum(Tone(50).data(), std::nullopt, 2).Sinad), TMissing::NoTaperGain);
  std::vector<float> nan = Tone(50);
  nan[400] = std::nanf("");
  EXPECT_EQ(missing(MeasureSpectrum(nan.data(), 1.5, 2).Sfdr), TMissing::NotFinite);

  // A lone line: no noise, no distortion, no spur.
  const TMeasurements pure = MeasureSpectrum(Tone(50).data(), 1.5, 2);
  EXPECT_EQ(missing(pure.Snr), TMissing::NoNoise);
  EXPECT_EQ(missing(pure.NoiseFloor), TMissing::NoNoise);
  EXPECT_EQ(missing(pure.Sinad), TMissing::NoNoise);
  EXPECT_EQ(missing(pure.Enob), TMissing::NoNoise);
  EXPECT_EQ(missing(pure.ThdDb), TMissing::NoDistortion);
  EXPECT_EQ(*pure.ThdPercent.Value, 0);
  EXPECT_EQ(*pure.NoisePower.Value, 0);
  EXPECT_EQ(missing(pure.Sfdr), TMissing::NoSpur);

  // Lobes that cover the band leave no noise lines.
  const TMeasurements wide = MeasureSpectrum(Tone(450).data(), 2.0, 300);
  EXPECT_EQ(missing(wide.NoisePower), TMissing::NoNoiseLines);
  EXPECT_EQ(missing(wide.Snr), TMissing::NoNoiseLines);
  EXPECT_STREQ(MissingText(TMissing::NoNoiseLines), "the lobes cover every line");
}

TEST(Measurements, LobeHalfWidthFromTheFirstNull) {
  struct TCase {
    std::optional<double> Null, Enbw;
    int Expected;
  };
  const TCase cases[] = {{2.0, 1.5, 2},  {2.0099, 1.5, 2},     {1.991, 1.5, 2}, {2.0101, 1.5, 3},
                         {2.108, 1.4, 3}, {std::nullopt, 1.5, 3}, {std::nullopt, 3.01, 7}, {std::nullopt, std::nullopt, 0}};
  for (const TCase& c : cases) {
    TWindowFigures f;
    f.FirstNull = c.Null;
    f.Enbw = c.Enbw;
    EXPECT_EQ(LobeHalfWidth(f), c.Expected) << c.Null.value_or(-1) << ", " << c.Enbw.value_or(-1);
  }
  // The seven windows' own tapers, in the order of the window list.
  const int widths[] = {1, 2, 2, 3, 2, 3, 3};
  for (int w = 0; w < 7; ++w) EXPECT_EQ(LobeHalfWidth(FiguresOf(w)), widths[w]) << "window " << w;
}

}  // namespace
