#pragma once
// A model text in Qt's terms, converted only when it has changed.

#include <QString>
#include <string>

class TQtText {
public:
  const QString& Of(const std::string& Value) const {
    if (Value != FSource) {
      FSource = Value;
      FText = QString::fromStdString(Value);
    }
    return FText;
  }

private:
  mutable std::string FSource;
  mutable QString FText;
};
