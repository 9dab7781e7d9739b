#pragma once
// Two offscreen screens side by side for window tests: "large", 1920 x 1080,
// the primary one, and "scaled", 1080p at scale 2, which offers 960 x 540
// logical pixels. The default offscreen screen (800 x 600) is smaller than
// the main window's design size, which the window would shrink to fit.
// Including this header sets the platform before the application starts;
// each test program writes its own file, so parallel runs cannot meet.

#include <QByteArray>
#include <QTemporaryFile>

inline QTemporaryFile OffscreenScreensFile;

inline const bool OffscreenScreensSet = [] {
  if (!OffscreenScreensFile.open()) return false;
  OffscreenScreensFile.write(R"({"windowFrameMargins": false, "screens": [
      {"name": "large", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
      {"name": "scaled", "x": 1920, "y": 0, "width": 960, "height": 540, "logicalDpi": 96, "dpr": 2}]})");
  OffscreenScreensFile.flush();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + OffscreenScreensFile.fileName()).toLocal8Bit());
  return true;
}();
