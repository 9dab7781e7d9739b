/*
 * Holds the names a setup file uses, compares setups, and works out what a reference is made from.
 * Equality goes down from the setup through its panes and their references to the texts of the
 * signal's edits, and a difference at any level makes two setups unequal. The name arrays are tied
 * to the enums by position alone, so the two must change together.
 */
#include "Setup.h"

#include "WindowTable.h"

// The position is the number kept in SignalType: "Square" is stored as 3. A name inserted in the
// middle would renumber those after it.
const std::array<const char*, SignalTypeCount> SignalTypeNames = {"Sinus",  "Impuls",    "Triangle",
                                                                  "Square", "Transient", "Multiplie 1&2"};
const std::array<const char*, 5> PaneViewNames = {"time", "amplitude", "rms", "power", "phase"};
const std::array<const char*, 2> PaneScaleNames = {"linear", "decibel"};
const std::array<const char*, 2> PaneDbReferenceNames = {"largest", "1 mm/s"};
const std::array<const char*, 2> DisplayNames = {"both", "lower"};

namespace {

// Compares the edits as texts, not as numbers, so "7" and "07" differ. A field added to
// TSignalSettings needs a line here, or setups that differ in it compare equal.
bool SameSettings(const TSignalSettings& A, const TSignalSettings& B) {
  return A.FreqDivide == B.FreqDivide && A.Signal1Frequency == B.Signal1Frequency &&
         A.Signal1PhaseShift == B.Signal1PhaseShift && A.Signal1Amplitude == B.Signal1Amplitude &&
         A.Signal1DC == B.Signal1DC && A.Signal2Frequency == B.Signal2Frequency &&
         A.Signal2PhaseShift == B.Signal2PhaseShift && A.Signal2Amplitude == B.Signal2Amplitude &&
         A.Signal2DC == B.Signal2DC && A.Signal3Frequency == B.Signal3Frequency &&
         A.Signal3PhaseShift == B.Signal3PhaseShift && A.Signal3Amplitude == B.Signal3Amplitude &&
         A.Signal3DC == B.Signal3DC && A.ZeroPadd == B.ZeroPadd && A.SignalType == B.SignalType &&
         A.TiedFrequency == B.TiedFrequency && A.PhaseBox == B.PhaseBox && A.TimerEnabled == B.TimerEnabled;
}

}  // namespace

bool operator==(const TSignalSetup& A, const TSignalSetup& B) {
  return SameSettings(A.Settings, B.Settings) && A.WindowKeptSamples == B.WindowKeptSamples;
}

bool operator==(const TWindowSetup& A, const TWindowSetup& B) {
  return A.Index == B.Index && A.Parameter == B.Parameter;
}

bool operator==(const TZoomRange& A, const TZoomRange& B) { return A.Min == B.Min && A.Max == B.Max; }

// Two unset fields are equal, but an unset field differs from one set to the very value it would
// fall back to.
bool operator==(const TReferenceSetup& A, const TReferenceSetup& B) {
  return A.Window == B.Window && A.Parameter == B.Parameter && A.ZeroPadding == B.ZeroPadding &&
         A.WindowKeptSamples == B.WindowKeptSamples && A.Signal == B.Signal;
}

bool operator==(const TPaneSetup& A, const TPaneSetup& B) {
  return A.View == B.View && A.Scale == B.Scale && A.PeakHold == B.PeakHold &&
         A.ContinuousSpectrum == B.ContinuousSpectrum && A.Average == B.Average &&
         A.DbReference == B.DbReference && A.Stems == B.Stems && A.Peaks == B.Peaks && A.ZoomX == B.ZoomX && A.ZoomY == B.ZoomY &&
         A.References == B.References;
}

bool operator==(const TSetup& A, const TSetup& B) {
  return A.Title == B.Title && A.Notes == B.Notes && A.Signal == B.Signal && A.Window == B.Window &&
         SameImpairments(A.Impairments, B.Impairments) && A.Display == B.Display && A.Upper == B.Upper && A.Lower == B.Lower;
}

bool SameImpairments(const TImpairments& A, const TImpairments& B) {
  return A.NoiseSigma == B.NoiseSigma && A.NoiseSeed == B.NoiseSeed && A.NewNoiseEveryTick == B.NewNoiseEveryTick &&
         A.QuantiserBits == B.QuantiserBits && A.FullScale == B.FullScale && A.ClipLevel == B.ClipLevel &&
         A.A2 == B.A2 && A.A3 == B.A3;
}

// An index outside the table gives 0 and never reaches WindowEntry.
double StartParameter(int WindowIndex) {
  if (WindowIndex < 0 || WindowIndex >= WindowTableSize()) return 0;
  const TWindowEntry& Entry = WindowEntry(WindowIndex);
  return Entry.Adjustable() ? Entry.Parameter.Default : 0;
}

TReferenceMaking MakingOf(const TSetup& Setup, const TReferenceSetup& Reference) {
  // Starts from a copy of the reference's own signal or else the setup's; the parameter 0 is a
  // placeholder, replaced below.
  TReferenceMaking Making{Reference.Signal.value_or(Setup.Signal), {Reference.Window, 0}};
  // Applied after the signal is chosen, so it overrides even the reference's own signal: with
  // "1024" in the signal and 128 in the reference, the making holds "128".
  if (Reference.ZeroPadding) Making.Signal.Settings.ZeroPadd = std::to_string(*Reference.ZeroPadding);
  if (Reference.WindowKeptSamples) Making.Signal.WindowKeptSamples = *Reference.WindowKeptSamples;
  Making.Window.Parameter = Reference.Parameter.value_or(StartParameter(Reference.Window));
  return Making;
}
