#pragma once
// The analysis: windows the time signal in place, transforms it and fills
// the spectrum with window-corrected magnitude and phase per line.

#include "Spectrum.h"
#include "TimeSignal.h"

// The selected window function, item index of the window list (0..6).
extern int WindowType;

// Runs the whole analysis over Signal into Spectrum with the given window:
// windows Signal.Samples in place, transforms them and leaves Lines =
// Count / 2 lines of window-corrected magnitude and phase (degrees), line 0
// combining the mean and the term at half the sampling rate. Always runs;
// after a failed generation the caller skips it, so that the samples are not
// windowed twice. Allocates nothing. Needs Count / 2 a power of two with
// Count <= 8200, and Duration > 0.
void AnalyzeTimeSignal(TTImeSignal& Signal, TSpectrum& Spectrum, int Window);
