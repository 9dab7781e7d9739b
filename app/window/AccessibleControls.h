#pragma once
// What a screen reader is told about the main window's own kinds of
// control, where Qt's own description falls short:
// - an edit with its up-down spinner is a spin button with its value,
//   minimum and maximum (a read-only edit that only the spinner changes
//   too), and every step is announced as a new value; the spinner's arrows
//   are named buttons that take no focus;
// - a button that is not checkable but stands for a state (Run while the
//   animation runs, Display while the upper pane is hidden) is checkable,
//   checked in that state: a check box to a screen reader, as Qt 6.4 shows
//   its own checkable buttons;
// - a frame holding a part of the window is a named group.
// The marks are made before the first screen-reader query of the control.

#include <QVariant>
#include <functional>

class QAbstractButton;
class QAccessibleEvent;
class QLineEdit;
class QString;
class QWidget;
class TUpDown;

// What a spin button reads and steps: its value (what the edit's text
// stands for), range and step, a step up (+1) or down (-1) as its arrows
// make it, and a new value given by a screen reader. A TUpDown's is made
// from the spinner; another spinner gives its own.
struct TSpinValue {
  std::function<QVariant()> Current, Min, Max, StepSize;
  std::function<void(int Steps)> Step;
  std::function<void(const QVariant& Value)> SetTo;
};

// Qt asks its own factories first for its own classes; this one must be
// installed after the application object, and is installed once.
void InstallAccessibleControls();

void MarkSpinEdit(QLineEdit* Edit, TUpDown* Spinner);
// The caller announces the new values (AnnounceValue).
void MarkSpinEdit(QLineEdit* Edit, TSpinValue Value);
void MarkStateButton(QAbstractButton* Button, std::function<bool()> Checked);
void MarkGroup(QWidget* Frame, const QString& Name);

// Tells a screen reader that a state button's state may have changed, or
// that a spin button has a new value.
void AnnounceState(QAbstractButton* Button);
void AnnounceValue(QWidget* Control, const QVariant& Value);

// Every event the window sends a screen reader itself goes through here.
// Where no screen reader listens (offscreen, in tests) Qt drops events, so
// a watcher sees them as they are sent; none by default.
void Announce(QAccessibleEvent& Event);
void WatchAnnouncements(std::function<void(const QAccessibleEvent& Event)> Watcher);
