// Hostile property values: each is bounded where the chart bounds it, and
// the chart still paints and replots, with exactly one warning where a
// warning is the right answer. How long these take is measured in
// bench/HostileChartBench.cpp.

#include "ChartLimits.h"
#include "ChartRenderer.h"
#include "ChartTestApp.h"
#include "RecordingSurface.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <limits>

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr int W = 421, V = 190;  // plot spans of the 488 x 270 pane

// Major ticks hanging below the X axis or left of the Y axis.
std::size_t MajorTicks(const TRecordingSurface& S, bool Y, const TPlotRect& P) {
  std::size_t Count = 0;
  for (const TRecordedOp& Op : S.Lines()) {
    const TPixel A = Op.Points[0], B = Op.Points[1];
    if (Op.PenColor != clLime) continue;
    if (!Y && A.X == B.X && A.Y == P.Bottom && B.Y == P.Bottom + 6) ++Count;
    if (Y && A.Y == B.Y && A.X == P.Left && B.X == P.Left - 6) ++Count;
  }
  return Count;
}

std::size_t GridLines(const TRecordingSurface& S) {
  std::size_t Count = 0;
  for (const TRecordedOp& Op : S.Lines()) Count += Op.PenColor == clGray;
  return Count;
}

std::vector<TRecordedOp> SeriesLines(const TRecordingSurface& S) {
  std::vector<TRecordedOp> Result;
  for (const TRecordedOp& Op : S.Ops)
    if (Op.Kind == TRecordedOp::Polyline && Op.PenColor == clYellow) Result.push_back(Op);
  return Result;
}

struct THostileCase {
  const char* Name;
  std::function<void(TTechGraph&)> Apply;
  const char* Warning;  // the one warning each paint shows, or none
  std::function<void(const TRecordingSurface&, const TTechGraph&)> Check;
};

void SixPairs(TTechGraph& G) {
  G.ClearXY();
  G.ClearSeries();
  for (int K = 0; K < 6; ++K) {
    G.AddX(-10 + K);
    G.AddY(K);
  }
}

const THostileCase Cases[] = {
    {"X ticks INT_MAX: one interval a pixel", [](TTechGraph& G) { G.SetXTicks(INT_MAX); }, nullptr,
     [](const TRecordingSurface& S, const TTechGraph& G) {
       EXPECT_EQ(MajorTicks(S, false, G.PlotRect()), W + 1u);
       EXPECT_EQ(GridLines(S), W + 4u);
     }},
    {"Y ticks INT_MAX on a log axis",
     [](TTechGraph& G) {
       G.SetYLog(true);
       G.SetYTicks(INT_MAX);
     },
     nullptr,
     [](const TRecordingSurface& S, const TTechGraph& G) {
       EXPECT_EQ(MajorTicks(S, true, G.PlotRect()), V + 1u);
       EXPECT_LE(GridLines(S), 4 + V + 1u);  // five a division, each pixel row once
       EXPECT_GE(GridLines(S), 4 + V / 2u);
     }},
    {"precision 1e8: 30 decimals at most",
     [](TTechGraph& G) {
       G.SetYMin(0);
       G.SetYMax(0.5);
       G.SetXPrecision(100000000);
       G.SetYPrecision(INT_MAX);
     },
     nullptr,
     [](const TRecordingSurface& S, const TTechGraph&) {
       for (const TRecordedOp& Op : S.Texts()) EXPECT_LE(Op.Text.size(), 2 + MaxFixedDecimals) << Op.Text.toStdString();
     }},
    {"point count INT_MAX: the first 10,000 pairs drawn, the last repeated",
     [](TTechGraph& G) {
       SixPairs(G);
       G.AddSeries(INT_MAX, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
       G.AddSeries(INT_MAX, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);  // skipped: no pairs left
     },
     nullptr,
     [](const TRecordingSurface& S, const TTechGraph&) {
       const auto Lines = SeriesLines(S);
       ASSERT_EQ(Lines.size(), 1u);
       ASSERT_EQ(Lines[0].Points.size(), static_cast<std::size_t>(MaxSeriesPoints));
       EXPECT_EQ(Lines[0].Points[5].X, Lines[0].Points.back().X);
       EXPECT_EQ(Lines[0].Points[5].Y, Lines[0].Points.back().Y);
     }},
    {"line width INT_MAX and a solid fill",
     [](TTechGraph& G) {
       SixPairs(G);
       G.AddSeries(6, clYellow, psDash, INT_MAX, pmCopy, clRed, bsSolid);
     },
     nullptr,
     [](const TRecordingSurface& S, const TTechGraph&) {
       const auto Lines = SeriesLines(S);
       ASSERT_EQ(Lines.size(), 1u);
       EXPECT_EQ(Lines[0].PenWidth, MaxSeriesLineWidth);
     }},
    {"negative line width and point count",
     [](TTechGraph& G) {
       SixPairs(G);
       G.AddSeries(INT_MIN, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
       G.AddSeries(3, clYellow, psSolid, INT_MIN, pmCopy, clBlack, bsClear);
     },
     nullptr,
     [](const TRecordingSurface& S, const TTechGraph&) {
       const auto Lines = SeriesLines(S);
       ASSERT_EQ(Lines.size(), 1u);  // the first series draws nothing
       EXPECT_EQ(Lines[0].Points.size(), 3u);
     }},
    {"NaN X minimum", [](TTechGraph& G) { G.SetXMin(NaN); }, "Wrong scale input", nullptr},
    {"NaN Y maximum", [](TTechGraph& G) { G.SetYMax(NaN); }, "Wrong scale input", nullptr},
    {"infinite X maximum", [](TTechGraph& G) { G.SetXMax(Inf); }, "Wrong scale input", nullptr},
    {"infinite Y minimum", [](TTechGraph& G) { G.SetYMin(-Inf); }, "Wrong scale input", nullptr},
    {"the widest finite X range", [](TTechGraph& G) { G.SetXMin(-1.7e308), G.SetXMax(1.7e308); }, nullptr, nullptr},
    {"zero X span", [](TTechGraph& G) { G.SetXMin(5), G.SetXMax(5); }, nullptr, nullptr},
    {"zero Y span with data",
     [](TTechGraph& G) {
       SixPairs(G);
       G.AddSeries(6, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
       G.SetYMin(0), G.SetYMax(0);
     },
     nullptr,
     [](const TRecordingSurface& S, const TTechGraph& G) {
       const auto Lines = SeriesLines(S);
       ASSERT_EQ(Lines.size(), 1u);
       for (const TPixel P : Lines[0].Points) EXPECT_EQ(P.Y, G.PlotRect().Bottom);
     }},
    {"zero log span", [](TTechGraph& G) { G.SetXLog(true), G.SetXMin(10), G.SetXMax(10); }, nullptr, nullptr},
    {"infinite and huge data",
     [](TTechGraph& G) {
       G.ClearXY();
       G.ClearSeries();
       for (double V : {Inf, -Inf, 1e300, -1e300, NaN}) G.AddX(V), G.AddY(V);
       G.AddSeries(5, clYellow, psSolid, 1, pmCopy, clRed, bsSolid);
     },
     nullptr,
     [](const TRecordingSurface& S, const TTechGraph& G) {
       const TPlotRect P = G.PlotRect();
       const auto Lines = SeriesLines(S);
       ASSERT_EQ(Lines.size(), 1u);
       for (const TPixel Q : Lines[0].Points) {
         EXPECT_TRUE(Q.X > P.Left && Q.X <= P.Right);
         EXPECT_TRUE(Q.Y > P.Top && Q.Y <= P.Bottom);
       }
     }},
    {"font height 5e8", [](TTechGraph& G) { G.SetChartFont(QStringLiteral("Arial"), 500000000); }, nullptr,
     [](const TRecordingSurface&, const TTechGraph& G) { EXPECT_EQ(G.FontHeight(), 1000); }},
    {"font height -10000", [](TTechGraph& G) { G.SetChartFont(QStringLiteral("Arial"), -10000); }, nullptr,
     [](const TRecordingSurface&, const TTechGraph& G) { EXPECT_EQ(G.FontHeight(), -1000); }},
    {"font height INT_MIN", [](TTechGraph& G) { G.SetChartFont(QStringLiteral("Arial"), INT_MIN); }, nullptr,
     [](const TRecordingSurface&, const TTechGraph& G) { EXPECT_EQ(G.FontHeight(), -1000); }},
    {"a control smaller than its margins", [](TTechGraph& G) { G.resize(10, 5); }, nullptr, nullptr},
    {"a control of no size", [](TTechGraph& G) { G.resize(-5, -7); }, nullptr, nullptr},
};

TEST(HostileChart, EveryValueIsBoundedAndPaints) {
  for (const THostileCase& C : Cases) {
    TPaneChart Pane;
    TTechGraph& G = *Pane.Graph;
    G.BeginUpdate();
    C.Apply(G);
    Pane.Warnings.clear();
    G.EndUpdate();
    const QStringList One = C.Warning ? QStringList{QString::fromLatin1(C.Warning)} : QStringList{};
    EXPECT_EQ(Pane.Warnings, One) << C.Name;
    Pane.Warnings.clear();
    G.Replot();
    EXPECT_LE(Pane.Warnings.size(), 1) << C.Name;
    EXPECT_EQ(G.ScreenImage().size(), G.size()) << C.Name;
    if (C.Check) {
      TRecordingSurface S;
      G.Renderer().PaintOn(S);
      C.Check(S, G);
    }
  }
}

// A plot rectangle set by hand far beyond the image: the grid and the axes
// walk only what lands near it, one tick or line a pixel there, and the
// offsets of 2^29 intervals are worked out without overflow.
TEST(HostileChart, HugePlotRectanglesCostWhatLandsNearTheImage) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  for (const bool Log : {false, true}) {
    G.BeginUpdate();
    G.SetXLog(Log), G.SetYLog(Log), G.SetXMin(1), G.SetYMin(1), G.SetXMax(1e6), G.SetYMax(1e6);
    G.SetXTicks(INT_MAX), G.SetYTicks(INT_MAX);
    G.EndUpdate();
    TRecordingSurface S;
    S.Bounds = {-1, -1, 489, 271};
    S.SetFont("Arial", -13, false, false);
    const TPlotRect Huge{-(1 << 28), -(1 << 28), 1 << 28, 1 << 28};
    G.Renderer().SetPlotRect(Huge);
    Pane.Warnings.clear();
    G.Renderer().DrawGrid(S);
    G.Renderer().DrawAxes(S);
    EXPECT_TRUE(Pane.Warnings.isEmpty()) << Log;
    // Every column and row of the image has its grid line.
    std::vector<bool> Column(488), Row(270);
    for (const TRecordedOp& Op : S.Lines()) {
      if (Op.PenColor != clGray) continue;
      const TPixel A = Op.Points[0], B = Op.Points[1];
      if (A.X == B.X && A.X >= 0 && A.X < 488) Column[static_cast<std::size_t>(A.X)] = true;
      if (A.Y == B.Y && A.Y >= 0 && A.Y < 270) Row[static_cast<std::size_t>(A.Y)] = true;
    }
    EXPECT_EQ(std::count(Column.begin(), Column.end(), true), 488) << Log;
    EXPECT_EQ(std::count(Row.begin(), Row.end(), true), 270) << Log;
    // Work near the image only: a few operations per pixel of the walked band.
    EXPECT_LT(S.Ops.size(), 40u * (488 + 2 * WalkMargin)) << Log;
  }
  // The last decades' offsets, past 32 bits in tenths.
  const std::int32_t Span = 1 << 29;
  EXPECT_DOUBLE_EQ(static_cast<double>(MinorOffset(Span, Span, Span - 1, 10, true)), Span);
  EXPECT_DOUBLE_EQ(static_cast<double>(MinorOffset(Span, Span, Span - 1, 10, false)), Span);
}

// Texts longer than the image has pixels are cut to that before they are
// measured: a caption or a mark's label of a million characters costs what
// 490 cost.
TEST(HostileChart, TextsAreCutToWhatTheImageCanShow) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  G.SetTitle(QString(1000000, QLatin1Char('W')));
  G.SetXName(QString(1000000, QLatin1Char('x')));
  G.SetYName(QStringLiteral("short"));
  TChartMark Mark;
  Mark.X = (G.XMin() + G.XMax()) / 2;
  Mark.Y = (G.YMin() + G.YMax()) / 2;
  Mark.Label = std::string(1000000, 'm');
  G.SetMarks(&Mark, 1);
  TRecordingSurface S;
  S.Bounds = {-1, -1, 489, 271};
  G.Renderer().PaintOn(S);
  std::vector<qsizetype> Lengths;
  for (const TRecordedOp& Op : S.Texts()) Lengths.push_back(Op.Text.size());
  ASSERT_FALSE(Lengths.empty());
  EXPECT_EQ(*std::max_element(Lengths.begin(), Lengths.end()), 491);
  EXPECT_NE(std::find(Lengths.begin(), Lengths.end(), 5), Lengths.end());
  int Marks = 0;
  for (const TRecordedOp& Op : S.Texts()) Marks += Op.Text.startsWith(QLatin1Char('m'));
  EXPECT_EQ(Marks, 1) << "the mark's label is drawn, cut";
  EXPECT_EQ(G.Title().size(), 1000000);  // the property keeps its text
}

// The cut falls between whole characters of any UTF-8 length: 491 UTF-16
// units, one less where the last would be half of a pair.
TEST(HostileChart, CutTextsKeepWholeCharacters) {
  const std::pair<const char*, qsizetype> Cases[] = {{"\xC3\xA9", 491}, {"\xE2\x82\xAC", 491}, {"\xF0\x9F\x98\x80", 490}};
  for (const auto& [Character, Units] : Cases) {
    TPaneChart Pane;
    TTechGraph& G = *Pane.Graph;
    G.SetTitle(QString::fromUtf8(Character).repeated(100000));
    TRecordingSurface S;
    S.Bounds = {-1, -1, 489, 271};
    G.Renderer().PaintOn(S);
    const std::vector<TRecordedOp> Texts = S.Texts();
    ASSERT_FALSE(Texts.empty());
    const QString& Title = Texts.front().Text;
    EXPECT_EQ(Title.size(), Units) << Character;
    EXPECT_EQ(Title, QString::fromUtf8(Character).repeated(Units / QString::fromUtf8(Character).size())) << Character;
  }
}

// Plot edges and font heights far beyond any control stay in 32 bits: the
// axes fault with one warning instead of overflowing.
TEST(HostileChart, ExtremePlotRectanglesAndFontHeights) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  for (const TPlotRect Plot : {TPlotRect{INT_MIN, INT_MIN, INT_MAX, INT_MAX}, TPlotRect{INT_MAX, INT_MAX, INT_MIN, INT_MIN}}) {
    for (const int H : {-13, INT_MIN, -100000, 100000}) {
      TRecordingSurface S;
      S.SetFont("Arial", H, false, false);
      G.Renderer().SetPlotRect(Plot);
      Pane.Warnings.clear();
      G.Renderer().DrawAxes(S);
      G.Renderer().DrawGrid(S);
      G.Renderer().DrawSeries(S);
      EXPECT_LE(Pane.Warnings.size(), 1) << H;
    }
  }
  const TPlotRect P = PaintPlotRect(INT_MAX, INT_MAX, INT_MIN);
  EXPECT_LE(P.Right, MaxPlotCoordinate);
  EXPECT_GE(ReplotDestinationLeft(INT_MIN), -MaxPlotCoordinate);
  EXPECT_THROW(TextHeightOf(INT_MIN), EChartFault);
}
}  // namespace
