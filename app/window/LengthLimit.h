#pragma once
// A typed-length limit for an edit that binds typing only. QLineEdit's own
// maxLength also cuts text set by the program, which would turn a spinner's
// "-360" into "-36"; a validator is not consulted by setText.

#include <QValidator>

class TLengthLimit : public QValidator {
public:
  TLengthLimit(int MaxChars, QObject* Owner);

  State validate(QString& Input, int& Pos) const override;

private:
  int FMaxChars;
};
