#include "TickLabelCache.h"

#include "TickLabel.h"

#include <QLocale>

namespace {
constexpr std::size_t LabelCacheSize = 64;
// Only labels up to this length are kept, so the cache holds at most 32 KB.
constexpr qsizetype KeptLabelChars = 256;
}  // namespace

std::string LocaleDecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

QString LocaleTickLabel(int Precision, long double Value) {
  return QString::fromStdString(FormatTickLabel(Precision, Value, LocaleDecimalSeparator()));
}

TTickLabelCache::TTickLabelCache() { FLabels.reserve(LabelCacheSize); }

// Replaced round-robin; a longer label is formatted afresh each time.
const QString& TTickLabelCache::Text(int Precision, long double Value) {
  for (const TEntry& Entry : FLabels)
    if (Entry.Precision == Precision && Entry.Value == Value) return Entry.Text;
  TEntry Entry{Precision, Value, LocaleTickLabel(Precision, Value)};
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
