/*
 * Refuses typing that would make the text longer than FMaxChars UTF-16 units.
 */
#include "LengthLimit.h"

TLengthLimit::TLengthLimit(int MaxChars, QObject* Owner) : QValidator(Owner), FMaxChars(MaxChars) {}

QValidator::State TLengthLimit::validate(QString& Input, int&) const {
  return Input.size() <= FMaxChars ? Acceptable : Invalid;
}
