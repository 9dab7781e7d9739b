/*
 * Starts a spectrum record zeroed and its global pointer null.
 */
#include "Spectrum.h"

TSpectrum* SpectrumData = nullptr;

TSpectrum::TSpectrum()
    : Magnitude{}, Phase{}, Lines(0), TopFrequency(0), Maximum(0), Minimum(0) {}
