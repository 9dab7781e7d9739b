#pragma once
// The control's screen image, the one image a chart draws into and shows:
// its device size, making it anew only where that or the ratio changed, and
// the bitmaps that are parts of its pixels.

#include "ChartTypes.h"

#include <QImage>
#include <QRect>
#include <QSize>

// The device pixels of a control of Logical size at Ratio.
QSize ScreenDeviceSize(QSize Logical, double Ratio);

// Screen as the image of a control of Logical size at Ratio, made anew where
// its size or ratio changed; null at ratio 0 or for an empty device size. A
// new image is filled with Background unless the caller is Covered: about to
// set every pixel of it (a full paint), so that none is written twice.
void PrepareScreenImage(QImage& Screen, QSize Logical, double Ratio, TColor Background, bool Covered);

// Bitmap becomes Screen's pixels in Device, in device pixels and of ratio 1,
// so that QPainter scales nothing. Each redraw keeps a bitmap of its own
// (the paint's, the replot's) while it is the same part of the same screen
// image, so that redraws of either kind make none anew.
void UseScreenPart(QImage& Screen, QImage& Bitmap, const QRect& Device);
