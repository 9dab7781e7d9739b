#pragma once
// The chart's images: a bitmap whose rows the cache handles well, the
// device pixels of a logical rectangle, and an image's pixels as our own
// walks and fills address them.

#include "ScanlineFill.h"

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QSize>

// A 32-bit image of Device pixels whose rows never lie a multiple of 4 KB
// apart, its pixels not yet set; null when empty or when there is no memory
// for it.
QImage ChartImage(QSize Device);
// The device pixels of a logical rectangle at Ratio, on the blocks of DeviceMap.h.
QRectF DeviceRectOf(const QRect& Logical, double Ratio);
// A 32-bit image's pixels as our own walks and fills address them.
TFillTarget FillTargetOf(QImage& Image);
