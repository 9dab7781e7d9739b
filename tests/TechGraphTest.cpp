// The chart widget over its model: a live change repaints once, a batched
// one waits for EndUpdate, lists never repaint, the viewport is what is
// drawn and read, and the default warning is the modal box. The model's own
// rules are tested without Qt in ChartModelTest.cpp.

#include "ChartTestApp.h"
#include "Readout.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>

namespace {
struct TModel : ::testing::Test {};

// A pane chart with ranges X and Y, six points and a dotted second series.
void Fill(TTechGraph& G, TAxisRange X, TAxisRange Y) {
  G.BeginUpdate();
  G.ClearXY();
  G.ClearSeries();
  G.AddSeries(4, clYellow, psSolid, 1, pmCopy, clRed, bsSolid);
  G.AddSeries(2, clRed, psDot, 1, pmCopy, clBlack, bsClear);
  const double Xs[] = {0, 15, 25, 30, 38, 90}, Ys[] = {-9, 4, -2, 7, 1, 9};
  for (int I = 0; I < 6; ++I) G.AddX(Xs[I]), G.AddY(Ys[I]);
  G.SetXMin(X.Min);
  G.SetXMax(X.Max);
  G.SetYMin(Y.Min);
  G.SetYMax(Y.Max);
  G.EndUpdate();
}

// The viewport is drawn in place of the ranges: axes, labels, grid and
// series of a chart whose viewport is 20..40 x -5..5 are those of a chart
// whose ranges are, and the readout picks and places the same point.
// The viewport is drawn in place of the ranges. Its axes take round steps,
// which on X here fall where the range's own ticks fall (20 to 40 in fives),
// so the X axis below the plot is the same; its series is cut at the
// viewport's X ends instead of being held inside them.
TEST_F(TModel, ViewportIsDrawnAndReadInPlaceOfTheRanges) {
  TPaneChart Viewed, Ranged;
  Fill(*Viewed.Graph, {0, 100}, {-10, 10});
  const QImage Whole = Viewed.Graph->ScreenImage().copy();
  Viewed.Graph->Model().SetXView(TAxisRange{20, 40});
  Viewed.Graph->Model().SetYView(TAxisRange{-4, 4});
  Fill(*Ranged.Graph, {20, 40}, {-4, 4});
  EXPECT_EQ(Viewed.Graph->XMin(), 0);
  EXPECT_EQ(Viewed.Graph->YMax(), 10);
  EXPECT_NE(Viewed.Graph->ScreenImage(), Whole);
  const TPlotRect Plot = Viewed.Graph->PlotRect();
  const QImage& A = Viewed.Graph->ScreenImage();
  const QImage& B = Ranged.Graph->ScreenImage();
  const QRect Below(0, Plot.Bottom + 1, A.width(), A.height() - Plot.Bottom - 1);
  EXPECT_EQ(A.copy(Below), B.copy(Below));
  std::vector<TDataPoint> ViewedPoints, RangedPoints;
  CollectChartPoints(Viewed.Graph->Model(), ViewedPoints);
  CollectChartPoints(Ranged.Graph->Model(), RangedPoints);
  for (const double MouseX : {60.0, 200.0, 330.0, 450.0}) {
    const TReadout A = ReadoutAt(ModelReadoutInput(Viewed.Graph->Model(), ViewedPoints, Viewed.Graph->PlotRect(), false), MouseX, 100);
    const TReadout B = ReadoutAt(ModelReadoutInput(Ranged.Graph->Model(), RangedPoints, Ranged.Graph->PlotRect(), false), MouseX, 100);
    EXPECT_TRUE(A.Shown) << MouseX;
    EXPECT_EQ(A.Index, B.Index) << MouseX;
    EXPECT_EQ(A.PixelX, B.PixelX) << MouseX;
    EXPECT_EQ(A.PixelY, B.PixelY) << MouseX;
  }
  // Leaving the viewport shows the ranges again.
  Viewed.Graph->Model().SetXView(std::nullopt);
  Viewed.Graph->Model().SetYView(std::nullopt);
  EXPECT_EQ(Viewed.Graph->ScreenImage(), Whole);
}

TEST_F(TModel, LiveSettersRepaintOnceEachListsNever) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  QSignalSpy Painted(&G, &TTechGraph::Painted);
  G.SetTitle(QStringLiteral("A"));
  G.SetXTicks(3);
  G.SetXMin(-4);
  G.Model().SetYName("through the model");  // the same as through the widget
  EXPECT_EQ(Painted.count(), 4);
  EXPECT_EQ(G.YName(), QStringLiteral("through the model"));
  Painted.clear();
  G.AddX(1);
  G.AddY(1);
  G.AddSeries(1, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  G.ClearXY();
  G.ClearSeries();
  EXPECT_EQ(Painted.count(), 0);
}

// Appended values are not reported, yet the next expose finds the screen
// image out of date and draws the whole chart, however they were appended.
TEST_F(TModel, AnExposeAfterAppendedValuesDrawsTheChart) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  const double X = 500, Y = 3;
  const std::function<void()> Appends[] = {
      [&] { G.AddX(X); },
      [&] { G.Model().AddY(Y); },
      [&] { G.AddPoints(&X, &Y, 1); },
  };
  QSignalSpy Painted(&G, &TTechGraph::Painted);
  for (std::size_t Case = 0; Case < std::size(Appends); ++Case) {
    G.grab();  // shows what the last redraw drew
    Painted.clear();
    G.grab();
    EXPECT_EQ(Painted.count(), 0) << Case;  // nothing changed
    Appends[Case]();
    EXPECT_EQ(Painted.count(), 0) << Case;
    G.grab();
    EXPECT_EQ(Painted.count(), 1) << Case;
  }
}

TEST_F(TModel, UpdateBracketIsAFlagAndEndUpdateAlwaysRepaints) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  QSignalSpy Painted(&G, &TTechGraph::Painted);
  G.BeginUpdate();
  G.BeginUpdate();  // no nesting
  EXPECT_FALSE(G.AutoRepaint());
  G.SetTitle(QStringLiteral("B"));
  G.SetYMax(4);
  EXPECT_EQ(Painted.count(), 0);
  G.EndUpdate();
  EXPECT_TRUE(G.AutoRepaint());
  EXPECT_EQ(Painted.count(), 1);
  G.SetTitle(QStringLiteral("C"));  // the first EndUpdate ended the bracket
  EXPECT_EQ(Painted.count(), 2);
  G.BeginUpdate();
  G.EndUpdate();  // also when nothing changed
  EXPECT_EQ(Painted.count(), 3);
}

// The default handler is the modal box: caption "Warning", the text, one OK.
TEST_F(TModel, DefaultWarningIsAModalBoxWithOneOk) {
  TTechGraph G;
  G.BeginUpdate();
  G.SetXLog(true);
  QString Caption, Text;
  QMessageBox::StandardButtons Buttons;
  QTimer::singleShot(0, [&] {
    auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    ASSERT_NE(Box, nullptr);
    Caption = Box->windowTitle();
    Text = Box->text();
    Buttons = Box->standardButtons();
    Box->button(QMessageBox::Ok)->click();
  });
  G.SetXMin(0);
  EXPECT_EQ(Caption, QStringLiteral("Warning"));
  EXPECT_EQ(Text, QStringLiteral("Only positive values in log scale"));
  EXPECT_EQ(Buttons, QMessageBox::Ok);
  EXPECT_EQ(G.XMin(), 0.001);
}
}  // namespace
