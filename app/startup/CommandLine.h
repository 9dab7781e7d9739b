#pragma once
// The start-up room (app/startup, targets appstart and appheadless, and the
// program quenzel): main, the command line, the messages given without a
// display, the screen scale factors and the headless setup commands.
// appstart uses the core and Qt Core only; appheadless and the program add
// the window.
//
// Quenzel's command line: --help, --version, --window-figures and --measure answer at
// once, before any window system is touched; Qt's own options (-platform,
// -style, ...) are accepted and listed beside ours, and passed on to
// QApplication untouched. Each of our options may be given once. One
// argument besides them names a setup file to open in the window.
//
// --setup FILE runs headless with exactly one action: --check reads the
// file, --write PATH writes it back normalised, --export PANE --output PATH
// [--size WxH] [--scale R] draws a pane into a picture or a data file whose
// kind PATH's extension names. Every error is one line on stderr, status 1.

#include <QString>
#include <QStringList>

#include "PictureBounds.h"

// What --setup FILE asks for; the values are checked, the pictures' device
// size only once the pane's size is known (SetupCommand.h).
struct TSetupCommand {
  enum TAction { Check, Write, Export, Peaks };
  enum TFormat { Png, Svg, Pdf, Csv };
  TAction Action = Check;
  QString File;    // the setup file, a .quenzel or a picture Quenzel saved; for Peaks "" is the start settings
  QString Output;  // for Write and Export: the file to write
  int Pane = 0;    // for Export and Peaks: 0 the upper pane, 1 the lower
  TFormat Format = Png;
  int Width = 0, Height = 0;  // logical pixels; 0: the pane's own size
  double Scale = 1;           // device pixels per logical pixel, PNG only
};

struct TCommandLine {
  enum TAction { Start, Print, Fail, Setup };
  TAction Action = Start;
  QString Text;      // what to print for Print (stdout) and Fail (stderr)
  QString Notice;    // for Print: said on stderr beside it (a value taken otherwise than given)
  int ExitCode = 0;  // for Print and Fail
  QString File = {};  // for Start: the setup file to open, if one is given
  TSetupCommand SetupCommand = {};  // for Setup
};

// Arguments as the program received them, the program's own name first.
TCommandLine ParseCommandLine(const QStringList& Arguments);

QStringList ArgumentList(int Count, const char* const Values[]);
