#pragma once
// The extra traces of one chart pane, as its context menu sets them: the
// continuous spectrum behind the lines ("Con&tinuous Spectrum", for the
// amplitude, RMS and power views) and up to three kept reference traces
// ("&Keep as Reference", "Clear Re&ferences"). The window owns one per pane
// and hands it to the views as their back traces: the pane's references are
// drawn behind the live series in the view and scale it shows, each in its
// colour, and name themselves and the live series for the chart's legend.

#include <QString>
#include <functional>
#include <string>

#include "Graphs.h"
#include "PeakMarks.h"
#include "ReferenceTraces.h"

class QMenu;

// The three reference colours: easy to tell apart on black, from the
// yellow live series, the lime axes and the dim continuous spectrum.
extern const TColor ReferenceColors[TReferenceStore::Capacity];

class TPaneTraces : public TBackTraces {
public:
  bool ContinuousShown = false;  // off at start; kept in the views that cannot show it
  TDecibelReference DbReference = TDecibelReference::LargestLine;
  TReferenceStore References;
  // "now: ...", what the live series is: set before each Draw.
  std::string LiveLegend;
  // Said after the view's title, "mean of 12 of 16"; "" for none: set before each Draw.
  std::string TitleNote;

  // "Mark Peaks" and "Lines as Stems": off at start, for the spectrum views.
  bool PeaksShown = false;
  bool Stems = false;
  // What the marks are found in, set before each Draw of a spectrum view:
  // the current analysis (also while the pane averages), what it was made
  // with, the view that draws it and how; MarkView false for the others.
  struct TMarkInput {
    const TSpectrum* Spectrum = nullptr;
    TMarkAnalysis Analysis;
    const TAmpltGraph* Graph = nullptr;
    TMarkScale Scale;
  } MarkInput;
  bool MarkView = false;
  // The peaks the last Draw marked, with the reference its decibels had.
  const TPeakMarker& Marker() const { return FMarker; }
  double MarkReference() const { return FMarkReference; }
  // The table of the marked peaks, tab-separated; "" without marks.
  std::string PeakTableText() const;
  // What a screen reader and a mark's tooltip say of the marks: "marked
  // peaks: 50.500 Hz 1.000 mm/s, phase 90.00 degrees; ..."; "" without.
  std::string MarksDescription() const;
  std::string MarkTip(int Index) const;
  // The same as CSV, amplitudes to 10 significant digits.
  std::string PeakTableCsv() const;

  // The kept references as spectra for the views, oldest first.
  int BackSpectrumCount() const override { return References.Count(); }
  TBackSpectrum BackSpectrum(int Index) const override;
  // Names the live series when the view drew references, and notes the title.
  void AddTo(TTechGraph& Chart, int ShownSpectra) override;

private:
  void MarkPeaks(TTechGraph& Chart);

  TPeakMarker FMarker;
  TChartMark FMarks[MaxPeaks];
  double FMarkReference = 1;
  bool FMarked = false;
};

// What the pane's items do; the window redraws the pane after each.
struct TTraceActions {
  std::function<void(bool Shown)> ShowContinuous;
  std::function<void()> KeepReference;
  std::function<void()> ClearReferences;
  std::function<void(TDecibelReference Reference)> SetDbReference;
  std::function<void(bool Shown)> ShowPeaks;
  std::function<void()> CopyPeakTable;
  std::function<void(bool Shown)> ShowStems;
};

// Appends the pane's items to its chart menu: the decibel reference's
// submenu, the continuous spectrum and the references. SpectrumView: the pane
// shows the amplitude, RMS or power view, where the continuous spectrum can
// be drawn; elsewhere its item is disabled and keeps its check.
void AddTraceItems(QMenu& Menu, const TPaneTraces& Traces, bool SpectrumView, const TTraceActions& Actions);
