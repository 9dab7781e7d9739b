#include "DeviceMap.h"

#include <algorithm>
#include <cmath>

namespace {
// Below this a ratio is no screen's; such a value is a fault of the caller.
constexpr double SmallestRatio = 1.0 / 16;
}  // namespace

std::int64_t DeviceEdge(std::int64_t X, double Ratio) {
  return static_cast<std::int64_t>(std::floor(static_cast<double>(X) * Ratio + 0.5));
}

double BoundedRatio(double Ratio, std::int32_t Width, std::int32_t Height) {
  if (!(std::isfinite(Ratio) && Ratio >= SmallestRatio)) Ratio = 1;
  Ratio = std::min(Ratio, static_cast<double>(MaxDeviceSide));
  const std::int32_t Side = std::max(Width, Height);
  if (Side > MaxDeviceSide) return 0;
  if (Side > 0 && DeviceEdge(Side, Ratio) > MaxDeviceSide) Ratio = static_cast<double>(MaxDeviceSide) / Side;
  return Ratio;
}

TDeviceMap::TDeviceMap(double Ratio, std::int32_t OriginX, std::int32_t OriginY)
    : FRatio(Ratio), FOriginX(OriginX), FOriginY(OriginY) {
  // A whole ratio maps every origin's blocks alike: round((x + o) k) - round(o k) = x k.
  const double Whole = std::round(Ratio);
  FWhole = Whole == Ratio && Whole >= 1 ? static_cast<std::int32_t>(Whole) : 0;
  FDeviceX = DeviceEdge(OriginX, Ratio);
  FDeviceY = DeviceEdge(OriginY, Ratio);
  FThickness = std::max<std::int32_t>(1, static_cast<std::int32_t>(std::lround(Ratio)));
}

// Counted from the chart's origin, so a part's blocks are the whole chart's.
std::int32_t TDeviceMap::Fractional(std::int32_t Logical, std::int32_t Origin, std::int64_t DeviceOrigin) const {
  const std::int64_t Device = DeviceEdge(static_cast<std::int64_t>(Logical) + Origin, FRatio) - DeviceOrigin;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(Device, -DeviceLimit, DeviceLimit));
}
