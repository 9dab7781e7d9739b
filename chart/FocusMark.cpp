#include "FocusMark.h"

#include <QEvent>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QRegion>

#include "QtCodes.h"
#include "TechGraph.h"

TFocusMark::TFocusMark(TTechGraph* Chart) : QObject(Chart), FChart(Chart) {
  Chart->AddOverlayPainter([this](QPainter& Painter) { Paint(Painter); });
  Chart->installEventFilter(this);
}

// One logical pixel all round holds the outermost device pixels at any ratio.
QRegion TFocusMark::Region() const {
  const QRect Whole = FChart->rect();
  return QRegion(Whole).subtracted(QRegion(Whole.adjusted(1, 1, -1, -1)));
}

bool TFocusMark::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FChart && (Event->type() == QEvent::FocusIn || Event->type() == QEvent::FocusOut))
    FChart->UpdateOverlay(Region());
  return QObject::eventFilter(Watched, Event);
}

// Drawn in device pixels, every other one along each side from its first
// corner on, so the dots fall alike at any size and ratio.
void TFocusMark::Paint(QPainter& Painter) const {
  if (!FChart->hasFocus()) return;
  const qreal Ratio = FChart->devicePixelRatioF();
  const QSize Device = (QSizeF(FChart->size()) * Ratio).toSize();
  if (Device.isEmpty()) return;
  const int Right = Device.width() - 1;
  const int Bottom = Device.height() - 1;
  QPolygon Dots;
  for (int X = 0; X <= Right; X += 2) Dots << QPoint(X, 0) << QPoint(X, Bottom);
  for (int Y = 0; Y <= Bottom; Y += 2) Dots << QPoint(0, Y) << QPoint(Right, Y);
  Painter.save();
  Painter.resetTransform();
  Painter.scale(1 / Ratio, 1 / Ratio);
  Painter.setRenderHint(QPainter::Antialiasing, false);
  Painter.setPen(QPen(QtColor(FChart->ColorTicks()), 0));  // cosmetic: one device pixel
  Painter.drawPoints(Dots);
  Painter.restore();
}
