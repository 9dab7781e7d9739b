#include "ChartRenderer.h"

#include "MarkDrawing.h"

#include "AxesDrawing.h"
#include "ChartImage.h"
#include "DeviceMap.h"
#include "GridDrawing.h"
#include "QtChartLocale.h"
#include "QtCodes.h"
#include "ScreenImage.h"
#include "SeriesDrawing.h"

TChartRenderer::TChartRenderer(const QWidget& Control, const TChartModel& Model, TWarningSink Warn)
    : FControl(Control), FModel(Model), FWarn(std::move(Warn)), FLocale(SystemChartLocale()),
      FLabels(FLocale.DecimalSeparator) {}

TChartRenderer::~TChartRenderer() = default;

TPlotRect TChartRenderer::AxesPlotRect() const {
  return PaintPlotRect(ControlSize().width(), ControlSize().height(), FontHeight());
}

TChartDescription TChartRenderer::Description() const {
  return DescribeChart(FModel, FPlot, FLocale, XRoundSteps(FModel), YRoundSteps(FModel));
}

// Both axes' ticks for the plot rectangle in force, once per redraw; a
// replot draws no marks or labels.
void TChartRenderer::LayOutTicks(TDrawSurface& Surface, const TChartDescription& Chart, bool WithLabels) {
  const TTickLabelText LabelText = [this](std::int32_t Precision, long double Value) -> const std::string& {
    return FLabels.Text(Precision, Value);
  };
  LayOutChartTicks(Chart, Surface, WithLabels ? &LabelText : nullptr, FTicks);
}

void TChartRenderer::DrawAxes(TDrawSurface& Surface) {
  const TChartDescription Chart = Description();
  LayOutTicks(Surface, Chart, true);
  DrawAxesWithTicks(Surface, Chart);
}

void TChartRenderer::DrawGrid(TDrawSurface& Surface) {
  const TChartDescription Chart = Description();
  LayOutTicks(Surface, Chart, false);
  DrawGridWithTicks(Surface, Chart);
}

bool TChartRenderer::DrawAxesWithTicks(TDrawSurface& Surface, const TChartDescription& Chart) {
  if (DrawAxesOn(Surface, Chart, FTicks)) return true;
  FWarn("Wrong scale input");
  return false;
}

bool TChartRenderer::DrawGridWithTicks(TDrawSurface& Surface, const TChartDescription& Chart) {
  if (DrawGridOn(Surface, Chart, FTicks)) return true;
  FWarn("Wrong ticks input");
  return false;
}

void TChartRenderer::DrawSeries(TDrawSurface& Surface) { DrawSeriesOf(Surface, Description()); }

// A redraw draws its series, and the marks over them, from the description
// it began with, instead of describing the chart once more.
void TChartRenderer::DrawSeriesOf(TDrawSurface& Surface, const TChartDescription& Chart) {
  if (!DrawSeriesOn(Surface, Chart, FPoints.data())) FWarn("Wrong graph input");
  if (FModel.MarkCount() == 0) return;
  CollectLegend();
  const TLegendLayout Legend = LegendPlace(Surface, Chart, FLegend.data(), static_cast<int>(FLegend.size()));
  const TMarkKeepOut KeepOut{Legend.Left, Legend.Top, Legend.Right, Legend.Bottom};
  DrawMarksOn(Surface, Chart, FModel.Marks(), FModel.MarkCount(), Legend.Fits ? &KeepOut : nullptr);
}

void TChartRenderer::CollectLegend() {
  FLegend.clear();
  const int Count = FModel.SeriesCount();
  for (const bool Behind : {true, false})
    for (int Index = 0; Index < Count; ++Index) {
      const std::string& Name = FModel.SeriesName(Index);
      if (Name.empty() || FModel.SeriesBehind(Index) != Behind) continue;
      FLegend.push_back({Name, FModel.Series()[Index].LineColor});
    }
}

// Named series in the order they are drawn: behind ones first. A chart
// without a named series (a running view's every frame) has no legend and
// describes nothing for it.
void TChartRenderer::DrawLegend(TDrawSurface& Surface) {
  CollectLegend();
  FLegendRect = QRect();
  if (FLegend.empty()) return;
  const TChartDescription Chart = Description();
  const TLegendLayout Place = LegendPlace(Surface, Chart, FLegend.data(), static_cast<int>(FLegend.size()));
  if (Place.Fits)
    FLegendRect = QRect(static_cast<int>(Place.Left), static_cast<int>(Place.Top), static_cast<int>(Place.Right - Place.Left),
                        static_cast<int>(Place.Bottom - Place.Top));
  DrawLegendOn(Surface, Description(), FLegend.data(), static_cast<int>(FLegend.size()));
}

TChartDescription TChartRenderer::StartRedrawOn(TDrawSurface& Surface, const TPlotRect& Plot) {
  const TChartFont& Font = FModel.Font();
  FPlot = Plot;
  Surface.SetFont(Font.Face, Font.Height, Font.Bold, Font.Italic);
  return Description();
}

void TChartRenderer::FillBackground(TDrawSurface& Surface, std::int32_t Right, std::int32_t Bottom) {
  Surface.SetBrushColor(FModel.Color());
  Surface.SetBrushStyle(bsSolid);
  Surface.FillRect(0, 0, Right, Bottom);
}

bool TChartRenderer::PaintFixedOn(TDrawSurface& Surface, const TChartDescription& Chart) {
  LayOutTicks(Surface, Chart, true);
  const bool Axes = DrawAxesWithTicks(Surface, Chart);
  const bool Grid = DrawGridWithTicks(Surface, Chart);
  return Axes && Grid;
}

void TChartRenderer::PaintOn(TDrawSurface& Surface) {
  const TChartDescription Chart = StartRedrawOn(Surface, AxesPlotRect());
  FillBackground(Surface, ControlSize().width(), ControlSize().height());
  PaintFixedOn(Surface, Chart);
  DrawSeriesOf(Surface, Chart);
  DrawLegend(Surface);
}

// The bitmap's left column and bottom row stand in for the axis lines.
bool TChartRenderer::ReplotFixedOn(TDrawSurface& Surface, const TChartDescription& Chart) {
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

void TChartRenderer::ReplotOn(TDrawSurface& Surface) {
  const TChartDescription Chart =
      StartRedrawOn(Surface, ReplotPlotRect(ControlSize().width(), ControlSize().height(), FontHeight()));
  FillBackground(Surface, Chart.Plot.Right + 1, Chart.Plot.Bottom + 1);
  ReplotFixedOn(Surface, Chart);
  DrawSeriesOf(Surface, Chart);
  DrawLegend(Surface);
}

// The background and the fixed steps of a redraw of Chart, whose bitmap
// covers Logical; where they are kept, the kept pixels fill the bitmap
// instead, with the brush set as the fill leaves it.
template <typename TDrawFixed>
void TChartRenderer::KeepFixedSteps(TKeptBackdrop& Kept, const TChartDescription& Chart, QSize Logical, QRect Device,
                                    QImage& Bitmap, TDrawFixed DrawFixed) {
  const TChartFont& Font = FModel.Font();
  const TBackdropKey Key =
      BackdropKey(Chart, Font.Face, Font.Height, Font.Bold, Font.Italic, FRatio, Logical, Device);
  FSurface.SetBrushColor(FModel.Color());
  FSurface.SetBrushStyle(bsSolid);
  const auto Fill = [&] { FSurface.FillRect(0, 0, Logical.width(), Logical.height()); };
  Kept.Draw(Key, FillTargetOf(Bitmap), QtColor(FModel.Color()).rgb(), Fill, DrawFixed);
}

// Drawn straight into the screen image, whose pixels the bitmap is, as the
// replot draws into its part: one image per chart, so a paint touches its
// memory once. Nothing shows the screen image before the paint ends.
void TChartRenderer::RenderPaint(double Ratio) {
  const QSize Size = ControlSize();
  FBitmapSize = Size;
  PrepareScreenImage(FScreen, Size, Ratio, FModel.Color(), true);
  FRatio = Ratio;
  if (FScreen.isNull()) {
    FPlot = AxesPlotRect();
    return;
  }
  UseScreenPart(FScreen, FBitmap, QRect(QPoint(0, 0), FScreen.size()));
  FSurface.Begin(FBitmap, TDeviceMap(Ratio, 0, 0));
  const TChartDescription Chart = StartRedrawOn(FSurface, AxesPlotRect());
  KeepFixedSteps(FPaintBackdrop, Chart, Size, FBitmap.rect(), FBitmap, [&] { return PaintFixedOn(FSurface, Chart); });
  DrawSeriesOf(FSurface, Chart);
  DrawLegend(FSurface);
  FSurface.End();
}

QRect TChartRenderer::ReplotDestination() const {
  return QRect(ReplotDestinationLeft(FontHeight()), ReplotDestinationTop(FontHeight()), FBitmapSize.width(),
               FBitmapSize.height());
}

// The device blocks of the logical destination on the screen image, as far
// as they lie on it.
QRect TChartRenderer::ReplotDeviceDestination() const {
  const QRect Logical = ReplotDestination() & QRect(QPoint(0, 0), ControlSize());
  if (FRatio <= 0 || Logical.isEmpty()) return QRect();
  return DeviceRectOf(Logical, FRatio).toRect();
}

// The plot area's bitmap is the part of the screen image it lands on, so
// nothing needs copying; it keeps the blocks it has there, its device map
// counting from the destination's corner. It holds only the part that lands
// on the control (with a font of positive height the plot area is larger
// than the control). Nothing shows the screen image before the replot ends.
void TChartRenderer::RenderReplot(double Ratio) {
  const QSize Size = ControlSize();
  const TPlotRect Plot = ReplotPlotRect(Size.width(), Size.height(), FontHeight());
  FBitmapSize = QSize(Plot.Right + 1, Plot.Bottom + 1);
  FRatio = Ratio;
  PrepareScreenImage(FScreen, Size, FRatio, FModel.Color(), false);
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
