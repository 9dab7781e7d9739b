// The window figures table: the two readings against a direct DFT of the
// windowed sine in double, the CSV's numbers, and the cache.

#include <gtest/gtest.h>

#include <algorithm>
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
    for (int Window = 0; Window < ClassicWindowCount; ++Window) {
      SCOPED_TRACE(std::string(WindowCaption(Window)) + " at Z " + std::to_string(Kept) + (KeptOnly ? ", kept only" : ""));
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

// Every entry of the window table is a row, in the table's order (39 rows
// where the seven classic windows were 7); an adjustable window's row is
// at the parameter asked for, and the CSV names it so.
TEST(WindowFigureTable, EveryWindowIsARowAtItsParameter) {
  const int Kaiser = FindWindow("Kaiser");
  ASSERT_GE(Kaiser, ClassicWindowCount);
  TWindowParameters Parameters(static_cast<std::size_t>(Kaiser + 1), DefaultParameter);
  Parameters[static_cast<std::size_t>(Kaiser)] = 2.0;
  const TWindowRows Rows = ComputeWindowRows(1024, false, Parameters);
  ASSERT_EQ(Rows.size(), 39u);
  for (int Window = 0; Window < WindowTableSize(); ++Window) EXPECT_EQ(Rows[Window].Window, Window);
  EXPECT_EQ(Rows[Kaiser].Parameter, 2.0);
  const int Tukey = FindWindow("Tukey");
  EXPECT_EQ(Rows[Tukey].Parameter, 0.5) << "a window left out of the list is at its default";
  // Kaiser at beta 2 has a narrower main lobe and higher side lobes than at 8.6.
  const TWindowRow Default = ComputeWindowRow(Kaiser, 1024, false);
  EXPECT_LT(*Rows[Kaiser].Figures.Enbw, *Default.Figures.Enbw);
  EXPECT_GT(*Rows[Kaiser].Figures.HighestSideLobe, *Default.Figures.HighestSideLobe + 20);
  EXPECT_NEAR(Rows[Kaiser].ReadingOnLine, 1.0, 1e-5);

  const std::string Csv = WindowFiguresCsv(Rows);
  EXPECT_EQ(std::count(Csv.begin(), Csv.end(), '\n'), 40);
  EXPECT_NE(Csv.find("\nKaiser (\u03b2 2),"), std::string::npos) << Csv;
  EXPECT_NE(Csv.find("\nDolph-Chebyshev (100 dB),"), std::string::npos);
  EXPECT_NE(Csv.find("\nDPSS (NW 3),"), std::string::npos);
  EXPECT_NE(Csv.find("\nHanning,"), std::string::npos);
}

// The response spans 16 bins either side for the whole taper and widens
// with the lobes of a shorter one, up to half the samples.
TEST(WindowFigureTable, ResponseSpanFollowsTheKeptSamples) {
  EXPECT_EQ(ResponseSpan(1024), 16.0);
  EXPECT_EQ(ResponseSpan(128), 128.0);
  EXPECT_EQ(ResponseSpan(16), 512.0);
  EXPECT_EQ(ResponseSpan(2), 512.0);
  TWindowFigureCache Cache;
  const std::vector<double>& Response = Cache.Response(wtRectangular, 128);
  // The rectangle over 128 samples has its first null at 8 bins: the
  // response's point at 8 bins is 256 + 16 points right of the middle.
  const int Middle = TWindowFigureCache::ResponsePoints / 2;
  const int EightBins = Middle + static_cast<int>(8.0 / (ResponseSpan(128) / (Middle)));
  EXPECT_LT(Response[EightBins], -100.0);
  EXPECT_GT(Response[EightBins + 2], -40.0);
}

// Rows are kept per window, padding and parameter: paddings the generator
// treats alike share them; a row comes back from the cache unchanged.
TEST(WindowFigureTable, CacheKeepsRowsPerPaddingAndParameter) {
  TWindowFigureCache Cache;
  const TWindowRows Full = Cache.Rows(1024);
  ASSERT_EQ(Full.size(), static_cast<std::size_t>(WindowTableSize()));
  EXPECT_EQ(&Cache.Row(wtHanning, 5000), &Cache.Row(wtHanning, 1024));
  EXPECT_NEAR(*Cache.Rows(512)[wtRectangular].Figures.Enbw, 2.0, 1e-9);
  EXPECT_EQ(Cache.Rows(-3)[wtRectangular].Figures.CoherentGain, 2.0 / N);
  EXPECT_EQ(*Cache.Rows(1024)[wtHanning].Figures.Enbw, *Full[wtHanning].Figures.Enbw);
  EXPECT_NEAR(*Full.at(wtRectangular).Figures.Enbw, 1.0, 1e-9);
  const int Kaiser = FindWindow("Kaiser");
  EXPECT_NE(*Cache.Row(Kaiser, 1024, false, 5.0).Figures.Enbw, *Cache.Row(Kaiser, 1024, false, 9.0).Figures.Enbw);
  EXPECT_EQ(&Cache.Row(Kaiser, 1024, false, 5.0), &Cache.Row(Kaiser, 1024, false, 5.0));

  const std::vector<double>& Response = Cache.Response(wtHanning, 1024);
  ASSERT_EQ(Response.size(), std::size_t(TWindowFigureCache::ResponsePoints));
  const int Middle = TWindowFigureCache::ResponsePoints / 2;
  EXPECT_NEAR(Response[Middle], 0.0, 1e-9);
  EXPECT_NEAR(Response[Middle + 16], -*Full.at(wtHanning).Figures.ScallopingLoss, 1e-9);  // +0.5 bins
  EXPECT_EQ(Response[Middle - 16], Response[Middle + 16]);
  EXPECT_EQ(&Cache.Response(wtHanning, 1024), &Response);
}

// Kaiser's curve runs over its whole range: at beta 0 it is the rectangle,
// and the main lobe widens as the side lobes fall.
TEST(WindowFigureTable, TradeOffCurveRunsOverTheParameterRange) {
  TWindowFigureCache Cache;
  const int Kaiser = FindWindow("Kaiser");
  const std::vector<TTradeOffPoint>& Curve = Cache.Curve(Kaiser, 1024);
  ASSERT_EQ(Curve.size(), std::size_t(TWindowFigureCache::CurvePoints));
  EXPECT_EQ(Curve.front().Parameter, 0.0);
  EXPECT_EQ(Curve.back().Parameter, 40.0);
  EXPECT_NEAR(*Curve.front().Enbw, 1.0, 1e-6);
  EXPECT_NEAR(*Curve.front().HighestSideLobe, -13.26, 0.01);
  for (std::size_t Point = 1; Point < Curve.size(); ++Point) EXPECT_GT(*Curve[Point].Enbw, *Curve[Point - 1].Enbw);
  EXPECT_LT(*Curve[10].HighestSideLobe, *Curve[2].HighestSideLobe);
  EXPECT_TRUE(Cache.Curve(wtHanning, 1024).empty());
  EXPECT_EQ(&Cache.Curve(Kaiser, 1024), &Curve);
}

// The curves made side by side, while this thread makes the table's rows
// with the same windows' tapers, are those made one by one: the threads
// share no storage with each other or with the rows.
TEST(WindowFigureTable, CurvesMadeSideBySideEqualThoseMadeOneByOne) {
  std::vector<int> Adjustable;
  for (int Window = 0; Window < WindowTableSize(); ++Window)
    if (WindowEntry(Window).Adjustable()) Adjustable.push_back(Window);
  for (const bool KeptOnly : {false, true}) {
    TWindowFigureCache Sequential, Parallel;
    bool RowsMade = false;
    Parallel.PrepareCurves(Adjustable, 300, KeptOnly, [&] { RowsMade = !Parallel.Rows(300, KeptOnly).empty(); });
    EXPECT_TRUE(RowsMade);
    for (const int Window : Adjustable) {
      SCOPED_TRACE(WindowCaption(Window));
      const std::vector<TTradeOffPoint>& Made = Parallel.Curve(Window, 300, KeptOnly);
      const std::vector<TTradeOffPoint>& Expected = Sequential.Curve(Window, 300, KeptOnly);
      ASSERT_EQ(Made.size(), Expected.size());
      for (std::size_t Point = 0; Point < Made.size(); ++Point) {
        EXPECT_EQ(Made[Point].Parameter, Expected[Point].Parameter);
        EXPECT_EQ(Made[Point].Enbw, Expected[Point].Enbw);
        EXPECT_EQ(Made[Point].HighestSideLobe, Expected[Point].HighestSideLobe);
      }
    }
    EXPECT_EQ(Parallel.Rows(300, KeptOnly).size(), Sequential.Rows(300, KeptOnly).size());
  }
}

// Sorting by a figure: rows without it last in both directions, ties in
// the table's order, a second direction the reverse of the first.
TEST(WindowFigureTable, SortsByAColumnWithTheMissingLast) {
  TWindowRows Rows(4);
  const double Enbw[] = {1.5, 3.0, 1.5, 2.0};
  for (int Row = 0; Row < 4; ++Row) {
    Rows[Row].Window = Row;
    Rows[Row].Figures.Enbw = Enbw[Row];
  }
  Rows[1].Figures.FirstNull = 4.0;
  Rows[3].Figures.FirstNull = 2.0;
  constexpr int EnbwColumn = 3, FirstNullColumn = 8;
  EXPECT_EQ(SortedWindows(Rows, EnbwColumn, true), (std::vector<int>{0, 2, 3, 1}));
  EXPECT_EQ(SortedWindows(Rows, EnbwColumn, false), (std::vector<int>{1, 3, 0, 2}));
  EXPECT_EQ(SortedWindows(Rows, FirstNullColumn, true), (std::vector<int>{3, 1, 0, 2}));
  EXPECT_EQ(SortedWindows(Rows, FirstNullColumn, false), (std::vector<int>{1, 3, 0, 2}));
  EXPECT_EQ(SortedWindows(Rows, 0, true), (std::vector<int>{0, 1, 2, 3}));
}

}  // namespace
