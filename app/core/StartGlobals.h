#pragma once
// The generator's globals as the window sets them at start (1024 samples a
// second, one second, no offset) for the life of a TStartGlobals, and put
// back afterwards, so that work done beside the window (the figures table,
// a setup measured) reads the program's own signal while a running
// animation goes on where it was.

#include <cstdint>

#include "Generator.h"

constexpr std::int32_t StartSampleRate = 1024;
constexpr std::int32_t StartSignalSeconds = 1;

class TStartGlobals {
public:
  TStartGlobals() : FRate(SampleRate), FSeconds(SignalSeconds), FOffset(SampleOffset) {
    SampleRate = StartSampleRate;
    SignalSeconds = StartSignalSeconds;
    SampleOffset = 0;
  }
  ~TStartGlobals() {
    SampleRate = FRate;
    SignalSeconds = FSeconds;
    SampleOffset = FOffset;
  }
  TStartGlobals(const TStartGlobals&) = delete;
  TStartGlobals& operator=(const TStartGlobals&) = delete;

private:
  std::int32_t FRate, FSeconds, FOffset;
};
