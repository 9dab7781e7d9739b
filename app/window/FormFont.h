#pragma once
// The form font, Liberation Sans at 13 pixels: it has Arial's metrics, which
// the layout is made for (a wider fallback makes labels touch their edits).
// Every window of the program uses it: the form, the menus, the About box,
// message boxes and Qt's own dialogs; a native file dialog may keep the
// platform's font.

#include <QFont>

constexpr char FormFontFamily[] = "Liberation Sans";
constexpr int FormFontPixels = 13;

QFont FormFont();

// Makes the form font the application's, also for the kinds of widget a
// platform theme gives fonts of their own (menus, message boxes, tips).
void UseFormFontEverywhere();
