#pragma once
// The chart's warnings around its redraws. A warning raised while the chart
// renders waits until the screen shows the finished picture, and is then
// shown as a repeating one: a fault that every redraw finds again stays
// quiet after its box has closed, until a full paint runs without it (a
// replot skips the axes, so only a full paint tells). Any other warning is
// shown at once. Plain C++.

#include "WarningGuard.h"

#include <cstddef>
#include <string>
#include <vector>

class TRedrawWarnings {
public:
  explicit TRedrawWarnings(TWarningGuard& Guard) : FGuard(Guard) {}

  void Raise(const std::string& Text, bool Rendering);
  // A full paint has ended: the checks behind all other closed texts held.
  void FullPaintEnded();
  // Shows the waiting warnings in the order raised.
  void Flush();
  bool Waiting() const { return !FPending.empty(); }

private:
  TWarningGuard& FGuard;
  std::vector<std::string> FPending;
  std::size_t FPaintStart = 0;  // first pending warning of the running full paint
};
