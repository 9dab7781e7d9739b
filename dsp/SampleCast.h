#pragma once
// A value formed in double, stored as a 32-bit sample. Beyond the float
// range the conversion has no defined result in C++, so such a value is
// stored as the infinity of its sign, as float arithmetic would give it;
// a NaN stays a NaN.

#include <limits>

inline float SampleFromDouble(double Value) {
  constexpr double Largest = std::numeric_limits<float>::max();
  if (Value > Largest) return std::numeric_limits<float>::infinity();
  if (Value < -Largest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(Value);
}
