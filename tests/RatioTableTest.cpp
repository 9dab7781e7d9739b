// Charts on screens of every ratio from 0.25 to 16, each read from the
// chart's own screen: the views' curves, a slanted series, a log grid and
// hostile values paint there (the sanitizer run watches every pixel write),
// and rendering or grabbing the chart into images of any size and ratio
// goes through the same bounds. Below 1 the chart draws at 1, as Qt's
// painter paints every widget there. How long these paints take is measured in
// bench/HostileChartBench.cpp.

#include "ChartTestApp.h"
#include "DeviceMap.h"
#include "Graphs.h"
#include "OffscreenScreens.h"
#include "TwoToneRecords.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>

namespace {
const double Ratios[] = {0.25, 0.5, 0.75, 1, 1.5, 2, 3, 8, 16};

// One screen per ratio, 4096 device pixels a side, side by side.
const bool Screens = DeclareOffscreenScreens(R"({"screens": [
    {"name": "r0.25", "x": 0, "y": 0, "width": 4096, "height": 4096, "logicalDpi": 96, "dpr": 0.25},
    {"name": "r0.5", "x": 4096, "y": 0, "width": 4096, "height": 4096, "logicalDpi": 96, "dpr": 0.5},
    {"name": "r0.75", "x": 8192, "y": 0, "width": 4096, "height": 4096, "logicalDpi": 96, "dpr": 0.75},
    {"name": "r1", "x": 12288, "y": 0, "width": 4096, "height": 4096, "logicalDpi": 96, "dpr": 1},
    {"name": "r1.5", "x": 16384, "y": 0, "width": 4096, "height": 4096, "logicalDpi": 96, "dpr": 1.5},
    {"name": "r2", "x": 20480, "y": 0, "width": 4096, "height": 4096, "logicalDpi": 96, "dpr": 2},
    {"name": "r3", "x": 24576, "y": 0, "width": 4096, "height": 4096, "logicalDpi": 96, "dpr": 3},
    {"name": "r8", "x": 28672, "y": 0, "width": 4096, "height": 4096, "logicalDpi": 96, "dpr": 8},
    {"name": "r16", "x": 32768, "y": 0, "width": 8192, "height": 8192, "logicalDpi": 96, "dpr": 16}]})");

// The README's 50 Hz + 120 Hz signal, made once.
const TTwoToneRecords& Records() {
  static const TTwoToneRecords Made = [] {
    TTwoToneRecords R;
    R.Make("1", "1", 1);
    return R;
  }();
  return Made;
}

void DrawTime(TTechGraph& G) {
  TTimeGraph View;
  View.TechGraph = &G;
  View.Signal = Records().Signal.get();
  View.Draw();
}

void DrawSpectrum(TTechGraph& G, bool Log, const char* Kind) {
  TAmpltGraph View;
  View.TechGraph = &G;
  View.Spectrum = Records().Spectrum.get();
  View.LogScale = Log;
  View.Kind = Kind;
  View.Draw();
}

void DrawPhase(TTechGraph& G) {
  TPhaseGraph View;
  View.TechGraph = &G;
  View.Spectrum = Records().Spectrum.get();
  View.Draw();
}

struct TCase {
  const char* Name;
  std::function<void(TTechGraph&)> Apply;
  bool Curve;  // draws a yellow series that must show
  bool Axes;   // the lime axes lie on the chart
};

// A slanted series across the plot, in place of the chart's random sample.
void Zigzag(TTechGraph& G) {
  G.ClearXY();
  G.ClearSeries();
  G.AddSeries(40, clYellow, psSolid, 1, pmCopy, clRed, bsClear);
  for (int K = 0; K < 40; ++K) G.AddX(1 + K * 25.0), G.AddY(K % 2 ? 0.01 : 100);
}

const TCase Cases[] = {
    {"slanted two-point series",
     [](TTechGraph& G) {
       G.BeginUpdate();
       G.ClearXY();
       G.ClearSeries();
       G.AddSeries(2, clYellow, psSolid, 1, pmCopy, clRed, bsClear);
       G.AddX(-9.5), G.AddY(-9), G.AddX(-5.5), G.AddY(8);
       G.EndUpdate();
     },
     true, true},
    {"time signal", DrawTime, true, true},
    {"amplitude spectrum", [](TTechGraph& G) { DrawSpectrum(G, false, "Amplitude"); }, true, true},
    {"decibel spectrum", [](TTechGraph& G) { DrawSpectrum(G, true, "Power"); }, true, true},
    {"phase", DrawPhase, true, true},
    {"log grid of many decades",
     [](TTechGraph& G) {
       G.BeginUpdate();
       G.SetXLog(true), G.SetXMin(1e-300), G.SetXMax(1e300), G.SetXTicks(600);
       G.SetYLog(true), G.SetYMin(0.001), G.SetYMax(1000), G.SetYTicks(6);
       Zigzag(G);
       G.EndUpdate();
     },
     true, true},
    {"font +1000, 100,000 Y ticks of precision 119",
     [](TTechGraph& G) {
       G.BeginUpdate();
       G.SetChartFont(QStringLiteral("Arial"), 1000);
       G.SetYTicks(100000), G.SetYPrecision(119), G.SetYMin(-1.0 / 3), G.SetYMax(2.0 / 3);
       Zigzag(G);
       G.EndUpdate();
     },
     false, false},
    {"captions of 1,000,000 characters",
     [](TTechGraph& G) {
       G.BeginUpdate();
       G.SetTitle(QString(1000000, QLatin1Char('W')));
       G.SetXName(QString(1000000, QLatin1Char('x')));
       G.SetYName(QString(1000000, QChar(0x5B57)));
       Zigzag(G);
       G.EndUpdate();
     },
     false, true},
    {"X ticks INT_MAX, font -1000", [](TTechGraph& G) {
       G.BeginUpdate();
       G.SetChartFont(QStringLiteral("Arial"), -1000);
       G.SetXTicks(INT_MAX);
       Zigzag(G);
       G.EndUpdate();
     },
     false, false},
};

bool Shows(const QImage& Image, QRgb Color) {
  const QImage Rgb = Image.convertToFormat(QImage::Format_RGB32);
  for (int Y = 0; Y < Rgb.height(); ++Y) {
    const auto* Row = reinterpret_cast<const QRgb*>(Rgb.constScanLine(Y));
    for (int X = 0; X < Rgb.width(); ++X)
      if ((Row[X] & 0xFFFFFF) == (Color & 0xFFFFFF)) return true;
  }
  return false;
}

// Columns of the image where some pixel has green, as the axes and the
// curve's yellow have.
int GreenColumns(const QImage& Image) {
  const QImage Rgb = Image.convertToFormat(QImage::Format_RGB32);
  int Columns = 0;
  for (int X = 0; X < Rgb.width(); ++X)
    for (int Y = 0; Y < Rgb.height(); ++Y)
      if (qGreen(Rgb.pixel(X, Y)) > 40) {
        ++Columns;
        break;
      }
  return Columns;
}

// A chart shown on the screen of one ratio.
struct TShownChart {
  explicit TShownChart(double Ratio) {
    QScreen* Screen = ScreenWithRatio(Ratio);
    if (!Screen) return;
    Pane.Graph->move(Screen->geometry().topLeft() + QPoint(10, 10));
    Pane.Graph->show();
    Shown = QTest::qWaitForWindowExposed(Pane.Graph.get());
  }
  TPaneChart Pane;
  bool Shown = false;
};

TEST(EveryRatio, EachCasePaintsWithinItsBitmapAndShows) {
  ASSERT_TRUE(Screens);
  for (const TCase& C : Cases) {
    QImage AtOne;
    for (const double Ratio : {1.0, 0.25, 0.5, 0.75, 1.5, 2.0, 3.0, 8.0, 16.0}) {
      SCOPED_TRACE(std::string(C.Name) + " at " + std::to_string(Ratio));
      TShownChart Chart(Ratio);
      ASSERT_TRUE(Chart.Shown);
      TTechGraph& G = *Chart.Pane.Graph;
      ASSERT_DOUBLE_EQ(G.devicePixelRatioF(), Ratio);
      C.Apply(G);
      G.repaint();
      const double Drawn = BoundedRatio(Ratio, G.width(), G.height());
      EXPECT_DOUBLE_EQ(G.DeviceRatio(), Ratio < 1 ? 1 : Drawn);
      const QSize Device(static_cast<int>(DeviceEdge(G.width(), G.DeviceRatio())),
                         static_cast<int>(DeviceEdge(G.height(), G.DeviceRatio())));
      EXPECT_EQ(G.ScreenImage().size(), Device);
      if (C.Axes) {
        EXPECT_TRUE(Shows(G.ScreenImage(), qRgb(0, 255, 0)));
      }
      if (C.Curve) {
        EXPECT_TRUE(Shows(G.ScreenImage(), qRgb(255, 255, 0)));
      }
      // Below 1 the picture is the one drawn at 1.
      if (Ratio == 1) AtOne = G.ScreenImage().copy();
      if (Ratio < 1) {
        EXPECT_EQ(G.ScreenImage(), AtOne);
      }
      G.Replot();
      EXPECT_EQ(G.ScreenImage().size(), Device);
      EXPECT_TRUE(Chart.Pane.Warnings.size() <= 1);
    }
  }
}

// render() and grab() into images of any size and ratio paint through the
// chart's own bounds; the screen of ratio 0.5 shows the picture scaled down.
TEST(EveryRatio, RenderAndGrabIntoAnyImage) {
  ASSERT_TRUE(Screens);
  for (const double Ratio : Ratios) {
    TShownChart Chart(Ratio);
    ASSERT_TRUE(Chart.Shown);
    TTechGraph& G = *Chart.Pane.Graph;
    DrawSpectrum(G, false, "Amplitude");
    for (const QSize Size : {QSize(1, 1), QSize(44, 121), QSize(4096, 4096)})
      for (const double Into : {Ratio, 0.25, 16.0}) {
        SCOPED_TRACE(std::to_string(Ratio) + " into " + std::to_string(Into));
        QImage Image(Size, QImage::Format_RGB32);
        Image.fill(Qt::white);
        Image.setDevicePixelRatio(Into);
        G.render(&Image);
        if (Size.width() > 1000) {
          EXPECT_TRUE(Shows(Image, qRgb(255, 255, 0)));
        }
      }
    const QPixmap Grabbed = G.grab();
    EXPECT_DOUBLE_EQ(Grabbed.devicePixelRatio(), Ratio);
    EXPECT_EQ(Grabbed.size(), (QSizeF(G.size()) * Ratio).toSize());
    if (Ratio >= 1) {
      EXPECT_TRUE(Shows(Grabbed.toImage(), qRgb(255, 255, 0)));
    } else {  // Qt's painter paints at 1 there, for every widget: the picture's corner
      const QImage Corner = G.ScreenImage().copy(QRect(QPoint(0, 0), Grabbed.size()));
      EXPECT_EQ(Grabbed.toImage().convertToFormat(QImage::Format_RGB32), Corner.convertToFormat(QImage::Format_RGB32));
    }
    EXPECT_TRUE(Shows(Grabbed.toImage(), qRgb(0, 255, 0)));
  }
  // A painter that scales the chart down to half blends what it covers:
  // every column of the plot keeps some green of the axis or the curves.
  TShownChart Chart(1);
  DrawSpectrum(*Chart.Pane.Graph, false, "Amplitude");
  for (const double Scale : {0.5, 0.75}) {
    QImage Image(QSize(TPaneSize::Width, TPaneSize::Height), QImage::Format_RGB32);
    Image.fill(Qt::black);
    QPainter Painter(&Image);
    Painter.scale(Scale, Scale);
    Chart.Pane.Graph->render(&Painter);
    Painter.end();
    EXPECT_GE(GreenColumns(Image), static_cast<int>(421 * Scale)) << Scale;
  }
}
}  // namespace
