#pragma once
// The marks over a chart's series: for each a small filled triangle just
// above its value, pointing down at it, in the mark's colour, and its label
// in the same colour beside the triangle, to the right where it fits in the
// plot rectangle, else to the left. A value outside the plot is drawn at
// the plot's edge, as the series are.

#include "ChartDescription.h"
#include "ChartTypes.h"
#include "DrawSurface.h"

// The triangle's size in logical pixels: half its width, its height, and
// the gap between its tip and the value.
constexpr int MarkHalfWidth = 4;
constexpr int MarkHeight = 7;
constexpr int MarkGap = 2;

// A box the labels keep out of (the legend's), right and bottom exclusive.
struct TMarkKeepOut {
  std::int64_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};

// Draws Marks[0..Count-1] on Surface; nothing for Count 0 or an axis
// without a sound mapping. A label that would overlap KeepOut on the right
// goes to the left of its triangle.
void DrawMarksOn(TDrawSurface& Surface, const TChartDescription& Chart, const TChartMark* Marks, std::size_t Count,
                 const TMarkKeepOut* KeepOut = nullptr);
