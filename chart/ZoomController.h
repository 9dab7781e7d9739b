#pragma once
// TZoomController: zoom and pan of one chart by mouse and keys. Over the
// plot area the wheel zooms X about the mouse (Ctrl: Y), a left drag pans,
// Shift and a left drag draw a rubber band to zoom to, and a double-click
// goes back to the own ranges. On the focused chart + and - zoom X about
// the plot's middle (Ctrl: Y), or about the readout's point while the keys
// hold it, Left and Right pan X, Up and Down pan Y and Home goes back. The arithmetic and its limits are those of ViewportZoom.h;
// each step sets the chart's viewport, which repaints it once. The band is
// drawn over the screen image, never into the picture.

#include "ViewportZoom.h"

#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QRect>

class QKeyEvent;
class QMouseEvent;
class QPainter;
class QWheelEvent;
class TTechGraph;

class TZoomController : public QObject {
  Q_OBJECT

public:
  // Watches Chart; the chart owns the controller.
  explicit TZoomController(TTechGraph* Chart);

  // A drag or a band in progress, during which the readout stays hidden.
  bool Gesturing() const { return FMode == TMode::Pan || FMode == TMode::Band; }
  // The band in chart pixels, from the press to the mouse; null while none
  // is drawn. Its width and height are the distances moved.
  QRect Band() const;

  // The limits of each axis as of now; an axis that is never zoomed (a
  // logarithmic or time-of-day one) has an empty own range.
  TAxisZoomRule XRule() const;
  TAxisZoomRule YRule() const;

signals:
  // A drag or a band starts (true) or ends (false).
  void GestureChanged(bool Active);

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  enum class TMode { Idle, Pressed, Pan, Band };

  bool Wheel(QWheelEvent& Event);
  void Press(const QMouseEvent& Event);
  bool Move(const QMouseEvent& Event);
  bool Release(const QMouseEvent& Event);
  bool DoubleClick(const QMouseEvent& Event);
  bool Key(const QKeyEvent& Event);
  static bool IsZoomKey(const QKeyEvent& Event);
  void SetViewport(const TAxisViewport& X, const TAxisViewport& Y);
  void PanTo(const QPointF& Mouse);
  void ZoomToBand();
  void SetBand(const QPoint& End);
  void EndGesture();
  void PaintBand(QPainter& Painter) const;
  bool InPlot(const QPointF& Mouse) const;
  double XAt(double MouseX) const;
  double YAt(double MouseY) const;

  TTechGraph* FChart;
  TMode FMode = TMode::Idle;
  bool FBandAsked = false;  // Shift was down at the press
  QPointF FPress;
  TAxisViewport FPressX;  // the viewports when the drag started
  TAxisViewport FPressY;
  QPoint FBandEnd;  // the band's corner under the mouse, within the plot
  // The series' point spacing, kept from one zoom step to the next.
  mutable double FSpacing = 0;
  mutable bool FSpacingKnown = false;
  bool FZooming = false;  // a repaint is our own zoom step's
};
