// The axes of a full paint, checked through the recording surface on the
// worked layout of a 488 x 270 pane with 13-pixel text (L 39, T 26, R 460,
// B 216; t 13, g 3).

#include "AxesDrawing.h"
#include "ChartRenderer.h"
#include "ChartTestApp.h"
#include "QtChartLocale.h"
#include "TimeLabel.h"
#include "RecordingSurface.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {
// A time-of-day label in the system's locale, as the chart writes it.
QString SystemTimeLabel(long double Days) { return QString::fromStdString(TimeOfDayLabel(Days, SystemChartLocale())); }

// These edges hold only for the default pane and a font height of -13; W comes to 421 and V to
// 190. A test that changes the font has to read the plot rectangle from the chart instead, as the
// arrowhead test does.
constexpr int L = 39, T = 26, R = 460, B = 216, W = R - L, V = B - T;
constexpr int CW = TRecordingSurface::CharWidth;

struct TSegment {
  int X1, Y1, X2, Y2;
  bool operator==(const TSegment& O) const { return X1 == O.X1 && Y1 == O.Y1 && X2 == O.X2 && Y2 == O.Y2; }
};

// Keeps the order of recording and the direction of drawing. The tests compare the results with
// ordered lists, so a change in the order in which ticks are drawn shows up as a failure.
std::vector<TSegment> Segments(const TRecordingSurface& S, TColor Pen) {
  std::vector<TSegment> Result;
  for (const TRecordedOp& Op : S.Lines())
    if (Op.PenColor == Pen) Result.push_back({Op.Points[0].X, Op.Points[0].Y, Op.Points[1].X, Op.Points[1].Y});
  return Result;
}

// Vertical tick marks hanging below the X axis, Length pixels long.
std::vector<int> XTicksOfLength(const TRecordingSurface& S, int Length) {
  // Both ends must match exactly, so asking for 3 does not pick up the 6-pixel major marks. A mark
  // recorded from its outer end towards the axis would not be found either.
  std::vector<int> X;
  for (const TSegment& Seg : Segments(S, clLime))
    if (Seg.X1 == Seg.X2 && Seg.Y1 == B && Seg.Y2 == B + Length) X.push_back(Seg.X1);
  return X;
}

// The counterpart for the Y axis: marks start on the axis at L and run left, and the result lists
// their rows in drawing order, which goes from B upward.
std::vector<int> YTicksOfLength(const TRecordingSurface& S, int Length) {
  std::vector<int> Y;
  for (const TSegment& Seg : Segments(S, clLime))
    if (Seg.Y1 == Seg.Y2 && Seg.X1 == L && Seg.X2 == L - Length) Y.push_back(Seg.Y1);
  return Y;
}

// GoogleTest builds a new fixture for each test, so settings made in one test do not reach the
// next. Pane must stay declared before G, because G is bound to the graph that Pane holds.
struct TAxes : ::testing::Test {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  TRecordingSurface S;
  void Draw() {
    // Without this a second Draw in the same test would add to the first one's operations, and the
    // tick and text counts would double.
    S.Ops.clear();
    G.Renderer().PaintOn(S);
  }
  // Splits the texts by direction while keeping their order. After a complete paint the upright
  // ones are the title, the X labels and the X caption, and the rotated ones are the Y labels and
  // the Y caption; the tests index into the lists on that basis.
  std::vector<TRecordedOp> TextsAt(bool Rotated) {
    std::vector<TRecordedOp> Result;
    for (const TRecordedOp& Op : S.Texts())
      if (Op.Rotated == Rotated) Result.push_back(Op);
    return Result;
  }
};

using TPixelSet = std::set<std::pair<int, int>>;

// The pixels the recorded fills of one colour cover.
TPixelSet FilledPixels(const TRecordingSurface& S, TColor Color) {
  // Right and Bottom are exclusive, so a fill from X 39 to 40 covers one column. Being a set, the
  // result counts a pixel once even where an axis line and its head overlap.
  TPixelSet Pixels;
  for (const TRecordedOp& Op : S.Fills())
    if (Op.BrushColor == Color)
      for (int Y = Op.Y; Y < Op.Bottom; ++Y)
        for (int X = Op.X; X < Op.Right; ++X) Pixels.insert({X, Y});
  return Pixels;
}

// The axis lines with their heads: each head covers, at k pixels from its
// tip, the pixels within g k / t + 1/2 of its axis line (its outline edges
// and all between), so it is mirror-symmetric, its base spans 2g + 1 pixels
// and its tip is lit; nothing else is drawn in the axis colour.
TEST_F(TAxes, ArrowheadsAreExactSymmetricTriangles) {
  // The gaps for these heights are 3, 2 and 0. With a gap of 0 the head shrinks to the axis line
  // itself, which is the degenerate case of the formula.
  for (const int H : {-13, -12, -3}) {
    G.SetChartFont(QStringLiteral("Arial"), H);
    Draw();
    // The rectangle is read again for each height, since the margins around the plot depend on the
    // font.
    const TPlotRect P = G.PlotRect();
    const int t = -H, g = GapOf(H);
    // At height -13 this gives 26 - 3 - 13 = 10 for the Y tip and 460 + 3 + 13 = 476 for the X
    // tip.
    const int TipY = P.Top - g - t, TipX = P.Right + g + t;
    TPixelSet Expected;
    for (int Y = TipY; Y <= P.Bottom; ++Y) Expected.insert({P.Left, Y});
    for (int X = P.Left; X <= TipX; ++X) Expected.insert({X, P.Bottom});
    for (int K = 0; K <= t; ++K) {
      // With g 3 and t 13, row 2 reaches 0.96 and stays one pixel wide, while row 3 reaches 1.19
      // and takes one pixel on each side. Row 11 reaches 3.04, so the full half width of 3 is met
      // shortly before the base.
      const double Reach = static_cast<double>(g) * K / t + 0.5;
      for (int D = -g; D <= g; ++D) {
        if (std::abs(D) > Reach) continue;
        Expected.insert({P.Left + D, TipY + K});
        Expected.insert({TipX - K, P.Bottom + D});
      }
    }
    const TPixelSet Drawn = FilledPixels(S, clLime);
    EXPECT_EQ(Drawn, Expected) << "H " << H;
    // The mirror test applies only beyond the plot's edge. Pixels at or below P.Top include the X
    // axis line, which has no mirror image about the Y axis; likewise pixels up to P.Right include
    // the Y axis and its head.
    for (const auto& [X, Y] : Drawn) {
      EXPECT_TRUE(Y >= P.Top || Drawn.count({2 * P.Left - X, Y})) << "Y head mirror, H " << H;
      EXPECT_TRUE(X <= P.Right || Drawn.count({X, 2 * P.Bottom - Y})) << "X head mirror, H " << H;
    }
    for (int D = -g; D <= g; ++D) {  // the whole base, L - g ... L + g
      EXPECT_TRUE(Drawn.count({P.Left + D, TipY + t})) << H;
      EXPECT_TRUE(Drawn.count({TipX - t, P.Bottom + D})) << H;
    }
    EXPECT_FALSE(Drawn.count({P.Left, TipY - 1}));
    EXPECT_FALSE(Drawn.count({TipX + 1, P.Bottom}));
  }
  // The worked pane: half widths 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3 from the tip (39, 10).
  G.SetChartFont(QStringLiteral("Arial"), -13);
  Draw();
  const TPixelSet Drawn = FilledPixels(S, clLime);
  // Written as literals so that this check does not share the Reach formula used above. Each row
  // must be lit at its half width and dark one pixel further; one side of each head is enough here
  // because the loop above has tested the mirror.
  const int Halves[] = {0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3};
  for (int K = 0; K <= 13; ++K) {
    EXPECT_TRUE(Drawn.count({39 - Halves[K], 10 + K}) && !Drawn.count({39 - Halves[K] - 1, 10 + K})) << K;
    EXPECT_TRUE(Drawn.count({476 - K, 216 + Halves[K]}) && !Drawn.count({476 - K, 216 + Halves[K] + 1})) << K;
  }
  for (const TRecordedOp& Op : S.Fills())
    EXPECT_TRUE(Op.BrushColor != clLime || Op.BrushStyle == bsSolid);
}

// The cases fit (t - 1) / 4 in whole numbers, so an exact multiple of four lands one lower than a
// plain quarter: 12 gives 2, 20 gives 4 and 4 gives 0, while 5 already gives 1.
TEST_F(TAxes, GapIsAQuarterTextHeightTruncated) {
  struct TCase { int H, Gap; };
  for (const TCase C : {TCase{-13, 3}, {-12, 2}, {-20, 4}, {-3, 0}, {-4, 0}, {-5, 1}}) {
    EXPECT_EQ(GapOf(C.H), C.Gap) << C.H;
    EXPECT_EQ(TextHeightOf(C.H), -C.H);
  }
}

// The title is centred on the middle of the plot, (39 + 460) / 2 = 249.5, not on the middle of the
// pane. Its row, 10, is also the row of the Y arrowhead's tip.
TEST_F(TAxes, TitleIsCentredAboveThePlotOnTheBackground) {
  G.SetTitle(QStringLiteral("Amplitude spectrum"));
  Draw();
  const auto Texts = S.Texts();
  ASSERT_FALSE(Texts.empty());
  // The title has 18 characters, and the recording surface gives each the same width, so the
  // expected width needs no real font.
  const int w = CW * 18;
  EXPECT_EQ(Texts[0].Text, QStringLiteral("Amplitude spectrum"));
  EXPECT_EQ(Texts[0].X, static_cast<int>((L + R - w) * 0.5));
  EXPECT_EQ(Texts[0].Y, 10);
  EXPECT_EQ(Texts[0].BrushColor, clBlack);
  EXPECT_EQ(Texts[0].FontColor, clLime);
}

// Positions are truncated as distances from the axis origin. On X a quarter is 105.25, so the
// second mark is at 39 + 105 = 144; on Y it is 47.5, so the mark is at 216 - 47 = 169, not at the
// truncated 168. Nine minor marks in each of four intervals make 36.
TEST_F(TAxes, LinearMajorAndMinorTicks) {
  Draw();
  EXPECT_EQ(XTicksOfLength(S, 6), (std::vector<int>{39, 144, 249, 354, 460}));
  const std::vector<int> Minor = XTicksOfLength(S, 3);
  ASSERT_EQ(Minor.size(), 36u);
  EXPECT_EQ(std::vector<int>(Minor.begin(), Minor.begin() + 9),
            (std::vector<int>{49, 60, 70, 81, 91, 102, 112, 123, 133}));
  EXPECT_EQ(YTicksOfLength(S, 6), (std::vector<int>{216, 169, 121, 74, 26}));
  const std::vector<int> YMinor = YTicksOfLength(S, 3);
  ASSERT_EQ(YMinor.size(), 36u);
  // K / 9 is the interval and K % 9 + 1 the mark within it. For K = 9 that is mark 11 of 40: 4.75
  // * 11 = 52.25, which puts it at 216 - 52 = 164.
  for (int K = 0; K < 36; ++K)  // B - Trunc(V / 4 * 0.1 * (10 i + j)), written out
    EXPECT_EQ(YMinor[K], B - static_cast<int>(V / 4.0 * 0.1 * (K / 9 * 10 + K % 9 + 1))) << K;
}

// Four intervals over three decades span 0.75 decade each, yet the minor marks still sit at
// log10(2) to log10(10) of the interval's width. The first is 105.25 * 0.301 = 31.68 from the
// axis, at pixel 70, and the ninth coincides with the next major mark at 144.
TEST_F(TAxes, LogarithmicMinorTicksDivideEveryIntervalLikeADecade) {
  G.SetXLog(true);
  G.SetXMin(1);
  G.SetXMax(1000);
  G.SetXTicks(4);
  Draw();
  const std::vector<int> Minor = XTicksOfLength(S, 3);
  ASSERT_EQ(Minor.size(), 36u);
  EXPECT_EQ(std::vector<int>(Minor.begin(), Minor.begin() + 9),
            (std::vector<int>{70, 89, 102, 112, 120, 127, 134, 139, 144}));
  EXPECT_EQ(Minor[17], 249);  // j = 10 of the second interval falls on its major tick
  G.SetYLog(true);
  G.SetYMin(1);
  G.SetYMax(100);
  G.SetYTicks(2);
  Draw();
  const std::vector<int> YMinor = YTicksOfLength(S, 3);
  ASSERT_EQ(YMinor.size(), 18u);
  // Here K % 9 + 2 runs from 2 to 10. For K = 0 the distance is 3.01 * 9.5 = 28.6, so the mark is
  // at 216 - 28 = 188.
  for (int K = 0; K < 18; ++K)
    EXPECT_EQ(YMinor[K], B - static_cast<int>((10 * std::log10(K % 9 + 2.0) + 10 * (K / 9)) * (V / 2.0 * 0.1))) << K;
}

// The tick setting counts intervals, not marks: n intervals give n + 1 major marks. With n = 1 the
// only labels are the first and the last, which are aligned to the plot's edges instead of being
// centred.
TEST_F(TAxes, OneTickIntervalHasTwoMajorAndNineMinorTicks) {
  G.SetXTicks(1);
  Draw();
  EXPECT_EQ(XTicksOfLength(S, 6), (std::vector<int>{L, R}));
  EXPECT_EQ(XTicksOfLength(S, 3).size(), 9u);
  // Index 0 is the title, so the two X labels are at 1 and 2.
  const auto X = TextsAt(false);
  EXPECT_EQ(X[1].X, L);                                      // first label starts at L
  EXPECT_EQ(X[2].X + CW * X[2].Text.size(), static_cast<std::size_t>(R));  // last ends at R
}

// Placement follows from each text's measured width, whatever the text.
TEST_F(TAxes, LinearLabelAndCaptionPlacement) {
  Draw();
  const auto Upright = TextsAt(false);
  ASSERT_EQ(Upright.size(), 7u);  // title, five X labels, X caption
  for (int I = 0; I <= 4; ++I) {
    const TRecordedOp& Label = Upright[1 + I];
    const int w = CW * static_cast<int>(Label.Text.size());
    // The tick stays fractional until the text's shift is taken off. For a tick at 210.5 and a
    // text 35 wide the start is 193; truncating the tick first would give 192.
    const double Tick = W / 4.0 * I;
    const int Expected = I == 0 ? L + static_cast<int>(Tick) : I == 4 ? L + static_cast<int>(Tick - w)
                                                                       : L + static_cast<int>(Tick - w * 0.5);
    EXPECT_EQ(Label.X, Expected) << I;
    // 222 is B + 6, the row where the major tick marks end.
    EXPECT_EQ(Label.Y, 222) << I;
  }
  EXPECT_EQ(Upright[6].Text, QStringLiteral("X-axis name"));
  EXPECT_EQ(Upright[6].X, L + static_cast<int>(W * 0.5 - CW * 11 * 0.5));
  EXPECT_EQ(Upright[6].Y, 248);
  const auto Rotated = TextsAt(true);
  ASSERT_EQ(Rotated.size(), 6u);  // five Y labels, Y caption
  for (int I = 0; I <= 4; ++I) {
    const TRecordedOp& Label = Rotated[I];
    const int w = CW * static_cast<int>(Label.Text.size());
    const double Tick = V / 4.0 * I;
    // Rotated text starts at its lowest point and runs upward, so the first label starts at B and
    // the last one's far end reaches T.
    const int Expected = I == 0 ? B : I == 4 ? B - static_cast<int>(Tick - w) : B - static_cast<int>(Tick - w * 0.5);
    EXPECT_EQ(Label.Y, Expected) << I;
    // 20 is L less the 6-pixel tick and the text height of 13; the caption below stands another 13
    // further left, at 7.
    EXPECT_EQ(Label.X, 20) << I;
  }
  EXPECT_EQ(Rotated[5].Text, QStringLiteral("Y-axis name"));
  EXPECT_EQ(Rotated[5].X, 7);
  EXPECT_EQ(Rotated[5].Y, B - static_cast<int>(V * 0.5 - CW * 11 * 0.5));
}

TEST_F(TAxes, LabelTextsOfLinearAndLogarithmicAxes) {
  // Each call paints again, so the list reflects the settings made just before it. The bounds drop
  // the title at the front and the caption at the back. The Y labels read after the first call
  // come from that same paint.
  auto XLabels = [&] {
    Draw();
    QStringList Texts;
    const auto Upright = TextsAt(false);
    for (std::size_t I = 1; I + 1 < Upright.size(); ++I) Texts << Upright[I].Text;
    return Texts;
  };
  EXPECT_EQ(XLabels(), (QStringList{"-10", "-8.75", "-7.5", "-6.25", "-5"}));
  QStringList Y;
  for (const TRecordedOp& Op : TextsAt(true)) Y << Op.Text;
  EXPECT_EQ(Y, (QStringList{"-10", "-5", "0", "5", "10", "Y-axis name"}));
  G.SetXLog(true);
  G.SetXMin(1);
  G.SetXMax(1000);
  G.SetXTicks(3);
  EXPECT_EQ(XLabels(), (QStringList{"1", "10", "100", "1000"}));
  G.SetXMax(100);
  // Four intervals over two decades step by half a decade, a factor of about 3.162, which the
  // default precision shows as 3.16 and 31.6.
  G.SetXTicks(4);
  EXPECT_EQ(XLabels(), (QStringList{"1", "3.16", "10", "31.6", "100"}));
}

// Unlike on a linear axis, label 0 is centred on its tick and so starts to the left of L. Only the
// last label keeps the edge alignment and ends at R.
TEST_F(TAxes, LogarithmicLabelsAreCentredFromTickZero) {
  G.SetXLog(true);
  G.SetXMin(1);
  G.SetXMax(1000);
  G.SetXTicks(3);
  Draw();
  const auto Upright = TextsAt(false);
  for (int I = 0; I <= 3; ++I) {
    const int w = CW * static_cast<int>(Upright[1 + I].Text.size());
    const double Tick = W / 3.0 * I;
    EXPECT_EQ(Upright[1 + I].X, I == 3 ? L + static_cast<int>(Tick - w) : L + static_cast<int>(Tick - w * 0.5)) << I;
  }
}

// One axis's labels as the unthinned rule places them: texts, and starts
// along the axis from its origin (L for X, B upward for Y).
struct TLabelCase {
  const char* Name;
  // Chooses the axis under test. Dates has an effect only when this is false, because the test
  // loop passes it on to the X axis alone.
  bool Y;
  double Min, Max;
  int Ticks;
  bool Log, Dates;
  int Precision;
  bool Collides;  // labels ran together before
};

// Start is a distance from the axis origin in reading direction, so one thinning rule serves both
// axes even though Y pixels count downward.
struct TPlacedLabel {
  QString Text;
  int Start, Width;
};

// Works out values and positions separately from the renderer, but takes the texts from the
// chart's own formatting. A mismatch in the table test therefore points at placement or thinning,
// while the wording of labels is tested elsewhere.
std::vector<TPlacedLabel> UnthinnedLabels(const TTechGraph& G, const TLabelCase& C) {
  const int Span = C.Y ? V : W;
  std::vector<TPlacedLabel> Labels;
  for (int I = 0; I <= C.Ticks; ++I) {
    // A logarithmic axis steps by equal factors: from 1 to 1e6 in 12 intervals the exponent grows
    // by 0.5 each time. The arithmetic is in long double because the texts are compared exactly,
    // and at 12 digits a coarser value could show.
    const long double Value = C.Log ? std::pow(10.0L, std::log10((long double)C.Max / C.Min) / C.Ticks * I) * C.Min
                                    : ((long double)C.Max - C.Min) / C.Ticks * I + C.Min;
    const QString Text = C.Dates ? SystemTimeLabel(Value) : G.FormatTickLabel(C.Precision, Value);
    const int w = CW * static_cast<int>(Text.size());
    // The last label ends at its tick, the first one of a linear axis starts there, and the others
    // are centred. A logarithmic first label gets a negative start, which the cast truncates
    // towards zero: a width of 7 gives -3.5 and then -3.
    const double Shift = I == C.Ticks ? w : (I == 0 && !C.Log) ? 0 : w * 0.5;
    Labels.push_back({Text, static_cast<int>(static_cast<double>(Span) / C.Ticks * I - Shift), w});
  }
  return Labels;
}

// The thinning rule, written out: the minimum stays, the maximum unless it
// is within 5 px of the minimum, every other label unless within 5 px of
// the last one kept or of a kept maximum.
std::vector<TPlacedLabel> ThinnedByTheRule(const std::vector<TPlacedLabel>& All) {
  // The parameter B hides the plot's bottom edge of the same name. The result is negative when the
  // two labels overlap.
  auto Gap = [](const TPlacedLabel& A, const TPlacedLabel& B) { return B.Start - (A.Start + A.Width); };
  const TPlacedLabel& Min = All.front();
  const TPlacedLabel& Max = All.back();
  // Settled before the labels in between are looked at, so that an inner label gives way to the
  // maximum and not the other way round.
  const bool MaxStays = Gap(Min, Max) >= 5;
  std::vector<TPlacedLabel> Kept{Min};
  // Each candidate is measured against the last label kept, not against its neighbour. With widths
  // of 20 and starts at 0, 10, 20 and 30, the labels at 10 and 20 go and the one at 30 stays, 10
  // pixels clear of the first.
  for (std::size_t I = 1; I + 1 < All.size(); ++I)
    if (Gap(Kept.back(), All[I]) >= 5 && (!MaxStays || Gap(All[I], Max) >= 5)) Kept.push_back(All[I]);
  if (MaxStays) Kept.push_back(Max);
  return Kept;
}

// One chart serves all the rows, so each pass sets up its axis, paints, compares with the
// written-out rule and then puts the ordinary ranges back.
TEST_F(TAxes, TickLabelsNeverComeWithinFivePixels) {
  const TLabelCase Cases[] = {
      {"Y scientific (the upper pane at zero padding 1)", true, 0, 0.001, 4, false, false, 3, true},
      {"Y general", true, -123456, 123456, 4, false, false, 3, true},
      {"Y fixed", true, 0.1, 0.9, 8, false, false, 3, true},
      {"Y logarithmic", true, 1, 1e6, 12, true, false, 3, true},
      {"Y a label at every pixel", true, 0, 1, 190, false, false, 3, true},
      {"X fixed", false, 0.1, 0.9, 20, false, false, 3, true},
      {"X general", false, 1e5, 1.2e6, 16, false, false, 3, true},
      {"X scientific", false, 0.0001, 0.0009, 12, false, false, 3, true},
      {"X logarithmic", false, 1, 1e12, 24, true, false, 3, true},
      {"X time of day", false, 0, 1, 24, false, true, 3, true},
      {"X a label at every pixel", false, 0.123456, 0.123457, 421, false, false, 9, true},
      {"Y ends close: the maximum goes", true, 0.123456, 0.123457, 4, false, false, 12, true},
      // ranges without collisions keep every label where it was
      {"Y default", true, -10, 10, 4, false, false, 3, false},
      {"X default", false, -10, -5, 4, false, false, 3, false},
      {"X logarithmic decades", false, 1, 1000, 3, true, false, 3, false},
      {"X time of day, quarters", false, 0, 1, 4, false, true, 3, false},
  };
  for (const TLabelCase& C : Cases) {
    G.BeginUpdate();
    // The row before may have left a logarithmic axis on, and some ranges here start at zero or
    // below, where there is no logarithm. For the same reason the row's own Log setting is applied
    // after its limits.
    G.SetXLog(false);
    G.SetYLog(false);
    if (C.Y) {
      G.SetYMin(C.Min), G.SetYMax(C.Max), G.SetYTicks(C.Ticks), G.SetYLog(C.Log), G.SetYPrecision(C.Precision);
    } else {
      G.SetXMin(C.Min), G.SetXMax(C.Max), G.SetXTicks(C.Ticks), G.SetXLog(C.Log), G.SetXPrecision(C.Precision);
      G.SetXDates(C.Dates);
    }
    Draw();
    std::vector<TPlacedLabel> Drawn;  // the labels, without title and caption
    const std::vector<TRecordedOp> All = TextsAt(C.Y);
    // The title comes first among the upright texts, so X starts at 1, while the rotated texts
    // start with a label. Stopping one short leaves out the caption in both cases.
    for (std::size_t I = C.Y ? 0 : 1; I + 1 < All.size(); ++I)
      Drawn.push_back({All[I].Text, C.Y ? B - All[I].Y : All[I].X - L, CW * static_cast<int>(All[I].Text.size())});
    const std::vector<TPlacedLabel> Expected = ThinnedByTheRule(UnthinnedLabels(G, C));
    ASSERT_EQ(Drawn.size(), Expected.size()) << C.Name;
    for (std::size_t I = 0; I < Drawn.size(); ++I) {
      EXPECT_EQ(Drawn[I].Text, Expected[I].Text) << C.Name << " label " << I;
      EXPECT_EQ(Drawn[I].Start, Expected[I].Start) << C.Name << " label " << I;
      EXPECT_TRUE(I == 0 || Drawn[I].Start - (Drawn[I - 1].Start + Drawn[I - 1].Width) >= 5) << C.Name << " label " << I;
    }
    // Ties the table to the rule: a row marked as colliding must lose at least one label, and a
    // row not marked must keep all Ticks + 1. It guards against a row that no longer exercises the
    // thinning.
    EXPECT_EQ(Expected.size() < static_cast<std::size_t>(C.Ticks) + 1, C.Collides) << C.Name;
    // The row is recognised by its name, so renaming it would silently switch this check off. Its
    // two ends are too close for both to stay, which leaves the minimum alone.
    if (std::string(C.Name).find("maximum goes") != std::string::npos) {
      EXPECT_EQ(Drawn.size(), 1u) << C.Name;
    }
    // Left-out labels keep their tick marks.
    EXPECT_EQ((C.Y ? YTicksOfLength(S, 6) : XTicksOfLength(S, 6)).size(), static_cast<std::size_t>(C.Ticks) + 1) << C.Name;
    // Otherwise this row's range and tick count would still be in force while a row for the other
    // axis is painted. The logarithmic flags are reset at the top of the loop instead.
    G.SetXDates(false);
    G.SetXMin(-10), G.SetXMax(-5), G.SetXTicks(4), G.SetXPrecision(3);
    G.SetYMin(-10), G.SetYMax(10), G.SetYTicks(4), G.SetYPrecision(3);
  }
}

// The values are fractions of a day: 0.25 is six in the morning, and 1 is a whole day and reads as
// midnight again, like 0.
TEST_F(TAxes, TimeOfDayLabelsOnALinearAxisOnly) {
  G.SetXMin(0);
  G.SetXMax(1);
  G.SetXTicks(4);
  G.SetXDates(true);
  Draw();
  const auto Upright = TextsAt(false);
  const QStringList Expected{SystemTimeLabel(0), SystemTimeLabel(0.25), SystemTimeLabel(0.5), SystemTimeLabel(0.75),
                             SystemTimeLabel(0)};
  for (int I = 0; I <= 4; ++I) EXPECT_EQ(Upright[1 + I].Text, Expected[I]) << I;
  // The expected texts come from the same formatting function as the drawn ones, so these checks
  // make sure that it tells times apart. The evening hour may read 6 or 18, depending on the
  // locale's clock.
  EXPECT_NE(SystemTimeLabel(0.25), SystemTimeLabel(0.5));
  EXPECT_TRUE(SystemTimeLabel(0.25).contains(QStringLiteral("6")));
  EXPECT_TRUE(SystemTimeLabel(0.75).contains(QStringLiteral("6")) || SystemTimeLabel(0.75).contains(QStringLiteral("18")));
  G.SetXLog(true);
  Draw();
  // Index 5 is the title plus four labels on, the label of the maximum. On a logarithmic axis it
  // is the plain number 1 although dates are still switched on.
  EXPECT_EQ(TextsAt(false)[5].Text, G.FormatTickLabel(3, 1));
}

TEST_F(TAxes, LeavesTheSurfaceUprightWithItsFont) {
  Draw();
  // DrawAxes is followed by grid and series; run it alone to see its state.
  S.Ops.clear();
  // DrawAxes runs here without the rest of the paint, so the font is set by hand first. The checks
  // that follow then show that it was put back after the rotated labels.
  S.SetFont("Arial", -13, false, false);
  G.Renderer().DrawAxes(S);
  EXPECT_FALSE(S.Rotated());
  EXPECT_EQ(S.FontFace(), "Arial");
  EXPECT_EQ(S.FontHeight(), -13);
  EXPECT_EQ(S.PenColor(), clLime);
  EXPECT_EQ(S.PenWidth(), 1);
  EXPECT_EQ(S.PenMode(), pmCopy);
  EXPECT_EQ(S.BrushColor(), clBlack);
  EXPECT_EQ(S.CurrentFontColor(), clLime);
}

// An empty text is still recorded, with zero width, so the indexes of the others do not shift. The
// title then starts at the centre itself, 249.5 truncated to 249, and the Y caption at 216 - 95 =
// 121.
TEST_F(TAxes, EmptyTextsKeepTheirPlaces) {
  G.SetTitle(QString());
  G.SetXName(QString());
  G.SetYName(QString());
  Draw();
  const auto Upright = TextsAt(false);
  EXPECT_EQ(Upright[0].X, static_cast<int>((L + R) * 0.5));
  EXPECT_EQ(Upright[6].Y, 248);
  EXPECT_EQ(TextsAt(true)[5].Y, B - static_cast<int>(V * 0.5));
}

// An infinite end faults at the first label: what came before stays.
TEST_F(TAxes, InfiniteRangeStopsAtTheFirstLabelWithOneWarning) {
  G.SetXMax(std::numeric_limits<double>::infinity());
  // Cleared after the range is set, so the list compared below holds only what the paint itself
  // reports.
  Pane.Warnings.clear();
  Draw();
  EXPECT_EQ(Pane.Warnings, QStringList{"Wrong scale input"});
  EXPECT_EQ(FilledPixels(S, clLime).count({39, 10}), 1u);  // both axes with their heads
  EXPECT_EQ(FilledPixels(S, clLime).count({476, 216}), 1u);
  // The first major mark and the first interval's nine minor marks are there, but no label: the
  // marks precede the label that fails. The Y marks would come later and are absent.
  EXPECT_EQ(XTicksOfLength(S, 6), std::vector<int>{39});
  EXPECT_EQ(XTicksOfLength(S, 3).size(), 9u);
  EXPECT_EQ(YTicksOfLength(S, 6).size(), 0u);
  ASSERT_EQ(S.Texts().size(), 1u);
  EXPECT_EQ(S.Texts()[0].Text, QStringLiteral("Title"));
  // The grid and the series still run after the faulting axes.
  bool Grid = false;
  for (const TRecordedOp& Op : S.Lines()) Grid = Grid || Op.PenColor == clGray;
  EXPECT_TRUE(Grid);
}

// NaN is neither below nor above any number, so the range has no order. The X axis is already
// complete by then, with its title, five labels and caption, and the Y axis gets no further than
// its first major mark.
TEST_F(TAxes, AnUnorderedYEndFaultsAfterTheRotatedFontIsSelected) {
  G.SetYMin(std::nan(""));
  Pane.Warnings.clear();
  Draw();
  EXPECT_EQ(Pane.Warnings, QStringList{"Wrong scale input"});
  EXPECT_EQ(YTicksOfLength(S, 6), std::vector<int>{216});
  EXPECT_TRUE(S.Rotated());  // the rotated font stays until the next redraw
  EXPECT_EQ(TextsAt(false).size(), 7u);
}
}  // namespace

namespace {
// The chart's labels use the user's decimal separator; a few worked labels.
TEST(TickLabels, ChartLabelsInTheLocalesSeparator) {
  TTechGraph G;
  // The expected texts are written with a point and converted to the system's separator, so the
  // test also passes where the decimal sign is a comma.
  const QString Point = QLocale::system().decimalPoint();
  struct TCase { int P; long double Value; const char* Text; };
  // The rows pin down changes of form between close values: at precision 3, 999.7 becomes 1E3
  // while 999.99 is written in full, and 0.125 is padded to 0.130. Negative zero loses its sign.
  const TCase Cases[] = {{3, 0, "0"},          {3, -0.0L, "0"},       {3, 999.7L, "1E3"},   {3, 999.99L, "999.99"},
                         {3, 0.125L, "0.130"}, {3, -0.5L, "-0.500"},  {3, 0.0005L, "5.00E-4"}, {1, 12345.6L, "1.2E4"},
                         {1, 0.02L, "2.0E-2"}, {3, 123456, "1.23E5"}, {3, 1e-7L, "1E-7"}};
  for (const TCase& C : Cases) {
    QString Expected = QString::fromLatin1(C.Text);
    Expected.replace(QLatin1Char('.'), Point);
    EXPECT_EQ(G.FormatTickLabel(C.P, C.Value), Expected) << C.Text;
    EXPECT_EQ(QString::fromStdString(G.TickLabelText(C.P, C.Value)), Expected) << C.Text;  // and again from the cache
    EXPECT_EQ(QString::fromStdString(G.TickLabelText(C.P, C.Value)), Expected) << C.Text;
  }
}
}  // namespace
