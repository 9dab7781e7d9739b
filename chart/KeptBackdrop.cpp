/*
 * Decides whether a redraw's fixed steps would look the same as ones kept earlier. A key gathers
 * what they depend on, such as plot rectangle, axes, colours, font and ratio, and is compared with
 * two remembered entries. A miss takes over one entry, which then owns copies of the key's texts.
 */
#include "KeptBackdrop.h"

#include <cstring>

namespace {
// Compares bits, not values: a NaN limit matches itself instead of missing at every redraw, while
// 0.0 and -0.0 count as different.
bool SameBits(double A, double B) { return std::memcmp(&A, &B, sizeof A) == 0; }

bool SameAxis(const TAxisDescription& A, const TAxisDescription& B) {
  return SameBits(A.Min, B.Min) && SameBits(A.Max, B.Max) && A.Ticks == B.Ticks && A.Precision == B.Precision &&
         A.Log == B.Log && A.Dates == B.Dates && A.Name == B.Name && A.Zoomed == B.Zoomed;
}

bool SameLook(const TChartDescription& A, const TChartDescription& B) {
  return A.Plot.Left == B.Plot.Left && A.Plot.Top == B.Plot.Top && A.Plot.Right == B.Plot.Right &&
         A.Plot.Bottom == B.Plot.Bottom && A.Color == B.Color && A.ColorAxis == B.ColorAxis &&
         A.ColorTicks == B.ColorTicks && A.Title == B.Title && SameAxis(A.X, B.X) && SameAxis(A.Y, B.Y);
}
}  // namespace

TBackdropKey BackdropKey(const TChartDescription& Chart, std::string_view Face, std::int32_t FontHeight, bool Bold,
                         bool Italic, double Ratio, QSize Logical, QRect Device) {
  TBackdropKey Key{Chart, Face, FontHeight, Bold, Italic, Ratio, Logical, Device};
  // Values and series play no part in the comparison, so their pointers are cleared and a kept key
  // holds none that could dangle.
  Key.Chart.XValues = Key.Chart.YValues = nullptr;
  Key.Chart.XCount = Key.Chart.YCount = 0;
  Key.Chart.Series = nullptr;
  Key.Chart.SeriesCount = 0;
  Key.Chart.SeriesBehind = nullptr;
  Key.Chart.SeriesStems = nullptr;
  Key.Chart.Locale = nullptr;
  return Key;
}

bool operator==(const TBackdropKey& A, const TBackdropKey& B) {
  return SameLook(A.Chart, B.Chart) && A.Face == B.Face && A.FontHeight == B.FontHeight && A.Bold == B.Bold &&
         A.Italic == B.Italic && SameBits(A.Ratio, B.Ratio) && A.Logical == B.Logical && A.Device == B.Device;
}

TKeptBackdrop::TEntry& TKeptBackdrop::EntryFor(const TBackdropKey& Key, bool& Seen) {
  for (int Index = 0; Index < 2; ++Index) {
    TEntry& Entry = FEntries[Index];
    if (Entry.HasKey && Entry.Key == Key) {
      FLast = Index;
      Seen = true;
      return Entry;
    }
  }
  // Replaces the entry not used last: after a hit on entry 0, a miss takes entry 1 and entry 0
  // survives.
  FLast = 1 - FLast;
  TEntry& Entry = FEntries[FLast];
  Keep(Entry, Key);
  Entry.HasKey = true;
  Entry.Refused = false;
  Entry.Layer.Forget();
  Seen = false;
  return Entry;
}

// The key's texts copied into the entry, so that it outlives the redraw.
void TKeptBackdrop::Keep(TEntry& Entry, const TBackdropKey& Key) {
  Entry.Key = Key;
  Entry.Title.assign(Key.Chart.Title);
  Entry.XName.assign(Key.Chart.X.Name);
  Entry.YName.assign(Key.Chart.Y.Name);
  Entry.Face.assign(Key.Face);
  // Assigning the key copied views of the caller's text; they are pointed at the entry's own
  // strings only after those are filled, since filling may move their storage.
  Entry.Key.Chart.Title = Entry.Title;
  Entry.Key.Chart.X.Name = Entry.XName;
  Entry.Key.Chart.Y.Name = Entry.YName;
  Entry.Key.Face = Entry.Face;
}
