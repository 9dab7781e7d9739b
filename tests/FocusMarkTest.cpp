// A focused chart shows its focus mark, a dotted rectangle one device pixel
// wide in the tick colour just inside its edge, on the screen at ratios 1
// and 2; the pictures the chart menu copies and saves never hold it.

#include "Test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "ChartMenu.h"
#include "OffscreenScreens.h"
#include "TechGraph.h"

namespace {
const bool TwoScreens = DeclareOffscreenScreens(R"({"screens": [
    {"name": "one", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1},
    {"name": "two", "x": 1920, "y": 0, "width": 3840, "height": 2160, "logicalDpi": 96, "dpr": 2}]})");

QImage Shown(QWidget* Chart) { return Chart->grab().toImage().convertToFormat(QImage::Format_RGB32); }

TEST(FocusMark, AFocusedChartShowsItOnScreenAndNeverInItsPicture) {
  ASSERT_TRUE(TwoScreens);
  for (const double Ratio : {1.0, 2.0}) {
    SCOPED_TRACE(Ratio);
    TTestForm Form;
    QScreen* Screen = ScreenWithRatio(Ratio);
    ASSERT_NE(Screen, nullptr);
    Form.show();
    Form.windowHandle()->setScreen(Screen);
    Form.move(Screen->geometry().topLeft() + QPoint(50, 50));
    QApplication::setActiveWindow(&Form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    TTechGraph* Chart = Form.TechGraph1;
    Form.ZeroPadd->setFocus();
    const QImage Plain = Shown(Chart);
    QTest::keyClick(Form.ZeroPadd, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);  // past the last setting to the upper chart
    ASSERT_EQ(QApplication::focusWidget(), Chart);
    const QImage Marked = Shown(Chart);
    ASSERT_EQ(Marked.size(), Chart->size() * Ratio);
    ASSERT_EQ(Plain.size(), Marked.size());

    // Inside the outermost ring of device pixels nothing changed; on it every
    // other pixel from each corner on is the tick colour, the rest as before.
    const QRgb Tick = qRgb(128, 128, 128);
    const int W = Marked.width(), H = Marked.height();
    int Dots = 0, Missing = 0, Differences = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const bool Dot = ((y == 0 || y == H - 1) && x % 2 == 0) || ((x == 0 || x == W - 1) && y % 2 == 0);
        Dots += Dot;
        if (Dot) Missing += Marked.pixel(x, y) != Tick;
        if (!Dot) Differences += Marked.pixel(x, y) != Plain.pixel(x, y);
      }
    EXPECT_GE(Dots, W + H - 2);
    EXPECT_EQ(Missing, 0);
    EXPECT_EQ(Differences, 0);

    // What the menu copies and saves is the chart's picture alone.
    auto* Menu = Chart->findChild<TChartMenu*>();
    ASSERT_NE(Menu, nullptr);
    Menu->TakeSnapshot();
    EXPECT_EQ(Menu->Snapshot().Picture.convertToFormat(QImage::Format_RGB32), Plain);
    EXPECT_EQ(Chart->ScreenImage().convertToFormat(QImage::Format_RGB32), Plain);

    // Losing the focus takes the mark away again.
    Form.ZeroPadd->setFocus();
    EXPECT_EQ(Shown(Chart), Plain);
  }
}

}  // namespace
