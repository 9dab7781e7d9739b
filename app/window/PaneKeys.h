#pragma once
// The keyboard's and the chart menu's ways to choose what a pane shows,
// besides its buttons. On a focused chart, keys without Ctrl or Alt press
// the pane's buttons: T, A, P, R and W the views, L Lin, G Log and S the
// peak scale. The chart menu's "&View" submenu holds the same choices as
// radio and check items that show the buttons' states; choosing one sets
// its button's state, which runs the button's handler.

#include <QObject>

class QAbstractButton;
class QMenu;

// One pane's buttons.
struct TPaneButtons {
  QAbstractButton* Time;
  QAbstractButton* Amplt;
  QAbstractButton* Phase;
  QAbstractButton* Rms;
  QAbstractButton* Power;
  QAbstractButton* Lin;
  QAbstractButton* Log;
  QAbstractButton* Peak;
};

// Watches Chart's keys; the chart owns it.
class TPaneKeys : public QObject {
  Q_OBJECT

public:
  TPaneKeys(QWidget* Chart, const TPaneButtons& Buttons);

  // The button a key presses, or nullptr for any other key.
  QAbstractButton* ButtonFor(int Key, Qt::KeyboardModifiers Modifiers) const;

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  TPaneButtons FButtons;
};

// Appends the "&View" submenu for the pane's buttons to Menu.
void AddViewMenu(QMenu& Menu, const TPaneButtons& Buttons);
