/*
 * Keeps a number in step with the text of an edit. Arrow clicks and the Up and Down keys go
 * through Step, which takes its start from the text, stores the new position, writes it back and
 * only then emits Click, so a handler finds both up to date. SetText changes the position
 * silently.
 */
#include "UpDown.h"

#include "Generator.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>
#include <cstdint>

namespace {

QToolButton* MakeArrow(Qt::ArrowType Arrow, QWidget* Owner) {
  auto* Button = new QToolButton(Owner);
  Button->setArrowType(Arrow);
  // A held arrow repeats clicked, and so the step; without focus of its own it leaves the cursor
  // in the edit.
  Button->setAutoRepeat(true);
  Button->setFocusPolicy(Qt::NoFocus);
  return Button;
}

}  // namespace

// Min must not exceed Max, as std::clamp requires. The edit's earlier text is overwritten, without
// a Click.
TUpDown::TUpDown(QLineEdit* Associate, int Min, int Max, int Position, QWidget* Owner)
    : QWidget(Owner),
      FAssociate(Associate),
      FUp(MakeArrow(Qt::UpArrow, this)),
      FDown(MakeArrow(Qt::DownArrow, this)),
      FMin(Min),
      FMax(Max),
      FPosition(std::clamp(Position, Min, Max)) {
  connect(FUp, &QToolButton::clicked, this, [this] { Step(btNext); });
  connect(FDown, &QToolButton::clicked, this, [this] { Step(btPrev); });
  FAssociate->installEventFilter(this);
  WritePosition();
}

void TUpDown::Step(TDirection Direction) {
  const int From = StartOfStep();
  FPosition = Direction == btNext ? std::min(From + 1, FMax) : std::max(From - 1, FMin);
  WritePosition();
  emit Click(Direction);
}

void TUpDown::StepTo(int Position) {
  const int From = StartOfStep();
  const int To = std::clamp(Position, FMin, FMax);
  // The text is compared too: with a maximum of 10 and "50" typed, StepTo(10) starts at 10 but
  // still rewrites the edit and emits btNext.
  if (To == From && FAssociate->text() == QString::number(To)) return;
  FPosition = To;
  WritePosition();
  emit Click(To < From ? btPrev : btNext);
}

void TUpDown::SetText(const QString& Text) {
  std::int32_t Value = 0;
  // Text that is no whole number leaves the position alone, yet the edit shows it unchanged.
  if (TryStrToInt(Text.toStdString(), Value)) FPosition = std::clamp(Value, FMin, FMax);
  FAssociate->setText(Text);
}

int TUpDown::StartOfStep() const {
  // What the user typed counts as the generator reads it: a whole number or nothing.
  std::int32_t Typed = 0;
  if (!TryStrToInt(FAssociate->text().toStdString(), Typed)) return FPosition;
  return std::clamp(Typed, FMin, FMax);
}

void TUpDown::WritePosition() { FAssociate->setText(QString::number(FPosition)); }

bool TUpDown::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FAssociate && Event->type() == QEvent::KeyPress) {
    const int Key = static_cast<QKeyEvent*>(Event)->key();
    if (Key == Qt::Key_Up || Key == Qt::Key_Down) {
      Step(Key == Qt::Key_Up ? btNext : btPrev);
      // Returning true keeps the key from the edit.
      return true;
    }
  }
  return QWidget::eventFilter(Watched, Event);
}

void TUpDown::resizeEvent(QResizeEvent*) {
  const int Half = height() / 2;
  FUp->setGeometry(0, 0, width(), Half);
  // The lower arrow takes the odd pixel: a height of 25 gives 12 and 13.
  FDown->setGeometry(0, Half, width(), height() - Half);
}
