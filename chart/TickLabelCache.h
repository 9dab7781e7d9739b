#pragma once
// Numeric tick label texts in the user's decimal separator, remembered by
// precision and value across repaints: a few dozen labels recur from repaint
// to repaint, so a repaint formats nothing.

#include <QString>
#include <cstddef>
#include <string>
#include <vector>

// The user's decimal separator, as UTF-8.
std::string LocaleDecimalSeparator();

// The text of a numeric tick label in the user's decimal separator.
QString LocaleTickLabel(int Precision, long double Value);

class TTickLabelCache {
public:
  TTickLabelCache();
  // The label's text; valid until the next call.
  const QString& Text(int Precision, long double Value);

private:
  struct TEntry {
    int Precision;
    long double Value;
    QString Text;
  };
  std::vector<TEntry> FLabels;
  std::size_t FNext = 0;  // the entry replaced next, round-robin
  QString FUncached;      // a label too long to keep
};
