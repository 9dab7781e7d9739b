#include "FormFont.h"

#include <QApplication>

QFont FormFont() {
  QFont Font(FormFontFamily);
  Font.setStyleHint(QFont::SansSerif);
  Font.setPixelSize(FormFontPixels);
  return Font;
}

// The class names under which QApplication keeps a theme's fonts; a
// windowed widget (a menu, a dialog) takes its font from there, not from
// the window that opened it.
void UseFormFontEverywhere() {
  const QFont Font = FormFont();
  QApplication::setFont(Font);
  for (const char* ClassName :
       {"QMenu", "QMenuBar", "QMenuItem", "QMessageBox", "QLabel", "QTipLabel", "QStatusBar", "QPushButton",
        "QCheckBox", "QRadioButton", "QToolButton", "QAbstractItemView", "QListView", "QHeaderView",
        "QComboMenuItem", "QComboLineEdit", "QDockWidgetTitle", "QMdiSubWindowTitleBar"})
    QApplication::setFont(Font, ClassName);
}
