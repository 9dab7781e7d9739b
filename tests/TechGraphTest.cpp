// The chart's model: defaults and sample content, setter rules, the value
// and series lists, the update bracket and the log-range warning.

#include "ChartTestApp.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>

namespace {
struct TModel : ::testing::Test {};

std::vector<double> Values(const TValueNode* Node) {
  std::vector<double> Result;
  for (; Node; Node = Node->Next) Result.push_back(Node->Value);
  return Result;
}

TEST_F(TModel, NewChartHasTheDefaultsAndASampleCurve) {
  TTechGraph G;
  EXPECT_EQ(G.ColorAxis(), clBlack);
  EXPECT_EQ(G.ColorTicks(), clGray);
  EXPECT_EQ(G.Title(), QStringLiteral("Title"));
  EXPECT_EQ(G.XMin(), 0);
  EXPECT_EQ(G.XMax(), 1000);
  EXPECT_EQ(G.XTicks(), 5);
  EXPECT_EQ(G.XName(), QStringLiteral("X-axis name"));
  EXPECT_FALSE(G.XLog());
  EXPECT_FALSE(G.XDates());
  EXPECT_EQ(G.XPrecision(), 3);
  EXPECT_EQ(G.YMin(), -10);
  EXPECT_EQ(G.YMax(), 10);
  EXPECT_EQ(G.YTicks(), 5);
  EXPECT_EQ(G.YName(), QStringLiteral("Y-axis name"));
  EXPECT_FALSE(G.YLog());
  EXPECT_EQ(G.YPrecision(), 3);
  EXPECT_TRUE(G.AutoRepaint());
  EXPECT_EQ(Values(G.XHead()), (std::vector<double>{0, 200, 400, 600, 800, 1000}));
  const std::vector<double> Y = Values(G.YHead());
  ASSERT_EQ(Y.size(), 6u);
  for (double V : Y) {
    EXPECT_GE(V, -10);
    EXPECT_LT(V, 10);
  }
  ASSERT_EQ(G.SeriesCount(), 1);
  const TSeriesInfo& S = *G.SeriesHead();
  EXPECT_EQ(S.PointCount, 6);
  EXPECT_EQ(S.LineColor, clRed);
  EXPECT_EQ(S.LineStyle, psSolid);
  EXPECT_EQ(S.LineWidth, 1);
  EXPECT_EQ(S.LineMode, pmCopy);
  EXPECT_EQ(S.FillColor, clYellow);
  EXPECT_EQ(S.FillStyle, bsClear);
  EXPECT_EQ(S.Next, nullptr);
}

TEST_F(TModel, CountsAndPrecisionsHaveALowerBoundOfOne) {
  TTechGraph G;
  G.BeginUpdate();
  using TSetter = void (TTechGraph::*)(int);
  using TGetter = int (TTechGraph::*)() const;
  const std::pair<TSetter, TGetter> Fields[] = {{&TTechGraph::SetXTicks, &TTechGraph::XTicks},
                                                {&TTechGraph::SetYTicks, &TTechGraph::YTicks},
                                                {&TTechGraph::SetXPrecision, &TTechGraph::XPrecision},
                                                {&TTechGraph::SetYPrecision, &TTechGraph::YPrecision}};
  const std::pair<int, int> Cases[] = {{0, 1}, {1, 1}, {-7, 1}, {2, 2}, {1000, 1000}};
  for (const auto& [Set, Get] : Fields)
    for (const auto& [In, Stored] : Cases) {
      (G.*Set)(In);
      EXPECT_EQ((G.*Get)(), Stored) << In;
    }
}

TEST_F(TModel, LogCheckWarnsOnceAndStoresAThousandth) {
  TTechGraph G;
  QStringList Warnings;
  G.SetWarningHandler([&](const QString& Text) { Warnings << Text; });
  G.BeginUpdate();
  G.SetXLog(true);
  G.SetXMin(0);
  EXPECT_EQ(Warnings, QStringList{"Only positive values in log scale"});
  EXPECT_EQ(G.XMin(), 0.001);
  G.SetXMax(-2);
  G.SetXMin(std::nan(""));
  EXPECT_EQ(Warnings.size(), 3);
  EXPECT_EQ(G.XMax(), 0.001);
  EXPECT_EQ(G.XMin(), 0.001);
  Warnings.clear();
  G.SetYMin(-1);  // only the X axis is logarithmic
  EXPECT_EQ(G.YMin(), -1);
  G.SetXLog(false);
  G.SetXMin(-3);
  EXPECT_EQ(G.XMin(), -3);
  EXPECT_TRUE(Warnings.isEmpty());
  G.SetYLog(true);  // silent correction of both ends
  EXPECT_EQ(G.YMin(), 0.001);
  EXPECT_EQ(G.YMax(), 10);
  G.SetYMax(0);
  EXPECT_EQ(Warnings, QStringList{"Only positive values in log scale"});
  EXPECT_EQ(G.YMax(), 0.001);
}

TEST_F(TModel, LogSwitchCorrectsSilentlyAndClearingKeepsTheRange) {
  TTechGraph G;
  QStringList Warnings;
  G.SetWarningHandler([&](const QString& Text) { Warnings << Text; });
  G.BeginUpdate();
  G.SetXMin(-10);
  G.SetXMax(-5);
  G.SetXLog(true);
  EXPECT_EQ(G.XMin(), 0.001);
  EXPECT_EQ(G.XMax(), 0.001);
  G.SetXLog(false);
  EXPECT_EQ(G.XMin(), 0.001);
  EXPECT_EQ(G.XMax(), 0.001);
  EXPECT_TRUE(Warnings.isEmpty());
}

TEST_F(TModel, ListsAppendInOrderAndClearCompletely) {
  TTechGraph G;
  G.ClearXY();
  G.ClearSeries();
  EXPECT_FALSE(G.XFilled());
  EXPECT_FALSE(G.YFilled());
  EXPECT_EQ(G.SeriesCount(), 0);
  G.ClearXY();  // on empty lists: nothing happens
  EXPECT_FALSE(G.XFilled());
  G.AddX(3);
  G.AddX(4);
  G.AddY(5);
  EXPECT_EQ(Values(G.XHead()), (std::vector<double>{3, 4}));
  EXPECT_EQ(Values(G.YHead()), (std::vector<double>{5}));
  G.ClearXY();
  G.AddX(7);
  EXPECT_EQ(Values(G.XHead()), (std::vector<double>{7}));
  G.AddSeries(-4, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  G.AddSeries(9, clRed, psDot, 3, pmXor, clLime, bsSolid);
  ASSERT_EQ(G.SeriesCount(), 2);
  EXPECT_EQ(G.SeriesHead()->PointCount, 0);
  const TSeriesInfo& Second = *G.SeriesHead()->Next;
  EXPECT_EQ(Second.PointCount, 9);
  EXPECT_EQ(Second.LineStyle, psDot);
  EXPECT_EQ(Second.LineWidth, 3);
  EXPECT_EQ(Second.LineMode, pmXor);
  EXPECT_EQ(Second.FillColor, clLime);
  EXPECT_EQ(Second.FillStyle, bsSolid);
  G.ClearSeries();
  EXPECT_EQ(G.SeriesCount(), 0);
  EXPECT_EQ(G.SeriesHead(), nullptr);
}

TEST_F(TModel, LiveSettersRepaintOnceEachListsNever) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  QSignalSpy Painted(&G, &TTechGraph::Painted);
  G.SetTitle(QStringLiteral("A"));
  G.SetXTicks(3);
  G.SetXMin(-4);
  EXPECT_EQ(Painted.count(), 3);
  G.AddX(1);
  G.AddY(1);
  G.AddSeries(1, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  G.ClearXY();
  G.ClearSeries();
  EXPECT_EQ(Painted.count(), 3);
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
