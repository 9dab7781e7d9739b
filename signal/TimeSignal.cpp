/*
 * Starts a signal record zeroed and its global pointer null.
 */
#include "TimeSignal.h"

TTImeSignal* SignalData = nullptr;

TTImeSignal::TTImeSignal() : MaxAbs(0), Count(0), Rate(0), Duration(0), Samples{} {}
