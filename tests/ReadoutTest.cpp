// The readout's own logic, without widgets: value texts, the nearest point
// with its edges, and where the label goes.

#include "Readout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr TPlotRect Pane{39, 26, 460, 216};  // a 488 x 270 pane's full paint
const std::string Minus = "\xE2\x88\x92";

TEST(ReadoutValue, FourSignificantDigitsWithTheLocaleSeparator) {
  struct TCase {
    double Value;
    const char* Separator;
    std::string Text;
  };
  const TCase Cases[] = {
      {1.0, ".", "1.000"},
      {std::sqrt(0.5), ".", "0.7071"},
      {20 * std::log10(0.5), ".", Minus + "6.021"},
      {90.0, ".", "90.00"},
      {90.0, ",", "90,00"},
      {std::sqrt(0.5), ",", "0,7071"},
      {0.0, ".", "0.000"},
      {-0.0, ",", "0,000"},
      {-140.0, ".", Minus + "140.0"},
      {1234.4, ".", "1234"},
      {9999.4, ".", "9999"},
      {9999.6, ".", "1.000E4"},  // rounds into the next decade
      {123456.0, ",", "1,235E5"},
      {0.0001, ".", "0.0001000"},
      {0.00002, ".", "2.000E" + Minus + "5"},
      {-0.000123456, ".", Minus + "0.0001235"},
      {-0.0000123456, ".", Minus + "1.235E" + Minus + "5"},
      {0.99996, ".", "1.000"},
      {1.0005, ".", "1.000"},  // 1.0005 is stored a little below the half
      {std::nan(""), ".", "NaN"},
      {Inf, ".", "\xE2\x88\x9E"},
      {-Inf, ".", Minus + "\xE2\x88\x9E"},
  };
  for (const TCase& C : Cases) EXPECT_EQ(FormatReadoutValue(C.Value, C.Separator), C.Text) << C.Value;
}

// The readout's texts in a view of decibels and on an axis of negative
// offsets: signs are U+2212 on both lines, a decibel value has two
// decimals and never an exponent, and nothing reads "-0".
TEST(ReadoutText, SignsAndDecibelsReadAlike) {
  struct TCase {
    double X, Y;
    const char* Separator;
    std::string XLine, YLine;
  };
  const TCase Cases[] = {
      {-3.4375, -44.0149, ".", Minus + "3.4 bins", Minus + "44.01 dB"},
      {3.4375, -6.099e-6, ".", "3.4 bins", "0.00 dB"},  // rounds to zero: no sign
      {-0.0001, -0.004, ",", Minus + "1,0E" + Minus + "4 bins", "0,00 dB"},
      {0, -0.005001, ".", "0 bins", Minus + "0.01 dB"},
      {-1e-9, 1.5e-7, ".", Minus + "1E" + Minus + "9 bins", "0.00 dB"},
      {-250, -123456.789, ",", Minus + "250 bins", Minus + "123456,79 dB"},
      {1, -1e30, ".", "1 bins", Minus + "1000000000000000019884624838656.00 dB"},
      {1, -Inf, ".", "1 bins", Minus + "\xE2\x88\x9E dB"},
      {-1e7, std::nan(""), ".", Minus + "1E7 bins", "NaN dB"},
  };
  for (const TCase& C : Cases) {
    std::vector<TDataPoint> Points{{C.X, C.Y}};
    TReadoutTrace Trace{"Reference", Points};
    TReadoutInput Input;
    Input.Plot = Pane;
    Input.X = {-10, 10, false};
    Input.Y = {-100, 0, false};
    Input.XPrecision = 2;
    Input.Points = Points.data();
    Input.Count = Points.size();
    Input.Traces = &Trace;
    Input.TraceCount = 1;
    Input.DecimalSeparator = C.Separator;
    Input.Description = {"response", true, "", " bins", " dB"};
    const TReadout R = ReadoutAt(Input, 200, 100);
    EXPECT_EQ(R.XLine, C.XLine) << C.X;
    EXPECT_EQ(R.YLine, C.YLine) << C.Y;
    ASSERT_EQ(R.TraceLines.size(), 1u);
    EXPECT_EQ(R.TraceLines[0], "Reference: " + C.YLine);
    // The same values in a view of linear units keep four significant digits.
    Input.Description.Decibel = false;
    EXPECT_EQ(ReadoutAt(Input, 200, 100).YLine, FormatReadoutValue(C.Y, C.Separator) + " dB");
  }
}

// 512 spectral lines over 0..512 Hz, as the amplitude view hands them over.
struct TSpectrumInput {
  std::vector<TDataPoint> Points;
  TReadoutInput Input;
  TSpectrumInput() {
    for (int I = 0; I < 512; ++I) Points.push_back({static_cast<double>(I), I == 50 ? 1.0 : 0.0});
    Input.Plot = Pane;
    Input.X = {0, 512, false};
    Input.Y = {0, 1.2, false};
    Input.Points = Points.data();
    Input.Count = Points.size();
    Input.Description = {"amplitude", false, "", " Hz", " mm/s"};
  }
};

TEST(ReadoutPick, NearestLineAndItsPixel) {
  TSpectrumInput S;
  // Line 50 is drawn at 39 + trunc(50 * 421 / 512) = 80, line 49 at 79.
  const TReadout At80 = ReadoutAt(S.Input, 80, 100);
  ASSERT_TRUE(At80.Shown);
  EXPECT_EQ(At80.Index, 50u);
  EXPECT_EQ(At80.XLine, "50 Hz");
  EXPECT_EQ(At80.YLine, "1.000 mm/s");
  EXPECT_EQ(At80.PixelX, 80);
  EXPECT_EQ(At80.PixelY, 216 - static_cast<int>(1.0 / 1.2 * 190));
  const TReadout At79 = ReadoutAt(S.Input, 79, 100);
  EXPECT_EQ(At79.Index, 49u);
  EXPECT_EQ(At79.YLine, "0.000 mm/s");
  EXPECT_EQ(At79.PixelY, 216);  // on the X axis
  // After a replot the curve sits one pixel right and down; the mouse still
  // maps through the full paint's rectangle.
  S.Input.Replotted = true;
  const TReadout Replotted = ReadoutAt(S.Input, 80, 100);
  EXPECT_EQ(Replotted.Index, 50u);
  EXPECT_EQ(Replotted.PixelX, 81);
  EXPECT_EQ(Replotted.PixelY, At80.PixelY + 1);
}

TEST(ReadoutPick, EdgesOfThePlot) {
  TSpectrumInput S;
  struct TCase {
    double X, Y;
    long Index;
  };
  const TCase Cases[] = {
      {39, 26, 0},        // top-left corner: the first line
      {460, 216, 511},    // bottom-right corner: the last line
      {38.5, 100, -1},    // left of the Y axis
      {461, 100, -1},     // right of the plot
      {100, 25, -1},      // above
      {100, 217, -1},     // below the X axis
  };
  for (const TCase& C : Cases) EXPECT_EQ(NearestPoint(S.Input, C.X, C.Y), C.Index) << C.X << "," << C.Y;
  EXPECT_FALSE(ReadoutAt(S.Input, 461, 100).Shown);
}

TEST(ReadoutPick, TiesGoToTheLowerIndex) {
  std::vector<TDataPoint> Points{{12, 1}, {10, 2}, {11.5, 3}};
  TReadoutInput Input;
  Input.Plot = Pane;
  Input.X = {0, 421, false};  // one pixel per unit
  Input.Y = {0, 10, false};
  Input.Points = Points.data();
  Input.Count = 2;
  EXPECT_EQ(NearestPoint(Input, 39 + 11, 100), 0);
  std::swap(Points[0], Points[1]);
  EXPECT_EQ(NearestPoint(Input, 39 + 11, 100), 0);
  Input.Count = 3;
  EXPECT_EQ(NearestPoint(Input, 39 + 11, 100), 2);
  Points[2].X = std::nan("");  // a point without a place is never picked
  EXPECT_EQ(NearestPoint(Input, 39 + 10.6, 100), 0);
}

TEST(ReadoutPick, AxesWithoutASoundMapping) {
  TSpectrumInput S;
  S.Input.X = {5, 5, false};  // zero span: no X has a place
  EXPECT_EQ(NearestPoint(S.Input, 100, 100), -1);
  S.Input.X = {0, Inf, false};
  EXPECT_EQ(NearestPoint(S.Input, 100, 100), -1);
  S.Input.Count = 0;
  S.Input.X = {0, 512, false};
  EXPECT_EQ(NearestPoint(S.Input, 100, 100), -1);
  // A zero-span Y range (an all-zero signal) still reads; the point sits
  // on the bottom edge as the series draws it.
  TSpectrumInput Flat;
  Flat.Input.Y = {0, 0, false};
  const TReadout R = ReadoutAt(Flat.Input, 80, 100);
  ASSERT_TRUE(R.Shown);
  EXPECT_EQ(R.PixelY, 216);
  EXPECT_EQ(R.PixelX, 80);
}

TEST(ReadoutPick, LogarithmicXComparesDecades) {
  std::vector<TDataPoint> Points{{1, 0}, {10, 0}, {100, 0}, {1000, 0}};
  TReadoutInput Input;
  Input.Plot = {0, 0, 300, 100};  // 100 pixels a decade
  Input.X = {1, 1000, true};
  Input.Y = {-1, 1, false};
  Input.Points = Points.data();
  Input.Count = Points.size();
  Input.Description = {"", false, "f = ", " Hz", ""};
  // At x = 160 the mouse reads 10^1.6 = 39.8: nearer 10 in value, nearer
  // 100 in decades, where the chart has it.
  EXPECT_EQ(NearestPoint(Input, 140, 50), 1);
  EXPECT_EQ(NearestPoint(Input, 160, 50), 2);
  EXPECT_EQ(ReadoutAt(Input, 300, 50).XLine, "f = 1000 Hz");
  Input.X = {-1, 1000, true};  // a logarithmic axis needs both ends positive
  EXPECT_EQ(NearestPoint(Input, 140, 50), -1);
}

TEST(ReadoutText, XAsTheAxisWritesIt) {
  std::vector<TDataPoint> Points{{0.125, -0.5}, {0.5, 1}};
  TReadoutInput Input;
  Input.Plot = Pane;
  Input.X = {0, 1, false};
  Input.Y = {-1, 1, false};
  Input.Points = Points.data();
  Input.Count = Points.size();
  Input.DecimalSeparator = ",";
  Input.Description = {"time", false, "sample ", "", " mm/s"};
  const TReadout R = ReadoutAt(Input, 39 + 50, 100);
  EXPECT_EQ(R.XLine, "sample 0,130");  // precision 3, as the tick labels
  EXPECT_EQ(R.YLine, Minus + "0,5000 mm/s");
  Input.TimeOfDay = [](double Days) { return Days == 0.5 ? std::string("12:00:00") : std::string("?"); };
  EXPECT_EQ(ReadoutAt(Input, 300, 100).XLine, "sample 12:00:00");
}

TEST(ReadoutLabel, StaysInsideThePlotChangingSides) {
  struct TCase {
    std::int32_t X, Y;
    TLabelBox Box;
  };
  const std::int32_t W = 80, H = 34;
  const TCase Cases[] = {
      {200, 150, {204, 112, W, H}},  // up and to the right
      {400, 150, {316, 112, W, H}},  // near the right edge: to the left
      {200, 40, {204, 44, W, H}},    // near the top: below
      {455, 30, {371, 34, W, H}},    // top-right corner: left and below
      {40, 215, {44, 177, W, H}},    // bottom-left corner
      {200, 200, {204, 162, W, H}},
  };
  for (const TCase& C : Cases) {
    const TLabelBox B = PlaceReadoutLabel(C.X, C.Y, W, H, Pane);
    EXPECT_EQ(B.Left, C.Box.Left) << C.X << "," << C.Y;
    EXPECT_EQ(B.Top, C.Box.Top) << C.X << "," << C.Y;
    EXPECT_GE(B.Left, Pane.Left + 1);
    EXPECT_LE(B.Left + B.Width - 1, Pane.Right);
    EXPECT_GE(B.Top, Pane.Top);
    EXPECT_LE(B.Top + B.Height - 1, Pane.Bottom - 1);
  }
  // A plot smaller than the label keeps the label's top-left corner inside.
  const TLabelBox Tiny = PlaceReadoutLabel(12, 12, W, H, {10, 10, 30, 30});
  EXPECT_EQ(Tiny.Left, 11);
  EXPECT_EQ(Tiny.Top, 10);
}
// Series drawn behind are no points of the chart's own; the named ones are
// traces whose value at the picked point gets a line each.
TEST(ReadoutTraces, BehindSeriesAreTracesWithALineEach) {
  TChartModel Model;
  Model.ClearXY();
  Model.ClearSeries();
  for (int Series = 0; Series < 3; ++Series) {
    Model.AddSeries(4, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
    for (int I = 0; I < 4; ++I) Model.AddX(I * 100.0), Model.AddY(Series + I / 10.0);
  }
  Model.SetSeriesBehind(1, true);  // unnamed: the continuous spectrum's kind
  Model.SetSeriesBehind(2, true);
  Model.SetSeriesName(2, "Hanning, zero padding 1024");
  std::vector<TDataPoint> Points;
  CollectChartPoints(Model, Points);
  ASSERT_EQ(Points.size(), 4u);
  EXPECT_EQ(Points[3].Y, 0.3);
  std::vector<TReadoutTrace> Traces;
  CollectChartTraces(Model, Traces);
  ASSERT_EQ(Traces.size(), 1u);
  EXPECT_EQ(Traces[0].Name, "Hanning, zero padding 1024");
  ASSERT_EQ(Traces[0].Points.size(), 4u);

  TSpectrumInput S;
  S.Input.Traces = Traces.data();
  S.Input.TraceCount = Traces.size();
  const TReadout AtTwo = ReadoutAt(S.Input, Pane.Left + 2 * 421.0 / 512 + 0.2, 100);
  ASSERT_TRUE(AtTwo.Shown);
  EXPECT_EQ(AtTwo.Index, 2u);
  EXPECT_EQ(AtTwo.TraceLines, (std::vector<std::string>{"Hanning, zero padding 1024: 2.200 mm/s"}));
  const TReadout AtTen = ReadoutAt(S.Input, Pane.Left + 10 * 421.0 / 512 + 0.2, 100);
  EXPECT_TRUE(AtTen.TraceLines.empty()) << "the trace has no point there";
}

}  // namespace

