// The chart's bounds against hostile sizes and fonts: bitmaps of at most
// 8192 device pixels a side, font heights within 1000 pixels, texts
// rasterised only where they fall inside the bitmap, text cells kept only
// within their byte budget.

#include "ChartRenderer.h"
#include "ChartTestApp.h"
#include "DeviceMap.h"
#include "QtSurface.h"

#include <QFontMetrics>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>

#include <climits>

namespace {
TEST(ChartBounds, FontHeightsAreHeldWithin1000Pixels) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  struct TCase {
    int Set, Kept;
  };
  for (const TCase C : {TCase{-13, -13}, {-1000, -1000}, {1000, 1000}, {-1001, -1000}, {46341, 1000},
                        {-500000000, -1000}, {INT_MIN, -1000}, {INT_MAX, 1000}}) {
    G.SetChartFont(QStringLiteral("Arial"), C.Set);
    EXPECT_EQ(G.FontHeight(), C.Kept) << C.Set;
    EXPECT_EQ(G.ScreenImage().size(), QSize(TPaneSize::Width, TPaneSize::Height)) << C.Set;
    G.Replot();
    EXPECT_EQ(G.ScreenImage().size(), QSize(TPaneSize::Width, TPaneSize::Height)) << C.Set;
  }
}

// Wider than any bitmap even at ratio 1: only the background is shown; at
// ratio 2 a chart that would pass 8192 device pixels draws at a lower ratio.
TEST(ChartBounds, ChartsBeyond8192DevicePixelsLowerTheirRatioOrShowTheBackground) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  G.SetColor(0x804020);
  G.resize(9000, 300);
  G.Paint();
  EXPECT_TRUE(G.ScreenImage().isNull());
  EXPECT_EQ(G.DeviceRatio(), 0);
  G.Replot();
  EXPECT_TRUE(G.ScreenImage().isNull());
  EXPECT_TRUE(G.ReplotDeviceDestination().isEmpty());
  const QImage Shown = G.grab(QRect(8000, 100, 50, 50)).toImage();
  EXPECT_EQ(Shown.pixel(10, 10) | 0xFF000000, QtColor(0x804020).rgb());
  G.SetDeviceRatioOverride(2);
  G.resize(5000, 300);
  G.Paint();
  EXPECT_DOUBLE_EQ(G.DeviceRatio(), 8192.0 / 5000);
  EXPECT_EQ(G.ScreenImage().size(), QSize(8192, 492));
  G.resize(4096, 300);
  G.Paint();
  EXPECT_DOUBLE_EQ(G.DeviceRatio(), 2);
  EXPECT_EQ(G.ScreenImage().size(), QSize(8192, 600));
  EXPECT_TRUE(Pane.Warnings.isEmpty());
}

// A width of 1024 pixels keeps its rows apart by more than 4 KB (so that
// columns do not all fall into the same cache sets); the picture is the one
// the drawing steps give on an ordinary image, after Paint and Replot alike.
TEST(ChartBounds, ChartsWhoseRowsAreKeptApartDrawTheSamePicture) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  G.resize(1024, 300);
  G.Paint();
  const QImage& Shown = G.ScreenImage();
  ASSERT_EQ(Shown.size(), QSize(1024, 300));
  EXPECT_GT(Shown.bytesPerLine(), 1024 * 4);
  QImage Plain(1024, 300, QImage::Format_RGB32);
  TQtSurface Surface;
  Surface.Begin(Plain);
  G.Renderer().PaintOn(Surface);
  Surface.End();
  EXPECT_EQ(Shown, Plain);
  G.Paint();
  EXPECT_EQ(G.ScreenImage(), Plain) << "the second bitmap keeps its rows apart too";
  EXPECT_TRUE(Pane.Warnings.isEmpty());
}

QImage Drawn(QSize Size, double Ratio, int X, int Y, const QString& Text, int FontHeight, bool Rotated,
             TQtSurface& Surface) {
  QImage Image(Size, QImage::Format_RGB32);
  Image.fill(Qt::black);
  Surface.SetFont("Arial", FontHeight, false, false);
  Surface.Begin(Image, TDeviceMap(Ratio, 0, 0));
  Surface.SetBrushColor(0x200000);
  Surface.SetFontColor(0x00FF00);
  Surface.SetFontRotated(Rotated);
  Surface.TextOut(X, Y, Text.toStdString());
  Surface.End();
  return Image;
}

// A text partly outside the bitmap shows the same pixels as where it lies
// wholly inside; a text wholly outside is not rendered at all, and a huge
// one is drawn where it stands instead of being kept.
TEST(ChartBounds, TextsAreRasterisedOnlyInsideTheBitmap) {
  const QString Text = QStringLiteral("Frequency in Hz");
  for (const double Ratio : {1.0, 2.0}) {
    for (const bool Rotated : {false, true}) {
      TQtSurface Inside, Partly;
      const QImage Whole = Drawn(QSize(400, 400), Ratio, 100, 150, Text, -13, Rotated, Inside);
      EXPECT_GT(Inside.CachedCellBytes(), 0);
      // Moved left and up until the image's edge cuts the text's cell.
      const QPoint Shift = Rotated ? QPoint(105, 130) : QPoint(130, 60);
      const QImage Cut = Drawn(QSize(400, 400), Ratio, 100 - Shift.x(), 150 - Shift.y(), Text, -13, Rotated, Partly);
      EXPECT_EQ(Partly.CachedCellBytes(), 0);
      const int Dx = static_cast<int>(Shift.x() * Ratio), Dy = static_cast<int>(Shift.y() * Ratio);
      int Lit = 0;
      for (int Y = 0; Y + Dy < 400; ++Y)
        for (int X = 0; X + Dx < 400; ++X) {
          ASSERT_EQ(Cut.pixel(X, Y), Whole.pixel(X + Dx, Y + Dy))
              << "ratio " << Ratio << (Rotated ? " turned" : " upright") << " at " << X << "," << Y;
          Lit += qGreen(Cut.pixel(X, Y)) > 0x80;
        }
      EXPECT_GT(Lit, 20) << Ratio << Rotated;
      TQtSurface Outside;
      const QImage None = Drawn(QSize(100, 100), Ratio, -500, 300, Text, -13, Rotated, Outside);
      EXPECT_EQ(Outside.CachedCellBytes(), 0);
      EXPECT_EQ(None.pixel(50, 50) | 0xFF000000, 0xFF000000) << Ratio << Rotated;
    }
  }
  TQtSurface Huge;
  const QImage Big = Drawn(QSize(300, 300), 2, -100, -200, QStringLiteral("WWWW"), -1000, false, Huge);
  EXPECT_EQ(Huge.CachedCellBytes(), 0);
  int Lit = 0;
  for (int Y = 0; Y < 300; ++Y)
    for (int X = 0; X < 300; ++X) Lit += qGreen(Big.pixel(X, Y)) > 0x80;
  EXPECT_GT(Lit, 1000);  // a part of a giant W
}

// Many different labels, some 200 KB of cell each, keep the cells within
// their budget (256 of them would hold 50 MB).
// Large fonts measure numbers from their characters' advances and pair
// kerning: every width is the one Qt's shaping gives, in kerned faces too.
TEST(ChartBounds, LargeFontsMeasureNumbersAsQtShapesThem) {
  const QStringList Texts = {"-10",  "9.99681", "-1.2345678901234567e-300", "12:34:56", "1,5",  "-.e,E+ 0",
                             "e-.",  ",-",      "0",                        "",         "1e+30", "-0,000001"};
  for (const char* Face : {"Arial", "", "Liberation Serif", "No such face"})
    for (const int Height : {1000, -1000, -65, -200, -13}) {
      TTextCellCache Cache;
      const QFont Font = QtFont(QString::fromLatin1(Face), Height, false, false);
      Cache.SetMeasuredFont(Font);
      for (const QString& Text : Texts)
        EXPECT_EQ(Cache.Width(Text), QFontMetrics(Font).horizontalAdvance(Text)) << Face << " " << Height << " " << Text.toStdString();
    }
}

TEST(ChartBounds, KeptTextCellsStayWithinTheirBudget) {
  QImage Image(2000, 400, QImage::Format_RGB32);
  TQtSurface Surface;
  Surface.SetFont("Arial", -20, false, false);
  Surface.Begin(Image, TDeviceMap(2, 0, 0));
  for (int I = 0; I < 1000; ++I) Surface.TextOut(0, 0, QStringLiteral("label %1 of a long row of labels that goes on and on").arg(I).toStdString());
  Surface.End();
  EXPECT_GT(Surface.CachedCellBytes(), 0);
  EXPECT_LE(Surface.CachedCellBytes(), 2 * (16 << 20));
}
}  // namespace

namespace {
// Hostile values at ratios other than 1: every redraw keeps to its bitmap
// (the sanitizer run watches the pixel writes) and gives the screen image
// the device size of the control.
TEST(ChartBounds, HostileChartsRedrawAtEveryRatio) {
  TPaneChart Pane;
  TTechGraph& G = *Pane.Graph;
  struct TCase {
    QSize Size;
    int FontHeight;
    int LineWidth;
    std::uint8_t LineStyle, FillStyle;
  };
  const QSize Design(TPaneSize::Width, TPaneSize::Height);
  const TCase Cases[] = {{Design, -13, 1, psSolid, bsSolid},           {Design, 1000, 4, psDash, bsCross},
                         {Design, -1000, 64, psSolid, bsDiagCross},    {{3, 2}, -13, 4, psSolid, bsSolid},
                         {{0, 0}, -13, 1, psSolid, bsClear},          {{4000, 7}, 20, 2, psDot, bsSolid},
                         {{7, 3000}, -3, 1, psSolid, bsHorizontal}};
  for (const double Ratio : {1.25, 1.5, 3.0}) {
    G.SetDeviceRatioOverride(Ratio);
    for (const TCase& C : Cases) {
      G.BeginUpdate();
      G.resize(C.Size);
      G.SetChartFont(QStringLiteral("Arial"), C.FontHeight);
      G.SetXTicks(INT_MAX);
      G.SetYTicks(C.Size.height());
      G.ClearXY();
      G.ClearSeries();
      G.AddSeries(64, clYellow, C.LineStyle, C.LineWidth, pmCopy, clRed, C.FillStyle);
      for (int K = 0; K < 64; ++K) {
        G.AddX(-10 + 5.0 * K / 63 + (K % 3 - 1) * 3);
        G.AddY(K % 2 ? 1e9 : -1e9);
      }
      G.EndUpdate();
      const double Drawn = G.DeviceRatio();
      const QSize Device(static_cast<int>(DeviceEdge(C.Size.width(), Drawn)),
                         static_cast<int>(DeviceEdge(C.Size.height(), Drawn)));
      EXPECT_EQ(G.ScreenImage().size(), Device) << Ratio << " " << C.FontHeight;
      G.Replot();
      EXPECT_EQ(G.ScreenImage().size(), Device) << Ratio << " " << C.FontHeight;
      EXPECT_TRUE(QRect(QPoint(0, 0), Device).contains(G.ReplotDeviceDestination()) ||
                  G.ReplotDeviceDestination().isEmpty());
    }
  }
}
}  // namespace
