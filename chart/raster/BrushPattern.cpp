#include "BrushPattern.h"

#include <QImage>
#include <QPainter>

namespace {
constexpr int Cell = 8;
}  // namespace

// Drawn by Qt itself on an 8 x 8 image at each call, so the bits are Qt's
// whatever its tables hold.
bool BrushPattern(Qt::BrushStyle Style, std::uint8_t Rows[8]) {
  if (Style < Qt::Dense1Pattern || Style > Qt::DiagCrossPattern) return false;
  QImage Image(Cell, Cell, QImage::Format_RGB32);
  Image.fill(Qt::black);
  QPainter Painter(&Image);
  Painter.fillRect(Image.rect(), QBrush(Qt::white, Style));
  Painter.end();
  for (int Y = 0; Y < Cell; ++Y) {
    Rows[Y] = 0;
    for (int X = 0; X < Cell; ++X)
      if (Image.pixel(X, Y) == QColor(Qt::white).rgb()) Rows[Y] |= static_cast<std::uint8_t>(1u << X);
  }
  return true;
}
