#pragma once
// Runs the handler of a checkable button (speed button, check box, radio
// button) once for every click and once for every change of its state that
// no click caused: toggle(), setChecked, a screen reader's Toggle action, a
// menu item. A click that changes the state runs it after the change; a
// click on a grouped button that is already down, which changes nothing,
// runs it too. In an exclusive group only the button that became checked
// runs it, not the one that was raised.

#include <functional>

class QAbstractButton;
class QObject;

// Context ends the connections when it is destroyed, as with connect().
void ConnectCheckable(QAbstractButton* Button, QObject* Context, std::function<void()> Handler);
