#pragma once
// A setup: everything a .quenzel file holds, as plain values. The signal is
// kept as the window's edits hold it (texts the generator reads), so that a
// setup applied to the window and one read back from a file run the same
// generation. Plain C++; the reader and the writer are beside it.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Generator.h"
#include "Impairments.h"

// The signal settings of a setup: the edits' texts, the signal type and the
// two boxes, and "Window the kept samples". The timer is never part of a
// setup, so Settings.TimerEnabled stays false.
struct TSignalSetup {
  TSignalSettings Settings;
  bool WindowKeptSamples = false;
};

// The window of the Window box: its index in the window table and, for an
// adjustable window, its parameter (0 for a window without one).
struct TWindowSetup {
  int Index = 0;
  double Parameter = 0;
};

// A zoomed axis' shown range, Min below Max.
struct TZoomRange {
  double Min = 0;
  double Max = 0;
};

enum class TPaneView { Time, Amplitude, Rms, Power, Phase };
enum class TPaneScale { Linear, Decibel };
// What a pane's decibels are relative to: its largest line, or 1 mm/s.
enum class TPaneDbReference { Largest, OneMmPerSecond };
// What the "Display" button shows: both panes, or the lower pane alone.
enum class TDisplay { Both, Lower };

// A kept reference: the window it was analysed with and, where they differ
// from the setup's own signal, what it was made from. Unset fields take the
// setup's signal (see MakingOf).
struct TReferenceSetup {
  int Window = 0;
  std::optional<double> Parameter;          // unset: the window's start value
  std::optional<std::int32_t> ZeroPadding;  // unset: the signal's zero padding
  std::optional<bool> WindowKeptSamples;    // unset: the signal's option
  std::optional<TSignalSetup> Signal;       // unset: the setup's signal
};

// A pane keeps up to this many references.
constexpr int MaxPaneReferences = 3;

struct TPaneSetup {
  TPaneView View = TPaneView::Amplitude;
  TPaneScale Scale = TPaneScale::Linear;
  bool PeakHold = false;
  bool ContinuousSpectrum = false;
  int Average = 0;  // "Average Spectra": 0 (off), 4, 16 or 64 analyses
  TPaneDbReference DbReference = TPaneDbReference::Largest;
  bool Stems = false;  // "Lines as Stems"
  bool Peaks = false;  // "Mark Peaks"
  std::optional<TZoomRange> ZoomX;  // unset: the axis' own range
  std::optional<TZoomRange> ZoomY;
  std::vector<TReferenceSetup> References;  // oldest first, at most MaxPaneReferences
};

// A pane at its start: the given view, linear, nothing else on.
inline TPaneSetup StartPane(TPaneView View) {
  TPaneSetup Pane;
  Pane.View = View;
  return Pane;
}

// The setup format this program reads and writes.
constexpr std::int64_t SetupFormat = 1;

// The whole setup; a default-made one holds the window's start values.
struct TSetup {
  std::string Title;  // shown in the window title; may be empty
  std::string Notes;  // shown by Help > Lesson Notes; may be empty
  TSignalSetup Signal;
  TWindowSetup Window;
  TImpairments Impairments;  // every impairment off at start
  TDisplay Display = TDisplay::Both;
  TPaneSetup Upper = StartPane(TPaneView::Amplitude);
  TPaneSetup Lower = StartPane(TPaneView::Time);
};

bool operator==(const TSignalSetup& A, const TSignalSetup& B);
bool operator==(const TWindowSetup& A, const TWindowSetup& B);
bool operator==(const TZoomRange& A, const TZoomRange& B);
bool operator==(const TReferenceSetup& A, const TReferenceSetup& B);
bool operator==(const TPaneSetup& A, const TPaneSetup& B);
bool operator==(const TSetup& A, const TSetup& B);
bool SameImpairments(const TImpairments& A, const TImpairments& B);
inline bool operator!=(const TSetup& A, const TSetup& B) { return !(A == B); }

// The names a setup file uses, index for index with the enums and with
// TSignalType; the signal types are the captions of the signal-type group
// as shown ("Multiplie 1&2" with one ampersand).
constexpr int SignalTypeCount = 6;
extern const std::array<const char*, SignalTypeCount> SignalTypeNames;
extern const std::array<const char*, 5> PaneViewNames;   // "time", "amplitude", "rms", "power", "phase"
extern const std::array<const char*, 2> PaneScaleNames;  // "linear", "decibel"
extern const std::array<const char*, 2> PaneDbReferenceNames;  // "largest", "1 mm/s"
extern const std::array<const char*, 2> DisplayNames;    // "both", "lower"
// What "average" may hold: the pane's depths, 0 for off.
constexpr std::array<int, 4> PaneAverageValues = {0, 4, 16, 64};

// Everything a reference is analysed from: its own signal, or the setup's
// with the reference's zero padding and kept-samples option where given,
// and its window with the parameter given or the window's start value.
struct TReferenceMaking {
  TSignalSetup Signal;
  TWindowSetup Window;
};
TReferenceMaking MakingOf(const TSetup& Setup, const TReferenceSetup& Reference);

// The start value of window Index's parameter (0 for a window without one).
double StartParameter(int WindowIndex);
