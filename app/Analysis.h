#pragma once
// The analysis: windows the time signal in place, transforms it and fills
// the spectrum with window-corrected magnitude and phase per line.

#include "Spectrum.h"
#include "TimeSignal.h"

// The selected window function, item index of the window list (0..6).
extern int WindowType;

// Runs the whole analysis over Signal into Spectrum with the given window.
// Allocates nothing; needs Signal.Count even and 2 * (Count / 2) <= 8200.
void AnalyzeTimeSignal(TTImeSignal& Signal, TSpectrum& Spectrum, int Window);
