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
#include <QString>
#include <cstdint>

// Everything the fixed steps read: the chart without its lists, the font,
// the bitmap's logical size and where its device pixels lie on the chart's.
struct TBackdropKey {
  TChartDescription Chart;  // its lists and series left out
  QString Face;
  std::int32_t FontHeight = 0;
  bool Bold = false;
  bool Italic = false;
  double Ratio = 0;
  QSize Logical;  // the bitmap's size in logical pixels
  QRect Device;   // its pixels on the chart's device pixels
};
TBackdropKey BackdropKey(const TChartDescription& Chart, const QString& Face, std::int32_t FontHeight, bool Bold,
                         bool Italic, double Ratio, QSize Logical, QRect Device);
// Equal in every field, floating-point values bit for bit (-0 writes its sign).
bool operator==(const TBackdropKey& A, const TBackdropKey& B);

class TKeptBackdrop {
public:
  // The background and the fixed steps of a redraw with Key into Target:
  // Fill covers every pixel of it with Background, DrawFixed draws the
  // fixed steps, true when none of them faulted. A redraw with the key of
  // the one before keeps what they drew after drawing it; the next fills
  // and writes that back itself. Only fixed steps without a fault are kept.
  template <typename TFill, typename TDrawFixed>
  void Draw(const TBackdropKey& Key, const TFillTarget& Target, std::uint32_t Background, TFill Fill,
            TDrawFixed DrawFixed) {
    const bool Again = SameAsLast(Key);
    if (Again && FLayer.Paint(Target)) return;
    Fill();
    const bool Sound = DrawFixed();
    if (!Sound) FRefused = true;
    else if (Again && !FRefused) FRefused = !FLayer.Capture(Target, Background);
  }
  void Forget();
  // Whether the next redraw with the last key writes kept pixels back.
  bool Holds() const { return FLayer.Holds(); }

private:
  // Remembers Key; true when it is the last one's.
  bool SameAsLast(const TBackdropKey& Key);

  TBackdropKey FKey;
  bool FHasKey = false;
  bool FRefused = false;  // this key's fixed steps faulted, or were too many pixels to keep
  TKeptLayer FLayer;
};
