#include "TechGraph.h"

#include "AxesDrawing.h"
#include "ChartImage.h"
#include "DeviceMap.h"
#include "GridDrawing.h"
#include "ScreenImage.h"
#include "SeriesDrawing.h"
#include "TickLayout.h"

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

TTechGraph::TTechGraph(QWidget* Owner) : QWidget(Owner), FModel(ChartFontOf(Owner ? Owner->font() : font())) {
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

const QImage& TTechGraph::ScreenImage() const { return FScreen; }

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

TChartDescription TTechGraph::Description() const {
  return DescribeChart(FModel, FPlot, {Title(), XName(), YName()}, XZoomed(), YZoomed());
}

// Both axes' ticks for the plot rectangle in force, once per redraw; a
// replot draws no marks or labels.
void TTechGraph::LayOutTicks(TDrawSurface& Surface, const TChartDescription& Chart, bool WithLabels) {
  const TTickLabelText LabelText = [this](std::int32_t Precision, long double Value) -> const QString& {
    return FLabels.Text(Precision, Value);
  };
  LayOutChartTicks(Chart, Surface, WithLabels ? &LabelText : nullptr, FTicks);
}

void TTechGraph::DrawAxes(TDrawSurface& Surface) {
  const TChartDescription Chart = Description();
  LayOutTicks(Surface, Chart, true);
  DrawAxesWithTicks(Surface, Chart);
}

void TTechGraph::DrawGrid(TDrawSurface& Surface) {
  const TChartDescription Chart = Description();
  LayOutTicks(Surface, Chart, false);
  DrawGridWithTicks(Surface, Chart);
}

bool TTechGraph::DrawAxesWithTicks(TDrawSurface& Surface, const TChartDescription& Chart) {
  if (DrawAxesOn(Surface, Chart, FTicks)) return true;
  ShowWarning("Wrong scale input");
  return false;
}

bool TTechGraph::DrawGridWithTicks(TDrawSurface& Surface, const TChartDescription& Chart) {
  if (DrawGridOn(Surface, Chart, FTicks)) return true;
  ShowWarning("Wrong ticks input");
  return false;
}

void TTechGraph::DrawSeries(TDrawSurface& Surface) { DrawSeriesOf(Surface, Description()); }

// A redraw draws its series from the description it began with, instead of
// describing the chart once more.
void TTechGraph::DrawSeriesOf(TDrawSurface& Surface, const TChartDescription& Chart) {
  if (!DrawSeriesOn(Surface, Chart, FPoints.data())) ShowWarning("Wrong graph input");
}

// Named series in the order they are drawn: behind ones first. A chart
// without a named series (a running view's every frame) has no legend and
// describes nothing for it.
void TTechGraph::DrawLegend(TDrawSurface& Surface) {
  FLegend.clear();
  const int Count = FModel.SeriesCount();
  if (FLegendTexts.size() < static_cast<std::size_t>(Count)) FLegendTexts.resize(static_cast<std::size_t>(Count));
  for (const bool Behind : {true, false})
    for (int Index = 0; Index < Count; ++Index) {
      const std::string& Name = FModel.SeriesName(Index);
      if (Name.empty() || FModel.SeriesBehind(Index) != Behind) continue;
      FLegend.push_back({FLegendTexts[static_cast<std::size_t>(Index)].Of(Name), FModel.Series()[Index].LineColor});
    }
  if (FLegend.empty()) return;
  DrawLegendOn(Surface, Description(), FLegend.data(), static_cast<int>(FLegend.size()));
}

TChartDescription TTechGraph::StartRedrawOn(TDrawSurface& Surface, const TPlotRect& Plot) {
  const TChartFont& Font = FModel.Font();
  FPlot = Plot;
  Surface.SetFont(FontFace(), Font.Height, Font.Bold, Font.Italic);
  return Description();
}

void TTechGraph::FillBackground(TDrawSurface& Surface, std::int32_t Right, std::int32_t Bottom) {
  Surface.SetBrushColor(FModel.Color());
  Surface.SetBrushStyle(bsSolid);
  Surface.FillRect(0, 0, Right, Bottom);
}

bool TTechGraph::PaintFixedOn(TDrawSurface& Surface, const TChartDescription& Chart) {
  LayOutTicks(Surface, Chart, true);
  const bool Axes = DrawAxesWithTicks(Surface, Chart);
  const bool Grid = DrawGridWithTicks(Surface, Chart);
  return Axes && Grid;
}

void TTechGraph::PaintOn(TDrawSurface& Surface) {
  const TChartDescription Chart = StartRedrawOn(Surface, AxesPlotRect());
  FillBackground(Surface, width(), height());
  PaintFixedOn(Surface, Chart);
  DrawSeriesOf(Surface, Chart);
  DrawLegend(Surface);
}

// The bitmap's left column and bottom row stand in for the axis lines.
bool TTechGraph::ReplotFixedOn(TDrawSurface& Surface, const TChartDescription& Chart) {
  const std::int32_t BitmapWidth = Chart.Plot.Right + 1;
  const std::int32_t BitmapHeight = Chart.Plot.Bottom + 1;
  Surface.SetPenColor(FModel.ColorAxis());
  Surface.SetPenStyle(psSolid);
  Surface.SetPenWidth(1);
  Surface.SetPenMode(pmCopy);
  const TPixel Axes[] = {{0, 0}, {0, BitmapHeight - 1}, {BitmapWidth, BitmapHeight - 1}};
  Surface.Polyline(Axes, 3);
  LayOutTicks(Surface, Chart, false);
  return DrawGridWithTicks(Surface, Chart);
}

void TTechGraph::ReplotOn(TDrawSurface& Surface) {
  const TChartDescription Chart = StartRedrawOn(Surface, ReplotPlotRect(width(), height(), FontHeight()));
  FillBackground(Surface, Chart.Plot.Right + 1, Chart.Plot.Bottom + 1);
  ReplotFixedOn(Surface, Chart);
  DrawSeriesOf(Surface, Chart);
  DrawLegend(Surface);
}

// The background and the fixed steps of a redraw of Chart, whose bitmap
// covers Logical; where they are kept, the kept pixels fill the bitmap
// instead, with the brush set as the fill leaves it.
template <typename TDrawFixed>
void TTechGraph::KeepFixedSteps(TKeptBackdrop& Kept, const TChartDescription& Chart, QSize Logical, QRect Device,
                                QImage& Bitmap, TDrawFixed DrawFixed) {
  const TChartFont& Font = FModel.Font();
  const TBackdropKey Key =
      BackdropKey(Chart, FontFace(), Font.Height, Font.Bold, Font.Italic, FRatio, Logical, Device);
  FSurface.SetBrushColor(FModel.Color());
  FSurface.SetBrushStyle(bsSolid);
  const auto Fill = [&] { FSurface.FillRect(0, 0, Logical.width(), Logical.height()); };
  Kept.Draw(Key, FillTargetOf(Bitmap), QtColor(FModel.Color()).rgb(), Fill, DrawFixed);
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

// Renders the full chart into the bitmap and the screen image, no update().
void TTechGraph::RenderPaint() {
  FRendering = true;
  const double Ratio = ScreenRatio();
  const QSize Size(width(), height());
  FBitmapSize = Size;
  PrepareScreenImage(FScreen, Size, Ratio, FModel.Color(), true);
  FRatio = Ratio;
  if (FScreen.isNull()) {
    FPlot = AxesPlotRect();
  } else {
    // Drawn straight into the screen image, whose pixels the bitmap is, as
    // the replot draws into its part: one image per chart, so a paint
    // touches its memory once. Nothing shows the screen image before the
    // paint ends.
    UseScreenPart(FScreen, FBitmap, QRect(QPoint(0, 0), FScreen.size()));
    FSurface.Begin(FBitmap, TDeviceMap(Ratio, 0, 0));
    const TChartDescription Chart = StartRedrawOn(FSurface, AxesPlotRect());
    KeepFixedSteps(FPaintBackdrop, Chart, Size, FBitmap.rect(), FBitmap, [&] { return PaintFixedOn(FSurface, Chart); });
    DrawSeriesOf(FSurface, Chart);
    DrawLegend(FSurface);
    FSurface.End();
  }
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

QRect TTechGraph::ReplotDestination() const {
  return QRect(ReplotDestinationLeft(FontHeight()), ReplotDestinationTop(FontHeight()), FBitmapSize.width(),
               FBitmapSize.height());
}

// The device blocks of the logical destination on the screen image, as far
// as they lie on it.
QRect TTechGraph::ReplotDeviceDestination() const {
  const QRect Logical = ReplotDestination() & rect();
  if (FRatio <= 0 || Logical.isEmpty()) return QRect();
  return DeviceRectOf(Logical, FRatio).toRect();
}

// The plot area's bitmap is the part of the screen image it lands on, so
// nothing needs copying; it keeps the blocks it has there, its device map
// counting from the destination's corner. It holds only the part that lands
// on the control (with a font of positive height the plot area is larger
// than the control). Nothing shows the screen image before the replot ends.
void TTechGraph::RenderReplot() {
  const TPlotRect Plot = ReplotPlotRect(width(), height(), FontHeight());
  FBitmapSize = QSize(Plot.Right + 1, Plot.Bottom + 1);
  FRatio = ScreenRatio();
  PrepareScreenImage(FScreen, size(), FRatio, FModel.Color(), false);
  const QRect Device = ReplotDeviceDestination();
  if (FScreen.isNull() || FBitmapSize.width() <= 0 || FBitmapSize.height() <= 0 || Device.isEmpty()) {
    FPlot = Plot;
    return;
  }
  UseScreenPart(FScreen, FPlotArea, Device);
  const QRect Logical = ReplotDestination();
  FSurface.Begin(FPlotArea, TDeviceMap(FRatio, Logical.left(), Logical.top(), Device.left(), Device.top()));
  const TChartDescription Chart = StartRedrawOn(FSurface, Plot);
  KeepFixedSteps(FReplotBackdrop, Chart, Logical.size(), Device, FPlotArea,
                 [&] { return ReplotFixedOn(FSurface, Chart); });
  DrawSeriesOf(FSurface, Chart);
  DrawLegend(FSurface);
  FSurface.End();
}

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
  const bool Stale = FScreen.size() != Device || FRatio != Ratio || FLastWasReplot || FChangedSincePaint ||
                     FPaintedValues != FModel.ValuesRevision();
  if (!Own && Stale && !FRendering) {
    RenderPaint();
    emit Painted();
  }
  QPainter Painter(this);
  Painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (FScreen.isNull()) {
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
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, Scale < FRatio);
    // Rectangle by rectangle: under a clip of several rectangles Qt blends
    // line by line, which costs more than the whole copy.
    for (const QRect& Part : Event->region()) {
      Painter.setClipRect(Part);
      Painter.drawImage(QRectF(Part), FScreen, DeviceRectOf(Part, FRatio));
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
