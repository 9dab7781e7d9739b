#include "ReferenceTraces.h"

#include <algorithm>

void TReferenceStore::Keep(const TTraceKey& Key, const std::string& Legend, const TTracePoint* Points,
                           std::size_t Count) {
  if (Count == 0) return;  // an empty series is nothing to compare with
  int Colour = FreeColour();
  if (FTraces.size() >= static_cast<std::size_t>(Capacity)) {
    Colour = FTraces.front().Colour;
    FTraces.erase(FTraces.begin());
  }
  TReferenceTrace Trace{Key, Legend, Colour, {}, {}};
  for (std::size_t I = 0; I < Count; ++I) {
    Trace.X.push_back(Points[I].X);
    Trace.Y.push_back(Points[I].Y);
  }
  FTraces.push_back(std::move(Trace));
}

int TReferenceStore::FreeColour() const {
  for (int Colour = 0; Colour < Capacity; ++Colour) {
    const bool Taken = std::any_of(FTraces.begin(), FTraces.end(),
                                   [Colour](const TReferenceTrace& Trace) { return Trace.Colour == Colour; });
    if (!Taken) return Colour;
  }
  return 0;
}

void TReferenceStore::Clear() { FTraces.clear(); }

TReferenceStore::TShown TReferenceStore::ShownFor(const TTraceKey& Key) const {
  TShown Shown;
  for (const TReferenceTrace& Trace : FTraces)
    if (Trace.Key == Key) Shown.Traces[Shown.Count++] = &Trace;
  return Shown;
}

std::string TraceLegend(const std::string& WindowCaption, int KeptSamples, bool KeptOnly) {
  std::string Text = WindowCaption + ", zero padding " + std::to_string(KeptSamples);
  if (KeptOnly) Text += ", kept samples";
  return Text;
}

std::string LiveLegend(const std::string& WindowCaption, int KeptSamples, bool KeptOnly) {
  return "now: " + TraceLegend(WindowCaption, KeptSamples, KeptOnly);
}
