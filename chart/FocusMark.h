#pragma once
// TFocusMark: the mark of a chart that has the keyboard focus, a dotted
// rectangle one device pixel wide in the chart's tick colour just inside
// its edge. It is painted over the screen image in the chart's paint
// events, never into the bitmap, so a copied or saved picture never shows
// it; gaining or losing the focus repaints the edge without redrawing the
// chart.

#include <QObject>

class QPainter;
class QRegion;
class TTechGraph;

class TFocusMark : public QObject {
public:
  // Watches Chart's focus and paints over it; the chart owns the mark.
  explicit TFocusMark(TTechGraph* Chart);

  // The logical pixels the mark may cover: the chart's outermost ring.
  QRegion Region() const;

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void Paint(QPainter& Painter) const;

  TTechGraph* FChart;
};
