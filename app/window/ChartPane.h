#pragma once
// TChartPane: what the main window adds to one of its two chart panes
// besides the chart and its buttons: the extra traces (continuous spectrum,
// kept references), zoom and pan, the readout under the mouse, the focus
// mark, the chart's keys and its context menu with the View submenu and the
// trace items, and what the chart last told a screen reader. The chart and
// the buttons are the window's own controls; the pane refers to them and
// never redraws by itself: it asks the window through its links.

#include <QObject>
#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "AnnouncePace.h"
#include "ChartSummary.h"
#include "PaneAverage.h"
#include "PaneKeys.h"
#include "PaneTraces.h"
#include "Setup.h"

class QMenu;
class TChartMenu;
class TTechGraph;

// What a pane asks of its window.
struct TPaneLinks {
  std::function<void()> Redraw;                            // this pane's update
  std::function<void()> Describe;                          // the chart's screen-reader texts, after a change
  std::function<const std::string&()> TraceLegend;         // what a reference kept now is called
  std::function<void(const QString& Text)> ShowWarning;    // the window's one message path
  std::function<TReferenceMaking()> Making;                // what the live series was analysed from
  std::function<TSpectrum&()> Shown;                       // the spectrum the pane draws now (its mean while averaging)
  std::function<const float*()> Continuous;                // the continuous spectrum of the live samples
};

class TChartPane {
public:
  // Wires Chart's zoom, readout, focus mark, keys and menu; the chart owns
  // all of them. Name is the pane's word in file names ("upper", "lower").
  TChartPane(TTechGraph* Chart, const char* Name, const TPaneButtons& Buttons, TPaneLinks Links);
  TChartPane(const TChartPane&) = delete;
  TChartPane& operator=(const TChartPane&) = delete;

  TTechGraph* Chart() const { return FChart; }
  const TPaneButtons& Buttons() const { return FButtons; }
  TPaneTraces& Traces() { return FTraces; }
  // "Average Spectra": the mean the amplitude, RMS and power views draw.
  TPaneAverage& Average() { return FAverage; }
  const TPaneAverage& Average() const { return FAverage; }
  void SetAverageDepth(int Depth);
  const TPaneTraces& Traces() const { return FTraces; }
  // The amplitude, RMS or power view is chosen: the continuous spectrum can show.
  bool ShowsSpectrum() const;

  // The chart menu's trace items; each redraws only this pane. KeepReference
  // keeps the spectrum the pane draws now, with what it was made from; an
  // average keeps its magnitudes and no phases. A setup that keeps several
  // at once redraws once at the end.
  void ShowContinuous(bool Shown);
  void SetDbReference(TDecibelReference Reference);
  void ShowPeaks(bool Shown);
  void ShowStems(bool Shown);
  // The marked peaks' table to the clipboard, tab-separated.
  void CopyPeakTable();
  void KeepReference(bool Redraw = true);
  void ClearReferences();
  // The pane's own items, as its chart menu leads with them (the View
  // submenu, the trace items) and its "&Reset Zoom", for the window's View
  // menu; they work on the chart as it is when chosen.
  void AddPaneItems(QMenu& Items);
  // The chart's context menu, whose image and data items the File menu shares.
  TChartMenu& ChartMenu() const { return *FMenu; }

  // What each kept reference was made from, oldest first, as the traces.
  const std::vector<TReferenceMaking>& ReferenceMakings() const { return FMakings; }

  // The chart's screen-reader description: paced during Run, and what it
  // last said, so that an unchanged chart writes no text.
  TAnnouncePace& DescriptionPace() { return FDescriptionPace; }
  TChartSummaryInput& LastSummary() { return FLastSummary; }
  std::string& LastMarks() { return FLastMarks; }

private:
  void WireZoom();
  void WireMenu(const char* Name);
  void AddTraceItems(QMenu& Items, std::function<void()> Keep);
  void AddAverageMenu(QMenu& Items);

  TTechGraph* FChart;
  TChartMenu* FMenu = nullptr;
  TPaneButtons FButtons;
  TPaneLinks FLinks;
  TPaneTraces FTraces;
  TPaneAverage FAverage;
  std::vector<TReferenceMaking> FMakings;
  TAnnouncePace FDescriptionPace;
  TChartSummaryInput FLastSummary;
  std::string FLastMarks;  // the marks the description last named
  // The context of the chart's signals that reach this pane: the form
  // destroys its panes before its widgets, and a chart that hides as it
  // goes (its keys' readout ending) must then reach nothing.
  QObject FAlive;
};
