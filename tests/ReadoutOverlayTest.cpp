// The readout overlay on a shown chart: what a mouse move puts on screen
// and where, that the chart's own picture stays untouched, that moves never
// redraw the chart, and when the readout follows or leaves.

#include "ChartTestApp.h"
#include "ReadoutOverlay.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <gtest/gtest.h>

namespace {
// A shown 488 x 270 pane with a 512-line spectrum, 1 at 50 Hz, and its overlay.
class TOverlayChart : public ::testing::Test {
protected:
  void SetUp() override {
    Graph = Pane.Graph.get();
    Fill(1.0);
    Overlay = new TReadoutOverlay(Graph);
    Graph->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Graph));
    QApplication::processEvents();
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

  // What the widget shows now, and the chart's own picture.
  QImage OnScreen() { return Graph->grab().toImage().convertToFormat(QImage::Format_RGB32); }
  QImage Picture() const { return Graph->ScreenImage().convertToFormat(QImage::Format_RGB32); }

  TPaneChart Pane;
  TTechGraph* Graph = nullptr;
  TReadoutOverlay* Overlay = nullptr;
  int Paints = 0;
  int Replots = 0;
};

TEST_F(TOverlayChart, MoveShowsCrosshairAndLabelOverTheUntouchedPicture) {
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
  EXPECT_EQ(Own, Before);  // the chart's picture is not drawn on
  int Changed = 0;
  for (int y = 0; y < Own.height(); ++y)
    for (int x = 0; x < Own.width(); ++x) {
      if (Shown.pixel(x, y) == Own.pixel(x, y)) continue;
      ++Changed;
      ASSERT_TRUE(x == Column || y == Row || Label.contains(x, y)) << x << "," << y;
    }
  EXPECT_GT(Changed, 0);
  // The crosshair is the tick colour; the label is opaque, with text in the axis colour.
  const QRgb Gray = qRgb(0x80, 0x80, 0x80);
  EXPECT_EQ(Shown.pixel(Column, 200), Gray);
  EXPECT_EQ(Shown.pixel(300, Row), Gray);
  int Lime = 0;
  for (int y = Label.top(); y <= Label.bottom(); ++y)
    for (int x = Label.left(); x <= Label.right(); ++x) Lime += qGreen(Shown.pixel(x, y)) > 200 && qRed(Shown.pixel(x, y)) < 60;
  EXPECT_GT(Lime, 20);

  Send(QEvent::MouseMove, {300, 100});
  EXPECT_NE(Overlay->Readout().XLine, "50 Hz");
  Send(QEvent::Leave);
  EXPECT_FALSE(Overlay->Shown());
  EXPECT_EQ(OnScreen(), Picture());
  EXPECT_EQ(Paints, 0);
  EXPECT_EQ(Replots, 0);
}

TEST_F(TOverlayChart, OutsideThePlotNothingShows) {
  for (const QPointF At : {QPointF(20, 100), QPointF(200, 10), QPointF(200, 240), QPointF(470, 100)}) {
    Send(QEvent::MouseMove, At);
    EXPECT_FALSE(Overlay->Shown()) << At.x() << "," << At.y();
    EXPECT_EQ(OnScreen(), Picture());
  }
  EXPECT_EQ(Paints, 0);
}

TEST_F(TOverlayChart, FollowsNewDataAndLeavesWhenThePaneShowsSomethingElse) {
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
}  // namespace
