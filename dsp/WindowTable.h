#pragma once
// The one table of window functions. Every list of windows in the program
// (the analysis, the Window box, the figures, the setups, the fuzz target,
// the tests) reads it; no other place holds a window count or a caption.
// An entry's index is its window type for ApplyWindow and WindowCorrection;
// the seven classic windows are the first seven entries, in the order of
// TWindowType.

#include <string_view>

#include "Dsp.h"

// The seven classic windows, first in every list.
constexpr int ClassicWindowCount = 7;

enum class TWindowGroup { Classic, LowSideLobes, FlatTops, Adjustable };

// An adjustable window's one parameter: its symbol as the window's edit
// labels it, its range, step and start value, in Unit.
struct TWindowParameter {
  const char* Symbol = nullptr;  // nullptr: the window has no parameter
  double Min = 0, Max = 0, Step = 0, Default = 0;
  const char* Unit = "";
};

// A catalogue window's taper: the N samples of its periodic form in double,
// unscaled (WindowForms.h); false if it could not be made.
using TTaperForm = bool (*)(int N, double Parameter, double Taper[]);

// How an entry's amplitude correction is found: the classic windows'
// 32-bit constants, or N / sum of its 32-bit taper over GainLength samples.
enum class TWindowCorrection { ClassicGain, TaperMean };

// The gains are the reciprocal of each window's mean over the analysis's samples.
constexpr int GainLength = 1024;

struct TWindowEntry {
  const char* Caption;
  TWindowGroup Group;
  TWindowParameter Parameter;
  TTaperForm Form;  // nullptr for the classic windows: ApplyWindow's own formulas
  TWindowCorrection Correction;
  bool Adjustable() const { return Parameter.Symbol != nullptr; }
};

// The number of entries, and entry Index (0 <= Index < WindowTableSize()).
int WindowTableSize();
const TWindowEntry& WindowEntry(int Index);
// The caption of entry Index, or "" outside the table.
const char* WindowCaption(int Index);
// The index of the entry captioned exactly Caption, or -1.
int FindWindow(std::string_view Caption);
// The same, ignoring ASCII case (for the command line).
int FindWindowIgnoringCase(std::string_view Caption);

// The parameter entry Index works with: Parameter within the entry's range,
// its default for a NaN, and 0 for a window without one or an index outside
// the table.
double WindowParameter(int Index, double Parameter);
// Entry Index's default parameter; 0 for a window without one.
double DefaultWindowParameter(int Index);
