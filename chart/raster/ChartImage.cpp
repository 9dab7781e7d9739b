#include "ChartImage.h"

#include "DeviceMap.h"

#include <cstdlib>

// A chart image whose rows never lie a multiple of 4 KB apart. With such a
// stride (widths of 1024, 2048, 4096 pixels) every row of a column lands in
// the same few cache sets, and a grid of dotted columns a pixel apart runs
// at memory speed instead of cache speed.
QImage ChartImage(QSize Device) {
  constexpr qsizetype Pixel = 4, Page = 4096, Pad = 64;
  qsizetype Stride = Device.width() * Pixel;
  if (Stride % Page != 0) return QImage(Device, QImage::Format_RGB32);
  Stride += Pad;
  auto* Data = static_cast<uchar*>(std::malloc(static_cast<std::size_t>(Stride) * Device.height()));
  if (!Data) return QImage();
  return QImage(Data, Device.width(), Device.height(), Stride, QImage::Format_RGB32, [](void* Bits) { std::free(Bits); }, Data);
}

// The device pixels of a logical rectangle at Ratio.
QRectF DeviceRectOf(const QRect& Logical, double Ratio) {
  const auto Edge = [Ratio](int X) { return static_cast<double>(DeviceEdge(X, Ratio)); };
  return QRectF(QPointF(Edge(Logical.left()), Edge(Logical.top())),
                QPointF(Edge(Logical.right() + 1), Edge(Logical.bottom() + 1)));
}

