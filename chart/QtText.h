#pragma once
// The chart's UTF-8 texts in Qt's terms, converted only when new.

#include <QString>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A model text, converted only when it has changed.
class TQtText {
public:
  const QString& Of(const std::string& Value) const {
    if (Value != FSource) {
      FSource = Value;
      FText = QString::fromStdString(Value);
    }
    return FText;
  }

private:
  mutable std::string FSource;
  mutable QString FText;
};

// UTF-8 texts in Qt's terms, the last few dozen kept: a redraw writes the
// same labels and captions as the one before, and converts none of them.
class TQtTexts {
public:
  const QString& Of(std::string_view Text) {
    for (const TEntry& Entry : FEntries)
      if (Entry.Source == Text) return Entry.Text;
    if (FEntries.size() < Capacity) FEntries.emplace_back();
    TEntry& Entry = FEntries[FNext];
    FNext = (FNext + 1) % Capacity;
    Entry.Source.assign(Text);
    Entry.Text = QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size()));
    return Entry.Text;
  }

private:
  static constexpr std::size_t Capacity = 64;
  struct TEntry {
    std::string Source;
    QString Text;
  };
  std::vector<TEntry> FEntries;
  std::size_t FNext = 0;  // the entry replaced next, round-robin
};
