#include "LabelThinning.h"

namespace {
// The gap between two labels' extents, the first one lower on the axis.
std::int64_t Gap(const TLabelExtent& Lower, const TLabelExtent& Upper) { return Upper.Start - Lower.End(); }
}  // namespace

void TLabelThinning::SetMaximum(const TLabelExtent& Maximum) {
  FMaximum = Maximum;
  FHasMaximum = true;
}

void TLabelThinning::KeepMinimum(const TLabelExtent& Minimum) {
  FLastEnd = Minimum.End();
  FMaximumKept = !FHasMaximum || Gap(Minimum, FMaximum) >= MinLabelGap;
}

bool TLabelThinning::Keep(const TLabelExtent& Label) {
  if (Label.Start - FLastEnd < MinLabelGap) return false;
  if (KeepsMaximum() && Gap(Label, FMaximum) < MinLabelGap) return false;
  FLastEnd = Label.End();
  return true;
}
