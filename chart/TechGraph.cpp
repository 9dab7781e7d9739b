#include "TechGraph.h"

#include "ChartDescription.h"
#include "ChartImage.h"
#include "ChartRenderer.h"
#include "DeviceMap.h"
#include "QtCodes.h"
#include "ScreenImage.h"

#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {
void DefaultWarning(const QString& Text) { QMessageBox::warning(nullptr, QStringLiteral("Warning"), Text, QMessageBox::Ok); }

TWarningGuard::THandler GuardHandler(TTechGraph::TWarningHandler Handler) {
  return [Handler = std::move(Handler)](const std::string& Text) { Handler(QString::fromStdString(Text)); };
}
}  // namespace

TTechGraph::TTechGraph(QWidget* Owner)
    : QWidget(Owner), FModel(ChartFontOf(Owner ? Owner->font() : font())),
      FRenderer(std::make_unique<TChartRenderer>(*this, FModel, [this](const std::string& Text) { ShowWarning(Text); })) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  SetWarningHandler(nullptr);
  FModel.SetWarningHandler([this](const std::string& Text) { ShowWarning(Text); });
  FModel.SetChangeHandler([this](TChartChange Change) { ModelChanged(Change); });
}

TTechGraph::~TTechGraph() = default;

// A live change repaints; any change leaves the screen image out of date
// (appended values, which are not reported, through the values' revision).
void TTechGraph::ModelChanged(TChartChange Change) {
  FChangedSincePaint = true;
  if (Change == TChartChange::Repaint) Paint();
}

void TTechGraph::ShowWarning(const std::string& Text) { FRedrawWarnings.Raise(Text, FRendering); }

void TTechGraph::SetWarningHandler(TWarningHandler Handler) {
  FWarnings.SetHandler(GuardHandler(Handler ? std::move(Handler) : DefaultWarning));
}

const QImage& TTechGraph::ScreenImage() const { return FRenderer->ScreenImage(); }
double TTechGraph::DeviceRatio() const { return FRenderer->Ratio(); }
QSize TTechGraph::BitmapSize() const { return FRenderer->BitmapSize(); }
TPlotRect TTechGraph::PlotRect() const { return FRenderer->PlotRect(); }
QRect TTechGraph::LegendRect() const { return FRenderer->LegendRect(); }
QRect TTechGraph::ReplotDestination() const { return FRenderer->ReplotDestination(); }
QRect TTechGraph::ReplotDeviceDestination() const { return FRenderer->ReplotDeviceDestination(); }
bool TTechGraph::XZoomed() const { return XRoundSteps(FModel); }
bool TTechGraph::YZoomed() const { return YRoundSteps(FModel); }

const std::string& TTechGraph::TickLabelText(int Precision, long double Value) {
  return FRenderer->TickLabelText(Precision, Value);
}

void TTechGraph::UpdateOverlay(const QRegion& Region) {
  FOwnUpdate |= Region.boundingRect();
  update(Region);
}

// Both axes in one bracket, so the chart repaints once.
void TTechGraph::SetViewport(const TAxisViewport& X, const TAxisViewport& Y) {
  if (X == XViewport() && Y == YViewport()) return;
  const auto RangeOf = [](const TAxisViewport& View) -> std::optional<TAxisRange> {
    if (!View) return std::nullopt;
    return TAxisRange{View->Min, View->Max};
  };
  const bool Live = FModel.AutoRepaint();
  FModel.BeginUpdate();
  FModel.SetXView(RangeOf(X));
  FModel.SetYView(RangeOf(Y));
  if (Live) FModel.EndUpdate();
  emit ViewportChanged();
}

void TTechGraph::SetDeviceRatioOverride(double Ratio) {
  FRatioOverride = Ratio > 0 ? Ratio : 0;
  FChangedSincePaint = true;
}

// Qt has no event for a change of ratio (the window may move to another
// screen), so every redraw asks.
double TTechGraph::ScreenRatio() const {
  return BoundedRatio(FRatioOverride > 0 ? FRatioOverride : devicePixelRatioF(), width(), height());
}

// Renders the full chart into the screen image, no update().
void TTechGraph::RenderPaint() {
  FRendering = true;
  FRenderer->RenderPaint(ScreenRatio());
  FLastWasReplot = false;
  FChangedSincePaint = false;
  FPaintedValues = FModel.ValuesRevision();
  FRendering = false;
  FRedrawWarnings.FullPaintEnded();
}

void TTechGraph::Paint() {
  if (FRendering) return;
  RenderPaint();
  FOwnUpdate = rect();
  update();
  emit Painted();
  FRedrawWarnings.Flush();
}

void TTechGraph::RenderReplot() { FRenderer->RenderReplot(ScreenRatio()); }

void TTechGraph::Replot() {
  if (FRendering) return;
  FRendering = true;
  RenderReplot();
  FLastWasReplot = true;
  FRendering = false;
  FOwnUpdate = ReplotDestination() & rect();
  update(FOwnUpdate);
  emit Replotted();
  FRedrawWarnings.Flush();
}

// Our own update only shows the screen image; anything else that finds the
// screen image out of date (resize, expose after a replot, a batch not yet
// painted, a move to a screen of another ratio) draws the whole chart first.
void TTechGraph::paintEvent(QPaintEvent* Event) {
  const bool Own = !FOwnUpdate.isEmpty() && FOwnUpdate.contains(Event->rect());
  FOwnUpdate = QRect();
  const double Ratio = ScreenRatio();
  const QSize Device = ScreenDeviceSize(size(), Ratio);
  const bool Stale = ScreenImage().size() != Device || DeviceRatio() != Ratio || FLastWasReplot || FChangedSincePaint ||
                     FPaintedValues != FModel.ValuesRevision();
  if (!Own && Stale && !FRendering) {
    RenderPaint();
    emit Painted();
  }
  QPainter Painter(this);
  Painter.setCompositionMode(QPainter::CompositionMode_Source);
  const QImage& Screen = ScreenImage();
  if (Screen.isNull()) {
    Painter.fillRect(Event->rect(), QtColor(FModel.Color()));
  } else {
    // A painter that scales the picture down (render() through a scaled
    // painter) blends the pixels it covers, so that no line drops out. Qt
    // never scales below 1 for a screen's ratio: there the picture is shown
    // at ratio 1, as Qt shows every widget.
    // The device's own ratio is not part of the painter's transform: a
    // widget's painter on a screen of ratio 2 has the identity.
    const QTransform& Device = Painter.deviceTransform();  // also of render() into another device
    const double Scale = std::hypot(Device.m11(), Device.m12()) * Painter.device()->devicePixelRatioF();
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, Scale < DeviceRatio());
    // Rectangle by rectangle: under a clip of several rectangles Qt blends
    // line by line, which costs more than the whole copy.
    for (const QRect& Part : Event->region()) {
      Painter.setClipRect(Part);
      Painter.drawImage(QRectF(Part), Screen, DeviceRectOf(Part, DeviceRatio()));
    }
    Painter.setClipping(false);
  }
  if (FOverlayPainter) FOverlayPainter(Painter);
  for (const TOverlayPainter& More : FMoreOverlays) More(Painter);
  Painter.end();
  // A modal box must not open inside a paint event.
  if (FRedrawWarnings.Waiting()) QMetaObject::invokeMethod(this, [this] { FRedrawWarnings.Flush(); }, Qt::QueuedConnection);
}

void TTechGraph::resizeEvent(QResizeEvent* Event) {
  FOwnUpdate = QRect();
  QWidget::resizeEvent(Event);
}
