#include "ChartImage.h"

#include "DeviceMap.h"

#include <cstdlib>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {
// Pixels left unset: every image here is filled before it shows. A large
// image lies on 2 MB pages, which the kernel hands out a page at a time: a
// first paint at a high ratio (135 MB at 16) would otherwise spend most of
// its time taking 33,000 faults of 4 KB.
void* AllocatePixels(std::size_t Bytes) {
#ifdef __linux__
  constexpr std::size_t HugePage = std::size_t{2} << 20;
  if (Bytes >= 2 * HugePage) {
    void* Data = nullptr;
    if (posix_memalign(&Data, HugePage, (Bytes + HugePage - 1) / HugePage * HugePage) != 0) return nullptr;
    madvise(Data, Bytes, MADV_HUGEPAGE);
    return Data;
  }
#endif
  return std::malloc(Bytes);
}
}  // namespace

// A chart image whose rows never lie a multiple of 4 KB apart. With such a
// stride (widths of 1024, 2048, 4096 pixels) every row of a column lands in
// the same few cache sets, and a grid of dotted columns a pixel apart runs
// at memory speed instead of cache speed.
QImage ChartImage(QSize Device) {
  constexpr qsizetype Pixel = 4, Page = 4096, Pad = 64;
  if (Device.isEmpty()) return QImage();
  qsizetype Stride = Device.width() * Pixel;
  if (Stride % Page == 0) Stride += Pad;
  auto* Data = static_cast<uchar*>(AllocatePixels(static_cast<std::size_t>(Stride) * static_cast<std::size_t>(Device.height())));
  if (!Data) return QImage();
  return QImage(Data, Device.width(), Device.height(), Stride, QImage::Format_RGB32, [](void* Bits) { std::free(Bits); }, Data);
}

// The device pixels of a logical rectangle at Ratio.
QRectF DeviceRectOf(const QRect& Logical, double Ratio) {
  const auto Edge = [Ratio](int X) { return static_cast<double>(DeviceEdge(X, Ratio)); };
  return QRectF(QPointF(Edge(Logical.left()), Edge(Logical.top())),
                QPointF(Edge(Logical.right() + 1), Edge(Logical.bottom() + 1)));
}

TFillTarget FillTargetOf(QImage& Image) {
  return {reinterpret_cast<std::uint32_t*>(Image.bits()), Image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb)),
          Image.width(), Image.height()};
}
