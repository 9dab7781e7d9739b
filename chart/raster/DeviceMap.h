#pragma once
// Logical chart pixels on a device of ratio r: logical pixel x covers the
// device pixels [round(x r), round((x + 1) r)), so neighbouring pixels tile
// the device without gaps or overlaps at any ratio. A bitmap drawn for a
// part of the chart (the replot's plot area) keeps the blocks of the whole
// chart by counting from that part's origin. Plain C++.

#include "ChartLimits.h"

#include <cstdint>

// The device pixel where logical coordinate X starts at Ratio, X whole.
std::int64_t DeviceEdge(std::int64_t X, double Ratio);

// The ratio a Width x Height chart draws at on a screen of ratio Ratio:
// lowered until the bitmap fits MaxDeviceSide a side; 0 when the chart is
// larger than that even at ratio 1 (it then shows only its background).
// Below 1 the chart draws at 1, as Qt's painter paints every widget there
// (it never scales below 1); at such a ratio neighbouring logical pixels
// would share device pixels and lines and texts would drop out. A ratio
// that is not a finite value counts as 1.
double BoundedRatio(double Ratio, std::int32_t Width, std::int32_t Height);

class TDeviceMap {
public:
  // Device coordinates are held within this, far outside any bitmap.
  static constexpr std::int64_t DeviceLimit = 1000000000;

  TDeviceMap() = default;
  // Logical (0, 0) of the drawing is chart pixel (OriginX, OriginY), and
  // device (0, 0) of the bitmap is the chart's device pixel (DeviceLeft,
  // DeviceTop): by default where that chart pixel starts.
  TDeviceMap(double Ratio, std::int32_t OriginX, std::int32_t OriginY);
  TDeviceMap(double Ratio, std::int32_t OriginX, std::int32_t OriginY, std::int64_t DeviceLeft, std::int64_t DeviceTop);

  double Ratio() const { return FRatio; }
  // One logical pixel is one device pixel, in the same place.
  bool Identity() const { return FWhole == 1 && FShiftX == 0 && FShiftY == 0; }
  // One logical pixel is one device pixel, perhaps shifted.
  bool UnitScale() const { return FWhole == 1; }
  // Device edges of logical bitmap coordinates (where a pixel starts).
  std::int32_t X(std::int32_t Logical) const { return Map(Logical, FOriginX, FDeviceX, FShiftX); }
  std::int32_t Y(std::int32_t Logical) const { return Map(Logical, FOriginY, FDeviceY, FShiftY); }
  // The logical pixel at or next to device coordinate Device, for bounds
  // that may be one pixel too generous.
  std::int32_t LogicalX(std::int64_t Device) const { return Logical(Device, FOriginX, FDeviceX); }
  std::int32_t LogicalY(std::int64_t Device) const { return Logical(Device, FOriginY, FDeviceY); }
  // Device thickness of a one-pixel slanted line: round(r), at least 1.
  std::int32_t LineThickness() const { return FThickness; }

private:
  std::int32_t Map(std::int32_t Logical, std::int32_t Origin, std::int64_t DeviceOrigin, std::int64_t Shift) const {
    const std::int64_t Device = FWhole ? static_cast<std::int64_t>(Logical) * FWhole + Shift
                                       : DeviceEdge(static_cast<std::int64_t>(Logical) + Origin, FRatio) - DeviceOrigin;
    return static_cast<std::int32_t>(Device < -DeviceLimit ? -DeviceLimit : Device > DeviceLimit ? DeviceLimit : Device);
  }

  std::int32_t Logical(std::int64_t Device, std::int32_t Origin, std::int64_t DeviceOrigin) const;

  double FRatio = 1;
  std::int32_t FWhole = 1;  // the ratio as a whole number, or 0 when it has a fraction
  std::int32_t FOriginX = 0;
  std::int32_t FOriginY = 0;
  std::int64_t FDeviceX = 0;
  std::int64_t FDeviceY = 0;
  std::int64_t FShiftX = 0;  // whole ratios: OriginX k - DeviceLeft
  std::int64_t FShiftY = 0;
  std::int32_t FThickness = 1;
};
