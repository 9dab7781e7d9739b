#pragma once
// TTechGraph: a two-axis chart control with linear and logarithmic axes,
// X and Y value lists and a list of series, drawn double-buffered. Property
// setters repaint the whole chart at once unless a BeginUpdate bracket is in
// force; Replot redraws the plot area alone.

#include "ChartDescription.h"
#include "ChartGeometry.h"
#include "DrawSurface.h"
#include "QtSurface.h"
#include "Readout.h"
#include "WarningGuard.h"

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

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

  // Inherited members: background colour and the font's height in the
  // convention where a negative height is a character height in pixels.
  TColor Color() const;
  void SetColor(TColor Value);
  void SetChartFont(const QString& Face, int Height);

  // The sixteen published properties.
  TColor ColorAxis() const { return FColorAxis; }
  TColor ColorTicks() const { return FColorTicks; }
  const QString& Title() const { return FTitle; }
  double XMin() const { return FXMin; }
  double XMax() const { return FXMax; }
  int XTicks() const { return FXTicks; }
  const QString& XName() const { return FXName; }
  bool XLog() const { return FXLog; }
  bool XDates() const { return FXDates; }
  int XPrecision() const { return FXPrecision; }
  double YMin() const { return FYMin; }
  double YMax() const { return FYMax; }
  int YTicks() const { return FYTicks; }
  const QString& YName() const { return FYName; }
  bool YLog() const { return FYLog; }
  int YPrecision() const { return FYPrecision; }

  void SetColorAxis(TColor Value);
  void SetColorTicks(TColor Value);
  void SetTitle(const QString& Value);
  void SetXMin(double Value);
  void SetXMax(double Value);
  void SetXTicks(int Value);
  void SetXName(const QString& Value);
  void SetXLog(bool Value);
  void SetXDates(bool Value);
  void SetXPrecision(int Value);
  void SetYMin(double Value);
  void SetYMax(double Value);
  void SetYTicks(int Value);
  void SetYName(const QString& Value);
  void SetYLog(bool Value);
  void SetYPrecision(int Value);

  // Value and series lists; none of these repaints.
  void AddX(double Value);
  void AddY(double Value);
  void ClearXY();
  void AddSeries(int PointCount, TColor LineColor, std::uint8_t LineStyle, int LineWidth,
                 std::uint8_t LineMode, TColor FillColor, std::uint8_t FillStyle);
  void ClearSeries();

  // Update bracket: a flag, not a counter. EndUpdate always repaints.
  void BeginUpdate();
  void EndUpdate();
  bool AutoRepaint() const { return FAutoRepaint; }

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
  const TReadoutDescription& ReadoutDescription() const { return FReadoutDescription; }
  void SetReadoutDescription(const TReadoutDescription& Value) { FReadoutDescription = Value; }
  // Drawn over the screen image in every paint event, never into the
  // bitmap; UpdateOverlay shows a changed overlay without redrawing the chart.
  using TOverlayPainter = std::function<void(QPainter& Painter)>;
  void SetOverlayPainter(TOverlayPainter Painter) { FOverlayPainter = std::move(Painter); }
  void UpdateOverlay(const QRegion& Region);
  // The ratio the last redraw drew at: the screen's devicePixelRatioF(),
  // lowered where the bitmap would pass 8192 device pixels a side; 0 for a
  // chart that shows only its background.
  double DeviceRatio() const { return FRatio; }
  // Draws at Ratio instead of the screen's, for tests; 0 follows the screen.
  void SetDeviceRatioOverride(double Ratio);

  // The text of a numeric tick label in the user's decimal separator.
  QString FormatTickLabel(int Precision, long double Value) const;
  // The same text, remembered by precision and value across repaints.
  const QString& TickLabelText(int Precision, long double Value);

  // The drawing steps, on any surface; Paint and Replot run them on the
  // bitmap. PaintOn and ReplotOn set the plot rectangle first, as the two
  // redraws do, and expect a surface of the full or plot-area size.
  void PaintOn(TDrawSurface& Surface);
  void ReplotOn(TDrawSurface& Surface);
  void DrawAxes(TDrawSurface& Surface);
  void DrawGrid(TDrawSurface& Surface);
  void DrawSeries(TDrawSurface& Surface);
  // The chart as the drawing steps read it, with the current plot rectangle.
  TChartDescription Description() const;

  // Read access for the views' tests and the chart's own.
  TPlotRect PlotRect() const { return {FPlotLeft, FPlotTop, FPlotRight, FPlotBottom}; }
  void SetPlotRect(const TPlotRect& Plot);
  const QString& FontFace() const { return FFontFace; }
  int FontHeight() const { return FFontHeight; }
  const TValueNode* XHead() const { return FXFilled ? FXHead : nullptr; }
  const TValueNode* YHead() const { return FYFilled ? FYHead : nullptr; }
  bool XFilled() const { return FXFilled; }
  bool YFilled() const { return FYFilled; }
  const TSeriesInfo* SeriesHead() const { return FSeriesCount > 0 ? FSeriesHead : nullptr; }
  int SeriesCount() const { return FSeriesCount; }
  QSize BitmapSize() const { return FBitmapSize; }
  // Where the last Replot's bitmap went on the control, in logical pixels,
  // and on the screen image, in device pixels.
  QRect ReplotDestination() const;
  QRect ReplotDeviceDestination() const;

signals:
  void Painted();
  void Replotted();

protected:
  void paintEvent(QPaintEvent* Event) override;
  void resizeEvent(QResizeEvent* Event) override;

private:
  static constexpr int PointCapacity = 10003;

  void Repaint();
  void ModelChanged();
  double ScreenRatio() const;
  void PrepareScreen(double Ratio);
  void RenderPaint();
  void RenderReplot();
  void UseScreenPart(const QRect& Device);
  void ShowWarning(const QString& Text);
  void FlushWarnings();
  void EndPaintWarnings();
  void SetLogEnd(double& Field, double Value, bool Log);
  void Append(TValueNode*& Head, TValueNode*& Tail, TValueNode*& Cursor, bool& Filled, double Value);
  void Recycle(TValueNode* Head, TValueNode* Tail, bool Filled);

  // Fields in declaration order; the chart owns the bitmap, nodes and descriptors.
  QImage FBitmap;  // the redraw's bitmap: the screen image's pixels, all or the plot area's
  std::int32_t FPlotLeft = 0;
  std::int32_t FPlotTop = 0;
  std::int32_t FPlotRight = 0;
  std::int32_t FPlotBottom = 0;
  TColor FColorAxis = clBlack;
  TColor FColorTicks = clGray;
  QString FTitle;
  TValueNode* FXHead = nullptr;
  TValueNode* FXTail = nullptr;
  TValueNode* FXCursor = nullptr;
  TValueNode* FYHead = nullptr;
  TValueNode* FYTail = nullptr;
  TValueNode* FYCursor = nullptr;
  bool FXFilled = false;
  bool FYFilled = false;
  TSeriesInfo* FSeriesHead = nullptr;
  TSeriesInfo* FSeriesTail = nullptr;
  TSeriesInfo* FSeriesCursor = nullptr;
  std::int32_t FSeriesCount = 0;
  double FXMin = 0;
  double FXMax = 1000;
  std::int32_t FXTicks = 5;
  QString FXName;
  bool FXLog = false;
  bool FXDates = false;
  std::int32_t FXPrecision = 3;
  double FYMin = -10;
  double FYMax = 10;
  std::int32_t FYTicks = 5;
  QString FYName;
  bool FYLog = false;
  std::int32_t FYPrecision = 3;
  bool FAutoRepaint = false;

  TColor FColor = clBlack;
  QString FFontFace;
  int FFontHeight = -13;
  bool FFontBold = false;
  bool FFontItalic = false;
  TWarningGuard FWarnings;  // calls the warning handler, one box at a time
  TReadoutDescription FReadoutDescription;
  TOverlayPainter FOverlayPainter;
  QImage FScreen;  // what paintEvent shows, in device pixels
  double FRatio = 1;          // device pixel ratio of FScreen and the last redraw
  double FRatioOverride = 0;  // a ratio forced by a test, else 0
  QSize FBitmapSize;   // size the last redraw gave its bitmap
  TQtSurface FSurface;
  // Data points of one series plus the two closing corners of its fill.
  std::array<TPixel, PointCapacity> FPoints{};
  // Formatted labels by precision and value, so a repaint formats nothing.
  struct TLabelEntry {
    int Precision;
    long double Value;
    QString Text;
  };
  std::vector<TLabelEntry> FLabels;
  std::size_t FNextLabel = 0;
  QString FUncachedLabel;
  QString FDecimalSeparator;
  // Warnings raised while rendering, shown once the screen is up to date;
  // they are the redraw's repeating warnings.
  std::vector<QString> FPendingWarnings;
  std::size_t FPaintWarnings = 0;  // first pending warning of the running full paint
  bool FRendering = false;
  bool FLastWasReplot = false;
  bool FChangedSincePaint = true;
  QRect FOwnUpdate;  // region of our own pending update() request
  // Nodes of cleared lists, kept for the next fill: a view refills the lists
  // with the same number of values on every cycle, which then allocates nothing.
  TValueNode* FSpareNodes = nullptr;
};
