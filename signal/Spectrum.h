#pragma once
// The spectrum record: magnitude and phase per line of the analysed signal.

#include <cstdint>

#include "TimeSignal.h"

class TSpectrum {
public:
  TSpectrum();

  // During the analysis the transform's 1-based work array; afterwards the
  // window-corrected magnitude of line k, k = 0..Lines-1.
  float Magnitude[SignalCapacity];
  // During the analysis the imaginary parts; afterwards the phase in degrees.
  float Phase[SignalCapacity];
  std::int32_t Lines;         // number of spectral lines (Count div 2)
  std::int32_t TopFrequency;  // Hz at the top of the frequency axis
  float Maximum;              // largest value the amplitude view last derived, >= 0
  float Minimum;              // smallest such value, <= 0
};

extern TSpectrum* SpectrumData;
