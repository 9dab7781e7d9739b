#pragma once
// A redraw's fixed steps (background, axes, labels, grid) kept between
// redraws: they read only the chart's look, its font and the bitmap's
// shape, never its values, so a redraw with new data and the same look
// (a running chart's every frame) writes back the pixels they drew the
// last time instead of laying out and drawing the axes again. Each kind
// of redraw (paint, replot) keeps its own.

#include "ChartDescription.h"
#include "KeptLayer.h"

#include <QRect>
#include <QSize>
#include <cstdint>
#include <string>
#include <string_view>

// Everything the fixed steps read: the chart without its lists, the font,
// the bitmap's logical size and where its device pixels lie on the chart's.
// Its texts are those of the redraw's description; a kept key holds copies.
struct TBackdropKey {
  TChartDescription Chart;  // its lists and series left out
  std::string_view Face;
  std::int32_t FontHeight = 0;
  bool Bold = false;
  bool Italic = false;
  double Ratio = 0;
  QSize Logical;  // the bitmap's size in logical pixels
  QRect Device;   // its pixels on the chart's device pixels
};
TBackdropKey BackdropKey(const TChartDescription& Chart, std::string_view Face, std::int32_t FontHeight, bool Bold,
                         bool Italic, double Ratio, QSize Logical, QRect Device);
// Equal in every field, floating-point values bit for bit (-0 writes its sign).
bool operator==(const TBackdropKey& A, const TBackdropKey& B);

// The last two looks' fixed pixels: a look that flips between two ranges
// (a top that a spectrum's peak sets anew each frame, one ulp apart from
// frame to frame) keeps both.
class TKeptBackdrop {
public:
  TKeptBackdrop() = default;
  TKeptBackdrop(const TKeptBackdrop&) = delete;  // its keys point into its own texts
  TKeptBackdrop& operator=(const TKeptBackdrop&) = delete;

  // The background and the fixed steps of a redraw with Key into Target:
  // Fill covers every pixel of it with Background, DrawFixed draws the
  // fixed steps, true when none of them faulted. A redraw with a key seen
  // before keeps what they drew after drawing it; the next fills and
  // writes that back itself. Only fixed steps without a fault are kept.
  template <typename TFill, typename TDrawFixed>
  void Draw(const TBackdropKey& Key, const TFillTarget& Target, std::uint32_t Background, TFill Fill,
            TDrawFixed DrawFixed) {
    bool Seen = false;
    TEntry& Entry = EntryFor(Key, Seen);
    if (Seen && Entry.Layer.Paint(Target)) return;
    Fill();
    const bool Sound = DrawFixed();
    if (!Sound) Entry.Refused = true;
    else if (Seen && !Entry.Refused) Entry.Refused = !Entry.Layer.Capture(Target, Background);
  }

private:
  struct TEntry {
    TBackdropKey Key;  // its texts in the strings below
    std::string Title, XName, YName, Face;
    bool HasKey = false;
    bool Refused = false;  // its fixed steps faulted, or were too many pixels to keep
    TKeptLayer Layer;
  };
  // The entry that holds Key (Seen), else the one used less lately, now
  // Key's with nothing kept.
  TEntry& EntryFor(const TBackdropKey& Key, bool& Seen);
  static void Keep(TEntry& Entry, const TBackdropKey& Key);

  TEntry FEntries[2];
  int FLast = 0;  // the entry used last
};
