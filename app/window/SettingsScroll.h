#pragma once
// TSettingsScroll: the settings column's scroller. As wide as the column,
// and by the scroll bar wider while the column does not fit in height.

#include <QScrollArea>

class TSettingsScroll : public QScrollArea {
public:
  TSettingsScroll(int ColumnWidth, QWidget* Owner);

protected:
  void resizeEvent(QResizeEvent* Event) override;

private:
  int FColumnWidth;
};
