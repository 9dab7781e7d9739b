#pragma once
// TChartRenderer: what draws a TTechGraph. It holds the rendering state (the
// screen image and its bitmaps, the Qt surface, the kept backdrops, the
// ticks and the label cache) and runs the drawing steps on any surface; the
// widget owns one, asks it to render and shows its screen image.
//
// The redraws take the size of the control they draw for; a step that warns
// calls the warning sink given at construction.

#include "ChartDescription.h"
#include "ChartGeometry.h"
#include "ChartLimits.h"
#include "ChartLocale.h"
#include "ChartModel.h"
#include "DrawSurface.h"
#include "KeptBackdrop.h"
#include "LegendDrawing.h"
#include "QtSurface.h"
#include "TickLabelCache.h"
#include "TickLayout.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class TChartRenderer {
public:
  using TWarningSink = std::function<void(const std::string& Text)>;

  // Draws Model for Control, whose size the redraws read.
  TChartRenderer(const QWidget& Control, const TChartModel& Model, TWarningSink Warn);
  ~TChartRenderer();
  TChartRenderer(const TChartRenderer&) = delete;
  TChartRenderer& operator=(const TChartRenderer&) = delete;

  // The full chart into the screen image at Ratio (0: nothing but the
  // background), and the plot area alone into its part of it.
  void RenderPaint(double Ratio);
  void RenderReplot(double Ratio);
  const QImage& ScreenImage() const { return FScreen; }
  double Ratio() const { return FRatio; }
  QSize BitmapSize() const { return FBitmapSize; }
  // Where the last replot's bitmap went on the control, in logical pixels,
  // and on the screen image, in device pixels.
  QRect ReplotDestination() const;
  QRect ReplotDeviceDestination() const;

  // The drawing steps, on any surface; the redraws run them on the screen
  // image. PaintOn and ReplotOn set the plot rectangle first, as the two
  // redraws do, and expect a surface of the full or plot-area size.
  void PaintOn(TDrawSurface& Surface);
  void ReplotOn(TDrawSurface& Surface);
  void DrawAxes(TDrawSurface& Surface);
  void DrawGrid(TDrawSurface& Surface);
  void DrawSeries(TDrawSurface& Surface);
  // The named series' legend, after the series, in both redraws.
  void DrawLegend(TDrawSurface& Surface);
  void CollectLegend();  // the named series into FLegend
  // The chart as the drawing steps read it, with the current plot rectangle.
  TChartDescription Description() const;

  TPlotRect PlotRect() const { return FPlot; }
  // The legend's box of the last redraw in logical pixels (right and bottom
  // exclusive); empty without a legend.
  QRect LegendRect() const { return FLegendRect; }
  void SetPlotRect(const TPlotRect& Plot) { FPlot = Plot; }
  // Where a full paint at the control's size puts the axes.
  TPlotRect AxesPlotRect() const;
  // A numeric tick label (UTF-8), remembered by precision and value across redraws.
  const std::string& TickLabelText(int Precision, long double Value) { return FLabels.Text(Precision, Value); }

private:
  void LayOutTicks(TDrawSurface& Surface, const TChartDescription& Chart, bool WithLabels);
  bool DrawAxesWithTicks(TDrawSurface& Surface, const TChartDescription& Chart);
  bool DrawGridWithTicks(TDrawSurface& Surface, const TChartDescription& Chart);
  // The two redraws in their steps: the plot rectangle (the paint's or the
  // replot's) and the font, the background over Right x Bottom logical
  // pixels, then the fixed steps (axes, grid), which read no values and
  // return false when one of them warned.
  TChartDescription StartRedrawOn(TDrawSurface& Surface, const TPlotRect& Plot);
  void FillBackground(TDrawSurface& Surface, std::int32_t Right, std::int32_t Bottom);
  bool PaintFixedOn(TDrawSurface& Surface, const TChartDescription& Chart);
  void DrawSeriesOf(TDrawSurface& Surface, const TChartDescription& Chart);
  bool ReplotFixedOn(TDrawSurface& Surface, const TChartDescription& Chart);
  // The fixed steps of a redraw into Bitmap through FSurface, or what
  // Kept holds of them where they would draw the same (KeptBackdrop.h).
  template <typename TDrawFixed>
  void KeepFixedSteps(TKeptBackdrop& Kept, const TChartDescription& Chart, QSize Logical, QRect Device,
                      QImage& Bitmap, TDrawFixed DrawFixed);
  QSize ControlSize() const { return FControl.size(); }
  std::int32_t FontHeight() const { return FModel.Font().Height; }

  const QWidget& FControl;
  const TChartModel& FModel;
  TWarningSink FWarn;
  const TChartLocale& FLocale;  // the system's, as the labels write
  TPlotRect FPlot{};  // of the redraw in progress, or the last one
  std::vector<TLegendEntry> FLegend;  // the legend's lines, storage kept
  QRect FLegendRect;
  QImage FScreen;    // what the control shows, in device pixels
  QImage FBitmap;    // the paint's bitmap: the screen image's pixels
  QImage FPlotArea;  // the replot's bitmap: its part of the screen image's pixels
  double FRatio = 1;  // device pixel ratio of FScreen and the last redraw
  QSize FBitmapSize;  // size the last redraw gave its bitmap
  TQtSurface FSurface;
  std::array<TPixel, PointCapacity> FPoints{};
  TTickLabelCache FLabels;
  TKeptBackdrop FPaintBackdrop;   // the full paint's axes and grid
  TKeptBackdrop FReplotBackdrop;  // the replot's axis lines and grid
  TChartTicks FTicks;  // both axes' ticks of the redraw in progress, storage kept
};
