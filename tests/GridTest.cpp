// The dotted grid: positions on linear and logarithmic axes, drawing order
// and the pen it leaves.

#include "GridDrawing.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {
constexpr TPlotRect Pane{39, 26, 460, 216};

// X and Y hold the positions of lines that run exactly from edge to edge; Ops keeps every recorded
// line.
struct TGridLines {
  std::vector<int> X;  // verticals, in drawing order
  std::vector<int> Y;  // horizontals
  std::vector<TRecordedOp> Ops;
};

// Draws the grid and sorts its lines by direction. The caller owns the surface, so it can still
// inspect the pen afterwards.
TGridLines Grid(const TPlotRect& Plot, int XTicks, bool XLog, int YTicks, bool YLog, TRecordingSurface& S) {
  TChartDescription Chart;
  Chart.Plot = Plot;
  Chart.ColorTicks = clGray;
  Chart.X.Ticks = XTicks;
  Chart.X.Log = XLog;
  Chart.Y.Ticks = YTicks;
  Chart.Y.Log = YLog;
  // EXPECT rather than ASSERT, because ASSERT returns without a value and this function must
  // return one.
  EXPECT_TRUE(DrawGridOn(S, Chart));
  TGridLines Result;
  Result.Ops = S.Lines();
  bool Horizontal = false;
  for (const TRecordedOp& Op : Result.Ops) {
    const TPixel A = Op.Points[0], B = Op.Points[1];
    // End points count in order: verticals run from bottom to top, horizontals from left to right.
    if (A.X == B.X && A.Y == Plot.Bottom && B.Y == Plot.Top) {
      EXPECT_FALSE(Horizontal) << "a vertical line after a horizontal one";
      Result.X.push_back(A.X);
    } else if (A.Y == B.Y && A.X == Plot.Left && B.X == Plot.Right) {
      Horizontal = true;
      Result.Y.push_back(A.Y);
    } else {
      ADD_FAILURE() << "line off the grid";
    }
  }
  return Result;
}

TEST(Grid, LinearLinesPerMajorDivision) {
  TRecordingSurface S;
  const TGridLines G = Grid(Pane, 4, false, 4, false, S);
  // Offsets are truncated: 421/4 = 105.25 gives 39 + 105 = 144. The near edges 39 and 216 get no
  // line.
  EXPECT_EQ(G.X, (std::vector<int>{144, 249, 354, 460}));
  EXPECT_EQ(G.Y, (std::vector<int>{169, 121, 74, 26}));
  for (const TRecordedOp& Op : G.Ops) {
    EXPECT_EQ(Op.PenColor, clGray);
    EXPECT_EQ(Op.PenStyle, psDot);
    EXPECT_EQ(Op.PenMode, pmCopy);
    EXPECT_EQ(Op.PenWidth, 1);
  }
  EXPECT_EQ(S.PenStyle(), psSolid);
}

TEST(Grid, OneDivisionIsOneLineOnTheFarEdge) {
  TRecordingSurface S;
  const TGridLines G = Grid(Pane, 1, false, 1, false, S);
  EXPECT_EQ(G.X, std::vector<int>{460});
  EXPECT_EQ(G.Y, std::vector<int>{26});
}

TEST(Grid, LogarithmicLinesAtTwoFourSixEightTen) {
  TRecordingSurface S;
  const TGridLines G = Grid(Pane, 1, true, 3, true, S);
  EXPECT_EQ(G.X, (std::vector<int>{39 + 126, 39 + 253, 39 + 327, 39 + 380, 460}));
  // Stops here on a wrong count, since the loop indexes 15 entries.
  ASSERT_EQ(G.Y.size(), 15u);
  const double Division = 190.0 / 3;
  for (int K = 0; K < 15; ++K) {  // five per division, bottom up, written out
    const double E = 2.0 * (K % 5 + 1);
    // K / 5 must stay an integer division, as it selects the division. For K = 7, E is 6 in the
    // second division: 17.78 * 6.333 = 112.6, so the line is at 216 - 112 = 104.
    EXPECT_EQ(G.Y[K], 216 - static_cast<int>((std::log10(E) * 10 + K / 5 * 10) * (Division * 0.1))) << K;
  }
}

TEST(Grid, ReplotBitmapUsesItsOwnRectangle) {
  TRecordingSurface S;
  const TGridLines G = Grid(TPlotRect{0, 0, 421, 190}, 4, false, 4, false, S);
  // The paint's positions less its offsets, such as 144 - 39 = 105 and, for Y, 169 - 26 = 143.
  EXPECT_EQ(G.X, (std::vector<int>{105, 210, 315, 421}));
  EXPECT_EQ(G.Y, (std::vector<int>{143, 95, 48, 0}));
}

}  // namespace
