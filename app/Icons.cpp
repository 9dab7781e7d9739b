#include "Icons.h"

#include <QPainter>
#include <QPolygon>
#include <cmath>

namespace {

constexpr int IconSize = 16;
constexpr int PictureSize = 32;
constexpr double Pi = 3.14159265358979323846;

// A pixmap of the given size with the chart's black face and lime axes.
QPixmap ChartFace(int Size) {
  QPixmap Face(Size, Size);
  Face.fill(Qt::black);
  QPainter Painter(&Face);
  Painter.setPen(Qt::green);
  Painter.drawLine(1, 1, 1, Size - 2);
  Painter.drawLine(1, Size - 2, Size - 2, Size - 2);
  return Face;
}

}  // namespace

QIcon QuenzelWindowIcon() {
  QPixmap Icon = ChartFace(IconSize);
  QPainter Painter(&Icon);
  Painter.setPen(Qt::yellow);
  // One period of a sine across the plot area, centred vertically.
  QPolygon Curve;
  for (int x = 3; x < IconSize - 1; ++x) {
    const double Phase = 2 * Pi * (x - 3) / (IconSize - 4);
    Curve << QPoint(x, static_cast<int>(7 - 4.5 * std::sin(Phase)));
  }
  Painter.drawPolyline(Curve);
  return QIcon(Icon);
}

QPixmap QuenzelAboutPicture() {
  QPixmap Picture = ChartFace(PictureSize);
  QPainter Painter(&Picture);
  Painter.setPen(Qt::yellow);
  // A handful of spectral lines falling off to the right, as in a spectrum.
  constexpr int Heights[] = {24, 6, 16, 4, 10, 3, 6, 2, 4, 2, 3, 1, 2};
  const int Base = PictureSize - 3;
  int x = 4;
  for (int Height : Heights) {
    Painter.drawLine(x, Base, x, Base - Height);
    x += 2;
  }
  Painter.setPen(Qt::red);
  Painter.drawLine(3, Base - 25, PictureSize - 3, Base - 25);
  return Picture;
}
