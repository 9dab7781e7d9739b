#pragma once
// Whole one-pixel polylines at ratio 1, pixel for pixel as Qt's cosmetic
// stroker joins their segments. Plain C++.

#include "Pixel.h"

#include <cstdint>

struct TPixelTarget;  // DirectStroke.h

// Qt's stroker clips each segment to one pixel around its image, and a
// clipped segment starts between pixels: the pixels of a polyline with a
// point beyond that band are Qt's own only when Qt walks it. True when every
// point lies within the band, on an image at most 32,766 pixels a side.
bool JoinsLikeQt(const TPixel* Points, std::int32_t Count, std::int32_t Width, std::int32_t Height);
// The polyline through Count points (at least two), as Qt strokes it where
// JoinsLikeQt holds for it.
void StrokeJoined(const TPixelTarget& Target, const TPixel* Points, std::int32_t Count);
