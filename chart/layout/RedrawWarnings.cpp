#include "RedrawWarnings.h"

void TRedrawWarnings::Raise(const std::string& Text, bool Rendering) {
  if (Rendering) FPending.push_back(Text);
  else FGuard.Show(Text);
}

void TRedrawWarnings::FullPaintEnded() {
  const std::vector<std::string> Raised(FPending.begin() + static_cast<std::ptrdiff_t>(FPaintStart), FPending.end());
  FGuard.Redrawn(Raised);
  FPaintStart = FPending.size();
}

// A box runs its own event loop, whose redraws may raise more: those wait
// for the next flush.
void TRedrawWarnings::Flush() {
  std::vector<std::string> Warnings;
  Warnings.swap(FPending);
  FPaintStart = 0;
  for (const std::string& Text : Warnings) FGuard.ShowRepeating(Text);
}
