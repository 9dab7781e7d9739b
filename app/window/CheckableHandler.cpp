#include "CheckableHandler.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <memory>

namespace {

bool InExclusiveGroup(const QAbstractButton* Button) {
  if (const QButtonGroup* Group = Button->group()) return Group->exclusive();
  return Button->autoExclusive();
}

}  // namespace

// Every click, by mouse, key, click() or a screen reader's Press, first
// emits pressed, then changes the state (emitting toggled) and then emits
// clicked. The state at the press tells whether the click changed it, and so
// whether toggled has already run the handler.
void ConnectCheckable(QAbstractButton* Button, QObject* Context, std::function<void()> Handler) {
  auto CheckedAtPress = std::make_shared<bool>(Button->isChecked());
  QObject::connect(Button, &QAbstractButton::pressed, Context,
                   [Button, CheckedAtPress] { *CheckedAtPress = Button->isChecked(); });
  QObject::connect(Button, &QAbstractButton::toggled, Context, [Button, Handler](bool Checked) {
    if (Checked || !InExclusiveGroup(Button)) Handler();
  });
  QObject::connect(Button, &QAbstractButton::clicked, Context, [CheckedAtPress, Handler](bool Checked) {
    if (Checked == *CheckedAtPress) Handler();
  });
}
