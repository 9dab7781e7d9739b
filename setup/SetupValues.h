#pragma once
// What a setup file may hold for the signal's edits, shared by the reader
// and the writer: the ranges of the edits a user cannot type into, and the
// three components' edits by index. Plain C++.

#include <cstdint>
#include <limits>
#include <string>

#include "Generator.h"

// A range of whole numbers, both ends included.
struct TWholeRange {
  std::int64_t Min;
  std::int64_t Max;
};

// What the generator's 32-bit conversion reads: every edit the user types
// into accepts this much from a file (their typed-length limits bind typing
// only).
constexpr TWholeRange AnyWhole{std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()};
// The read-only edits take only what their up-downs can show: "Divide freq."
// and the DC offset of signal 1.
constexpr TWholeRange DividerRange{1, 100};
constexpr TWholeRange SignalOneDCRange{-100, 100};

constexpr int ComponentCount = 3;

// The DC range of component Index (0..2).
constexpr TWholeRange DCRange(int Index) { return Index == 0 ? SignalOneDCRange : AnyWhole; }

// The four edits of component Index (0..2) of Settings.
template <class TText>
struct TComponentEditsOf {
  TText* Frequency;
  TText* Amplitude;
  TText* PhaseShift;
  TText* DC;
};
using TComponentEdits = TComponentEditsOf<std::string>;
using TConstComponentEdits = TComponentEditsOf<const std::string>;

TComponentEdits ComponentEdits(TSignalSettings& Settings, int Index);
TConstComponentEdits ComponentEdits(const TSignalSettings& Settings, int Index);
