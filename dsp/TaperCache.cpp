/*
 * Keeps scaled float tapers in a few slots per thread, each keyed by type, count and adjusted
 * parameter. A request searches the slots first and, on a miss, rebuilds the one used longest ago.
 * The gain goes through the same slots, reading the sum stored when its taper was made.
 */
#include "TaperCache.h"

#include <cmath>

#include "WindowTable.h"

namespace {

// The form's samples in double before they are scaled.
thread_local double Form[LongestCatalogueTaper];

struct TSlot {
  int Type = -1;  // -1: empty
  int Count = 0;
  double Parameter = 0;
  double Sum = 0;          // of the 32-bit samples, in double
  unsigned long Used = 0;  // when last asked for
  float Taper[LongestCatalogueTaper];
};

thread_local TSlot Slots[TaperCacheSlots];
thread_local unsigned long Clock = 0;

bool HasForm(int Type) { return Type >= 0 && Type < WindowTableSize() && WindowEntry(Type).Form != nullptr; }

// Where a taper is kept: its own slot, or the one used longest ago.
TSlot& SlotFor(int Type, int Count, double Parameter, bool& Found) {
  TSlot* Oldest = &Slots[0];
  for (TSlot& Slot : Slots) {
    if (Slot.Type == Type && Slot.Count == Count && Slot.Parameter == Parameter) {
      Found = true;
      return Slot;
    }
    // An empty slot has Used 0 and the clock's first stamp is 1, so empty slots are filled before
    // any taper is dropped.
    if (Slot.Used < Oldest->Used) Oldest = &Slot;
  }
  Found = false;
  return *Oldest;
}

}  // namespace

bool MakeCatalogueTaper(int Type, int Count, double Parameter, float Taper[]) {
  if (!HasForm(Type) || Count < 1 || Count > LongestCatalogueTaper) return false;
  if (Count == 1) {  // one sample: it is the largest
    Taper[0] = 1.0f;
    return true;
  }
  if (!WindowEntry(Type).Form(Count, WindowParameter(Type, Parameter), Form)) return false;
  double Peak = Form[0];
  for (int j = 1; j < Count; ++j) Peak = std::fmax(Peak, Form[j]);
  for (int j = 0; j < Count; ++j) Taper[j] = static_cast<float>(Form[j] / Peak);
  return true;
}

const float* CatalogueTaper(int Type, int Count, double Parameter) {
  if (!HasForm(Type)) return nullptr;
  // The adjusted parameter is the key, so requests adjusted to one value share a slot.
  // MakeCatalogueTaper adjusts it again, which must leave it unchanged.
  const double Used = WindowParameter(Type, Parameter);
  bool Found = false;
  TSlot& Slot = SlotFor(Type, Count, Used, Found);
  if (!Found) {
    // Stays empty until the samples, sum and key are all in, so a form that fails leaves nothing
    // to be found.
    Slot.Type = -1;
    if (!MakeCatalogueTaper(Type, Count, Used, Slot.Taper)) return nullptr;
    Slot.Sum = 0;
    for (int j = 0; j < Count; ++j) Slot.Sum += Slot.Taper[j];
    Slot.Type = Type;
    Slot.Count = Count;
    Slot.Parameter = Used;
  }
  Slot.Used = ++Clock;
  return Slot.Taper;
}

float CatalogueGain(int Type, double Parameter) {
  // This call puts the taper in its slot, so the search below finds it. A sum of GainLength / 2
  // gives a gain of 2.
  if (CatalogueTaper(Type, GainLength, Parameter) == nullptr) return 1.0f;
  bool Found = false;
  const TSlot& Slot = SlotFor(Type, GainLength, WindowParameter(Type, Parameter), Found);
  return static_cast<float>(GainLength / Slot.Sum);
}
