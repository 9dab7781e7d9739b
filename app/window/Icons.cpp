#include "Icons.h"

#include <QPainter>

namespace {

constexpr int PictureSize = 32;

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
  QIcon Icon;
  for (int Size : {16, 32, 48, 64, 128, 256})
    Icon.addFile(QStringLiteral(":/icons/quenzel-%1.png").arg(Size), QSize(Size, Size));
  return Icon;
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
