#pragma once
// One-pixel solid and dotted lines walked straight into a 32-bit image, at
// any device ratio: lines along the axes cover the device blocks of the
// logical pixels Qt's cosmetic stroker would light at ratio 1, slanted
// segments are walked at device resolution, round(r) device pixels thick.
// At ratio 1 every pixel is the one Qt's cosmetic stroker gives, for whole
// polylines, as long as JoinsLikeQt holds for them (single straight
// segments need no such check). The walks of single segments are in
// LineWalk.h, the joined polyline in PolylineStroke.h. Plain C++.

#include "DeviceMap.h"
#include "LineWalk.h"
#include "Pixel.h"
#include "PolylineStroke.h"

#include <cstdint>

// Strokes the polyline through Count logical points; Dotted lines must be
// single horizontal or vertical segments (the grid's).
void StrokeDirect(const TPixelTarget& Target, const TDeviceMap& Map, const TPixel* Points, std::int32_t Count,
                  bool Dotted);
