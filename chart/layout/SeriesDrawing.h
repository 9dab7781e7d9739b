#pragma once
// The series of a chart: each descriptor takes its share of the (X, Y)
// pairs in order, mapped to pixels and kept inside the plot rectangle, and
// reaches the surface as at most one fill polygon and one polyline, or as
// its stems.

#include "ChartDescription.h"
#include "ChartLimits.h"
#include "DrawSurface.h"

// Buffer holds MaxSeriesPoints + 2 entries (the fill's two closing corners).
// A point whose mapping fails keeps its place in the series, with a failed
// x on the plot's left edge and a failed y on its bottom edge. Returns
// false when any other fault ended the pass.
bool DrawSeriesOn(TDrawSurface& Surface, const TChartDescription& Chart, TPixel* Buffer);
