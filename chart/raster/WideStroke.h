#pragma once
// Wide and dashed series lines (a pen wider than one pixel) on a 32-bit
// image at ratio 1, with exactly the pixels Qt's raster engine gives them:
// Qt's own stroker makes the outline, our scanline fill fills it (non-zero
// winding). Qt's fill of that outline spends over a second on a 1,024-point
// noisy line at 4096 x 4096; ours a few milliseconds.

#include "Pixel.h"
#include "ScanlineFill.h"

#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <vector>

class TWideStroke {
public:
  // True when Stroke gives Qt's pixels: a solid-coloured pen wider than one
  // pixel, every point on the image.
  static bool Fits(const QPen& Pen, const TPixel* Points, std::int32_t Count, std::int32_t Width, std::int32_t Height);
  void Stroke(const TFillTarget& Target, const QPen& Pen, const TPixel* Points, std::int32_t Count);

private:
  TScanlineFill FFill;
  QPainterPath FPath;
  std::vector<TFixedPoint> FContour;
};
