/*
 * Adds to a pane's chart what goes beyond its live spectrum: reference traces, a note in the
 * title, and marks on the peaks with their table and description. AddTo changes a chart that
 * already has its title and series, and calls MarkPeaks when marks are wanted. MarkPeaks leaves
 * the peaks in FMarker, their texts in FMarks and the decibel reference in FMarkReference, and
 * sets FMarked. The text functions read these, so they describe the last marking. AddTraceItems
 * builds menu items that show the pane's state and hand choices to callbacks.
 */
#include "PaneTraces.h"

#include <QAction>
#include <QActionGroup>
#include <utility>
#include <QMenu>
#include <cstdio>
#include <string>

#include "TechGraph.h"

// Sky blue, pink and white, red in the low byte.
const TColor ReferenceColors[TReferenceStore::Capacity] = {0xE9B456, 0xC85AE6, 0xEBEBEB};

// The result points into the stored trace and copies none of its arrays, so it is good only while
// the store keeps that trace unchanged.
TBackSpectrum TPaneTraces::BackSpectrum(int Index) const {
  const TReferenceTrace& Trace = References.Trace(Index);
  TBackSpectrum Back;
  Back.Magnitude = Trace.Magnitude.data();
  // With fewer phases than lines the phase is left out altogether, so a reader that goes by Lines
  // cannot run past its end.
  Back.Phase = Trace.Phase.size() >= static_cast<std::size_t>(Trace.Lines) ? Trace.Phase.data() : nullptr;
  Back.Lines = Trace.Lines;
  Back.TopFrequency = Trace.TopFrequency;
  Back.Colour = ReferenceColors[Trace.Colour];
  Back.Legend = &Trace.Legend;
  // The continuous curve carries no length of its own, so it is passed on only when it has exactly
  // the number of points the graph expects.
  if (Trace.Continuous.size() == static_cast<std::size_t>(TAmpltGraph::ContinuousPoints))
    Back.Continuous = Trace.Continuous.data();
  Back.Serial = Trace.Serial;
  return Back;
}

// Needs a freshly set title: a second call on the same one would append the note again, as in
// "Title (note) (note)".
void TPaneTraces::AddTo(TTechGraph& Chart, int ShownSpectra) {
  if (!TitleNote.empty()) {
    const QString Noted = Chart.Title() + QStringLiteral(" (%1)").arg(QString::fromStdString(TitleNote));
    Chart.SetTitle(Noted);
  }
  if (ShownSpectra > 0 && Chart.SeriesCount() > 0) Chart.SetSeriesName(0, LiveLegend);
  // Cleared before the test, so a pane that no longer marks peaks stops offering the table and
  // texts of an earlier marking.
  FMarked = false;
  if (PeaksShown && MarkView && MarkInput.Spectrum && MarkInput.Graph) MarkPeaks(Chart);
}

namespace {

// The unit brings its own leading space; the two bytes at the end are a superscript two in UTF-8,
// as power is in squared units.
const char* UnitOf(TMarkKind Kind) { return Kind == TMarkKind::Power ? " (mm/s)\xC2\xB2" : " mm/s"; }

// Value with Decimals decimals, as printf writes it, but a value that
// rounds to zero is "0.000", never "-0.000" (a tone of 1 reads -2e-7 dB).
std::string Fixed(double Value, int Decimals) {
  char Text[64];
  std::snprintf(Text, sizeof Text, "%.*f", Decimals, Value);
  std::string Result = Text;
  // "-0.000" has no digit from 1 to 9 and loses its sign; "-0.001" keeps it.
  if (Result.front() == '-' && Result.find_first_of("123456789") == std::string::npos) Result.erase(0, 1);
  return Result;
}

}  // namespace

// Each peak's mark stands above its estimated value as the view plots it,
// labelled with the frequency and that value.
void TPaneTraces::MarkPeaks(TTechGraph& Chart) {
  TMarkScale Scale = MarkInput.Scale;
  // Scale is a copy, so MarkInput stays as it was set; the bottom comes from the graph, so the
  // search uses the same floor as the plot.
  Scale.BottomDb = MarkInput.Graph->DecibelBottom();
  const int Count = FMarker.Find(*MarkInput.Spectrum, MarkInput.Analysis, Scale);
  // Kept for the peak tables, so their decibels refer to the same value as the marks'.
  FMarkReference = MarkInput.Graph->DecibelReferenceValue();
  FMarked = true;
  for (int Index = 0; Index < Count; ++Index) {
    const TPeak& Peak = FMarker.Peak(Index);
    TChartMark& Mark = FMarks[Index];
    Mark.X = Peak.Frequency;
    Mark.Color = clYellow;
    Mark.Y = Scale.Decibel ? ShownDecibels(Peak.Amplitude, Scale.Kind, FMarkReference) : ShownValue(Peak.Amplitude, Scale.Kind);
    Mark.Label = Fixed(Peak.Frequency, 3) + " Hz " + Fixed(Mark.Y, 3) + (Scale.Decibel ? " dB" : UnitOf(Scale.Kind));
    // The readout at the peak's line names the estimate, as the tooltip does.
    Mark.Point = Peak.Line;
    // A peak at 50 Hz with Y 2 and phase 90 on a linear amplitude view reads "50.000 Hz 2.000
    // mm/s, phase 90.00 degrees".
    Mark.ReadoutText = Mark.Label + ", phase " + Fixed(Peak.Phase, 2) + " degrees";
  }
  Chart.SetMarks(FMarks, static_cast<std::size_t>(Count));
}

std::string TPaneTraces::PeakTableText() const {
  if (!FMarked) return "";
  return PeakTable(&FMarker.Peak(0), FMarker.Count(), MarkInput.Scale.Kind, FMarkReference, '\t', 9);
}

std::string TPaneTraces::MarkTip(int Index) const {
  // FMarks may still hold texts of an earlier, longer marking, so the index is checked against the
  // present count.
  if (!FMarked || Index < 0 || Index >= FMarker.Count()) return "";
  return FMarks[Index].ReadoutText;
}

std::string TPaneTraces::MarksDescription() const {
  if (!FMarked || FMarker.Count() == 0) return "";
  std::string Text = "Marked peaks: ";
  for (int Index = 0; Index < FMarker.Count(); ++Index) Text += (Index ? "; " : "") + MarkTip(Index);
  return Text + ".";
}

std::string TPaneTraces::PeakTableCsv() const {
  // Unlike PeakTableText, this calls PeakTable even when nothing is marked, with no peaks and a
  // reference of 1, as FMarkReference may be out of date.
  if (!FMarked) return PeakTable(nullptr, 0, MarkInput.Scale.Kind, 1, ',', 10);
  return PeakTable(&FMarker.Peak(0), FMarker.Count(), MarkInput.Scale.Kind, FMarkReference, ',', 10);
}

// The check marks and enabled states are read once, here, so the menu has to be built anew for
// each showing. The handlers copy their callbacks, and Actions need not outlive the call.
void AddTraceItems(QMenu& Menu, const TPaneTraces& Traces, bool SpectrumView, const TTraceActions& Actions) {
  QMenu* Reference = Menu.addMenu(QStringLiteral("d&B Reference"));
  auto* Group = new QActionGroup(Reference);
  const std::pair<const char*, TDecibelReference> Choices[] = {{"&Largest Line", TDecibelReference::LargestLine},
                                                               {"&1 mm/s", TDecibelReference::OneMmPerSecond}};
  for (const auto& [Caption, Choice] : Choices) {
    QAction* Item = Reference->addAction(QString::fromUtf8(Caption));
    Item->setCheckable(true);
    Item->setChecked(Traces.DbReference == Choice);
    Group->addAction(Item);
    // Choice is copied by name because a lambda cannot capture a structured binding directly
    // before C++20.
    QObject::connect(Item, &QAction::triggered, Reference, [Set = Actions.SetDbReference, Choice = Choice] { Set(Choice); });
  }
  QAction* Stems = Menu.addAction(QStringLiteral("Lines as &Stems"));
  Stems->setCheckable(true);
  Stems->setChecked(Traces.Stems);
  Stems->setEnabled(SpectrumView);
  QObject::connect(Stems, &QAction::triggered, &Menu, [Show = Actions.ShowStems](bool Checked) { Show(Checked); });
  QAction* Peaks = Menu.addAction(QStringLiteral("Mark &Peaks"));
  Peaks->setCheckable(true);
  Peaks->setChecked(Traces.PeaksShown);
  Peaks->setEnabled(SpectrumView);
  QObject::connect(Peaks, &QAction::triggered, &Menu, [Show = Actions.ShowPeaks](bool Checked) { Show(Checked); });
  QAction* Table = Menu.addAction(QStringLiteral("Copy Peak Tab&le"));
  // Without marks on a spectrum there is no table to copy, so both conditions are needed.
  Table->setEnabled(SpectrumView && Traces.PeaksShown);
  QObject::connect(Table, &QAction::triggered, &Menu, [Copy = Actions.CopyPeakTable] { Copy(); });
  QAction* Continuous = Menu.addAction(QStringLiteral("Con&tinuous Spectrum"));
  Continuous->setCheckable(true);
  Continuous->setChecked(Traces.ContinuousShown);
  Continuous->setEnabled(SpectrumView);
  QObject::connect(Continuous, &QAction::triggered, &Menu, [Show = Actions.ShowContinuous](bool Checked) { Show(Checked); });
  QAction* Keep = Menu.addAction(QStringLiteral("&Keep as Reference"));
  QObject::connect(Keep, &QAction::triggered, &Menu, [Keep = Actions.KeepReference] { Keep(); });
  QAction* Clear = Menu.addAction(QStringLiteral("Clear Re&ferences"));
  Clear->setEnabled(Traces.References.Count() > 0);
  QObject::connect(Clear, &QAction::triggered, &Menu, [Clear = Actions.ClearReferences] { Clear(); });
}
