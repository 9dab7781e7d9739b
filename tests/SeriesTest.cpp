// Series plotting: how series share the value lists, the point cap, the
// per-point faults, fill before line and the pen and brush each gets.

#include "ChartRenderer.h"
#include "ChartTestApp.h"
#include "LegendDrawing.h"
#include "QtCodes.h"
#include "RecordingSurface.h"

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

namespace {
struct TSeries : ::testing::Test {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  TRecordingSurface S;

  void SetUp() override {
    G.ClearXY();
    G.ClearSeries();
    G.BeginUpdate();
    G.SetXMin(0);
    G.SetXMax(1000);
    G.SetYMin(-10);
    G.SetYMax(10);
    G.Renderer().SetPlotRect({39, 26, 460, 216});
  }
  void AddPairs(int Count) {
    for (int K = 0; K < Count; ++K) {
      G.AddX(K * 10.0);
      G.AddY(0);
    }
  }
  void Solid(int Points, TColor Line = clYellow) { G.AddSeries(Points, Line, psSolid, 1, pmCopy, clBlack, bsClear); }
  std::vector<TRecordedOp> Polylines() const {
    std::vector<TRecordedOp> Result;
    for (const TRecordedOp& Op : S.Ops)
      if (Op.Kind == TRecordedOp::Polyline) Result.push_back(Op);
    return Result;
  }
  // X values behind the pixels of a drawn polyline (X maps 0..1000 to 421 px).
  static std::vector<int> Xs(const TRecordedOp& Op) {
    std::vector<int> X;
    for (const TPixel P : Op.Points) X.push_back(P.X);
    return X;
  }
  static int PixelOf(double X) { return std::max(39 + static_cast<int>(X * (421.0 / 1000)), 40); }
};

TEST_F(TSeries, EmptyOrSingleValueListsDrawNothing) {
  Solid(3);
  G.AddX(1);
  G.Renderer().DrawSeries(S);
  EXPECT_TRUE(S.Ops.empty());  // Y list empty
  G.AddY(1);
  G.Renderer().DrawSeries(S);
  EXPECT_TRUE(Polylines().empty());  // one pair: the series is skipped
  EXPECT_TRUE(Pane.Warnings.isEmpty());
}

TEST_F(TSeries, SeriesTakeConsecutivePairs) {
  AddPairs(6);
  Solid(3, clRed);
  Solid(3, clYellow);
  G.Renderer().DrawSeries(S);
  const auto Lines = Polylines();
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Xs(Lines[0]), (std::vector<int>{PixelOf(0), PixelOf(10), PixelOf(20)}));
  EXPECT_EQ(Xs(Lines[1]), (std::vector<int>{PixelOf(30), PixelOf(40), PixelOf(50)}));
  EXPECT_EQ(Lines[0].PenColor, clRed);
  EXPECT_EQ(Lines[1].PenColor, clYellow);
}

TEST_F(TSeries, AShortListRepeatsTheLastPairAndSkipsLaterSeries) {
  for (double X : {100.0, 200.0, 300.0, 400.0}) G.AddX(X);
  for (double Y : {1.0, 2.0, 3.0}) G.AddY(Y);  // X list longer: its surplus is never used
  Solid(5);
  Solid(2, clRed);
  G.Renderer().DrawSeries(S);
  const auto Lines = Polylines();
  ASSERT_EQ(Lines.size(), 1u);
  EXPECT_EQ(Xs(Lines[0]), (std::vector<int>{PixelOf(100), PixelOf(200), PixelOf(300), PixelOf(300), PixelOf(300)}));
}

TEST_F(TSeries, TenThousandPointsPerSeriesTheRestConsumedUnseen) {
  for (int K = 0; K < PointCapacity; ++K) {
    G.AddX(0);
    G.AddY(0);
  }
  for (double X : {500.0, 1000.0}) {
    G.AddX(X);
    G.AddY(0);
  }
  Solid(PointCapacity);
  Solid(2, clRed);
  G.Renderer().DrawSeries(S);
  const auto Lines = Polylines();
  ASSERT_EQ(Lines.size(), 2u);
  EXPECT_EQ(Lines[0].Points.size(), 10000u);
  EXPECT_EQ(Xs(Lines[1]), (std::vector<int>{PixelOf(500), PixelOf(1000)}));
}

TEST_F(TSeries, ZeroPointsDrawsNeitherFillNorLine) {
  AddPairs(4);
  G.AddSeries(0, clYellow, psSolid, 1, pmCopy, clRed, bsSolid);
  G.Renderer().DrawSeries(S);
  EXPECT_TRUE(S.Polygons().empty());
  EXPECT_TRUE(Polylines().empty());
}

TEST_F(TSeries, FillPolygonToTheBottomEdgeBeforeTheLine) {
  for (double X : {100.0, 500.0, 900.0}) G.AddX(X);
  for (double Y : {0.0, 5.0, 0.0}) G.AddY(Y);
  G.AddSeries(3, clYellow, psDash, 2, pmXor, clRed, bsSolid);
  G.Renderer().DrawSeries(S);
  ASSERT_EQ(S.Ops.size(), 2u);
  const TRecordedOp& Fill = S.Ops[0];
  ASSERT_EQ(Fill.Kind, TRecordedOp::Polygon);
  ASSERT_EQ(Fill.Points.size(), 5u);
  EXPECT_EQ(Fill.Points[3].X, Fill.Points[2].X);
  EXPECT_EQ(Fill.Points[3].Y, 216);
  EXPECT_EQ(Fill.Points[4].X, Fill.Points[0].X);
  EXPECT_EQ(Fill.Points[4].Y, 216);
  EXPECT_EQ(Fill.Points[1].Y, 216 - static_cast<int>(15 * (190.0 / 20)));
  EXPECT_EQ(Fill.PenStyle, psClear);
  EXPECT_EQ(Fill.PenWidth, 0);
  EXPECT_EQ(Fill.BrushColor, clRed);
  EXPECT_EQ(Fill.BrushStyle, bsSolid);
  const TRecordedOp& Line = S.Ops[1];
  ASSERT_EQ(Line.Kind, TRecordedOp::Polyline);
  EXPECT_EQ(Line.Points.size(), 3u);
  EXPECT_EQ(Line.PenColor, clYellow);
  EXPECT_EQ(Line.PenStyle, psDash);
  EXPECT_EQ(Line.PenWidth, 2);
  EXPECT_EQ(Line.PenMode, pmXor);
  EXPECT_EQ(Line.BrushStyle, bsClear);
}

// A zero span fails every point alone: the series keeps its length, no warning.
TEST_F(TSeries, FailedPointsKeepTheirPlacesWithoutAWarning) {
  AddPairs(4);
  Solid(4);
  G.SetYMin(0);
  G.SetYMax(0);
  G.Renderer().DrawSeries(S);
  const auto Lines = Polylines();
  ASSERT_EQ(Lines.size(), 1u);
  ASSERT_EQ(Lines[0].Points.size(), 4u);
  for (int K = 0; K < 4; ++K) {  // a flat line along the X axis
    EXPECT_EQ(Lines[0].Points[K].X, PixelOf(K * 10.0)) << K;
    EXPECT_EQ(Lines[0].Points[K].Y, 216) << K;
  }
  G.SetYMin(-10);
  G.SetYMax(10);
  G.ClearXY();
  for (double X : {100.0, std::numeric_limits<double>::quiet_NaN(), 300.0}) G.AddX(X);
  for (double Y : {1.0, 2.0, 3.0}) G.AddY(Y);
  S.Ops.clear();
  G.Renderer().DrawSeries(S);
  ASSERT_EQ(Polylines().size(), 1u);
  const auto Points = Polylines()[0].Points;
  ASSERT_EQ(Points.size(), 4u);  // four points asked, the last pair repeated
  EXPECT_EQ(Points[0].X, PixelOf(100));
  EXPECT_EQ(Points[1].X, 40);  // the NaN on the left edge, its Y still mapped
  EXPECT_EQ(Points[1].Y, 216 - static_cast<int>(12 * (190.0 / 20)));
  EXPECT_EQ(Points[2].X, PixelOf(300));
  EXPECT_EQ(Points[3].X, PixelOf(300));
  EXPECT_TRUE(Pane.Warnings.isEmpty());
}
// Series drawn behind come first, in list order, and take their own points;
// the named ones make the legend, behind ones first, each line a stroke of
// its colour and its name, in a framed box at the plot's top-right corner.
TEST_F(TSeries, BehindSeriesFirstAndNamedOnesInTheLegend) {
  AddPairs(9);
  Solid(3, clYellow);
  Solid(3, clRed);
  Solid(3, clLime);
  G.SetSeriesBehind(1, true);
  G.SetSeriesBehind(2, true);
  G.SetSeriesName(0, "now");
  G.SetSeriesName(2, "kept");
  G.Renderer().DrawSeries(S);
  const auto Lines = Polylines();
  ASSERT_EQ(Lines.size(), 3u);
  EXPECT_EQ(Lines[0].PenColor, clRed);
  EXPECT_EQ(Xs(Lines[0]), (std::vector<int>{PixelOf(30), PixelOf(40), PixelOf(50)}));
  EXPECT_EQ(Lines[1].PenColor, clLime);
  EXPECT_EQ(Lines[2].PenColor, clYellow);
  EXPECT_EQ(Xs(Lines[2]), (std::vector<int>{PixelOf(0), PixelOf(10), PixelOf(20)}));

  S.Ops.clear();
  S.SetFont("Arial", -13, false, false);
  G.Renderer().DrawLegend(S);
  const auto Texts = S.Texts();
  ASSERT_EQ(Texts.size(), 2u);
  EXPECT_EQ(Texts[0].Text, "kept");
  EXPECT_EQ(Texts[1].Text, "now");
  // t = 13, g = 3, text 4 x 7 px: the box ends a gap in from the plot's
  // right (460) and top (26); strokes of 26 px, lines 16 px apart.
  const TLegendLayout L = LayoutLegend({39, 26, 460, 216}, 13, 3, 28, 2);
  EXPECT_EQ(L.Right, 457);
  EXPECT_EQ(L.Left, 457 - (1 + 3 + 26 + 3 + 28 + 6 + 1));
  EXPECT_EQ(L.Top, 29);
  EXPECT_EQ(L.Bottom, 29 + 1 + 3 + 2 * 16 + 1);
  EXPECT_EQ(Texts[0].X, L.TextLeft);
  EXPECT_EQ(Texts[0].Y, L.FirstTextTop);
  EXPECT_EQ(Texts[1].Y, L.FirstTextTop + 16);
  const auto Strokes = Polylines();
  ASSERT_EQ(Strokes.size(), 3u);  // the frame, then a stroke per line
  EXPECT_EQ(Strokes[1].PenColor, clLime);
  EXPECT_EQ(Strokes[2].PenColor, clYellow);
  EXPECT_EQ(Strokes[1].Points[0].X, L.StrokeLeft);
  EXPECT_EQ(Strokes[1].Points[1].X, L.StrokeLeft + 26);

  // Unnamed series, or a legend that cannot fit, draw none.
  G.SetSeriesName(0, "");
  G.SetSeriesName(2, std::string(200, 'x'));
  S.Ops.clear();
  G.Renderer().DrawLegend(S);
  EXPECT_TRUE(S.Ops.empty());
}

// The legend's swatches are 3 device pixels thick at every ratio (at 1 the
// 3-pixel pen of old) and two text heights long in logical pixels: the rows
// of the picture that hold a run of a swatch's colour longer than a text
// height, which no glyph has.
TEST(LegendSwatch, IsThreeDevicePixelsThickAtEveryRatio) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  G.BeginUpdate();
  G.ClearXY();
  G.ClearSeries();
  G.SetXMin(0), G.SetXMax(10), G.SetYMin(0), G.SetYMax(10);
  constexpr TColor SkyBlue = 0xE9B456;  // a reference's, unlike the axes' lime
  for (const TColor Colour : {clYellow, SkyBlue}) {
    G.AddSeries(2, Colour, psSolid, 1, pmCopy, clBlack, bsClear);
    G.AddX(1), G.AddY(1), G.AddX(2), G.AddY(2);
  }
  G.SetSeriesBehind(1, true);
  G.SetSeriesName(0, "now: Hanning");
  G.SetSeriesName(1, "Flat top");
  G.EndUpdate();
  const int t = TextHeightOf(G.FontHeight());
  for (const double Ratio : {1.0, 1.5, 2.0, 3.0}) {
    G.SetDeviceRatioOverride(Ratio);
    G.Paint();
    const QImage Picture = G.ScreenImage().convertToFormat(QImage::Format_RGB32);
    for (const TColor Colour : {SkyBlue, clYellow}) {
      const QRgb Wanted = QtColor(Colour).rgb();
      std::vector<int> Rows;
      int Longest = 0;
      for (int Y = 0; Y < Picture.height(); ++Y) {
        int Run = 0, RowLongest = 0;
        for (int X = 0; X < Picture.width(); ++X) {
          Run = Picture.pixel(X, Y) == Wanted ? Run + 1 : 0;
          RowLongest = std::max(RowLongest, Run);
        }
        if (RowLongest > t * Ratio) Rows.push_back(Y), Longest = std::max(Longest, RowLongest);
      }
      ASSERT_EQ(Rows.size(), 3u) << "ratio " << Ratio << ", colour " << Colour;
      EXPECT_EQ(Rows[2] - Rows[0], 2) << "side by side, ratio " << Ratio;
      EXPECT_NEAR(Longest, 2 * t * Ratio, 1.0) << "ratio " << Ratio;
    }
  }
}

}  // namespace
