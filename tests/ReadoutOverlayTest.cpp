// The readout overlay on a shown chart, on screens of device pixel ratio
// 1, 1.5 and 2: what a mouse move puts on screen and where, that the
// chart's own picture stays untouched, that moves never redraw the chart,
// and when the readout follows or leaves.

#include "ChartTestApp.h"
#include "OffscreenScreens.h"
#include "ReadoutOverlay.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {
// Three offscreen screens side by side, declared before the application starts.
const bool ThreeScreens = DeclareOffscreenScreens(R"({"screens": [
    {"name": "one", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1},
    {"name": "two", "x": 1920, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "dpr": 2},
    {"name": "three", "x": 5760, "y": 0, "width": 2880, "height": 1620, "logicalDpi": 96, "dpr": 1.5}]})");

// A shown 488 x 270 pane with a 512-line spectrum, 1 at 50 Hz, and its
// overlay, on the screen of the test's ratio.
class TOverlayChart : public ::testing::TestWithParam<double> {
protected:
  void SetUp() override {
    ASSERT_TRUE(ThreeScreens);
    Graph = Pane.Graph.get();
    Fill(1.0);
    Overlay = new TReadoutOverlay(Graph);
    QScreen* Screen = ScreenWithRatio(GetParam());
    ASSERT_NE(Screen, nullptr);
    Graph->move(Screen->geometry().topLeft() + QPoint(20, 20));
    Graph->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Graph));
    QApplication::processEvents();
    Graph->repaint();
    ASSERT_DOUBLE_EQ(Graph->DeviceRatio(), GetParam());
    QObject::connect(Graph, &TTechGraph::Painted, [this] { ++Paints; });
    QObject::connect(Graph, &TTechGraph::Replotted, [this] { ++Replots; });
  }

  void Fill(double Peak) {
    Graph->BeginUpdate();
    Graph->SetXMin(0);
    Graph->SetXMax(512);
    Graph->SetYMin(0);
    Graph->SetYMax(1.2);
    Graph->ClearXY();
    Graph->ClearSeries();
    Graph->AddSeries(512, clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
    for (int I = 0; I < 512; ++I) {
      Graph->AddX(I);
      Graph->AddY(I == 50 ? Peak : 0.01 * (I % 7));
    }
    Graph->SetReadoutDescription({"amplitude", false, "", " Hz", " mm/s"});
    Graph->EndUpdate();
  }

  void Send(QEvent::Type Type, QPointF At = {}) {
    if (Type == QEvent::MouseMove) {
      QMouseEvent Move(Type, At, Graph->mapToGlobal(At), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(Graph, &Move);
    } else {
      QEvent Event(Type);
      QApplication::sendEvent(Graph, &Event);
    }
    QApplication::processEvents();
  }

  // The device pixels of a logical pixel column or row: [round(x r), round((x + 1) r)).
  bool Covers(int Logical, int Device) const {
    const double R = GetParam();
    return std::lround(Logical * R) <= Device && Device < std::lround((Logical + 1) * R);
  }
  bool InDeviceRect(const QRect& Logical, int X, int Y) const {
    const double R = GetParam();
    return std::lround(Logical.left() * R) <= X && X < std::lround((Logical.right() + 1) * R) &&
           std::lround(Logical.top() * R) <= Y && Y < std::lround((Logical.bottom() + 1) * R);
  }

  // What the widget shows now, and the chart's own picture.
  QImage OnScreen() { return Graph->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QImage Picture() const { return Graph->ScreenImage().convertToFormat(QImage::Format_RGB32); }

  TPaneChart Pane;
  TTechGraph* Graph = nullptr;
  TReadoutOverlay* Overlay = nullptr;
  int Paints = 0;
  int Replots = 0;
};

TEST_P(TOverlayChart, MoveShowsCrosshairAndLabelOverTheUntouchedPicture) {
  const QImage Before = Picture();
  Send(QEvent::MouseMove, {80, 150});
  ASSERT_TRUE(Overlay->Shown());
  EXPECT_EQ(Overlay->Readout().XLine, "50 Hz");
  EXPECT_EQ(Overlay->Readout().YLine, "1.000 mm/s");
  const int Column = Overlay->Readout().PixelX;
  const int Row = Overlay->Readout().PixelY;
  EXPECT_EQ(Column, 80);
  const QRect Label = Overlay->LabelRect();
  EXPECT_TRUE(QRect(40, 26, 421, 190).contains(Label)) << Label.x() << "," << Label.y();

  const QImage Shown = OnScreen();
  const QImage Own = Picture();
  ASSERT_EQ(Shown.size(), Own.size());
  EXPECT_EQ(Own, Before);  // the chart's picture is not drawn on
  // At a fractional ratio Qt may round a block edge the other way.
  const int Slack = GetParam() == std::floor(GetParam()) ? 0 : 1;
  int Changed = 0;
  for (int y = 0; y < Own.height(); ++y)
    for (int x = 0; x < Own.width(); ++x) {
      if (Shown.pixel(x, y) == Own.pixel(x, y)) continue;
      ++Changed;
      bool Inside = false;
      for (int D = -Slack; D <= Slack; ++D)
        Inside = Inside || Covers(Column, x + D) || Covers(Row, y + D) || InDeviceRect(Label, x + D, y + D);
      ASSERT_TRUE(Inside) << x << "," << y;
    }
  EXPECT_GT(Changed, 0);
  // The crosshair is the tick colour, one logical pixel wide; the label is
  // opaque, with text in the axis colour.
  const QRgb Gray = qRgb(0x80, 0x80, 0x80);
  const double R = GetParam();
  const int DeviceColumn = static_cast<int>(std::lround(Column * R));
  const int DeviceRow = static_cast<int>(std::lround(Row * R));
  EXPECT_EQ(Shown.pixel(DeviceColumn + Slack, static_cast<int>(200 * R)), Gray);
  EXPECT_EQ(Shown.pixel(static_cast<int>(300 * R), DeviceRow + Slack), Gray);
  if (R == 2) {
    EXPECT_EQ(Shown.pixel(DeviceColumn + 1, 400), Gray);
  }
  int Lime = 0;
  for (int y = static_cast<int>(Label.top() * R); y < static_cast<int>((Label.bottom() + 1) * R); ++y)
    for (int x = static_cast<int>(Label.left() * R); x < static_cast<int>((Label.right() + 1) * R); ++x)
      Lime += qGreen(Shown.pixel(x, y)) > 200 && qRed(Shown.pixel(x, y)) < 60;
  EXPECT_GT(Lime, 20 * R * R);

  Send(QEvent::MouseMove, {300, 100});
  EXPECT_NE(Overlay->Readout().XLine, "50 Hz");
  Send(QEvent::Leave);
  EXPECT_FALSE(Overlay->Shown());
  EXPECT_EQ(OnScreen(), Picture());
  EXPECT_EQ(Paints, 0);
  EXPECT_EQ(Replots, 0);
}

TEST_P(TOverlayChart, OutsideThePlotNothingShows) {
  for (const QPointF At : {QPointF(20, 100), QPointF(200, 10), QPointF(200, 240), QPointF(470, 100)}) {
    Send(QEvent::MouseMove, At);
    EXPECT_FALSE(Overlay->Shown()) << At.x() << "," << At.y();
    EXPECT_EQ(OnScreen(), Picture());
  }
  EXPECT_EQ(Paints, 0);
}

TEST_P(TOverlayChart, FollowsNewDataAndLeavesWhenThePaneShowsSomethingElse) {
  Send(QEvent::MouseMove, {80, 150});
  const int Row = Overlay->Readout().PixelY;
  Fill(0.5);  // a tick of the animation
  EXPECT_EQ(Overlay->Readout().YLine, "0.5000 mm/s");
  EXPECT_GT(Overlay->Readout().PixelY, Row);
  Graph->Replot();  // the replot's curve lies one pixel right and down
  EXPECT_EQ(Overlay->Readout().XLine, "50 Hz");
  EXPECT_EQ(Overlay->Readout().PixelX, 81);

  Graph->SetReadoutDescription({"phase", false, "", " Hz", "\xC2\xB0"});
  Graph->Paint();
  EXPECT_FALSE(Overlay->Shown());
  EXPECT_EQ(OnScreen(), Picture());
  Send(QEvent::MouseMove, {80, 150});
  EXPECT_EQ(Overlay->Readout().YLine, "0.5000\xC2\xB0");

  Graph->hide();
  EXPECT_FALSE(Overlay->Shown());
}

INSTANTIATE_TEST_SUITE_P(Ratios, TOverlayChart, ::testing::Values(1.0, 2.0, 1.5));
}  // namespace
