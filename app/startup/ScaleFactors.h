#pragma once
// Scale factors below 1 in Qt's environment variables. Qt's painter never
// scales below 1, so at QT_SCALE_FACTOR=0.5 (or a screen's factor below 1
// in QT_SCREEN_SCALE_FACTORS) every widget paints at full size into a
// window of half the size: most of the window stays empty or cut off. The
// program raises such factors to 1 before the application starts and says
// so in one line. Plain C++.

#include <string>

// QT_SCALE_FACTOR's value with a factor below 1 raised to 1; Changed tells
// whether it was. Anything that is no positive number is left to Qt.
std::string RaisedScaleFactor(const std::string& Value, bool& Changed);
// QT_SCREEN_SCALE_FACTORS' value ("2;1", "DP-1=0.5;HDMI-1=1", commas too)
// with every factor below 1 raised to 1.
std::string RaisedScreenScaleFactors(const std::string& Value, bool& Changed);

// Raises both variables in this process's environment; the line to print
// when something was raised, else an empty string.
std::string RaiseScaleFactorsBelowOne();
