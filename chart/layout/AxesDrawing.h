#pragma once
// The axes of a full paint: both arrowed axis lines, major and minor ticks,
// tick labels, title and the two captions, the Y caption written upward.

#include "ChartDescription.h"
#include "DrawSurface.h"
#include "TickLayout.h"

// Draws the axes of Chart on Surface within Chart's plot rectangle, with
// the marks and labels of Ticks. Returns false when an arithmetic fault
// stopped it; what was drawn before stays.
bool DrawAxesOn(TDrawSurface& Surface, const TChartDescription& Chart, const TChartTicks& Ticks);
