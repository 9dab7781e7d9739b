#pragma once
// The main window's designed controls, by the names the form gives them: a
// plain record of pointers that TTestForm inherits, as a form inherits the
// controls its designer lays out, so that they are the form's own members.
// The form makes every one of them in BuildWindow (TestLayout.cpp) and owns
// them through Qt's parent chain.

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QTimer;
class QToolButton;
class TAboutForm;
class TTechGraph;
class TUpDown;

struct TTestFormControls {
  // The chart area.
  QFrame* Panel4;
  QSplitter* Splitter1;
  QFrame* Panel1;
  TTechGraph* TechGraph1;
  QFrame* Panel6;
  QFrame* Panel2;
  TTechGraph* TechGraph2;
  QFrame* Panel5;

  // The pane buttons.
  QToolButton* SBlinGraph1;
  QToolButton* SBlogGraph1;
  QToolButton* SBPeakScaleGraph1;
  QToolButton* SBtimeGraph1;
  QToolButton* SBampltGraph1;
  QToolButton* SBphaseGraph1;
  QToolButton* RmsButtonGraph1;
  QToolButton* PowerButtonGraph1;
  QToolButton* SBlinGraph2;
  QToolButton* SBlogGraph2;
  QToolButton* SBPeakScaleGraph2;
  QToolButton* SBtimeGraph2;
  QToolButton* SBampltGraph2;
  QToolButton* SBphaseGraph2;
  QToolButton* RmsButtonGraph2;
  QToolButton* PowerButtonGraph2;

  // The settings column.
  QFrame* Panel3;
  QToolButton* SpeedButtonDisplay;
  QToolButton* SpeedButton1;
  QGroupBox* Signal1Group;
  QGroupBox* Signal2Group;
  QGroupBox* Signal3Group;
  QLineEdit* Signal1Frequency;
  QLineEdit* Signal1Amplitude;
  QLineEdit* Signal1PhaseShift;
  QLineEdit* Signal1DC;
  QLineEdit* Signal2Frequency;
  QLineEdit* Signal2Amplitude;
  QLineEdit* Signal2PhaseShift;
  QLineEdit* Signal2DC;
  QLineEdit* Signal3Frequency;
  QLineEdit* Signal3Amplitude;
  QLineEdit* Signal3PhaseShift;
  QLineEdit* Signal3DC;
  TUpDown* UpDownSF1;
  TUpDown* UpDownSA1;
  TUpDown* UpDownSP1;
  TUpDown* UpDown2;
  TUpDown* UpDownSF2;
  TUpDown* UpDownSA2;
  TUpDown* UpDownSP2;
  TUpDown* UpDown3;
  TUpDown* UpDownSF3;
  TUpDown* UpDownSA3;
  TUpDown* UpDownSP3;
  TUpDown* UpDown4;
  QGroupBox* SignalTypeGroup;
  QCheckBox* TiedFrequency;
  QCheckBox* PhaseBox;
  QPushButton* Button1;
  QLabel* Label1;
  QComboBox* WindowBox;
  QLineEdit* FreqDivide;
  TUpDown* UpDown1;
  QLabel* Label2;
  QLineEdit* ZeroPadd;
  TUpDown* UpDown5;
  QLabel* Label15;

  // The rest.
  QStatusBar* StatusBar;
  QTimer* Timer;
  TAboutForm* AboutForm;
};
