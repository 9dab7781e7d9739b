// A setup measured as the window measures it: the generation with its
// impairments, the analysis under its window and the measurements, against
// the definitions and published figures; the CSV --measure prints; and a
// pane's mean of spectra against the mean written out.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Analysis.h"
#include "MeasurementTable.h"
#include "PaneAverage.h"
#include "SetupMeasure.h"
#include "WindowTable.h"

namespace {

TSetup Tone(int Frequency, int Window) {
  TSetup S;
  S.Signal.Settings.Signal1Frequency = std::to_string(Frequency);
  S.Window.Index = Window;
  return S;
}

double Value(const TMeasure& M) {
  EXPECT_TRUE(M.Value.has_value()) << MissingText(M.Missing);
  return M.Value.value_or(std::nan(""));
}

std::vector<std::string> CsvLines(const std::string& Text) {
  std::vector<std::string> Lines;
  std::istringstream In(Text);
  for (std::string Line; std::getline(In, Line);) Lines.push_back(Line);
  return Lines;
}

// The start signal's 1 Hz tone lies in the DC lobe: every measure is none,
// and the table says why.
TEST(SetupMeasure, TheStartSignalHasNoMeasure) {
  const TMeasurements M = MeasureSetup(TSetup{});
  for (const TMeasureRow& Row : MeasureRows(M)) EXPECT_FALSE(Row.Measure.Value) << Row.Name;
  EXPECT_NE(WhyNoFundamental(M).find("meets the DC lobe"), std::string::npos) << WhyNoFundamental(M);
  const std::vector<std::string> Expected = {
      "measure,value,unit",        "fundamental frequency,none,Hz", "fundamental amplitude,none,mm/s",
      "SNR,none,dB",               "THD,none,dB",                    "THD,none,%",
      "THD+N,none,dB",             "SINAD,none,dB",                  "SFDR,none,dB",
      "ENOB,none,bits",            "noise floor,none,dB",            "H2,none,dBc",
      "H3,none,dBc",               "H4,none,dBc",                    "H5,none,dBc",
      "H6,none,dBc"};
  EXPECT_EQ(CsvLines(MeasurementsCsv(M)), Expected);
}

// sigma 0.001 on a sine of 1: SNR = 10 log10(0.5 / 1e-6) = 56.99 dB, the
// mean over ten seeds within 0.5 dB whatever the window.
TEST(SetupMeasure, NoiseGivesTheSameSnrUnderEveryWindowThatKeepsALineInItsLobe) {
  const double Expected = 10 * std::log10(0.5 / 1e-6);
  for (int Window : {0, 1, 2, 3, 5}) {
    double Sum = 0;
    for (int Seed = 1; Seed <= 10; ++Seed) {
      TSetup S = Tone(50, Window);
      S.Impairments.NoiseSigma = 0.001;
      S.Impairments.NoiseSeed = Seed;
      const TMeasurements M = MeasureSetup(S);
      EXPECT_NEAR(Value(M.Frequency), 50, 1e-3);
      EXPECT_NEAR(std::sqrt(2 * Value(M.FundamentalPower)), 1, 1e-3);
      Sum += Value(M.Snr);
    }
    EXPECT_NEAR(Sum / 10, Expected, 0.5) << "window " << Window;
  }
}

// An ideal 12-bit quantiser of full scale 1 on a sine of 1 under Hanning:
// SNR 73.6 dB and ENOB 11.9 at 101 Hz, where the error spreads over the
// band; at 50 Hz it repeats every 512 samples and falls on fewer lines.
TEST(SetupMeasure, TwelveBitsReadAboutTwelveBits) {
  TSetup S = Tone(101, 1);
  S.Impairments.QuantiserBits = 12;
  TMeasurements M = MeasureSetup(S);
  EXPECT_NEAR(Value(M.Snr), 73.6, 0.1);
  EXPECT_NEAR(Value(M.Enob), 11.9, 0.03);
  S.Signal.Settings.Signal1Frequency = "50";
  M = MeasureSetup(S);
  EXPECT_NEAR(Value(M.Enob), 11.9, 0.06);
}

// The CSV's numbers: '.' and at least 9 significant digits, as a value
// computed from the lines reads back.
TEST(SetupMeasure, CsvNumbersReadBackToTheirValues) {
  TSetup S = Tone(50, 1);
  S.Impairments.NoiseSigma = 0.001;
  const TMeasurements M = MeasureSetup(S);
  const std::vector<std::string> Lines = CsvLines(MeasurementsCsv(M));
  ASSERT_EQ(Lines.size(), static_cast<std::size_t>(MeasureRowCount + 1));
  const std::string& Snr = Lines[3];
  ASSERT_EQ(Snr.rfind("SNR,", 0), 0u) << Snr;
  const std::string Number = Snr.substr(4, Snr.rfind(',') - 4);
  EXPECT_EQ(Number.find(','), std::string::npos);
  EXPECT_NEAR(std::stod(Number), Value(M.Snr), std::fabs(Value(M.Snr)) * 1e-8) << Number;
}

// The mean power of the last K analyses, each added once, restarted by a
// new epoch; off, the record itself.
TEST(PaneAverage, MeanPowerOfEachAnalysisOnce) {
  auto Current = std::make_unique<TSpectrum>();
  Current->Lines = 512;
  Current->TopFrequency = 512;
  auto Fill = [&](float Level) {
    for (int k = 0; k < 512; ++k) Current->Magnitude[k] = Level * (1 + k % 3);
  };
  TPaneAverage Average;
  Fill(1);
  EXPECT_EQ(&Average.Shown(*Current, 1, 1), Current.get());
  EXPECT_EQ(Average.Note(), "");

  Average.SetDepth(4);
  const float Levels[] = {1, 2, 3, 4, 5};
  for (int i = 0; i < 5; ++i) {
    Fill(Levels[i]);
    const TSpectrum& Shown = Average.Shown(*Current, 10 + i, 1);
    Average.Shown(*Current, 10 + i, 1);  // a redraw of the same analysis adds nothing
    const int From = i < 4 ? 0 : 1;
    double Sum = 0;
    for (int j = From; j <= i; ++j) Sum += Levels[j] * Levels[j];
    const double Mean = std::sqrt(Sum / (i - From + 1));
    EXPECT_NEAR(Shown.Magnitude[0], Mean, 1e-5) << i;
    EXPECT_NEAR(Shown.Magnitude[2], 3 * Mean, 1e-5) << i;
    EXPECT_EQ(Shown.Lines, 512);
  }
  EXPECT_EQ(Average.Note(), "mean of 4");
  Fill(7);
  EXPECT_NEAR(Average.Shown(*Current, 20, 2).Magnitude[0], 7, 1e-6);
  EXPECT_EQ(Average.Note(), "mean of 1 of 4");
}

// An adjustable window is measured at the setup's parameter: the tone's
// power holds at every parameter, and the lobe the measures leave out
// widens with Kaiser's beta.
TEST(SetupMeasure, AnAdjustableWindowIsMeasuredAtItsParameter) {
  TSetup Narrow = Tone(100, FindWindow("Kaiser")), Wide = Narrow;
  Narrow.Window.Parameter = 2;
  Wide.Window.Parameter = 14;
  const TMeasurements AtTwo = MeasureSetup(Narrow), AtFourteen = MeasureSetup(Wide);
  EXPECT_NEAR(Value(AtTwo.FundamentalPower), 0.5, 1e-3);
  EXPECT_NEAR(Value(AtFourteen.FundamentalPower), 0.5, 1e-3);
  EXPECT_GT(AtFourteen.HalfWidth, AtTwo.HalfWidth);
}

}  // namespace
