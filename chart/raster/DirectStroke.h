#pragma once
// One-pixel solid and dotted lines walked straight into a 32-bit image, at
// any device ratio: lines along the axes cover the device blocks of the
// logical pixels Qt's cosmetic stroker would light at ratio 1, slanted
// segments are walked at device resolution, round(r) device pixels thick.
// At ratio 1 every pixel is the one Qt's cosmetic stroker gives, for whole
// polylines, as long as JoinsLikeQt (PolylineStroke.h) holds for them
// (single straight segments need no such check). Plain C++.

#include "DeviceMap.h"
#include "Pixel.h"
#include "PolylineStroke.h"

#include <cstdint>

struct TPixelTarget {
  std::uint32_t* Bits;
  std::int64_t Stride;  // in pixels
  std::int32_t Width;
  std::int32_t Height;
  std::uint32_t Color;
  void Put(std::int32_t X, std::int32_t Y) const {
    if (X >= 0 && X < Width && Y >= 0 && Y < Height) Bits[Y * Stride + X] = Color;
  }
  // Fills [X0, X1) x [Y0, Y1), clipped to the image.
  void Block(std::int32_t X0, std::int32_t Y0, std::int32_t X1, std::int32_t Y1) const;
};

// Strokes the polyline through Count logical points; Dotted lines must be
// single horizontal or vertical segments (the grid's).
void StrokeDirect(const TPixelTarget& Target, const TDeviceMap& Map, const TPixel* Points, std::int32_t Count,
                  bool Dotted);
