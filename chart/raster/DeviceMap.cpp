/*
 * Converts between logical chart pixels and device pixels. Forward conversion rests on one
 * rounding rule, DeviceEdge, which whole ratios replace by a multiply and a shift prepared in the
 * constructor.
 */
#include "DeviceMap.h"

#include <algorithm>
#include <cmath>

std::int64_t DeviceEdge(std::int64_t X, double Ratio) {
  // Halves round up on both sides of zero, so -1 at 1.5 gives -1, where std::round would give -2.
  return static_cast<std::int64_t>(std::floor(static_cast<double>(X) * Ratio + 0.5));
}

double BoundedRatio(double Ratio, std::int32_t Width, std::int32_t Height) {
  if (!(std::isfinite(Ratio) && Ratio >= 1)) Ratio = 1;
  Ratio = std::min(Ratio, static_cast<double>(MaxDeviceSide));
  const std::int32_t Side = std::max(Width, Height);
  if (Side > MaxDeviceSide) return 0;
  // A side of 5000 at ratio 2 would need 10000 pixels, so the ratio drops to 8192 / 5000 = 1.6384.
  if (Side > 0 && DeviceEdge(Side, Ratio) > MaxDeviceSide) Ratio = static_cast<double>(MaxDeviceSide) / Side;
  return Ratio;
}

TDeviceMap::TDeviceMap(double Ratio, std::int32_t OriginX, std::int32_t OriginY)
    : TDeviceMap(Ratio, OriginX, OriginY, DeviceEdge(OriginX, Ratio), DeviceEdge(OriginY, Ratio)) {}

TDeviceMap::TDeviceMap(double Ratio, std::int32_t OriginX, std::int32_t OriginY, std::int64_t DeviceLeft,
                       std::int64_t DeviceTop)
    : FRatio(Ratio), FOriginX(OriginX), FOriginY(OriginY), FDeviceX(DeviceLeft), FDeviceY(DeviceTop) {
  // A whole ratio k maps every pixel alike: round((x + o) k) = x k + o k.
  const double Whole = std::round(Ratio);
  FWhole = Whole == Ratio && Whole >= 1 && Whole <= MaxDeviceSide ? static_cast<std::int32_t>(Whole) : 0;
  if (FWhole) {
    FShiftX = static_cast<std::int64_t>(OriginX) * FWhole - DeviceLeft;
    FShiftY = static_cast<std::int64_t>(OriginY) * FWhole - DeviceTop;
  }
  FThickness = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(std::min(Ratio, 1.0 * MaxDeviceSide))));
}

std::int32_t TDeviceMap::Logical(std::int64_t Device, std::int32_t Origin, std::int64_t DeviceOrigin) const {
  // Dividing only approximates the rounded edges: at 1.25 with zero origins, device pixel 1 gives
  // 0, though logical pixel 1 starts there.
  const double Chart = std::floor(static_cast<double>(Device + DeviceOrigin) / FRatio) - Origin;
  return static_cast<std::int32_t>(std::clamp(Chart, -2147483647.0, 2147483647.0));
}
