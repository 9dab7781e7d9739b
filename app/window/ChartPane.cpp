#include "ChartPane.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <vector>

#include "ChartMenu.h"
#include "FocusMark.h"
#include "Readout.h"
#include "ReadoutOverlay.h"
#include "TechGraph.h"
#include "ZoomController.h"

// The chart's event filters see an event in the reverse order of their
// installing: focus mark, keys, menu, zoom, readout.
TChartPane::TChartPane(TTechGraph* Chart, const char* Name, const TPaneButtons& Buttons, TPaneLinks Links)
    : FChart(Chart), FButtons(Buttons), FLinks(std::move(Links)) {
  WireZoom();
  WireMenu(Name);
  new TPaneKeys(FChart, FButtons);
  new TFocusMark(FChart);
}

bool TChartPane::ShowsSpectrum() const {
  return FButtons.Amplt->isChecked() || FButtons.Rms->isChecked() || FButtons.Power->isChecked();
}

// The readout hides while a drag or a band zooms the chart. A view or
// scale button of the pane that changes state clears the pane's zoom.
void TChartPane::WireZoom() {
  auto* Readout = new TReadoutOverlay(FChart);
  auto* Zoom = new TZoomController(FChart);
  QObject::connect(Zoom, &TZoomController::GestureChanged, Readout, &TReadoutOverlay::SetSuspended);
  // A screen reader reads the keys' readout as the chart's description;
  // once it hides, the chart's summary comes back.
  QObject::connect(Readout, &TReadoutOverlay::KeyReadoutTold, FChart, [this](const QString& Text) {
    if (!Text.isEmpty()) {
      FChart->setAccessibleDescription(Text);
      return;
    }
    FLastSummary = TChartSummaryInput();
    FLinks.Describe();
  });
  // A zoom about the keys' readout tells the readout again after the summary.
  QObject::connect(FChart, &TTechGraph::ViewportChanged, FChart, [this, Readout] {
    FLinks.Describe();
    if (Readout->KeyPoint()) FChart->setAccessibleDescription(Readout->KeyText());
  });
  for (QAbstractButton* Button : {FButtons.Time, FButtons.Amplt, FButtons.Phase, FButtons.Rms, FButtons.Power,
                                  FButtons.Lin, FButtons.Log, FButtons.Peak})
    QObject::connect(Button, &QAbstractButton::toggled, FChart, &TTechGraph::ResetZoom);
}

// The View submenu and the trace items lead the chart's own menu.
void TChartPane::WireMenu(const char* Name) {
  FMenu = new TChartMenu(FChart, Name);
  FMenu->SetMessageHandler(FLinks.ShowWarning);
  FMenu->SetLeadingItems([this](QMenu& Items) {
    AddViewMenu(Items, FButtons);
    AddTraceItems(Items, [this] { KeepReference(FMenu->Snapshot().Data); });
    AddAverageMenu(Items);
  });
}

// "Off" and the depths, one checked; for the views that show magnitudes.
void TChartPane::AddAverageMenu(QMenu& Items) {
  QMenu* Depths = Items.addMenu(QStringLiteral("&Average Spectra"));
  Depths->setEnabled(ShowsSpectrum());
  auto* Group = new QActionGroup(Depths);
  for (int Depth : AverageDepths) {
    // Each keyed by its first digit: &4, &16, &64.
    QAction* Item = Depths->addAction(Depth == 1 ? QStringLiteral("&Off") : QStringLiteral("&%1").arg(Depth));
    Item->setCheckable(true);
    Item->setChecked(FAverage.Depth() == Depth);
    Group->addAction(Item);
    QObject::connect(Item, &QAction::triggered, Depths, [this, Depth] { SetAverageDepth(Depth); });
  }
}

void TChartPane::SetAverageDepth(int Depth) {
  FAverage.SetDepth(Depth);
  FLinks.Redraw();
}

void TChartPane::AddPaneItems(QMenu& Items) {
  AddViewMenu(Items, FButtons);
  AddTraceItems(Items, [this] { KeepReference(FChart->Model()); });
  AddAverageMenu(Items);
  Items.addSeparator();
  QAction* Reset = Items.addAction(QStringLiteral("&Reset Zoom"));
  Reset->setEnabled(FChart->Zoomed());
  QObject::connect(Reset, &QAction::triggered, FChart, &TTechGraph::ResetZoom);
}

void TChartPane::AddTraceItems(QMenu& Items, std::function<void()> Keep) {
  Items.addSeparator();
  ::AddTraceItems(Items, FTraces, ShowsSpectrum(),
                  {[this](bool Shown) { ShowContinuous(Shown); }, std::move(Keep), [this] { ClearReferences(); }});
}

void TChartPane::ShowContinuous(bool Shown) {
  FTraces.ContinuousShown = Shown;
  FLinks.Redraw();
}

// The makings follow the store: an empty series keeps nothing, and a full
// store drops its oldest.
void TChartPane::KeepReference(const TChartModel& Shown, bool Redraw) {
  std::vector<TDataPoint> Points;
  CollectChartPoints(Shown, Points);
  std::vector<TTracePoint> Kept;
  Kept.reserve(Points.size());
  for (const TDataPoint& Point : Points) Kept.push_back({Point.X, Point.Y});
  if (!Kept.empty()) {
    if (FTraces.References.Count() >= TReferenceStore::Capacity) FMakings.erase(FMakings.begin());
    FMakings.push_back(FLinks.Making());
    // The legend of the trace the snapshot shows: Run changes no setting.
    const TReadoutDescription& Shows = Shown.ReadoutDescription();
    FTraces.References.Keep({Shows.View, Shows.Decibel}, FLinks.TraceLegend(), Kept.data(), Kept.size());
  }
  if (Redraw) FLinks.Redraw();
}

void TChartPane::ClearReferences() {
  FTraces.References.Clear();
  FMakings.clear();
  FLinks.Redraw();
}
