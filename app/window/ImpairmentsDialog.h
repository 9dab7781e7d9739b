#pragma once
// TImpairmentsDialog: the non-modal "Signal Impairments" dialog: white
// noise (RMS level, seed, new noise every Run tick), the quantiser (bits,
// full scale), clipping and the polynomial nonlinearity, each 0 = off.
// Decimal edits take the locale's separator. A value is checked when it is
// entered (Enter, or leaving the edit): a text that is not a number or is
// out of range is Refused and changes nothing; a valid entry that changes
// the impairments, or mends a refused one, is Entered.

#include <QDialog>
#include <array>

#include "Impairments.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

class TImpairmentsDialog : public QDialog {
  Q_OBJECT

public:
  explicit TImpairmentsDialog(QWidget* Owner);

  // Writes Settings into the edits; emits nothing.
  void SetImpairments(const TImpairments& Settings);
  const TImpairments& Impairments() const { return FSettings; }
  // Shows the dialog, or brings it to the front.
  void Open();

  QLineEdit* Edit(TImpairmentField Field) const { return FEdits[static_cast<int>(Field)]; }
  QCheckBox* EveryTickBox;
  QPushButton* CloseButton;

signals:
  void Entered(const TImpairments& Settings);
  void Refused();

private:
  void Commit();
  // The edits' values, or false for the first that is not valid.
  bool ReadEdits(TImpairments& Settings) const;

  static constexpr int FieldCount = 7;
  std::array<QLineEdit*, FieldCount> FEdits{};
  TImpairments FSettings;
  bool FRefused = false;
};
