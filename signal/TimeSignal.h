#pragma once
// The time-signal record: the one generated test signal of the program.

#include <cstdint>

// Capacity of every sample and line array: indices 0 to 8200.
constexpr int SignalCapacity = 8201;

class TTImeSignal {
public:
  TTImeSignal();

  float MaxAbs;        // largest |sample|, filled by the time view before use
  std::int32_t Count;  // number of samples N
  std::int32_t Rate;   // samples per second
  double Duration;     // signal length in seconds (a whole number here)
  float Samples[SignalCapacity];
};

extern TTImeSignal* SignalData;
