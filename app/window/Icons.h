#pragma once
// The program's own pictures: the window icon, in every size the desktop
// installs, from the same artwork as the launcher (desktop/icons), and the
// About dialog's 32 x 32 picture of its own, drawn in code with a few plain
// colours (spectral lines over a lime axis).

#include <QIcon>
#include <QPixmap>

QIcon QuenzelWindowIcon();
QPixmap QuenzelAboutPicture();
