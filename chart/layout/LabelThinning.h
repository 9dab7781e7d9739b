#pragma once
// Which tick labels of an axis are drawn, so that no two come within
// MinLabelGap pixels of each other: the minimum label always stays; the
// maximum stays unless it comes that close to the minimum; walking up from
// the minimum, a label that close to the last label kept, or to the kept
// maximum, is left out. Positions are offsets along the axis from its
// origin, growing with the tick index. Plain C++.

#include <cstdint>

constexpr std::int64_t MinLabelGap = 5;

// A label's text extent along the axis: [Start, Start + Width).
struct TLabelExtent {
  std::int64_t Start;
  std::int64_t Width;
  std::int64_t End() const { return Start + Width; }
};

class TLabelThinning {
public:
  // The maximum label's extent, when it could be worked out beforehand.
  void SetMaximum(const TLabelExtent& Maximum);
  // The minimum label (tick 0): always kept; decides whether the maximum is.
  void KeepMinimum(const TLabelExtent& Minimum);
  // A label between the two ends, in tick order; true when it is drawn.
  bool Keep(const TLabelExtent& Label);
  bool KeepsMaximum() const { return FHasMaximum && FMaximumKept; }
  // False when a label whose tick lies TickStart along the axis is left out
  // whatever its text: a label never starts after its tick.
  bool MayKeep(std::int64_t TickStart) const { return TickStart - FLastEnd >= MinLabelGap; }

private:
  TLabelExtent FMaximum{0, 0};
  bool FHasMaximum = false;
  bool FMaximumKept = true;
  std::int64_t FLastEnd = 0;
};
