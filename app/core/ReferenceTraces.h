#pragma once
// The reference traces of one chart pane: copies of the pane's series that
// the user kept to compare with what the pane shows now, each with its
// legend text and one of three colours. A reference belongs to the view and
// scale it was kept from and is shown only while the pane shows them again.
// Nothing is kept beyond the store's life. Plain C++.

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// What a pane shows as far as a reference cares: the view ("time",
// "amplitude", "rms", "power", "phase", as the readout names it) and
// whether its values are decibels.
struct TTraceKey {
  std::string View;
  bool Decibel = false;

  bool operator==(const TTraceKey& Other) const { return View == Other.View && Decibel == Other.Decibel; }
  bool operator!=(const TTraceKey& Other) const { return !(*this == Other); }
};

struct TTracePoint {
  double X;
  double Y;
};

struct TReferenceTrace {
  TTraceKey Key;
  std::string Legend;  // "Hanning, zero padding 1024"
  int Colour = 0;      // 0..2, which of the three reference colours
  std::vector<double> X;  // the points, as the chart takes them
  std::vector<double> Y;
};

class TReferenceStore {
public:
  static constexpr int Capacity = 3;

  // The references shown for one key, oldest first.
  struct TShown {
    std::array<const TReferenceTrace*, Capacity> Traces{};
    int Count = 0;
  };

  // Keeps a copy of Count points. With Capacity references kept, the new
  // one replaces the oldest and takes its colour; else it takes the first
  // colour no kept reference has.
  void Keep(const TTraceKey& Key, const std::string& Legend, const TTracePoint* Points, std::size_t Count);
  void Clear();
  int Count() const { return static_cast<int>(FTraces.size()); }
  // Allocates nothing: it runs on every redraw of the pane.
  TShown ShownFor(const TTraceKey& Key) const;

private:
  int FreeColour() const;

  std::vector<TReferenceTrace> FTraces;  // oldest first
};

// A trace's legend text: "Hanning, zero padding 1024", with ", kept
// samples" when the window covered only the kept samples.
std::string TraceLegend(const std::string& WindowCaption, int KeptSamples, bool KeptOnly);
// The live trace's: "now: " and the same.
std::string LiveLegend(const std::string& WindowCaption, int KeptSamples, bool KeptOnly);
