#pragma once
// The start-up room (app/startup, target appstart and the program quenzel):
// main, the command line, the messages given without a display and the
// screen scale factors. appstart uses the core and Qt Core only; the
// program adds the window.
//
// Quenzel's command line: --help, --version, --window-figures and --measure answer at
// once, before any window system is touched; Qt's own options (-platform,
// -style, ...) are accepted and listed beside ours, and passed on to
// QApplication untouched. Each of our options may be given once. One
// argument besides them names a setup file to open in the window.

#include <QString>
#include <QStringList>

struct TCommandLine {
  enum TAction { Start, Print, Fail };
  TAction Action = Start;
  QString Text;      // what to print for Print (stdout) and Fail (stderr)
  QString Notice;    // for Print: said on stderr beside it (a value taken otherwise than given)
  int ExitCode = 0;  // for Print and Fail
  QString File = {};  // for Start: the setup file to open, if one is given
};

// Arguments as the program received them, the program's own name first.
TCommandLine ParseCommandLine(const QStringList& Arguments);

QStringList ArgumentList(int Count, const char* const Values[]);
