#pragma once
// The axes of a full paint: both arrowed axis lines, major and minor ticks,
// tick labels, title and the two captions, the Y caption written upward.

#include "DrawSurface.h"

#include <QString>

class TTechGraph;

// Draws the axes of Graph on Surface within Graph's plot rectangle. Returns
// false when an arithmetic fault stopped it; what was drawn before stays.
bool DrawAxesOn(TDrawSurface& Surface, TTechGraph& Graph);

// The time of day of Days (whole part days, fraction the time) in the
// user's long time format without a time zone.
QString TimeOfDayLabel(long double Days);
