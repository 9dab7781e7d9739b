// The window figures table: the two readings against a direct DFT of the
// windowed sine in double, the CSV's numbers, and the cache.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

#include "Dsp.h"
#include "Generator.h"
#include "WindowFigureTable.h"

namespace {

constexpr int N = 1024;
constexpr double Pi = 3.141592653589793;

// What line 100 reads for a sine of amplitude 1 at Frequency Hz: the DFT of
// the kept, windowed samples on line 100, over N/2, times the window's gain
// factor. KeptOnly: the window laid over the kept samples, its gain raised by
// N / Kept.
double DirectReading(int Window, int Kept, double Frequency, bool KeptOnly = false) {
  constexpr float Gain[] = {1.0f, 2.0f, 1.8518518f, 3.5579097f, 2.0f, 2.3809524f, 2.5583262f};
  std::vector<float> w(N, 1.0f);
  ApplyWindow(Window, KeptOnly ? Kept : N, w.data());
  double re = 0, im = 0;
  for (int i = 0; i < Kept; ++i) {
    const double x = static_cast<float>(std::sin(2 * Pi * Frequency * i / N)) * static_cast<double>(w[i]);
    re += x * std::cos(2 * Pi * 100 * i / N);
    im += x * std::sin(2 * Pi * 100 * i / N);
  }
  return std::sqrt(re * re + im * im) / (N / 2) * Gain[Window] * (KeptOnly ? double(N) / Kept : 1.0);
}

TEST(WindowFigureTable, ReadingsAreTheSpectrumOnLine100) {
  for (const auto& [Kept, KeptOnly] : {std::pair{1024, false}, std::pair{100, false}, std::pair{100, true}}) {
    const TWindowRows Rows = ComputeWindowRows(Kept, KeptOnly);
    for (int Window = 0; Window < WindowCount; ++Window) {
      SCOPED_TRACE(std::string(WindowCaptions[Window]) + " at Z " + std::to_string(Kept) + (KeptOnly ? ", kept only" : ""));
      EXPECT_NEAR(Rows[Window].ReadingOnLine, DirectReading(Window, Kept, 100.0, KeptOnly), 1e-5);
      EXPECT_NEAR(Rows[Window].ReadingHalfWay, DirectReading(Window, Kept, 100.5, KeptOnly), 1e-5);
    }
  }
}

// The readings run the generator on records of their own and leave its
// globals as the main window had them, also in the middle of "Run".
TEST(WindowFigureTable, ReadingsLeaveTheGeneratorsGlobalsAlone) {
  SampleRate = 0;
  SignalSeconds = 0;
  SampleOffset = 4092;
  const double OnLine = SpectrumReading(wtHanning, 1024, false, 100, 1);
  EXPECT_EQ(SampleRate, 0);
  EXPECT_EQ(SignalSeconds, 0);
  EXPECT_EQ(SampleOffset, 4092);
  EXPECT_NEAR(OnLine, 1.0, 1e-5);
}

TEST(WindowFigureTable, CsvNumbersHaveNineDigitsAndAPoint) {
  const struct {
    double Value;
    const char* Text;
  } Cases[] = {
      {1.0, "1.00000000"},        {1.5, "1.50000000"},       {0.0, "0.00000000"},
      {-0.0054329, "-0.00543290000"}, {-13.26143097, "-13.2614310"}, {9.13416782e-06, "9.13416782e-06"},
      {1024.0, "1024.00000"},     {123456789.0, "123456789"}, {-0.0, "0.00000000"},
  };
  for (const auto& Case : Cases) EXPECT_EQ(FormatFigure(Case.Value), Case.Text) << Case.Value;
  // Zero padding 2: two windows' scalloping losses are exactly -0 dB.
  const std::string Csv = WindowFiguresCsv(ComputeWindowRows(2));
  EXPECT_EQ(Csv.find(",-0.00000000"), std::string::npos) << Csv;
  EXPECT_NE(Csv.find(",0.00000000"), std::string::npos) << Csv;
}

// The table's texts: fixed decimals, U+2212 for a negative, no sign on a
// value that rounds to zero, Latin digits with whatever separator the
// locale has (Arabic's U+066B included).
TEST(WindowFigureTable, TableNumbersHaveTheMinusSignAndNoNegativeZero) {
  const std::string ArabicSeparator = "\xD9\xAB";
  const struct {
    double Value;
    int Decimals;
    const char* Separator;
    std::string Text;
  } Cases[] = {
      {-13.26143, 2, ".", "\xE2\x88\x92" "13.26"},
      {-18.04, 1, ",", "\xE2\x88\x92" "18,0"},
      {0.0, 2, ".", "0.00"},
      {-0.0, 2, ".", "0.00"},
      {-0.004, 2, ".", "0.00"},
      {-0.005001, 2, ".", "\xE2\x88\x92" "0.01"},
      {1.5, 4, ".", "1.5000"},
      {1024.0, 0, ".", "1024"},
      {-0.4, 0, ".", "0"},
      {0.99999999, 5, ".", "1.00000"},
      {-1.25, 3, ArabicSeparator.c_str(), "\xE2\x88\x92" "1" + ArabicSeparator + "250"},
  };
  for (const auto& Case : Cases)
    EXPECT_EQ(FormatTableFigure(Case.Value, Case.Decimals, Case.Separator), Case.Text)
        << Case.Value << " with " << Case.Decimals << " decimals";
}

// Paddings the generator treats alike share one table; the tables hold the
// figures of the padding asked for.
TEST(WindowFigureTable, CacheKeepsATablePerKeptLength) {
  TWindowFigureCache Cache;
  const TWindowRows* Full = &Cache.Rows(1024);
  EXPECT_EQ(&Cache.Rows(5000), Full);
  EXPECT_NEAR(*Cache.Rows(512)[wtRectangular].Figures.Enbw, 2.0, 1e-9);
  EXPECT_EQ(Cache.Rows(-3)[wtRectangular].Figures.CoherentGain, 2.0 / N);
  EXPECT_EQ(&Cache.Rows(1024), Full);
  EXPECT_NEAR(*Full->at(wtRectangular).Figures.Enbw, 1.0, 1e-9);

  const std::vector<double>& Response = Cache.Response(wtHanning, 1024);
  ASSERT_EQ(Response.size(), std::size_t(TWindowFigureCache::ResponsePoints));
  const int Middle = TWindowFigureCache::ResponsePoints / 2;
  EXPECT_NEAR(Response[Middle], 0.0, 1e-9);
  EXPECT_NEAR(Response[Middle + 16], -*Full->at(wtHanning).Figures.ScallopingLoss, 1e-9);  // +0.5 bins
  EXPECT_EQ(Response[Middle - 16], Response[Middle + 16]);
  EXPECT_EQ(&Cache.Response(wtHanning, 1024), &Response);
}

}  // namespace
