/*
 * Turns a component index into pointers to that component's four separately named edit texts, with
 * one template behind the const and the non-const overload.
 */
#include "SetupValues.h"

namespace {

template <class TSettings, class TEdits>
TEdits EditsOf(TSettings& S, int Index) {
  // The pointers fill the struct by position, so each row keeps the order frequency, amplitude,
  // phase, DC. An index other than 0 or 1 gives signal 3.
  switch (Index) {
    case 0: return {&S.Signal1Frequency, &S.Signal1Amplitude, &S.Signal1PhaseShift, &S.Signal1DC};
    case 1: return {&S.Signal2Frequency, &S.Signal2Amplitude, &S.Signal2PhaseShift, &S.Signal2DC};
    default: return {&S.Signal3Frequency, &S.Signal3Amplitude, &S.Signal3PhaseShift, &S.Signal3DC};
  }
}

}  // namespace

TComponentEdits ComponentEdits(TSignalSettings& Settings, int Index) {
  return EditsOf<TSignalSettings, TComponentEdits>(Settings, Index);
}

TConstComponentEdits ComponentEdits(const TSignalSettings& Settings, int Index) {
  return EditsOf<const TSignalSettings, TConstComponentEdits>(Settings, Index);
}
