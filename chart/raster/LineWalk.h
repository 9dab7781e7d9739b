#pragma once
// Single one-pixel segments walked straight into a 32-bit image, solid or
// dotted, at any device ratio: a segment along an axis covers the device
// blocks of the logical pixels Qt's cosmetic stroker would light at ratio
// 1; a slanted one is walked at device resolution as Qt's stroker walks it,
// Thickness device pixels across. Plain C++.

#include "DeviceMap.h"
#include "Pixel.h"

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

// A horizontal or vertical segment between logical pixels, mapped by Map;
// dotted: a dot and two gaps, counted from its start.
void StrokeStraight(const TPixelTarget& Target, const TDeviceMap& Map, TPixel From, TPixel To, bool Dotted);
// A slanted segment between device pixels, its upper end left out.
void StrokeSlanted(const TPixelTarget& Target, TPixel From, TPixel To, std::int32_t Thickness);
