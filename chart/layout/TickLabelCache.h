#pragma once
// Numeric tick label texts in the user's decimal separator, remembered by
// precision and value across repaints: a few dozen labels recur from repaint
// to repaint, so a repaint formats nothing.

#include <cstddef>
#include <string>
#include <vector>

class TTickLabelCache {
public:
  // Labels in Separator (UTF-8).
  explicit TTickLabelCache(std::string Separator = ".");
  // The label's text (UTF-8); valid until the next call.
  const std::string& Text(int Precision, long double Value);

private:
  struct TEntry {
    int Precision;
    long double Value;
    std::string Text;
  };
  std::string FSeparator;
  std::vector<TEntry> FLabels;
  std::size_t FNext = 0;  // the entry replaced next, round-robin
  std::string FUncached;  // a label too long to keep
};
