#pragma once
// The three signal group boxes of the settings column, one row each: where
// the box and its four edits sit, their start texts, typed limits and
// spinner ranges, and the window's members each fills. The layout builds
// the boxes from it, and the screen reader's names follow it.

#include <QRect>

class QGroupBox;
class QLineEdit;
class TTestForm;
class TUpDown;

struct TSignalEditPlan {
  QLineEdit* TTestForm::*Edit;
  TUpDown* TTestForm::*Spinner;
  int Left, Top, Width;  // in the group box
  const char* Text;
  int TypedLimit;  // 0: none
  int Min, Max, Position;
};

struct TSignalGroupPlan {
  int Number;
  QGroupBox* TTestForm::*Group;
  QRect Box;  // in the settings column
  TSignalEditPlan Frequency, Amplitude, PhaseShift, DC;
};

constexpr int SignalGroupCount = 3;
extern const TSignalGroupPlan SignalGroupPlans[SignalGroupCount];
