#pragma once
// The headless setup commands of `quenzel --setup FILE`: check a setup file,
// write it back normalised, or export a pane of the window it shows as a
// picture or a data file. An export builds the main window on the offscreen
// platform, which it chooses itself before the application starts (one
// screen of 1920 x 1080 at ratio 1, so the window has its start size
// whatever the display), opens the file as the window's File menu does and
// writes the pane's chart with the same code as the chart's menu; so a PNG
// at scale 1 is the window's "Save Image…" at ratio 1, byte for byte.
// Failures are one line on stderr and status 1; nothing is written then.

#include "CommandLine.h"

#include <QString>

// Runs Command; Argv is the program's, whose name alone QApplication reads
// here. Returns the exit status.
int RunSetupCommand(const TSetupCommand& Command, const QString& Program, char* Argv[]);
