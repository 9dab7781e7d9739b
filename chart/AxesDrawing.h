#pragma once
// The axes of a full paint: both arrowed axis lines, major and minor ticks,
// tick labels, title and the two captions, the Y caption written upward.

#include "ChartDescription.h"
#include "DrawSurface.h"

#include <QString>
#include <functional>

// The text of a numeric tick label; the control remembers them across repaints.
using TTickLabelText = std::function<const QString&(std::int32_t Precision, long double Value)>;

// Draws the axes of Chart on Surface within Chart's plot rectangle. Returns
// false when an arithmetic fault stopped it; what was drawn before stays.
bool DrawAxesOn(TDrawSurface& Surface, const TChartDescription& Chart, const TTickLabelText& LabelText);
