#include "PaneTraces.h"

#include <QAction>
#include <QMenu>

#include "TechGraph.h"

// Sky blue, pink and white, red in the low byte.
const TColor ReferenceColors[TReferenceStore::Capacity] = {0xE9B456, 0xC85AE6, 0xEBEBEB};

namespace {
constexpr int ReferenceLineWidth = 1;
}  // namespace

void TPaneTraces::AddTo(TTechGraph& Chart) {
  if (!TitleNote.empty()) {
    const QString Noted = Chart.Title() + QStringLiteral(" (%1)").arg(QString::fromStdString(TitleNote));
    Chart.SetTitle(Noted);
  }
  const TReadoutDescription& Shows = Chart.ReadoutDescription();
  const TReferenceStore::TShown Shown = References.ShownFor({Shows.View, Shows.Decibel});
  if (Shown.Count == 0 || Chart.SeriesCount() == 0) return;
  Chart.SetSeriesName(0, LiveLegend);
  for (int Index = 0; Index < Shown.Count; ++Index) {
    const TReferenceTrace& Trace = *Shown.Traces[Index];
    Chart.AddSeries(static_cast<int>(Trace.Y.size()), ReferenceColors[Trace.Colour], psSolid, ReferenceLineWidth,
                    pmCopy, clBlack, bsClear);
    const int Series = Chart.SeriesCount() - 1;
    Chart.SetSeriesName(Series, Trace.Legend);
    Chart.SetSeriesBehind(Series, true);
    Chart.AddPoints(Trace.X.data(), Trace.Y.data(), Trace.Y.size());
  }
}

void AddTraceItems(QMenu& Menu, const TPaneTraces& Traces, bool SpectrumView, const TTraceActions& Actions) {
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
