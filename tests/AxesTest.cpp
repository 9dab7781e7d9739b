// The axes of a full paint, checked through the recording surface on the
// worked layout of a 488 x 270 pane with 13-pixel text (L 39, T 26, R 460,
// B 216; t 13, g 3).

#include "AxesDrawing.h"
#include "TimeLabel.h"
#include "ChartTestApp.h"
#include "RecordingSurface.h"

#include <QLocale>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
constexpr int L = 39, T = 26, R = 460, B = 216, W = R - L, V = B - T;
constexpr int CW = TRecordingSurface::CharWidth;

struct TSegment {
  int X1, Y1, X2, Y2;
  bool operator==(const TSegment& O) const { return X1 == O.X1 && Y1 == O.Y1 && X2 == O.X2 && Y2 == O.Y2; }
};

std::vector<TSegment> Segments(const TRecordingSurface& S, TColor Pen) {
  std::vector<TSegment> Result;
  for (const TRecordedOp& Op : S.Lines())
    if (Op.PenColor == Pen) Result.push_back({Op.Points[0].X, Op.Points[0].Y, Op.Points[1].X, Op.Points[1].Y});
  return Result;
}

// Vertical tick marks hanging below the X axis, Length pixels long.
std::vector<int> XTicksOfLength(const TRecordingSurface& S, int Length) {
  std::vector<int> X;
  for (const TSegment& Seg : Segments(S, clLime))
    if (Seg.X1 == Seg.X2 && Seg.Y1 == B && Seg.Y2 == B + Length) X.push_back(Seg.X1);
  return X;
}

std::vector<int> YTicksOfLength(const TRecordingSurface& S, int Length) {
  std::vector<int> Y;
  for (const TSegment& Seg : Segments(S, clLime))
    if (Seg.Y1 == Seg.Y2 && Seg.X1 == L && Seg.X2 == L - Length) Y.push_back(Seg.Y1);
  return Y;
}

struct TAxes : ::testing::Test {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  TRecordingSurface S;
  void Draw() {
    S.Ops.clear();
    G.PaintOn(S);
  }
  std::vector<TRecordedOp> TextsAt(bool Rotated) {
    std::vector<TRecordedOp> Result;
    for (const TRecordedOp& Op : S.Texts())
      if (Op.Rotated == Rotated) Result.push_back(Op);
    return Result;
  }
};

TEST_F(TAxes, ArrowedAxesAreFivePointPolygonsInTheAxisColour) {
  Draw();
  const auto Polygons = S.Polygons();
  ASSERT_GE(Polygons.size(), 2u);
  const std::vector<std::pair<int, int>> YAxis{{39, 10}, {42, 23}, {36, 23}, {39, 10}, {39, 216}};
  const std::vector<std::pair<int, int>> XAxis{{39, 216}, {476, 216}, {463, 213}, {463, 219}, {476, 216}};
  for (int A = 0; A < 2; ++A) {
    const auto& Expected = A == 0 ? YAxis : XAxis;
    ASSERT_EQ(Polygons[A].Points.size(), 5u);
    for (std::size_t I = 0; I < 5; ++I) {
      EXPECT_EQ(Polygons[A].Points[I].X, Expected[I].first) << "axis " << A << " point " << I;
      EXPECT_EQ(Polygons[A].Points[I].Y, Expected[I].second) << "axis " << A << " point " << I;
    }
    EXPECT_EQ(Polygons[A].PenColor, clLime);
    EXPECT_EQ(Polygons[A].BrushColor, clLime);
    EXPECT_EQ(Polygons[A].PenMode, pmCopy);
    EXPECT_EQ(Polygons[A].PenWidth, 1);
  }
}

TEST_F(TAxes, GapIsAQuarterTextHeightTruncated) {
  struct TCase { int H, Gap; };
  for (const TCase C : {TCase{-13, 3}, {-12, 2}, {-20, 4}, {-3, 0}, {-4, 0}, {-5, 1}}) {
    EXPECT_EQ(GapOf(C.H), C.Gap) << C.H;
    EXPECT_EQ(TextHeightOf(C.H), -C.H);
  }
  // With no gap the arrowheads collapse onto the axis, which still reaches t beyond.
  G.SetChartFont(QStringLiteral("Arial"), -3);
  Draw();
  const TPlotRect P = G.PlotRect();
  EXPECT_EQ(S.Polygons()[0].Points[0].Y, P.Top - 3);
  EXPECT_EQ(S.Polygons()[1].Points[1].X, P.Right + 3);
  EXPECT_EQ(S.Polygons()[1].Points[2].X, P.Right);
}

TEST_F(TAxes, TitleIsCentredAboveThePlotOnTheBackground) {
  G.SetTitle(QStringLiteral("Amplitude spectrum"));
  Draw();
  const auto Texts = S.Texts();
  ASSERT_FALSE(Texts.empty());
  const int w = CW * 18;
  EXPECT_EQ(Texts[0].Text, QStringLiteral("Amplitude spectrum"));
  EXPECT_EQ(Texts[0].X, static_cast<int>((L + R - w) * 0.5));
  EXPECT_EQ(Texts[0].Y, 10);
  EXPECT_EQ(Texts[0].BrushColor, clBlack);
  EXPECT_EQ(Texts[0].FontColor, clLime);
}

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
  for (int K = 0; K < 36; ++K)  // B - Trunc(V / 4 * 0.1 * (10 i + j)), written out
    EXPECT_EQ(YMinor[K], B - static_cast<int>(V / 4.0 * 0.1 * (K / 9 * 10 + K % 9 + 1))) << K;
}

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
  for (int K = 0; K < 18; ++K)
    EXPECT_EQ(YMinor[K], B - static_cast<int>((10 * std::log10(K % 9 + 2.0) + 10 * (K / 9)) * (V / 2.0 * 0.1))) << K;
}

TEST_F(TAxes, OneTickIntervalHasTwoMajorAndNineMinorTicks) {
  G.SetXTicks(1);
  Draw();
  EXPECT_EQ(XTicksOfLength(S, 6), (std::vector<int>{L, R}));
  EXPECT_EQ(XTicksOfLength(S, 3).size(), 9u);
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
    const double Tick = W / 4.0 * I;
    const int Expected = I == 0 ? L + static_cast<int>(Tick) : I == 4 ? L + static_cast<int>(Tick - w)
                                                                       : L + static_cast<int>(Tick - w * 0.5);
    EXPECT_EQ(Label.X, Expected) << I;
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
    const int Expected = I == 0 ? B : I == 4 ? B - static_cast<int>(Tick - w) : B - static_cast<int>(Tick - w * 0.5);
    EXPECT_EQ(Label.Y, Expected) << I;
    EXPECT_EQ(Label.X, 20) << I;
  }
  EXPECT_EQ(Rotated[5].Text, QStringLiteral("Y-axis name"));
  EXPECT_EQ(Rotated[5].X, 7);
  EXPECT_EQ(Rotated[5].Y, B - static_cast<int>(V * 0.5 - CW * 11 * 0.5));
}

TEST_F(TAxes, LabelTextsOfLinearAndLogarithmicAxes) {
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
  G.SetXTicks(4);
  EXPECT_EQ(XLabels(), (QStringList{"1", "3.16", "10", "31.6", "100"}));
}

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

TEST_F(TAxes, TimeOfDayLabelsOnALinearAxisOnly) {
  G.SetXMin(0);
  G.SetXMax(1);
  G.SetXTicks(4);
  G.SetXDates(true);
  Draw();
  const auto Upright = TextsAt(false);
  const QStringList Expected{TimeOfDayLabel(0), TimeOfDayLabel(0.25), TimeOfDayLabel(0.5), TimeOfDayLabel(0.75),
                             TimeOfDayLabel(0)};
  for (int I = 0; I <= 4; ++I) EXPECT_EQ(Upright[1 + I].Text, Expected[I]) << I;
  EXPECT_NE(TimeOfDayLabel(0.25), TimeOfDayLabel(0.5));
  EXPECT_TRUE(TimeOfDayLabel(0.25).contains(QStringLiteral("6")));
  EXPECT_TRUE(TimeOfDayLabel(0.75).contains(QStringLiteral("6")) || TimeOfDayLabel(0.75).contains(QStringLiteral("18")));
  G.SetXLog(true);
  Draw();
  EXPECT_EQ(TextsAt(false)[5].Text, G.FormatTickLabel(3, 1));
}

TEST_F(TAxes, LeavesTheSurfaceUprightWithItsFont) {
  Draw();
  // DrawAxes is followed by grid and series; run it alone to see its state.
  S.Ops.clear();
  S.SetFont(QStringLiteral("Arial"), -13, false, false);
  G.DrawAxes(S);
  EXPECT_FALSE(S.Rotated());
  EXPECT_EQ(S.FontFace(), QStringLiteral("Arial"));
  EXPECT_EQ(S.FontHeight(), -13);
  EXPECT_EQ(S.PenColor(), clLime);
  EXPECT_EQ(S.PenWidth(), 1);
  EXPECT_EQ(S.PenMode(), pmCopy);
  EXPECT_EQ(S.BrushColor(), clBlack);
  EXPECT_EQ(S.CurrentFontColor(), clLime);
}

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
  Pane.Warnings.clear();
  Draw();
  EXPECT_EQ(Pane.Warnings, QStringList{"Wrong scale input"});
  EXPECT_EQ(S.Polygons().size(), 2u);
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
  EnsureApplication();
  TTechGraph G;
  const QString Point = QLocale::system().decimalPoint();
  struct TCase { int P; long double Value; const char* Text; };
  const TCase Cases[] = {{3, 0, "0"},          {3, -0.0L, "0"},       {3, 999.7L, "1E3"},   {3, 999.99L, "999.99"},
                         {3, 0.125L, "0.130"}, {3, -0.5L, "-0.500"},  {3, 0.0005L, "5.00E-4"}, {1, 12345.6L, "1.2E4"},
                         {1, 0.02L, "2.0E-2"}, {3, 123456, "1.23E5"}, {3, 1e-7L, "1E-7"}};
  for (const TCase& C : Cases) {
    QString Expected = QString::fromLatin1(C.Text);
    Expected.replace(QLatin1Char('.'), Point);
    EXPECT_EQ(G.FormatTickLabel(C.P, C.Value), Expected) << C.Text;
    EXPECT_EQ(G.TickLabelText(C.P, C.Value), Expected) << C.Text;  // and again from the cache
    EXPECT_EQ(G.TickLabelText(C.P, C.Value), Expected) << C.Text;
  }
}
}  // namespace
