#pragma once
// The legend: a box in the plot rectangle's top-right corner with one line
// per named series, in the order the series are drawn, each a short stroke
// of the series' line colour and its name. The names' texts are in the
// chart's font and axis colour on the background colour, the box framed in
// the tick colour. A chart without named series has no legend, and one
// whose legend does not fit inside the plot rectangle shows none.

#include "ChartDescription.h"
#include "DrawSurface.h"

#include <cstdint>
#include <string_view>

struct TLegendEntry {
  std::string_view Text;  // UTF-8, the series' name
  TColor Color;
};

// Where the legend goes for Lines lines whose widest text is TextWidth
// pixels, with the chart's text height t and gap g: the box (frame
// included, right and bottom exclusive), the top of the first text and the
// distance from one line to the next, the stroke's ends and the texts' left.
struct TLegendLayout {
  std::int64_t Left, Top, Right, Bottom;
  std::int64_t FirstTextTop;
  std::int64_t LineStep;
  std::int64_t StrokeLeft, StrokeRight;
  std::int64_t TextLeft;
  bool Fits;  // the box lies inside the plot rectangle
};
TLegendLayout LayoutLegend(const TPlotRect& Plot, std::int64_t t, std::int64_t g, std::int64_t TextWidth, int Lines);

// Where the legend of Entries[0..Count-1] goes on Surface, as DrawLegendOn
// draws it; Fits is false where none is drawn (Count 0 included).
TLegendLayout LegendPlace(TDrawSurface& Surface, const TChartDescription& Chart, const TLegendEntry* Entries, int Count);

// Draws the legend of Entries[0..Count-1] on Surface; nothing for Count 0.
void DrawLegendOn(TDrawSurface& Surface, const TChartDescription& Chart, const TLegendEntry* Entries, int Count);
