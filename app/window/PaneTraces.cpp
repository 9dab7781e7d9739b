#include "PaneTraces.h"

#include <QAction>
#include <QActionGroup>
#include <utility>
#include <QMenu>

#include "TechGraph.h"

// Sky blue, pink and white, red in the low byte.
const TColor ReferenceColors[TReferenceStore::Capacity] = {0xE9B456, 0xC85AE6, 0xEBEBEB};

TBackSpectrum TPaneTraces::BackSpectrum(int Index) const {
  const TReferenceTrace& Trace = References.Trace(Index);
  TBackSpectrum Back;
  Back.Magnitude = Trace.Magnitude.data();
  Back.Phase = Trace.Phase.size() >= static_cast<std::size_t>(Trace.Lines) ? Trace.Phase.data() : nullptr;
  Back.Lines = Trace.Lines;
  Back.TopFrequency = Trace.TopFrequency;
  Back.Colour = ReferenceColors[Trace.Colour];
  Back.Legend = &Trace.Legend;
  return Back;
}

void TPaneTraces::AddTo(TTechGraph& Chart, int ShownSpectra) {
  if (!TitleNote.empty()) {
    const QString Noted = Chart.Title() + QStringLiteral(" (%1)").arg(QString::fromStdString(TitleNote));
    Chart.SetTitle(Noted);
  }
  if (ShownSpectra > 0 && Chart.SeriesCount() > 0) Chart.SetSeriesName(0, LiveLegend);
}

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
    QObject::connect(Item, &QAction::triggered, Reference, [Set = Actions.SetDbReference, Choice = Choice] { Set(Choice); });
  }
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
