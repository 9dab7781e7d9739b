// The scanline fill against Qt's own: the same polygons filled by QPainter
// (aliased, no pen, odd-even) and by TScanlineFill must light the same
// pixels, for series areas, arbitrary and self-crossing polygons and
// degenerate ones; and wide lines, solid and dashed, stroked by Qt and by
// TWideStroke.

#include "BrushPattern.h"
#include "ChartTestApp.h"
#include "ScanlineFill.h"
#include "WideStroke.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {
constexpr QRgb Fore = 0xFFFF0000;
constexpr QRgb Back = 0xFF000000;

QImage ByQt(const std::vector<TPixel>& Points, int Width, int Height, Qt::BrushStyle Style = Qt::SolidPattern) {
  QImage Image(Width, Height, QImage::Format_RGB32);
  Image.fill(Back);
  std::vector<QPoint> Corners;
  for (const TPixel P : Points) Corners.emplace_back(P.X, P.Y);
  QPainter Painter(&Image);
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setClipRect(Image.rect());
  Painter.setPen(Qt::NoPen);
  Painter.setBrush(QBrush(QColor::fromRgb(Fore), Style));
  Painter.drawPolygon(Corners.data(), static_cast<int>(Corners.size()));
  return Image;
}

QImage ByScanline(TScanlineFill& Fill, const std::vector<TPixel>& Points, int Width, int Height,
                  const std::uint8_t* Pattern = nullptr) {
  QImage Image(Width, Height, QImage::Format_RGB32);
  Image.fill(Back);
  const TFillTarget Target{reinterpret_cast<std::uint32_t*>(Image.bits()), Image.bytesPerLine() / 4, Width, Height};
  Fill.Fill(Target, Points.data(), static_cast<std::int32_t>(Points.size()), Fore, Pattern);
  return Image;
}

// A series' fill area: its points, then down to the bottom row and back.
std::vector<TPixel> SeriesArea(std::mt19937& Random, int Count, int Width, int Height, bool Noisy) {
  std::vector<TPixel> Points;
  std::uniform_int_distribution<int> X(1, Width - 1), Y(1, Height - 1);
  for (int K = 0; K < Count; ++K) {
    const int Px = Noisy ? 1 + static_cast<int>(static_cast<long long>(K) * (Width - 2) / std::max(Count - 1, 1)) : X(Random);
    Points.push_back({Px, Y(Random)});
  }
  Points.push_back({Points.back().X, Height - 1});
  Points.push_back({Points.front().X, Height - 1});
  return Points;
}

TEST(ScanlineFill, SamePixelsAsQtsFill) {
  std::mt19937 Random(2024);
  TScanlineFill Fill;
  int Checked = 0;
  for (int Case = 0; Case < 300; ++Case) {
    const int Width = 20 + static_cast<int>(Random() % 500), Height = 20 + static_cast<int>(Random() % 400);
    std::vector<TPixel> Points;
    switch (Case % 3) {
      case 0: Points = SeriesArea(Random, 2 + static_cast<int>(Random() % 200), Width, Height, false); break;
      case 1: Points = SeriesArea(Random, 2 + static_cast<int>(Random() % 600), Width, Height, true); break;
      default:  // any polygon, self-crossing ones included, corners on the image's far edges too
        for (int K = 3 + static_cast<int>(Random() % 40); K > 0; --K)
          Points.push_back({static_cast<int>(Random() % (Width + 1)), static_cast<int>(Random() % (Height + 1))});
    }
    ASSERT_TRUE(TScanlineFill::Fits(Points.data(), static_cast<int>(Points.size()), Width, Height));
    const QImage Qt = ByQt(Points, Width, Height), Own = ByScanline(Fill, Points, Width, Height);
    ASSERT_EQ(Own, Qt) << "case " << Case << ", " << Points.size() << " corners on " << Width << " x " << Height;
    ++Checked;
  }
  EXPECT_EQ(Checked, 300);
}

TEST(ScanlineFill, DegenerateAndLargePolygons) {
  TScanlineFill Fill;
  std::mt19937 Random(7);
  const std::vector<std::vector<TPixel>> Cases = {
      {{5, 5}, {30, 5}, {30, 20}, {5, 20}},            // a rectangle
      {{5, 5}, {30, 5}, {60, 5}},                      // all on one row
      {{5, 5}, {5, 30}, {5, 60}},                      // all on one column
      {{0, 0}, {64, 64}, {0, 64}, {64, 0}},            // a bow tie
      {{10, 10}, {40, 40}, {10, 10}, {40, 40}},        // an edge and back
      {{0, 0}, {64, 0}, {64, 64}, {0, 64}},            // the whole image
      {{3, 60}, {3, 60}, {3, 60}},                     // a point
  };
  for (const auto& Points : Cases) EXPECT_EQ(ByScanline(Fill, Points, 64, 64), ByQt(Points, 64, 64)) << Points.size();
  // A noisy 10,000-point series area, as the benchmark draws it (smaller:
  // Qt's own fill takes seconds at the benchmark's size).
  const std::vector<TPixel> Noisy = SeriesArea(Random, 10000, 800, 150, true);
  EXPECT_EQ(ByScanline(Fill, Noisy, 800, 150), ByQt(Noisy, 800, 150));
  // Corners outside the image are left to Qt.
  const TPixel Outside[] = {{-1, 0}, {10, 10}, {0, 10}};
  EXPECT_FALSE(TScanlineFill::Fits(Outside, 3, 64, 64));
  EXPECT_FALSE(TScanlineFill::Fits(Cases[0].data(), 4, TScanlineFill::MaxSide + 1, 64));
}
// Hatched fills: the same coverage, only where Qt's pattern has its bits.
TEST(ScanlineFill, HatchedFillsAsQtsBrushes) {
  std::mt19937 Random(5);
  TScanlineFill Fill;
  for (int Style = Qt::Dense1Pattern; Style <= Qt::DiagCrossPattern; ++Style) {
    std::uint8_t Pattern[8];
    ASSERT_TRUE(BrushPattern(static_cast<Qt::BrushStyle>(Style), Pattern));
    for (int Case = 0; Case < 10; ++Case) {
      const std::vector<TPixel> Points = SeriesArea(Random, 2 + static_cast<int>(Random() % 100), 200, 120, Case % 2);
      EXPECT_EQ(ByScanline(Fill, Points, 200, 120, Pattern), ByQt(Points, 200, 120, static_cast<Qt::BrushStyle>(Style)))
          << "style " << Style << " case " << Case;
    }
  }
  std::uint8_t Pattern[8];
  EXPECT_FALSE(BrushPattern(Qt::SolidPattern, Pattern));
  EXPECT_FALSE(BrushPattern(Qt::NoBrush, Pattern));
}

// The chart's pen: flat caps, mitred joins, cosmetic, as the surface sets it.
QPen SeriesPen(int Width, Qt::PenStyle Style) {
  QPen Pen(QColor::fromRgb(Fore), Width, Style, Qt::FlatCap, Qt::MiterJoin);
  Pen.setCosmetic(true);
  return Pen;
}

TEST(WideStroke, SamePixelsAsQtsStroke) {
  std::mt19937 Random(99);
  TWideStroke Stroke;
  const Qt::PenStyle Styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine, Qt::DashDotLine, Qt::DashDotDotLine};
  for (int Case = 0; Case < 250; ++Case) {
    const int Width = 30 + static_cast<int>(Random() % 400), Height = 30 + static_cast<int>(Random() % 300);
    const int PenWidth = Case % 10 == 0 ? 64 : 2 + static_cast<int>(Random() % 7);
    const QPen Pen = SeriesPen(PenWidth, Styles[Case % 5]);
    std::vector<TPixel> Points = SeriesArea(Random, 2 + static_cast<int>(Random() % 300), Width, Height, Case % 2);
    Points.resize(Points.size() - 2);  // the line only
    ASSERT_TRUE(TWideStroke::Fits(Pen, Points.data(), static_cast<int>(Points.size()), Width, Height));
    QImage Qt(Width, Height, QImage::Format_RGB32), Own(Width, Height, QImage::Format_RGB32);
    Qt.fill(Back);
    Own.fill(Back);
    std::vector<QPoint> Corners;
    for (const TPixel P : Points) Corners.emplace_back(P.X, P.Y);
    QPainter Painter(&Qt);
    Painter.setRenderHint(QPainter::Antialiasing, false);
    Painter.setClipRect(Qt.rect());
    Painter.setPen(Pen);
    Painter.drawPolyline(Corners.data(), static_cast<int>(Corners.size()));
    Painter.end();
    const TFillTarget Target{reinterpret_cast<std::uint32_t*>(Own.bits()), Own.bytesPerLine() / 4, Width, Height};
    Stroke.Stroke(Target, Pen, Points.data(), static_cast<int>(Points.size()));
    ASSERT_EQ(Own, Qt) << "case " << Case << ", width " << PenWidth << ", style " << Styles[Case % 5] << ", "
                       << Points.size() << " points";
  }
  EXPECT_FALSE(TWideStroke::Fits(SeriesPen(1, Qt::DashLine), nullptr, 0, 10, 10));  // one pixel: Qt's own walk
}
}  // namespace
