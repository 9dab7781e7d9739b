#pragma once
// The analysis: windows the time signal in place, transforms it and fills
// the spectrum with window-corrected magnitude and phase per line.

#include "Spectrum.h"
#include "TimeSignal.h"

// The selected window function: its index in the window table (WindowTable.h).
extern int WindowType;

// Runs the whole analysis over Signal into Spectrum with the given window:
// windows Signal.Samples in place, transforms them and leaves Lines =
// Count / 2 lines of window-corrected magnitude and phase (degrees), line 0
// combining the mean and the term at half the sampling rate. Always runs;
// after a failed generation the caller skips it, so that the samples are not
// windowed twice. Allocates nothing. Needs Count / 2 a power of two with
// Count <= 8200, and Duration > 0.
void AnalyzeTimeSignal(TTImeSignal& Signal, TSpectrum& Spectrum, int Window);

// The same with the window laid over the first WindowLength samples only,
// its formula taken at that length (the kept samples of a zero-padded
// signal); the samples after them stay as they are. The magnitudes are
// corrected by AmplitudeCorrection, so a sine on a line reads its amplitude.
// A WindowLength of Count or more is the analysis above, bit for bit; one
// below 2 is taken as 2, as the generator keeps at least two samples.
void AnalyzeTimeSignal(TTImeSignal& Signal, TSpectrum& Spectrum, int Window, int WindowLength);
// The same for an adjustable window at Parameter (its range applies); the
// forms above take its default.
void AnalyzeTimeSignal(TTImeSignal& Signal, TSpectrum& Spectrum, int Window, int WindowLength, double Parameter);

// The number of samples the window covers: WindowLength within 2..Count.
int TaperedLength(int Count, int WindowLength);
// The factor the magnitudes are multiplied by: the window's gain, times
// Count / WindowLength where the window covers fewer than Count samples.
float AmplitudeCorrection(int Window, int Count, int WindowLength);
float AmplitudeCorrection(int Window, int Count, int WindowLength, double Parameter);
