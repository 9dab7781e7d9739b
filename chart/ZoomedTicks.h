#pragma once
// The ticks of a zoomed linear axis, laid out along its pixels: round-step
// major ticks with their labels and which labels stay after thinning, nine
// minor ticks a step (also before the first and after the last major tick)
// and the grid lines. Plain C++; the caller measures the texts.

#include "LabelThinning.h"
#include "RoundTicks.h"
#include "ViewportZoom.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct TZoomedTick {
  long double Value = 0;
  std::int32_t Offset = 0;  // pixels along the axis from its origin
  std::string Text;
  TLabelExtent Label{0, 0};  // centred on the tick, kept within the axis
  bool Kept = false;         // the label is drawn
};

struct TZoomedTicks {
  TRoundStep Step;
  std::vector<TZoomedTick> Major;     // in offset order
  std::vector<std::int32_t> Minor;    // offsets, none on a major tick's pixel
  // Offsets of the grid lines: the major ticks', but none on the axis itself.
  std::vector<std::int32_t> Grid() const;
};

using TTextWidth = std::function<std::int32_t(const std::string& Text)>;

// Visible is the range the axis shows over Span pixels (positive), Ticks
// its tick count (at least 1). Without TextWidth only the major ticks are
// laid out, without labels (the grid needs no more). Throws EChartFault where the range has no sound mapping.
TZoomedTicks LayOutZoomedTicks(const TValueRange& Visible, std::int32_t Span, std::int32_t Ticks,
                               std::string_view DecimalSeparator, const TTextWidth& TextWidth);
