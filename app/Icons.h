#pragma once
// The program's own pictures, drawn in code with a few plain colours:
// the 16 x 16 window icon (a sine on a black chart with lime axes) and the
// 32 x 32 About picture (spectral lines over a lime axis).

#include <QIcon>
#include <QPixmap>

QIcon QuenzelWindowIcon();
QPixmap QuenzelAboutPicture();
