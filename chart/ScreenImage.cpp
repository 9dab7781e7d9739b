/*
 * Keeps a control's image at device resolution and lets bitmaps share its pixels; after
 * PrepareScreenImage replaces the image, UseScreenPart must run again.
 */
#include "ScreenImage.h"

#include "ChartImage.h"
#include "DeviceMap.h"
#include "QtCodes.h"

QSize ScreenDeviceSize(QSize Logical, double Ratio) {
  return QSize(static_cast<int>(DeviceEdge(Logical.width(), Ratio)), static_cast<int>(DeviceEdge(Logical.height(), Ratio)));
}

void PrepareScreenImage(QImage& Screen, QSize Logical, double Ratio, TColor Background, bool Covered) {
  const QSize Device = ScreenDeviceSize(Logical, Ratio);
  if (Ratio <= 0 || Device.isEmpty()) {
    Screen = QImage();
  } else if (Screen.size() != Device || Screen.devicePixelRatio() != Ratio) {
    Screen = ChartImage(Device);
    Screen.setDevicePixelRatio(Ratio);
    if (!Covered) Screen.fill(QtColor(Background));
  }
}

void UseScreenPart(QImage& Screen, QImage& Bitmap, const QRect& Device) {
  const qsizetype Stride = Screen.bytesPerLine();
  // At 1600 bytes a row, the corner at column 10, row 2 lies 3240 bytes in.
  uchar* Corner = Screen.bits() + Device.top() * Stride + Device.left() * static_cast<qsizetype>(sizeof(QRgb));
  // The new QImage neither copies nor owns these pixels, so Screen must outlive its use.
  if (Bitmap.constBits() != Corner || Bitmap.size() != Device.size() || Bitmap.bytesPerLine() != Stride)
    Bitmap = QImage(Corner, Device.width(), Device.height(), Stride, QImage::Format_RGB32);
}
