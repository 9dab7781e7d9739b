#pragma once
// Offscreen screens for widget tests, declared before the application
// starts: each test program writes its own file, so parallel runs cannot
// meet.

#include <QByteArray>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryFile>
#include <list>

// Sets the offscreen platform with this configuration (the platform's JSON).
inline bool DeclareOffscreenScreens(const char* Configuration) {
  static std::list<QTemporaryFile> Files;  // kept until the program ends
  QTemporaryFile& File = Files.emplace_back();
  if (!File.open()) return false;
  File.write(Configuration);
  File.flush();
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + File.fileName()).toLocal8Bit());
  return true;
}

// The first declared screen of that device pixel ratio, if any.
inline QScreen* ScreenWithRatio(double Ratio) {
  for (QScreen* Screen : QGuiApplication::screens())
    if (Screen->devicePixelRatio() == Ratio) return Screen;
  return nullptr;
}

// The window tests' pair: "large", 1920 x 1080, the primary one, and
// "scaled", 1080p at scale 2, which offers 960 x 540 logical pixels. The
// default offscreen screen (800 x 600) is smaller than the main window's
// design size, which the window would shrink to fit.
constexpr const char* WindowTestScreens = R"({"windowFrameMargins": false, "screens": [
    {"name": "large", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96},
    {"name": "scaled", "x": 1920, "y": 0, "width": 960, "height": 540, "logicalDpi": 96, "dpr": 2}]})";
