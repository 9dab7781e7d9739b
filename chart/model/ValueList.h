#pragma once
// TValueList: a chart's X or Y values, contiguous, in the order appended,
// read with a vector's names. An append within the capacity is a compare
// and a store, inline; growing (to twice the capacity) is out of line and
// takes the value along, so that a refill's loop neither writes each value
// to the stack nor carries the growth code, as a vector's push_back makes
// it do. Clearing keeps the storage, so refilling with as many values
// allocates nothing. Copies hold the values only, in storage of their own.

#include <cstddef>
#include <memory>

class TValueList {
public:
  TValueList() = default;
  TValueList(const TValueList& Other);
  TValueList& operator=(const TValueList& Other);
  TValueList(TValueList&& Other) noexcept;
  TValueList& operator=(TValueList&& Other) noexcept;

  void push_back(double Value) {
    if (FEnd != FCapacityEnd) *FEnd++ = Value;
    else AppendGrowing(Value);
  }
  // Count values from Values, which must not lie in this list.
  void append(const double* Values, std::size_t Count);
  void clear() { FEnd = FValues.get(); }

  const double* data() const { return FValues.get(); }
  std::size_t size() const { return static_cast<std::size_t>(FEnd - FValues.get()); }
  std::size_t capacity() const { return static_cast<std::size_t>(FCapacityEnd - FValues.get()); }
  bool empty() const { return FEnd == FValues.get(); }
  double operator[](std::size_t Index) const { return FValues[Index]; }
  const double* begin() const { return FValues.get(); }
  const double* end() const { return FEnd; }

private:
  // Room for at least More values past the last one.
  void Grow(std::size_t More);
  void AppendGrowing(double Value);

  std::unique_ptr<double[]> FValues;
  double* FEnd = nullptr;          // past the last value
  double* FCapacityEnd = nullptr;  // past the storage
};
