#pragma once
// The window room (app/window, target appwindow): the main window with its
// layout, wiring, placement, keyboard, screen reader and panes, the About
// dialog and the small widgets they need (spinner, typed-length limit,
// checkable handlers, focus style, form font, icons). It uses every other
// room but start-up, and views and chart.
//
// TTestForm: the main window. It owns the time-signal and spectrum records
// and the three graph views, and ties every control to the full cycle
// (Recompute, UpdateGraph1, UpdateGraph2) or to one pane's redraw.
// Its designed controls (TTestFormControls, TestControls.h) and handlers
// are public, so that tests drive it as a user does; the rest is private,
// reached by tests through Pane, AddedControls and Hooks.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "AddedControls.h"
#include "ContinuousSpectrum.h"
#include "FormHooks.h"
#include "Generator.h"
#include "Graphs.h"
#include "Setup.h"
#include "TestControls.h"
#include "WarningGuard.h"
#include "WindowPlacement.h"

class QFrame;
class QLineEdit;
class QScreen;
class TChartPane;
class TSetupDocument;
class TTechGraph;

class TTestForm : public QMainWindow, public TTestFormControls {
  Q_OBJECT

public:
  explicit TTestForm(QWidget* Owner = nullptr);
  ~TTestForm() override;

  // Start and end.
  void FormCreate();
  void FormDestroy();

  // The full cycle and its steps. CreateSignal returns whether the
  // generation succeeded; only then are the new samples analysed.
  void FullCycle();
  void Recompute();
  bool CreateSignal();
  void AnalyzeSignal();
  void UpdateGraph1();
  void UpdateGraph2();

  // Event handlers.
  void UpDownSF1Click() { FullCycle(); }
  void UpDownSA1Click() { FullCycle(); }
  void UpDownSF2Click() { FullCycle(); }
  void UpDownSA2Click() { FullCycle(); }
  void UpDownSF3Click() { FullCycle(); }
  void UpDownSA3Click() { FullCycle(); }
  void UpDownSP1Click() { FullCycle(); }
  void UpDownSP2Click() { FullCycle(); }
  void UpDownSP3Click() { FullCycle(); }
  void UpDown1Click() { FullCycle(); }
  void TiedFrequencyClick() { FullCycle(); }
  void PhaseBoxClick() { FullCycle(); }
  void SignalTypeGroupClick() { FullCycle(); }
  void WindowBoxChange();
  void Signal1FrequencyKeyDown(int Key);
  void TimerTimer();
  void SBlinGraph1Click() { UpdateGraph1(); }
  void SBlogGraph1Click() { UpdateGraph1(); }
  void SBtimeGraph1Click() { UpdateGraph1(); }
  void SBampltGraph1Click() { UpdateGraph1(); }
  void SBphaseGraph1Click() { UpdateGraph1(); }
  void RmsButtonGraph1Click() { UpdateGraph1(); }
  void PowerButtonGraph1Click() { UpdateGraph1(); }
  void SBlinGraph2Click() { UpdateGraph2(); }
  void SBlogGraph2Click() { UpdateGraph2(); }
  void SBtimeGraph2Click() { UpdateGraph2(); }
  void SBampltGraph2Click() { UpdateGraph2(); }
  void SBphaseGraph2Click() { UpdateGraph2(); }
  void RmsButtonGraph2Click() { UpdateGraph2(); }
  void PowerButtonGraph2Click() { UpdateGraph2(); }
  void SpeedButtonDisplayClick();
  void SpeedButton1Click();
  void Button1Click();

  // The program's state.
  std::unique_ptr<TAmpltGraph> AmpltGraph;
  std::unique_ptr<TTimeGraph> TimeGraph;
  std::unique_ptr<TPhaseGraph> PhaseGraph;
  bool PeakScale1 = false;
  bool PeakScale2 = false;

  // Setups (TestSetup.cpp). ApplySetup sets every control as the setup
  // says, stops Run, makes the setup's references in order as if the user
  // had kept them, each analysed once from what it was made from, and ends
  // with one full cycle and the panes' zoom. CaptureSetup is the window's
  // state as a setup, the edits' texts as they stand; title and notes stay
  // empty, they belong to the file.
  void ApplySetup(const TSetup& Setup);
  TSetup CaptureSetup() const;
  // The setup file shown, if any, and the File menu's commands on it.
  TSetupDocument& Document() { return *FDocument; }
  const TSetupDocument& Document() const { return *FDocument; }

  // The upper (0) or lower (1) pane's own parts: its traces, zoom, keys and menu.
  TChartPane& Pane(int Index) { return *FPanes[Index]; }
  const TAddedControls& AddedControls() const { return FAdded; }
  TFormHooks& Hooks() { return FHooks; }

  // Every message of the window goes through here (both charts' warnings,
  // the save errors): one box at a time, the rest queued once each. While
  // a box is open no cycle starts, since it runs its own event loop in
  // which timer ticks keep arriving.
  void ShowGuardedWarning(const QString& Text);
  bool WarningOpen() const { return FWarnings.Open(); }

  // The smallest window that shows every control whole; and the design
  // size, bounded by the screen's available area, centred on it.
  QSize WholeMinimumSize() const;
  void PlaceWindowOn(const QScreen* Screen);

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void showEvent(QShowEvent* Event) override;
  // Closing asks about unsaved changes; a setup file or a picture dropped
  // on the window opens.
  void closeEvent(QCloseEvent* Event) override;
  void dragEnterEvent(QDragEnterEvent* Event) override;
  void dropEvent(QDropEvent* Event) override;

private:
  // The added controls' handlers.
  void KeptSamplesBoxClick() { FullCycle(); }
  // Opens the "Window Figures" dialog, and selects the window a row of it
  // chose, as choosing it in the Window box does.
  void FiguresButtonClick();
  void FiguresWindowChosen(int Window);

  // Building the window (TestLayout.cpp).
  void BuildWindow();
  QWidget* BuildChartArea();
  QFrame* BuildPane(TTechGraph*& Chart, QFrame*& ButtonPanel);
  void BuildUpperButtons();
  void BuildLowerButtons();
  void BuildSettingsColumn();
  void BuildSignalGroups();
  void BuildSignalTypeGroup();
  void BuildWindowAndPadding();
  void BuildStatusBar();
  void SetChartDesignValues(TTechGraph& Chart, double XMin, double XMax, double YMin, double YMax);
  QWidget* BuildSettingsScroller();
  void SetPaneLimits();
  // The design size and place, once the menu bar is there.
  void PlaceAtStart();
  void SetDefaultHooks();
  int MenuBarHeight() const;

  // Its limits and place on the screen (TestPlacement.cpp): the limit is
  // the whole minimum, or the screen's available area if smaller.
  void PlaceWindow();
  void ApplyWindowLimits();
  TFrameMargins FrameMargins() const;
  void WatchFrame();

  // Wiring the controls to their handlers (TestWiring.cpp).
  void WireControls();
  void WirePaneButtons();
  void WireSpinners();
  void BuildPanes();
  // The thirteen edits whose Enter runs the full cycle.
  std::array<QLineEdit*, 13> ValueEdits() const;

  // Keyboard and screen reader (TestAccess.cpp).
  void WireShortcuts();
  // The charts at the end of the Tab chain, and F6's round of the window's
  // parts: the settings column, the upper chart, the lower chart.
  void WireFocusChain();
  void MoveFocusToNextPart(bool Forward);
  QWidget* FirstSettingInTabOrder() const;
  void SetAccessibleNames();
  // After a Draw: the chart's title as its accessible name and what it shows
  // as its description, each changed (and so announced) only when new.
  void UpdateChartAccessibility(TChartPane& Pane);
  // On Stop: the descriptions held back during Run, with the final state.
  void TellOwedDescriptions();
  // The edit whose text failed the last generation's conversion shows it
  // in red and says so, until a generation succeeds.
  void MarkInvalidEntry(bool Ok);
  QLineEdit* FirstUnconvertibleEdit() const;

  // The cycle's parts (Test.cpp).
  TSignalSettings ReadSettings() const;
  void ShowOutcome(const TGenerationOutcome& Outcome);
  void UpdatePane(TChartPane& Pane, bool& PeakScale);
  void UpdatePane(int Pane);
  // The continuous spectrum of the analysed samples, computed when the
  // samples changed since, for both panes.
  const float* ContinuousSpectrum();
  void DescribeAnalysis(int Length);
  void DrawAmplitude(TChartPane& Pane, bool LogScale, const char* Kind, bool PeakScale);

  // A setup's parts (TestSetup.cpp).
  void ApplySignal(const TSignalSetup& Signal);
  void ApplyWindowChoice(const TWindowSetup& Window);
  void ApplyPaneButtons(TChartPane& Pane, const TPaneSetup& Setup);
  void MakeReferences(int Pane, const TSetup& Setup);
  void ApplyZoom(TChartPane& Pane, const TPaneSetup& Setup);
  TPaneSetup CapturePane(const TChartPane& Pane, const TSignalSetup& Signal) const;

  TAddedControls FAdded;
  TFormHooks FHooks;
  std::unique_ptr<TSetupDocument> FDocument;
  std::array<std::unique_ptr<TChartPane>, 2> FPanes;  // upper, lower
  std::unique_ptr<TTImeSignal> FSignal;
  std::unique_ptr<TSpectrum> FSpectrum;
  int FKeptSamples = 0;  // the samples the last good generation kept
  TSignalSettings FGenerated;  // what the last good generation was made from
  TReferenceMaking FAnalysed;  // what the live series was analysed from
  bool FApplyingSetup = false;  // no cycle runs while a setup sets the controls
  // What the last analysis did, for the continuous spectrum's scale and the
  // live trace's legend.
  int FAnalysedWindow = 0;
  int FAnalysedLength = 0;
  std::string FTraceLegend;  // "Hanning, zero padding 1024"
  std::string FLiveLegend;   // "now: " and the same
  int FLiveKept = 0;
  bool FLiveKeptOnly = false;
  std::unique_ptr<TContinuousSpectrum> FTransform = std::make_unique<TContinuousSpectrum>();
  std::vector<float> FContinuous = std::vector<float>(TContinuousSpectrum::PointCount);
  bool FContinuousStale = true;
  TWarningGuard FWarnings{[this](const std::string& Text) { FHooks.ShowWarning(QString::fromStdString(Text)); }};
  bool FWatchingScreen = false;
  TFrameMargins FPlacedMargins{0, 0, 0, 0};  // the frame the last fit allowed for
  QPointer<QWidget> FSettingsFocus;  // the settings control that last had focus
  QLineEdit* FInvalidEdit = nullptr;
};
