/*
 * Describes some widgets to screen readers as something other than Qt would: an edit with its
 * spinner as one spin button, a plain button as a check box, a frame as a named group. The Mark
 * functions file an entry per object in one table, and MarkedControl, the factory Qt asks for
 * interfaces, looks the object up there and builds the matching one. Objects without an entry are
 * left to Qt. InstallAccessibleControls has to run before Qt is asked about a marked object, or
 * Qt's own interface answers. Changes are told through Announce, which serves the watcher first
 * and Qt second.
 */
#include "AccessibleControls.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <unordered_map>
#include <utility>

#include "UpDown.h"

namespace {

// Kind decides which callbacks are filled: Value for SpinEdit, Checked for StateButton, neither
// for Group.
struct TMark {
  enum TKind { SpinEdit, StateButton, Group } Kind;
  TSpinValue Value;
  std::function<bool()> Checked;
};

std::function<void(const QAccessibleEvent&)>& Watcher() {
  static std::function<void(const QAccessibleEvent&)> Current;
  return Current;
}

std::unordered_map<const QObject*, TMark>& Marks() {
  static std::unordered_map<const QObject*, TMark> Table;
  return Table;
}

// A TUpDown's value: the edit's whole number, or else the spinner's position.
TSpinValue UpDownValue(QLineEdit* Edit, TUpDown* Spinner) {
  // The callbacks hold bare pointers, so edit and spinner must both live as long as the edit can
  // be asked. Step uses only the sign of its count: 3 sends a single btNext.
  return {[Edit, Spinner]() -> QVariant {
            bool Whole = false;
            const int Value = Edit->text().toInt(&Whole);
            return Whole ? Value : Spinner->Position();
          },
          [Spinner]() -> QVariant { return Spinner->Min(); },
          [Spinner]() -> QVariant { return Spinner->Max(); },
          []() -> QVariant { return 1; },
          [Spinner](int Steps) { Spinner->Step(Steps > 0 ? TUpDown::btNext : TUpDown::btPrev); },
          [Spinner](const QVariant& Value) { Spinner->StepTo(Value.toInt()); }};
}

// An edit and its spinner as one spin button. The edit's text is the text,
// and the value is what the spinner makes of it.
class TSpinEditAccessible : public QAccessibleWidget,
                            public QAccessibleValueInterface,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
public:
  TSpinEditAccessible(QLineEdit* Edit, TSpinValue Value)
      : QAccessibleWidget(Edit, QAccessible::SpinBox), FEdit(Edit), FValue(std::move(Value)) {}

  // Qt gets a void pointer and casts it to the interface it asked for. Each base class sits at its
  // own address within the object, so the cast to exactly that base is needed; a plain this would
  // be misread.
  void* interface_cast(QAccessible::InterfaceType Type) override {
    if (Type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    if (Type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (Type == QAccessible::EditableTextInterface && !FEdit->isReadOnly())
      return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(Type);
  }

  QString text(QAccessible::Text Kind) const override {
    // The text as typed, which may be empty or half a number; currentValue gives the number made
    // of it.
    if (Kind == QAccessible::Value) return FEdit->text();
    return QAccessibleWidget::text(Kind);
  }

  // A read-only edit is no typing place, but the spinner still changes it:
  // a spin button that cannot be typed in, not read-only text.
  QAccessible::State state() const override {
    QAccessible::State State = QAccessibleWidget::state();
    State.editable = !FEdit->isReadOnly();
    State.readOnly = false;
    State.selectableText = true;
    return State;
  }

  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
  }
  void doAction(const QString& Name) override {
    if (Name == increaseAction()) return FValue.Step(1);
    if (Name == decreaseAction()) return FValue.Step(-1);
    QAccessibleWidget::doAction(Name);
  }
  QStringList keyBindingsForAction(const QString& Name) const override {
    if (Name == increaseAction()) return {QStringLiteral("Up")};
    if (Name == decreaseAction()) return {QStringLiteral("Down")};
    return QAccessibleWidget::keyBindingsForAction(Name);
  }

  // Value.
  QVariant currentValue() const override { return FValue.Current(); }
  void setCurrentValue(const QVariant& Value) override { FValue.SetTo(Value); }
  QVariant maximumValue() const override { return FValue.Max(); }
  QVariant minimumValue() const override { return FValue.Min(); }
  QVariant minimumStepSize() const override { return FValue.StepSize(); }

  // Text.
  void selection(int Index, int* Start, int* End) const override {
    *Start = *End = 0;
    // A line edit has one selection at most, so only index 0 exists; otherwise both ends stay 0.
    if (Index != 0 || !FEdit->hasSelectedText()) return;
    *Start = FEdit->selectionStart();
    *End = FEdit->selectionEnd();
  }
  int selectionCount() const override { return FEdit->hasSelectedText() ? 1 : 0; }
  void addSelection(int Start, int End) override { setSelection(0, Start, End); }
  void removeSelection(int Index) override {
    if (Index == 0) FEdit->deselect();
  }
  void setSelection(int Index, int Start, int End) override {
    // QLineEdit wants a start and a length: the range 2 to 5 becomes start 2, length 3.
    if (Index == 0) FEdit->setSelection(Start, End - Start);
  }
  int cursorPosition() const override { return FEdit->cursorPosition(); }
  void setCursorPosition(int Position) override { FEdit->setCursorPosition(Position); }
  QString text(int Start, int End) const override {
    const QString Text = FEdit->text();
    // A negative or too large End means the end of the text: for "440", 1 to -1 gives "40".
    if (End < 0 || End > Text.size()) End = Text.size();
    return Start < 0 || Start > End ? QString() : Text.mid(Start, End - Start);
  }
  int characterCount() const override { return FEdit->text().size(); }
  // The edits are short and never scroll their text: a character stands
  // where the text before it ends, after the frame and the edit's margin.
  QRect characterRect(int Offset) const override {
    const QString Text = FEdit->text();
    if (Offset < 0 || Offset >= Text.size()) return {};
    const QFontMetrics Metrics = FEdit->fontMetrics();
    const QRect Contents = TextArea();
    // For offset 2 in "125" the left edge is that of the text area plus the width of "12".
    const int Left = Contents.left() + Metrics.horizontalAdvance(Text.left(Offset));
    const QRect Local(Left, Contents.center().y() - Metrics.height() / 2, Metrics.horizontalAdvance(Text.at(Offset)),
                      Metrics.height());
    // Screen readers work in screen coordinates, and offsetAtPoint relies on that too when it
    // compares its global point with these rectangles.
    return QRect(FEdit->mapToGlobal(Local.topLeft()), Local.size());
  }
  int offsetAtPoint(const QPoint& Global) const override {
    for (int Offset = 0; Offset < characterCount(); ++Offset)
      if (characterRect(Offset).contains(Global)) return Offset;
    return -1;
  }
  void scrollToSubstring(int Start, int) override { FEdit->setCursorPosition(Start); }
  // No formatting is reported, so the run is empty and starts and ends at Offset.
  QString attributes(int Offset, int* Start, int* End) const override {
    *Start = *End = Offset;
    return {};
  }

  // Editable text, for a writable edit only.
  void deleteText(int Start, int End) override { replaceText(Start, End, QString()); }
  void insertText(int Offset, const QString& Text) override { replaceText(Offset, Offset, Text); }
  void replaceText(int Start, int End, const QString& Text) override {
    if (FEdit->isReadOnly()) return;
    QString Whole = FEdit->text();
    // deleteText and insertText come through here as well, so this one check guards all three. End
    // may equal the length, which lets an insertion append: "5" at offset 2 of "12" gives "125".
    if (Start < 0 || End < Start || End > Whole.size()) return;
    FEdit->setText(Whole.replace(Start, End - Start, Text));
  }

private:
  static constexpr int EditTextMargin = 2;  // QLineEdit's own, left of its text
  // The text's rectangle in the edit's own coordinates. The style is asked with an option filled
  // in here, since QLineEdit's own initStyleOption is protected; the frame width must be 0 for a
  // frameless edit, or the text would seem shifted.
  QRect TextArea() const {
    QStyleOptionFrame Option;
    Option.initFrom(FEdit);
    const QStyle* Style = FEdit->style();
    Option.lineWidth = FEdit->hasFrame() ? Style->pixelMetric(QStyle::PM_DefaultFrameWidth, &Option, FEdit) : 0;
    const QRect Contents = Style->subElementRect(QStyle::SE_LineEditContents, &Option, FEdit);
    return Contents.marginsRemoved(FEdit->textMargins()).adjusted(EditTextMargin, 0, 0, 0);
  }

  QLineEdit* FEdit;
  TSpinValue FValue;
};

// A plain button that stands for a state: checkable, checked in that
// state, named by its caption unless it has a name of its own.
class TStateButtonAccessible : public QAccessibleWidget {
public:
  TStateButtonAccessible(QAbstractButton* Button, std::function<bool()> Checked)
      : QAccessibleWidget(Button, QAccessible::CheckBox), FButton(Button), FChecked(std::move(Checked)) {}

  QString text(QAccessible::Text Kind) const override {
    if (Kind == QAccessible::Name && FButton->accessibleName().isEmpty()) return FButton->text();
    return QAccessibleWidget::text(Kind);
  }
  QAccessible::State state() const override {
    QAccessible::State State = QAccessibleWidget::state();
    State.checkable = true;
    // Asked anew at each query and never stored, so the answer follows the program's state.
    State.checked = FChecked();
    return State;
  }
  QStringList actionNames() const override {
    return QAccessibleWidget::actionNames() << pressAction() << toggleAction();
  }
  void doAction(const QString& Name) override {
    // Both actions take the path of a mouse click, so a disabled button ignores them and the
    // button's own handlers change the state.
    if (Name == pressAction() || Name == toggleAction()) return FButton->click();
    QAccessibleWidget::doAction(Name);
  }

private:
  QAbstractButton* FButton;
  std::function<bool()> FChecked;
};

QAccessibleInterface* MarkedControl(const QString&, QObject* Object) {
  const auto Found = Marks().find(Object);
  // Null tells Qt to go on to its other ways of making an interface.
  if (Found == Marks().end() || !Object->isWidgetType()) return nullptr;
  const TMark& Mark = Found->second;
  switch (Mark.Kind) {
    // The casts hold because each kind is only entered by a function that takes that widget type.
    // The callbacks are copied into the interface, which then no longer depends on the table
    // entry; Qt owns the interface returned.
    case TMark::SpinEdit: return new TSpinEditAccessible(static_cast<QLineEdit*>(Object), Mark.Value);
    case TMark::StateButton: return new TStateButtonAccessible(static_cast<QAbstractButton*>(Object), Mark.Checked);
    case TMark::Group: return new QAccessibleWidget(static_cast<QWidget*>(Object), QAccessible::Grouping);
  }
  return nullptr;
}

// A control a screen reader asked about while it was being built has Qt's
// own interface already; it gives way to the marked one.
void Mark(QObject* Object, TMark Entry) {
  // The entry must stand before the query below, which may itself call MarkedControl to create the
  // interface.
  Marks()[Object] = std::move(Entry);
  // Without this a later object at the same address would be taken for the marked one.
  QObject::connect(Object, &QObject::destroyed, [Object] { Marks().erase(Object); });
  QAccessibleInterface* Existing = QAccessible::queryAccessibleInterface(Object);
  // A group is a plain QAccessibleWidget without a class of its own, so its role identifies it.
  // Once the old interface is deleted, the next query asks the factory again.
  if (Existing && !dynamic_cast<TSpinEditAccessible*>(Existing) && !dynamic_cast<TStateButtonAccessible*>(Existing) &&
      Existing->role() != QAccessible::Grouping)
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(Existing));
}

}  // namespace

// The static's initializer runs once, so further calls install nothing more.
void InstallAccessibleControls() {
  static const bool Installed = [] {
    QAccessible::installFactory(MarkedControl);
    return true;
  }();
  (void)Installed;
}

void MarkSpinEdit(QLineEdit* Edit, TUpDown* Spinner) {
  MarkSpinEdit(Edit, UpDownValue(Edit, Spinner));
  // A step writes a new value: say so, as a spin box does.
  QObject::connect(Spinner, &TUpDown::Click, Edit, [Edit] { AnnounceValue(Edit, Edit->text().toInt()); });
}

// Connects nothing: whoever supplies the callbacks has to report changes through AnnounceValue.
void MarkSpinEdit(QLineEdit* Edit, TSpinValue Value) { Mark(Edit, {TMark::SpinEdit, std::move(Value), {}}); }

void MarkStateButton(QAbstractButton* Button, std::function<bool()> Checked) {
  Mark(Button, {TMark::StateButton, {}, std::move(Checked)});
}

void MarkGroup(QWidget* Frame, const QString& Name) {
  Frame->setAccessibleName(Name);
  Mark(Frame, {TMark::Group, {}, {}});
}

void AnnounceState(QAbstractButton* Button) {
  QAccessible::State Changed;
  // The event names the states that changed, not their new values, so this is true for unchecking
  // as well. The reader then asks for the state, so call this after the change.
  Changed.checked = true;
  QAccessibleStateChangeEvent Event(Button, Changed);
  Announce(Event);
}

void AnnounceValue(QWidget* Control, const QVariant& Value) {
  QAccessibleValueChangeEvent Event(Control, Value);
  Announce(Event);
}

void Announce(QAccessibleEvent& Event) {
  // The event usually lives on the caller's stack, as in AnnounceState and AnnounceValue, so a
  // watcher must not keep a reference to it.
  if (Watcher()) Watcher()(Event);
  QAccessible::updateAccessibility(&Event);
}

// There is one watcher at a time: a new one replaces the last, and an empty function ends the
// watching.
void WatchAnnouncements(std::function<void(const QAccessibleEvent& Event)> Watch) { Watcher() = std::move(Watch); }
