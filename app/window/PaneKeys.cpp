#include "PaneKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QKeyEvent>
#include <QMenu>
#include <QWidget>

TPaneKeys::TPaneKeys(QWidget* Chart, const TPaneButtons& Buttons) : QObject(Chart), FButtons(Buttons) {
  Chart->installEventFilter(this);
}

// Shift may be held (Caps Lock gives the same key); Ctrl and Alt belong to
// the window's shortcuts.
QAbstractButton* TPaneKeys::ButtonFor(int Key, Qt::KeyboardModifiers Modifiers) const {
  if (Modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return nullptr;
  switch (Key) {
    case Qt::Key_T: return FButtons.Time;
    case Qt::Key_A: return FButtons.Amplt;
    case Qt::Key_P: return FButtons.Phase;
    case Qt::Key_R: return FButtons.Rms;
    case Qt::Key_W: return FButtons.Power;
    case Qt::Key_L: return FButtons.Lin;
    case Qt::Key_G: return FButtons.Log;
    case Qt::Key_S: return FButtons.Peak;
    default: return nullptr;
  }
}

bool TPaneKeys::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::KeyPress) {
    const auto* Key = static_cast<QKeyEvent*>(Event);
    if (QAbstractButton* Button = ButtonFor(Key->key(), Key->modifiers())) {
      Button->click();  // exactly what the button does, also when it is down already
      return true;
    }
  }
  return QObject::eventFilter(Watched, Event);
}

namespace {

// A checkable item showing Button's state; an item of an exclusive group
// puts its button down, the lone item follows its own check mark.
QAction* AddChoice(QMenu& Menu, const QString& Caption, QAbstractButton* Button, QActionGroup* Group) {
  QAction* Item = Menu.addAction(Caption);
  Item->setCheckable(true);
  Item->setChecked(Button->isChecked());
  if (Group) Group->addAction(Item);
  QObject::connect(Item, &QAction::triggered, Button, [Button, Group](bool Checked) {
    Button->setChecked(Group ? true : Checked);
  });
  return Item;
}

}  // namespace

void AddViewMenu(QMenu& Menu, const TPaneButtons& Buttons) {
  QMenu* View = Menu.addMenu(QStringLiteral("&View"));
  auto* Views = new QActionGroup(View);
  AddChoice(*View, QStringLiteral("&Time Signal"), Buttons.Time, Views);
  AddChoice(*View, QStringLiteral("&Amplitude"), Buttons.Amplt, Views);
  AddChoice(*View, QStringLiteral("&Phase"), Buttons.Phase, Views);
  AddChoice(*View, QStringLiteral("&RMS"), Buttons.Rms, Views);
  AddChoice(*View, QStringLiteral("Po&wer"), Buttons.Power, Views);
  View->addSeparator();
  auto* Scales = new QActionGroup(View);
  AddChoice(*View, QStringLiteral("&Lin"), Buttons.Lin, Scales);
  AddChoice(*View, QStringLiteral("Lo&g"), Buttons.Log, Scales);
  View->addSeparator();
  AddChoice(*View, QStringLiteral("Peak &Scale"), Buttons.Peak, nullptr);
}
