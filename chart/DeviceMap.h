#pragma once
// Logical chart pixels on a device of ratio r: logical pixel x covers the
// device pixels [round(x r), round((x + 1) r)), so neighbouring pixels tile
// the device without gaps or overlaps at any ratio. A bitmap drawn for a
// part of the chart (the replot's plot area) keeps the blocks of the whole
// chart by counting from that part's origin. Plain C++.

#include <cstdint>

// The largest bitmap side in device pixels, an 8K screen's width.
constexpr std::int32_t MaxDeviceSide = 8192;

// The device pixel where logical coordinate X starts at Ratio, X whole.
std::int64_t DeviceEdge(std::int64_t X, double Ratio);

// The ratio a Width x Height chart draws at on a screen of ratio Ratio:
// lowered until the bitmap fits MaxDeviceSide a side; 0 when the chart is
// larger than that even at ratio 1 (it then shows only its background).
// A ratio that is not a finite value of at least 1/16 counts as 1.
double BoundedRatio(double Ratio, std::int32_t Width, std::int32_t Height);

class TDeviceMap {
public:
  // Device coordinates are held within this, far outside any bitmap.
  static constexpr std::int64_t DeviceLimit = 1000000000;

  TDeviceMap() = default;
  // Logical (0, 0) of the bitmap is chart pixel (OriginX, OriginY).
  TDeviceMap(double Ratio, std::int32_t OriginX, std::int32_t OriginY);

  double Ratio() const { return FRatio; }
  // The ratio as a whole number, or 0 when it has a fraction.
  std::int32_t WholeRatio() const { return FWhole; }
  bool Identity() const { return FWhole == 1; }
  // Device edges of logical bitmap coordinates (where a pixel starts).
  // Far-off coordinates are held within +-1e9, outside any bitmap.
  std::int32_t X(std::int32_t Logical) const { return FWhole ? Whole(Logical) : Fractional(Logical, FOriginX, FDeviceX); }
  std::int32_t Y(std::int32_t Logical) const { return FWhole ? Whole(Logical) : Fractional(Logical, FOriginY, FDeviceY); }
  // Device thickness of a one-pixel slanted line: round(r), at least 1.
  std::int32_t LineThickness() const { return FThickness; }

private:
  std::int32_t Whole(std::int32_t Logical) const {
    const std::int64_t Device = static_cast<std::int64_t>(Logical) * FWhole;
    return static_cast<std::int32_t>(Device < -DeviceLimit ? -DeviceLimit : Device > DeviceLimit ? DeviceLimit : Device);
  }
  std::int32_t Fractional(std::int32_t Logical, std::int32_t Origin, std::int64_t DeviceOrigin) const;

  double FRatio = 1;
  std::int32_t FWhole = 1;
  std::int32_t FOriginX = 0;
  std::int32_t FOriginY = 0;
  std::int64_t FDeviceX = 0;
  std::int64_t FDeviceY = 0;
  std::int32_t FThickness = 1;
};
