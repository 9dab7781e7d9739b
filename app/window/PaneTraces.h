#pragma once
// The extra traces of one chart pane, as its context menu sets them: the
// continuous spectrum behind the lines ("Con&tinuous Spectrum", for the
// amplitude, RMS and power views) and up to three kept reference traces
// ("&Keep as Reference", "Clear Re&ferences"). The window owns one per pane
// and hands it to the views as their back traces: the pane's references of
// the view and scale it shows are drawn behind the live series, each in its
// colour, and name themselves and the live series for the chart's legend.

#include <QString>
#include <functional>
#include <string>

#include "Graphs.h"
#include "ReferenceTraces.h"

class QMenu;

// The three reference colours: easy to tell apart on black, from the
// yellow live series, the lime axes and the dim continuous spectrum.
extern const TColor ReferenceColors[TReferenceStore::Capacity];

class TPaneTraces : public TBackTraces {
public:
  bool ContinuousShown = false;  // off at start; kept in the views that cannot show it
  TReferenceStore References;
  // "now: ...", what the live series is: set before each Draw.
  std::string LiveLegend;
  // Said after the view's title, "mean of 12 of 16"; "" for none: set before each Draw.
  std::string TitleNote;

  // Appends the references of the view and scale the chart now shows, after
  // the view's series, and names the live series; nothing without them.
  void AddTo(TTechGraph& Chart) override;
};

// What the pane's items do; the window redraws the pane after each.
struct TTraceActions {
  std::function<void(bool Shown)> ShowContinuous;
  std::function<void()> KeepReference;
  std::function<void()> ClearReferences;
};

// Appends the pane's three items to its chart menu. SpectrumView: the pane
// shows the amplitude, RMS or power view, where the continuous spectrum can
// be drawn; elsewhere its item is disabled and keeps its check.
void AddTraceItems(QMenu& Menu, const TPaneTraces& Traces, bool SpectrumView, const TTraceActions& Actions);
