#pragma once
// A setup measured without a window, for --measure: the same generation
// (with the setup's impairments, Run off), analysis and measurements the
// window runs. Plain C++; the records are its own, the generator's globals
// are put back afterwards.

#include "Measurements.h"
#include "Setup.h"

// The measures of Setup's signal under its window. A generation that fails
// leaves silent samples, whose measures are none.
TMeasurements MeasureSetup(const TSetup& Setup);
