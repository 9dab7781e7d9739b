#pragma once
// TTechGraph: a two-axis chart control with linear and logarithmic axes,
// X and Y value lists and a list of series, drawn double-buffered. Property
// setters repaint the whole chart at once unless a BeginUpdate bracket is in
// force; Replot redraws the plot area alone.
//
// The chart's state is its TChartModel (ChartModel.h); this widget keeps
// the model's whole interface under the chart's names, in Qt's terms, and
// adds what is shown: the renderer that draws the model into the screen
// image (ChartRenderer.h), the device ratio, the paint event, the overlay
// and the warning box. Writing through Model() has the same effect as
// writing through the widget: a live change repaints.

#include "ChartGeometry.h"
#include "ChartModel.h"
#include "QtChartLocale.h"
#include "QtText.h"
#include "RedrawWarnings.h"
#include "WarningGuard.h"
#include "ViewportZoom.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TChartRenderer;

class TTechGraph : public QWidget {
  Q_OBJECT

public:
  // Shows a one-line warning; the default is a modal box captioned "Warning".
  // The chart never calls it while an earlier call is still running (see
  // TWarningGuard); a fault found on every redraw opens one box, not one per
  // redraw.
  using TWarningHandler = std::function<void(const QString& Text)>;

  explicit TTechGraph(QWidget* Owner = nullptr);
  ~TTechGraph() override;

  // The chart's state; changes made here repaint as the widget's setters do.
  TChartModel& Model() { return FModel; }
  const TChartModel& Model() const { return FModel; }

  // Inherited members: background colour and the font's height in the
  // convention where a negative height is a character height in pixels.
  TColor Color() const { return FModel.Color(); }
  void SetColor(TColor Value) { FModel.SetColor(Value); }
  void SetChartFont(const QString& Face, int Height) { FModel.SetFont(Face.toStdString(), Height); }

  // The sixteen published properties.
  TColor ColorAxis() const { return FModel.ColorAxis(); }
  TColor ColorTicks() const { return FModel.ColorTicks(); }
  const QString& Title() const { return FTitleText.Of(FModel.Title()); }
  double XMin() const { return FModel.XMin(); }
  double XMax() const { return FModel.XMax(); }
  int XTicks() const { return FModel.XTicks(); }
  const QString& XName() const { return FXNameText.Of(FModel.XName()); }
  bool XLog() const { return FModel.XLog(); }
  bool XDates() const { return FModel.XDates(); }
  int XPrecision() const { return FModel.XPrecision(); }
  double YMin() const { return FModel.YMin(); }
  double YMax() const { return FModel.YMax(); }
  int YTicks() const { return FModel.YTicks(); }
  const QString& YName() const { return FYNameText.Of(FModel.YName()); }
  bool YLog() const { return FModel.YLog(); }
  int YPrecision() const { return FModel.YPrecision(); }

  void SetColorAxis(TColor Value) { FModel.SetColorAxis(Value); }
  void SetColorTicks(TColor Value) { FModel.SetColorTicks(Value); }
  void SetTitle(const QString& Value) { FModel.SetTitle(Value.toStdString()); }
  void SetXMin(double Value) { FModel.SetXMin(Value); }
  void SetXMax(double Value) { FModel.SetXMax(Value); }
  void SetXTicks(int Value) { FModel.SetXTicks(Value); }
  void SetXName(const QString& Value) { FModel.SetXName(Value.toStdString()); }
  void SetXLog(bool Value) { FModel.SetXLog(Value); }
  void SetXDates(bool Value) { FModel.SetXDates(Value); }
  void SetXPrecision(int Value) { FModel.SetXPrecision(Value); }
  void SetYMin(double Value) { FModel.SetYMin(Value); }
  void SetYMax(double Value) { FModel.SetYMax(Value); }
  void SetYTicks(int Value) { FModel.SetYTicks(Value); }
  void SetYName(const QString& Value) { FModel.SetYName(Value.toStdString()); }
  void SetYLog(bool Value) { FModel.SetYLog(Value); }
  void SetYPrecision(int Value) { FModel.SetYPrecision(Value); }

  // Value and series lists; none of these repaints.
  void AddX(double Value) { FModel.AddX(Value); }
  void AddY(double Value) { FModel.AddY(Value); }
  void AddPoints(const double* X, const double* Y, std::size_t Count) { FModel.AddPoints(X, Y, Count); }
  void ClearXY() { FModel.ClearXY(); }
  void AddSeries(int PointCount, TColor LineColor, std::uint8_t LineStyle, int LineWidth,
                 std::uint8_t LineMode, TColor FillColor, std::uint8_t FillStyle) {
    FModel.AddSeries(PointCount, LineColor, LineStyle, LineWidth, LineMode, FillColor, FillStyle);
  }
  void ClearSeries() { FModel.ClearSeries(); }
  // A series' name for the legend, and whether it is drawn behind the rest.
  bool SetSeriesName(int Index, const std::string& Name) { return FModel.SetSeriesName(Index, Name); }
  const std::string& SeriesName(int Index) const { return FModel.SeriesName(Index); }
  bool SetSeriesBehind(int Index, bool Behind) { return FModel.SetSeriesBehind(Index, Behind); }
  void SetMarks(const TChartMark* Marks, std::size_t Count) { FModel.SetMarks(Marks, Count); }
  bool SetSeriesStems(int Index, bool Stems) { return FModel.SetSeriesStems(Index, Stems); }
  bool SeriesBehind(int Index) const { return FModel.SeriesBehind(Index); }

  // Update bracket: a flag, not a counter. EndUpdate always repaints.
  void BeginUpdate() { FModel.BeginUpdate(); }
  void EndUpdate() { FModel.EndUpdate(); }
  bool AutoRepaint() const { return FModel.AutoRepaint(); }

  // Zoom: the model's viewport, drawn instead of the own ranges without
  // changing XMin..XMax or YMin..YMax. SetViewport repaints once where it
  // changes anything (inside a BeginUpdate bracket it only stores); a
  // logarithmic or time-of-day axis takes no round-step ticks.
  TAxisViewport XViewport() const { return ViewportOf(FModel.XView()); }
  TAxisViewport YViewport() const { return ViewportOf(FModel.YView()); }
  void SetViewport(const TAxisViewport& X, const TAxisViewport& Y);
  void ResetZoom() { SetViewport(std::nullopt, std::nullopt); }
  bool XZoomed() const;
  bool YZoomed() const;
  bool Zoomed() const { return XZoomed() || YZoomed(); }
  // The ranges the axes show.
  TValueRange VisibleX() const { return {FModel.VisibleX().Min, FModel.VisibleX().Max}; }
  TValueRange VisibleY() const { return {FModel.VisibleY().Min, FModel.VisibleY().Max}; }

  // Full repaint into the bitmap and onto the screen image.
  void Paint();
  // Redraws only the plot area with its axis lines, grid and series.
  void Replot();

  void SetWarningHandler(TWarningHandler Handler);
  // What the control shows: the result of the last Paint or Replot, in
  // device pixels at DeviceRatio() (its devicePixelRatio says so too). Null
  // for a chart too large for any bitmap, which shows only its background.
  const QImage& ScreenImage() const;

  // What the readout calls this chart's values; its view sets it. The
  // picture does not show it, so setting it repaints nothing.
  const TReadoutDescription& ReadoutDescription() const { return FModel.ReadoutDescription(); }
  void SetReadoutDescription(const TReadoutDescription& Value) { FModel.SetReadoutDescription(Value); }
  // Drawn over the screen image in every paint event, never into the
  // bitmap; UpdateOverlay shows a changed overlay without redrawing the chart.
  using TOverlayPainter = std::function<void(QPainter& Painter)>;
  void SetOverlayPainter(TOverlayPainter Painter) { FOverlayPainter = std::move(Painter); }
  // Further overlays, painted after that one in the order added.
  void AddOverlayPainter(TOverlayPainter Painter) { FMoreOverlays.push_back(std::move(Painter)); }
  void UpdateOverlay(const QRegion& Region);
  // The ratio the last redraw drew at: the screen's devicePixelRatioF(),
  // lowered where the bitmap would pass 8192 device pixels a side, and 1 on
  // a screen below 1, where Qt paints widgets at 1 too; 0 for a chart that
  // shows only its background.
  double DeviceRatio() const;
  // Draws at Ratio instead of the screen's, for tests; 0 follows the screen.
  void SetDeviceRatioOverride(double Ratio);

  // The text of a numeric tick label in the user's decimal separator.
  QString FormatTickLabel(int Precision, long double Value) const { return LocaleTickLabel(Precision, Value); }
  // The same text (UTF-8), remembered by precision and value across repaints.
  const std::string& TickLabelText(int Precision, long double Value);

  // What draws the chart: the drawing steps on any surface (PaintOn and
  // ReplotOn among them), the plot rectangle and the description they read.
  TChartRenderer& Renderer() { return *FRenderer; }
  const TChartRenderer& Renderer() const { return *FRenderer; }

  // Read access for the views' tests and the chart's own.
  // The plot rectangle of the redraw in progress, or the last one.
  TPlotRect PlotRect() const;
  // Where the legend of the last redraw stands; empty without one.
  QRect LegendRect() const;
  // Where a full paint at the control's size puts the axes.
  TPlotRect AxesPlotRect() const { return PaintPlotRect(width(), height(), FontHeight()); }
  const QString& FontFace() const { return FFaceText.Of(FModel.Font().Face); }
  int FontHeight() const { return FModel.Font().Height; }
  const TValueList& XValues() const { return FModel.XValues(); }
  const TValueList& YValues() const { return FModel.YValues(); }
  bool XFilled() const { return FModel.XFilled(); }
  bool YFilled() const { return FModel.YFilled(); }
  const std::vector<TSeriesInfo>& Series() const { return FModel.Series(); }
  int SeriesCount() const { return FModel.SeriesCount(); }
  QSize BitmapSize() const;
  // Where the last Replot's bitmap went on the control, in logical pixels,
  // and on the screen image, in device pixels.
  QRect ReplotDestination() const;
  QRect ReplotDeviceDestination() const;

signals:
  void Painted();
  // The viewport changed (after the repaint it caused).
  void ViewportChanged();
  void Replotted();

protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  static TAxisViewport ViewportOf(const std::optional<TAxisRange>& View) {
    if (!View) return std::nullopt;
    return TValueRange{View->Min, View->Max};
  }
  void ModelChanged(TChartChange Change);
  double ScreenRatio() const;
  void RenderPaint();
  void RenderReplot();
  void ShowWarning(const std::string& Text);

  TChartModel FModel;
  TQtText FTitleText, FXNameText, FYNameText, FFaceText;
  TWarningGuard FWarnings;  // calls the warning handler, one box at a time
  TOverlayPainter FOverlayPainter;
  std::vector<TOverlayPainter> FMoreOverlays;
  std::unique_ptr<TChartRenderer> FRenderer;
  double FRatioOverride = 0;  // a ratio forced by a test, else 0
  TRedrawWarnings FRedrawWarnings{FWarnings};
  bool FRendering = false;
  bool FLastWasReplot = false;
  bool FChangedSincePaint = true;
  std::uint64_t FPaintedValues = 0;  // the model's ValuesRevision at the last paint
  QRect FOwnUpdate;  // region of our own pending update() request
};
