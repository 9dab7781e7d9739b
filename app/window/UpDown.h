#pragma once
// TUpDown: an up-down spinner attached to an edit. It steps its position by
// 1 between Min and Max without wrapping, writes the position as plain
// decimal digits into the edit and emits Click on every step, also at a
// limit. The Up and Down keys in the edit step it exactly as a click does.
// When the edit holds a whole number the user typed, a step starts from that
// number (brought into range) rather than from the last position.

#include <QWidget>

class QLineEdit;
class QToolButton;

class TUpDown : public QWidget {
  Q_OBJECT

public:
  enum TDirection { btNext, btPrev };

  // Attaches to Associate and writes Position into it.
  TUpDown(QLineEdit* Associate, int Min, int Max, int Position, QWidget* Owner);

  int Min() const { return FMin; }
  int Max() const { return FMax; }
  int Position() const { return FPosition; }
  QLineEdit* Associate() const { return FAssociate; }
  QToolButton* UpButton() const { return FUp; }
  QToolButton* DownButton() const { return FDown; }

  // One step up (btNext) or down (btPrev), as a click on an arrow.
  void Step(TDirection Direction);
  // Straight to Position (brought into range), with one Click toward it, as
  // a screen reader sets a spin button's value; no Click if it is there.
  void StepTo(int Position);
  // Writes Text into the edit as a setup gives it, taking a whole number in
  // it as the position (brought into range); no Click.
  void SetText(const QString& Text);

signals:
  void Click(TUpDown::TDirection Direction);

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  int StartOfStep() const;
  void WritePosition();

  QLineEdit* FAssociate;
  QToolButton* FUp;
  QToolButton* FDown;
  int FMin;
  int FMax;
  int FPosition;
};
