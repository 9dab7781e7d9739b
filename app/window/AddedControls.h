#pragma once
// TAddedControls: the controls the main window has beyond its design, kept
// private by the window and reached through its AddedControls().

#include <QPointer>

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class TSettingsScroll;
class TSignalTools;
class TWindowChoice;
class TWindowFiguresDialog;

struct TAddedControls {
  TSettingsScroll* SettingsScroll = nullptr;  // the settings column's scroller
  QButtonGroup* SignalTypeItems = nullptr;    // SignalTypeGroup's items; item index = button id
  QPushButton* FiguresButton = nullptr;       // "Figures…", opens the window figures
  QCheckBox* KeptSamplesBox = nullptr;        // "Window the kept samples"
  TWindowChoice* WindowChoice = nullptr;      // the Window box's items and the parameter edit
  QLabel* StatusPanel = nullptr;              // the status bar's only panel
  QPointer<TWindowFiguresDialog> FiguresDialog;  // made on first use
  TSignalTools* Tools = nullptr;              // impairments, measurements, the Run tick
};
