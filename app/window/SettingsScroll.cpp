/*
 * Fixes the scroll area's width on each resize, and only when it differs, so that the resize this
 * causes does not repeat endlessly.
 */
#include "SettingsScroll.h"

#include <QScrollBar>

TSettingsScroll::TSettingsScroll(int ColumnWidth, QWidget* Owner) : QScrollArea(Owner), FColumnWidth(ColumnWidth) {}

void TSettingsScroll::resizeEvent(QResizeEvent* Event) {
  QScrollArea::resizeEvent(Event);
  const bool Scrolls = widget() && viewport()->height() < widget()->minimumHeight();
  const int Wanted = FColumnWidth + (Scrolls ? verticalScrollBar()->sizeHint().width() : 0);
  if (width() != Wanted) setFixedWidth(Wanted);
}
