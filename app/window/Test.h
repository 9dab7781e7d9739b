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
// Controls and handlers are public so that tests can drive the window.

#include <QAccessible>
#include <QMainWindow>
#include <QPointer>
#include <QScrollArea>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "ContinuousSpectrum.h"
#include "Generator.h"
#include "Graphs.h"
#include "PaneTraces.h"
#include "AnnouncePace.h"
#include "ChartSummary.h"
#include "Readout.h"
#include "WarningGuard.h"
#include "WindowPlacement.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSplitter;
class QStatusBar;
class QScreen;
class QTimer;
class QToolButton;
class QMenu;
class TAboutForm;
class TChartMenu;
class TReadoutOverlay;
struct TPaneButtons;
class TTechGraph;
class TUpDown;
class TWindowFiguresDialog;

// The settings column's scroller: as wide as the column, and by the scroll
// bar wider while the column does not fit in height.
class TSettingsScroll : public QScrollArea {
public:
  using QScrollArea::QScrollArea;

protected:
  void resizeEvent(QResizeEvent* Event) override;
};

class TTestForm : public QMainWindow {
  Q_OBJECT

public:
  explicit TTestForm(QWidget* Owner = nullptr);
  ~TTestForm() override;

  // Start and end.
  void FormCreate();
  void FormDestroy();

  // The cycle and its steps. CreateSignal returns whether the generation
  // succeeded; only then are the new samples analysed.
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
  void KeptSamplesBoxClick() { FullCycle(); }
  void SignalTypeGroupClick() { FullCycle(); }
  void WindowBoxChange();
  void Signal1FrequencyKeyDown(int Key);
  void TimerTimer() { FullCycle(); }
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
  // Opens the "Window Figures" dialog (made on first use), and selects the
  // window a row of it chose, as choosing it in the Window box does.
  void FiguresButtonClick();
  void FiguresWindowChosen(int Window);

  // Shows a one-line warning; the default is the modal box. While it is
  // open no cycle starts, since the box runs its own event loop in which
  // timer ticks keep arriving.
  std::function<void(const QString& Text)> ShowWarning;
  // Every message of the window goes through here (both charts' warnings,
  // the save errors): one box at a time, the rest queued once each.
  void ShowGuardedWarning(const QString& Text);
  // Told of every change a screen reader hears about a chart: its name
  // (the title) or its description. For tests; none by default.
  std::function<void(TTechGraph* Chart, QAccessible::Event Change)> ChartAnnounced;
  // The steady milliseconds that pace the charts' descriptions during Run;
  // tests replace it.
  std::function<std::int64_t()> Clock;
  bool WarningOpen() const { return FWarnings.Open(); }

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

  // The settings column, in its scroller.
  TSettingsScroll* SettingsScroll;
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
  QButtonGroup* SignalTypeItems;  // item index = button id
  QCheckBox* TiedFrequency;
  QCheckBox* PhaseBox;
  QPushButton* Button1;
  QLabel* Label1;
  QComboBox* WindowBox;
  QPushButton* FiguresButton;
  QLineEdit* FreqDivide;
  TUpDown* UpDown1;
  QLabel* Label2;
  QLineEdit* ZeroPadd;
  TUpDown* UpDown5;
  QLabel* Label15;
  QCheckBox* KeptSamplesBox;  // "Window the kept samples"

  // The rest.
  QStatusBar* StatusBar;
  QLabel* StatusPanel;  // the bar's only panel
  QTimer* Timer;
  TAboutForm* AboutForm;
  TWindowFiguresDialog* FiguresDialog = nullptr;

  // The program's state.
  std::unique_ptr<TAmpltGraph> AmpltGraph;
  std::unique_ptr<TTimeGraph> TimeGraph;
  std::unique_ptr<TPhaseGraph> PhaseGraph;
  bool PeakScale1 = false;
  bool PeakScale2 = false;
  // Each pane's continuous spectrum and reference traces: upper, lower.
  std::array<TPaneTraces, 2> PaneTraces;

  // The chart menus' trace items, for pane 0 (upper) or 1 (lower): each
  // redraws only that pane. KeepReference keeps the live series of a chart
  // as the menu found it, with the legend of the analysis it shows.
  void ShowContinuous(int Pane, bool Shown);
  void KeepReference(int Pane, const TChartModel& Shown);
  void ClearReferences(int Pane);

  // The thirteen edits whose Enter runs the full cycle.
  std::array<QLineEdit*, 13> ValueEdits() const;

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;
  void showEvent(QShowEvent* Event) override;

private:
  // What one pane's update reads: its chart, buttons and peak-scale flag.
  struct TPane {
    TTechGraph* Chart;
    QToolButton* Lin;
    QToolButton* Log;
    QToolButton* Peak;
    QToolButton* Time;
    QToolButton* Amplt;
    QToolButton* Phase;
    QToolButton* Rms;
    QToolButton* Power;
    bool& PeakScale;
    TPaneTraces& Traces;
  };

  // Building the window (TestLayout.cpp).
  void BuildWindow();
  QWidget* BuildChartArea();
  QFrame* BuildPane(TTechGraph*& Chart, QFrame*& ButtonPanel);
  void BuildUpperButtons();
  void BuildLowerButtons();
  void BuildSettingsColumn();
  void BuildSignal1Group();
  void BuildSignal2Group();
  void BuildSignal3Group();
  void BuildSignalTypeGroup();
  void BuildWindowAndPadding();
  void BuildStatusBar();
  void SetChartDesignValues(TTechGraph& Chart, double XMin, double XMax, double YMin, double YMax);
  void PlaceWindow();
  QWidget* BuildSettingsScroller();
  void SetPaneLimits();

public:
  // The smallest window that shows every control whole, and the limit the
  // window gets: that size, or the screen's available area if smaller.
  QSize WholeMinimumSize() const;
  void ApplyWindowLimits();
  TFrameMargins FrameMargins() const;
  void WatchFrame();
  // The design size, bounded by the screen's available area, centred on it.
  void PlaceWindowOn(const QScreen* Screen);

private:

  // Wiring the controls to their handlers (TestWiring.cpp).
  void WireControls();
  void WirePaneButtons();
  void WireChartZoom(TTechGraph* Chart, TReadoutOverlay* Readout, const TPaneButtons& Buttons);
  void WireSpinners();
  void AddPaneTraceItems(QMenu& Items, int Pane, const TPaneButtons& Buttons, const TChartMenu& Menu);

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
  void UpdateChartAccessibility(TTechGraph* Chart);
  // On Stop: the descriptions held back during Run, with the final state.
  void TellOwedDescriptions();
  // The edit whose text failed the last generation's conversion shows it
  // in red and says so, until a generation succeeds.
  void MarkInvalidEntry(bool Ok);
  QLineEdit* FirstUnconvertibleEdit() const;

  TSignalSettings ReadSettings() const;
  void ShowOutcome(const TGenerationOutcome& Outcome);
  void UpdatePane(const TPane& Pane);
  void UpdatePane(int Pane);
  // The continuous spectrum of the analysed samples, computed when the
  // samples changed since, for both panes.
  const float* ContinuousSpectrum();
  void DescribeAnalysis(int Length);
  void DrawAmplitude(TTechGraph* Chart, bool LogScale, const char* Kind, bool PeakScale);

  std::unique_ptr<TTImeSignal> FSignal;
  std::unique_ptr<TSpectrum> FSpectrum;
  int FKeptSamples = 0;  // the samples the last good generation kept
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
  TWarningGuard FWarnings{[this](const std::string& Text) { ShowWarning(QString::fromStdString(Text)); }};
  bool FWatchingScreen = false;
  TFrameMargins FPlacedMargins{0, 0, 0, 0};  // the frame the last fit allowed for
  QPointer<QWidget> FSettingsFocus;  // the settings control that last had focus
  std::array<TChartSummaryInput, 2> FSummaryInputs;  // what each chart's text last said
  std::array<TAnnouncePace, 2> FDescriptionPace;     // each chart's, during Run
  QLineEdit* FInvalidEdit = nullptr;
};
