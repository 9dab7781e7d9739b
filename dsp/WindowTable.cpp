#include "WindowTable.h"

#include <array>
#include <cstddef>

namespace {

constexpr std::array<TWindowEntry, SpecifiedWindowCount> Entries = {{
    {"Rectangular", TWindowGroup::Specified, {}},
    {"Hanning", TWindowGroup::Specified, {}},
    {"Hamming", TWindowGroup::Specified, {}},
    {"Flat top", TWindowGroup::Specified, {}},
    {"Triangle", TWindowGroup::Specified, {}},
    {"Blackmann", TWindowGroup::Specified, {}},
    {"Exponent down", TWindowGroup::Specified, {}},
}};

char Lower(char C) { return C >= 'A' && C <= 'Z' ? static_cast<char>(C - 'A' + 'a') : C; }

bool EqualIgnoringCase(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I)
    if (Lower(A[I]) != Lower(B[I])) return false;
  return true;
}

}  // namespace

int WindowTableSize() { return static_cast<int>(Entries.size()); }

const TWindowEntry& WindowEntry(int Index) { return Entries[static_cast<std::size_t>(Index)]; }

const char* WindowCaption(int Index) {
  return Index >= 0 && Index < WindowTableSize() ? Entries[static_cast<std::size_t>(Index)].Caption : "";
}

int FindWindow(std::string_view Caption) {
  for (int I = 0; I < WindowTableSize(); ++I)
    if (Caption == Entries[static_cast<std::size_t>(I)].Caption) return I;
  return -1;
}

int FindWindowIgnoringCase(std::string_view Caption) {
  for (int I = 0; I < WindowTableSize(); ++I)
    if (EqualIgnoringCase(Caption, Entries[static_cast<std::size_t>(I)].Caption)) return I;
  return -1;
}
