#pragma once
// Spectral lines drawn as stems: vertical one-pixel lines that all stand on
// one base row, filled straight into a 32-bit image at any device ratio.
// Each covers the device blocks of the logical pixels a one-pixel solid
// line from its top down to the base gives (StrokeDirect's straight walk):
// its column from its top row down to the base, the base row left out.
// Plain C++.

#include "DeviceMap.h"
#include "DirectStroke.h"
#include "Pixel.h"

#include <cstdint>

// Tops[k] is the top pixel of stem k; one at or below Base covers nothing.
// Any coordinates: what lies off the image is cut away.
void FillStems(const TPixelTarget& Target, const TDeviceMap& Map, const TPixel* Tops, std::int32_t Count,
               std::int32_t Base);
