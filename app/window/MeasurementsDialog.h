#pragma once
// TMeasurementsDialog: the non-modal "Measurements" dialog: each measure
// of the current analysis with its value, unit and the lines its lobes
// used, its definition as the row's tooltip, the harmonics in dBc, and why
// a measure is none. "Copy" puts the table on the clipboard as
// tab-separated text. The window tells it each analysis (TSignalTools
// paces that during Run).

#include <QDialog>

#include "MeasurementTable.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TMeasurementsDialog : public QDialog {
  Q_OBJECT

public:
  explicit TMeasurementsDialog(QWidget* Owner);

  void Show(const TMeasurements& Measurements);
  void Open();
  // The table as tab-separated text, the lobes' line below it.
  QString TableText() const;
  void CopyTable();

  QTableWidget* Table;
  QLabel* Lobes;  // the DC and fundamental lobes, the noise lines; or why every measure is none
  QPushButton* CopyButton;
  QPushButton* CloseButton;

private:
  TMeasureRows FRows{};
};
