/*
 * Gives a chart's value array its copies, moves and growth: appends that do not fit go through
 * Grow, which copies the values to a larger array and re-bases both end pointers.
 */
#include "ValueList.h"

#include <algorithm>
#include <utility>

namespace {
constexpr std::size_t FirstCapacity = 16;
}  // namespace

TValueList::TValueList(const TValueList& Other) { append(Other.data(), Other.size()); }

TValueList& TValueList::operator=(const TValueList& Other) {
  if (this != &Other) {
    clear();
    append(Other.data(), Other.size());
  }
  return *this;
}

// The raw ends are nulled by hand to match the emptied pointer, so the source is left a valid
// empty list.
TValueList::TValueList(TValueList&& Other) noexcept
    : FValues(std::move(Other.FValues)),
      FEnd(std::exchange(Other.FEnd, nullptr)),
      FCapacityEnd(std::exchange(Other.FCapacityEnd, nullptr)) {}

TValueList& TValueList::operator=(TValueList&& Other) noexcept {
  FValues = std::move(Other.FValues);
  FEnd = std::exchange(Other.FEnd, nullptr);
  FCapacityEnd = std::exchange(Other.FCapacityEnd, nullptr);
  return *this;
}

void TValueList::append(const double* Values, std::size_t Count) {
  if (Count == 0) return;
  if (Count > static_cast<std::size_t>(FCapacityEnd - FEnd)) Grow(Count);
  FEnd = std::copy(Values, Values + Count, FEnd);
}

void TValueList::AppendGrowing(double Value) {
  Grow(1);
  *FEnd++ = Value;
}

void TValueList::Grow(std::size_t More) {
  const std::size_t Size = size();
  // Doubling keeps repeated appends cheap, yet a big one fits exactly: 16 held plus 40 gives
  // max(56, 32, 16) = 56.
  const std::size_t Capacity = std::max({Size + More, 2 * capacity(), FirstCapacity});
  std::unique_ptr<double[]> Values(new double[Capacity]);
  std::copy(begin(), end(), Values.get());
  FValues = std::move(Values);
  FEnd = FValues.get() + Size;
  FCapacityEnd = FValues.get() + Capacity;
}
