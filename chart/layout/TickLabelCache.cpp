#include "TickLabelCache.h"

#include "TickLabel.h"

#include <utility>

namespace {
constexpr std::size_t LabelCacheSize = 64;
// Only labels up to this length are kept, so the cache holds at most 16 KB.
constexpr std::size_t KeptLabelChars = 256;
}  // namespace

TTickLabelCache::TTickLabelCache(std::string Separator) : FSeparator(std::move(Separator)) {
  FLabels.reserve(LabelCacheSize);
}

// Replaced round-robin; a longer label is formatted afresh each time.
const std::string& TTickLabelCache::Text(int Precision, long double Value) {
  for (const TEntry& Entry : FLabels)
    if (Entry.Precision == Precision && Entry.Value == Value) return Entry.Text;
  TEntry Entry{Precision, Value, FormatTickLabel(Precision, Value, FSeparator)};
  if (Entry.Text.size() > KeptLabelChars) {
    FUncached = std::move(Entry.Text);
    return FUncached;
  }
  if (FLabels.size() < LabelCacheSize) {
    FLabels.push_back(std::move(Entry));
    return FLabels.back().Text;
  }
  FNext %= LabelCacheSize;
  FLabels[FNext] = std::move(Entry);
  return FLabels[FNext++].Text;
}
