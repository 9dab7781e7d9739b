#pragma once
// TWindowChoice: the Window box's items and the adjustable window's
// parameter edit. The box lists the window table: the classic windows
// first, then a separator and each further group under a header that cannot
// be chosen; this is the one place that maps the box's items to the table's
// indices. Each adjustable window keeps its own parameter, so that coming
// back to it finds the value left there. The edit, with its label and two
// arrows, shows only for an adjustable window; it steps on the parameter's
// grid with the arrows or the Up and Down keys, and reads what was typed
// (in the locale's decimal separator) when the window asks for it. To a
// screen reader the edit is one spin button over the parameter's range,
// stepped as the arrows step it.

#include <QObject>
#include <vector>

struct TSpinValue;
class QVariant;

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

class TWindowChoice : public QObject {
  Q_OBJECT

public:
  // Fills Box with the windows and builds the label, the edit and its arrows
  // on Owner, in that order (the edit follows what was made before it in
  // the Tab order).
  TWindowChoice(QComboBox* Box, QWidget* Owner);

  // The box's item of a table index, and the table index of an item (-1
  // for the separator and the headers).
  static int ItemOf(int Window);
  static int WindowOf(int Item);

  // The window of the box's current item.
  int Window() const;
  // Makes Window the box's current item, as the program selects (no
  // activated signal), and shows the edit with its parameter or hides it.
  void Select(int Window);
  // Follows the box after the user chose an item: shows the edit or hides it.
  void FollowBox();

  // The parameter Window works with: the last one read or stepped (its
  // default to begin with); 0 for a window without one. Every window's, index
  // for index with the window table.
  double Parameter(int Window) const;
  double Parameter() const { return Parameter(Window()); }
  const std::vector<double>& Parameters() const { return FParameters; }
  // Sets Window's parameter (kept within its range) and, if Window is shown,
  // the edit's text.
  void SetParameter(int Window, double Value);

  // Reads the edit into the selected window's parameter. False, with the
  // parameter as it was, for a text that is not a number within the range;
  // true for a window without a parameter.
  bool ReadTyped();

  QLabel* Label;
  QLineEdit* Edit;
  QToolButton* Up;
  QToolButton* Down;

signals:
  // Enter in the edit, or a step: the window runs the full cycle.
  void ParameterEntered();

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void Step(int Steps);
  void EnterValue(const QVariant& Value);
  double ShownValue() const;
  TSpinValue SpinValue();
  void ShowParameter();

  QComboBox* FBox;
  std::vector<double> FParameters;
};
