#pragma once
// The dotted grid inside the plot rectangle: one line per major division on
// a linear axis, five per division (at 2, 4, 6, 8, 10 of a decade) on a
// logarithmic one; verticals left to right, then horizontals bottom up.

#include "ChartDescription.h"
#include "DrawSurface.h"
#include "TickLayout.h"

// Draws the grid lines of Ticks in Chart's plot rectangle and colour
// ColorTicks. Returns false when an arithmetic fault stopped it; the lines
// drawn so far stay and the pen keeps its dotted style.
bool DrawGridOn(TDrawSurface& Surface, const TChartDescription& Chart, const TChartTicks& Ticks);
// The same with the chart's own ticks, laid out here.
bool DrawGridOn(TDrawSurface& Surface, const TChartDescription& Chart);
