#include "ChartPane.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QClipboard>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QMenu>
#include <QToolTip>
#include <cstdlib>
#include <vector>

#include "ChartMenu.h"
#include "FocusMark.h"
#include "MarkDrawing.h"
#include "Readout.h"
#include "ReadoutOverlay.h"
#include "TechGraph.h"
#include "ZoomController.h"

namespace {

// A mark's tooltip: its label and the tone's phase, over its triangle.
class TMarkTips : public QObject {
public:
  TMarkTips(TTechGraph* Chart, const TPaneTraces& Traces) : QObject(Chart), FChart(Chart), FTraces(Traces) {
    Chart->installEventFilter(this);
  }

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override {
    if (Watched != FChart || Event->type() != QEvent::ToolTip) return false;
    const int Mark = MarkAt(static_cast<QHelpEvent*>(Event)->pos());
    if (Mark < 0) return false;
    QToolTip::showText(static_cast<QHelpEvent*>(Event)->globalPos(),
                       QString::fromStdString(FTraces.MarkTip(Mark)), FChart);
    return true;
  }

private:
  // The mark whose triangle (with a pixel around it) holds Point, or -1.
  int MarkAt(const QPoint& Point) const {
    const TChartModel& Model = FChart->Model();
    if (Model.MarkCount() == 0) return -1;
    const TPlotRect Plot = FChart->PlotRect();
    const TAxisViewport X = FChart->XViewport(), Y = FChart->YViewport();
    const double XMin = X ? X->Min : FChart->XMin(), XMax = X ? X->Max : FChart->XMax();
    const double YMin = Y ? Y->Min : FChart->YMin(), YMax = Y ? Y->Max : FChart->YMax();
    for (std::size_t Index = 0; Index < Model.MarkCount(); ++Index) {
      try {
        const TChartMark& Mark = Model.Marks()[Index];
        const int x = MapX(Mark.X, XMin, XMax, FChart->XLog(), Plot);
        const int y = MapY(Mark.Y, YMin, YMax, FChart->YLog(), Plot);
        if (std::abs(Point.x() - x) <= MarkHalfWidth + 1 && Point.y() >= y - MarkGap - MarkHeight - 1 && Point.y() <= y + 1)
          return static_cast<int>(Index);
      } catch (const EChartFault&) {
        // no pixel for this mark
      }
    }
    return -1;
  }

  TTechGraph* FChart;
  const TPaneTraces& FTraces;
};

}  // namespace

// The chart's event filters see an event in the reverse order of their
// installing: focus mark, keys, menu, zoom, readout.
TChartPane::TChartPane(TTechGraph* Chart, const char* Name, const TPaneButtons& Buttons, TPaneLinks Links)
    : FChart(Chart), FButtons(Buttons), FLinks(std::move(Links)) {
  WireZoom();
  WireMenu(Name);
  new TPaneKeys(FChart, FButtons);
  new TFocusMark(FChart);
  new TMarkTips(FChart, FTraces);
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
  QObject::connect(Readout, &TReadoutOverlay::KeyReadoutTold, &FAlive, [this](const QString& Text) {
    if (!Text.isEmpty()) {
      FChart->setAccessibleDescription(Text);
      return;
    }
    FLastSummary = TChartSummaryInput();
    FLinks.Describe();
  });
  // A zoom about the keys' readout tells the readout again after the summary.
  QObject::connect(FChart, &TTechGraph::ViewportChanged, &FAlive, [this, Readout] {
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
    AddTraceItems(Items, [this] { KeepReference(); });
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
  AddTraceItems(Items, [this] { KeepReference(); });
  AddAverageMenu(Items);
  Items.addSeparator();
  QAction* Reset = Items.addAction(QStringLiteral("&Reset Zoom"));
  Reset->setEnabled(FChart->Zoomed());
  QObject::connect(Reset, &QAction::triggered, FChart, &TTechGraph::ResetZoom);
}

void TChartPane::AddTraceItems(QMenu& Items, std::function<void()> Keep) {
  Items.addSeparator();
  ::AddTraceItems(Items, FTraces, ShowsSpectrum(),
                  {[this](bool Shown) { ShowContinuous(Shown); }, std::move(Keep), [this] { ClearReferences(); },
                   [this](TDecibelReference Reference) { SetDbReference(Reference); },
                   [this](bool Shown) { ShowPeaks(Shown); }, [this] { CopyPeakTable(); },
                   [this](bool Shown) { ShowStems(Shown); }});
}

void TChartPane::SetDbReference(TDecibelReference Reference) {
  FTraces.DbReference = Reference;
  FLinks.Redraw();
}

void TChartPane::ShowPeaks(bool Shown) {
  FTraces.PeaksShown = Shown;
  FLinks.Redraw();
}

void TChartPane::ShowStems(bool Shown) {
  FTraces.Stems = Shown;
  FLinks.Redraw();
}

void TChartPane::CopyPeakTable() {
  QGuiApplication::clipboard()->setText(QString::fromStdString(FTraces.PeakTableText()));
}

void TChartPane::ShowContinuous(bool Shown) {
  FTraces.ContinuousShown = Shown;
  FLinks.Redraw();
}

// The makings follow the store: a spectrum without lines keeps nothing, and
// a full store drops its oldest.
void TChartPane::KeepReference(bool Redraw) {
  const TSpectrum& Spectrum = FLinks.Shown();
  if (Spectrum.Lines > 0) {
    if (FTraces.References.Count() >= TReferenceStore::Capacity) FMakings.erase(FMakings.begin());
    FMakings.push_back(FLinks.Making());
    TReferenceTrace Trace;
    Trace.Legend = FLinks.TraceLegend();
    Trace.Lines = Spectrum.Lines;
    Trace.TopFrequency = Spectrum.TopFrequency;
    Trace.Magnitude.assign(Spectrum.Magnitude, Spectrum.Magnitude + Spectrum.Lines);
    if (!FAverage.On()) Trace.Phase.assign(Spectrum.Phase, Spectrum.Phase + Spectrum.Lines);
    // The curve of the samples goes with their lines, not with a mean.
    if (!FAverage.On() && FTraces.ContinuousShown && ShowsSpectrum() && FLinks.Continuous) {
      const float* Curve = FLinks.Continuous();
      Trace.Continuous.assign(Curve, Curve + TAmpltGraph::ContinuousPoints);
    }
    FTraces.References.Keep(std::move(Trace));
  }
  if (Redraw) FLinks.Redraw();
}

void TChartPane::ClearReferences() {
  FTraces.References.Clear();
  FMakings.clear();
  FLinks.Redraw();
}
