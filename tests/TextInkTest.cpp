// The chart's texts at every device pixel ratio, fractional ones included,
// against Qt's own antialiased drawText of the same string from the same
// origin: wherever Qt's ink covers half a pixel or more, ours is lit too,
// so that no text loses the edge of its first or last letter to its cell
// (the render font at 1.5 is 20 pixels for 19.5, wider than the cell the
// ratio-1 width gives). Upright and turned, on an opaque brush (a kept
// cell) and on a clear one, drawn afresh and again from the kept cell.

#include "ChartTestApp.h"
#include "DeviceMap.h"
#include "QtCodes.h"
#include "QtSurface.h"
#include "TextCellCache.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {
constexpr int LogicalWidth = 420;
constexpr int LogicalHeight = 300;
constexpr int X = 9;      // the text's cell: left, and top (upright) or bottom (turned)
constexpr int Y = 240;
constexpr QRgb Back = 0xFF000000;
constexpr QRgb Fore = 0xFFFFFFFF;

const char* const Texts[] = {
    "Frequency spectrum",
    "Window: Rectangular, zero padding 1024",
    "fijm WAVy 0.125",
    "\342\210\22244.01 dB",  // U+2212 and a number
};

QImage DeviceImage(double Ratio) {
  QImage Image(static_cast<int>(std::ceil(LogicalWidth * Ratio)), static_cast<int>(std::ceil(LogicalHeight * Ratio)),
               QImage::Format_RGB32);
  Image.fill(Back);
  return Image;
}

// Qt's own: a painter on the device image with the font the chart renders
// in at that ratio, from the place the chart's text starts (its cell's
// corner as the device map puts it, the text centred in the cell), with no
// clip but the image.
QImage QtDrawn(double Ratio, const QString& Text, bool Turned) {
  QImage Image = DeviceImage(Ratio);
  const QFont Measured = QtFont(QStringLiteral("Arial"), -13, false, false);
  const QFont Render = QtRenderFont(Measured, Ratio);
  const int Width = QFontMetrics(Measured).horizontalAdvance(Text);
  const int Height = QFontMetrics(Measured).height();
  const TDeviceMap Map(Ratio, 0, 0);
  const QRect Cell = Turned ? QRect(QPoint(Map.X(X), Map.Y(Y - Width)), QPoint(Map.X(X + Height) - 1, Map.Y(Y) - 1))
                            : QRect(QPoint(Map.X(X), Map.Y(Y)), QPoint(Map.X(X + Width) - 1, Map.Y(Y + Height) - 1));
  QPainter Painter(&Image);
  Painter.setFont(Render);
  Painter.setPen(QColor::fromRgb(Fore));
  Painter.setRenderHint(QPainter::TextAntialiasing, true);
  Painter.setTransform(CellTransform(Cell.size(), Cell.left(), Cell.top(), Turned));
  const QPointF Corner = TextCorner(Render, Text, Turned ? Cell.size().transposed() : Cell.size());
  Painter.drawText(Corner + QPointF(0, QFontMetricsF(Render).ascent()), Text);
  Painter.end();
  return Image;
}

// Ours, drawn Times over on one surface: the first time afresh, then as a
// redraw finds the text (from its kept cell where it keeps one).
QImage OursDrawn(double Ratio, const std::string& Text, bool Turned, std::uint8_t Brush, int Times) {
  TQtSurface Surface;
  Surface.SetFont("Arial", -13, false, false);
  QImage Image;
  for (int Time = 0; Time < Times; ++Time) {
    Image = DeviceImage(Ratio);
    Surface.Begin(Image, TDeviceMap(Ratio, 0, 0));
    Surface.SetFontColor(0xFFFFFF);
    Surface.SetBrushStyle(Brush);
    Surface.SetBrushColor(0x000000);
    Surface.SetFontRotated(Turned);
    Surface.TextOut(X, Y, Text);
    Surface.End();
  }
  return Image;
}

struct TInkCount {
  int Inked = 0;   // pixels Qt covers by half or more
  int Missing = 0;  // of those, pixels ours leaves as background
  QPoint First{-1, -1};
};

TInkCount CountInk(const QImage& Reference, const QImage& Ours) {
  constexpr int HalfCovered = 128;
  TInkCount Count;
  for (int Row = 0; Row < Reference.height(); ++Row)
    for (int Column = 0; Column < Reference.width(); ++Column) {
      if (qGray(Reference.pixel(Column, Row)) < HalfCovered) continue;
      ++Count.Inked;
      if (Ours.pixel(Column, Row) != Back) continue;
      if (Count.Missing++ == 0) Count.First = QPoint(Column, Row);
    }
  return Count;
}

class TextInk : public ::testing::TestWithParam<double> {};

TEST_P(TextInk, CoversQtsInkAtTheRatio) {
  const double Ratio = GetParam();
  for (const char* Text : Texts)
    for (bool Turned : {false, true}) {
      const QImage Reference = QtDrawn(Ratio, QString::fromUtf8(Text), Turned);
      for (std::uint8_t Brush : {bsSolid, bsClear})
        for (int Times : {1, 2}) {
          const TInkCount Count = CountInk(Reference, OursDrawn(Ratio, Text, Turned, Brush, Times));
          ASSERT_GT(Count.Inked, 0);
          EXPECT_EQ(Count.Missing, 0) << '"' << Text << "\" " << (Turned ? "turned" : "upright") << ", brush "
                                      << int(Brush) << (Times > 1 ? ", redrawn" : "") << ": " << Count.Missing << " of "
                                      << Count.Inked << " inked pixels unlit, first at " << Count.First.x() << ", "
                                      << Count.First.y();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Ratios, TextInk, ::testing::Values(1.0, 1.25, 1.5, 1.75, 2.0));
}  // namespace
