#pragma once
// TReadoutOverlay: the readout under the mouse on one chart. A one-pixel
// crosshair in the chart's tick colour runs through the data point nearest
// the mouse in X, and an opaque label beside it gives the point's X and Y,
// the readout text of each mark on that point and each trace's value there. It is painted over the chart's screen image in the chart's paint
// events, never into its bitmap, so a mouse move repaints only the places
// the overlay leaves and takes, and the chart itself is not redrawn. After
// every Paint or Replot it follows the new data; it goes away when the
// mouse leaves the plot area or the chart starts showing something else.
// On the focused chart the keys move it too: Shift+Left or Shift+Right
// first show it at the largest value and then move it by one point,
// Shift+Home and Shift+End go to the first and the last point, and Escape
// hides it; each of these tells its text (KeyReadoutTold) for a screen
// reader. The mouse takes the readout over when it moves on the chart.

#include "Readout.h"

#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QObject>
#include <QRawFont>
#include <QPointF>
#include <QRegion>
#include <QStaticText>
#include <optional>
#include <vector>

class QKeyEvent;
class QPainter;
class TTechGraph;

// What the readout reads of a chart (ModelReadoutInput), with the locale's
// decimal separator and, on a time-of-day X axis, its labels.
TReadoutInput ChartReadoutInput(const TChartModel& Model, const std::vector<TDataPoint>& Points,
                                const TPlotRect& PaintPlot, bool Replotted);

class TReadoutOverlay : public QObject {
  Q_OBJECT

public:
  // Watches Chart (mouse, leave, hide, redraws) and paints over it; the
  // chart owns the overlay.
  explicit TReadoutOverlay(TTechGraph* Chart);

  bool Shown() const { return FReadout.Shown; }
  // While suspended (a drag or a band on the chart) nothing is shown; the
  // readout comes back with the next mouse move.
  void SetSuspended(bool Suspended);
  const TReadout& Readout() const { return FReadout; }
  // The chart pixels the overlay covers: crosshair column and row, label.
  const QRegion& Region() const { return FRegion; }
  QRect LabelRect() const { return FLabel; }
  // The point the keys put the readout on, while they hold it.
  std::optional<TDataPoint> KeyPoint() const;
  // The readout's lines as one text for a screen reader ("49 Hz, −6.02 dB",
  // then "; " and each further line).
  QString KeyText() const;

signals:
  // The keys moved the readout ("49 Hz, −6.02 dB") or hid it (empty).
  void KeyReadoutTold(const QString& Text);

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  bool KeyPress(const QKeyEvent& Event);
  static bool IsReadoutKey(const QKeyEvent& Event);
  void EnsureInput();
  void MoveTo(const QPointF& Mouse);
  void Forget();
  void ChartRedrawn(bool Replotted);
  void Refresh();
  void UpdateFont();
  void UpdateTexts(const TReadout& Next);
  QRegion RegionOf(const TReadout& Readout, QRect& Label) const;
  QRect AwayFromLegend(const QRect& Label, const TReadout& Readout, const TPlotRect& Plot) const;
  void PaintOverlay(QPainter& Painter) const;

  TTechGraph* FChart;
  std::vector<TDataPoint> FPoints;
  std::vector<TReadoutTrace> FTraces;  // the chart's named traces behind its series
  std::vector<TChartMark> FMarks;      // its marks
  TReadoutInput FInput;     // the chart as of its last redraw
  bool FInputStale = true;
  TPlotRect FPaintPlot{};  // the plot rectangle of the last full paint
  bool FReplotted = false;
  bool FTracking = false;  // the mouse is over the chart and has moved since it changed views
  bool FSuspended = false;
  bool FKeyHeld = false;  // the keys put the readout on point FKeyIndex
  std::size_t FKeyIndex = 0;
  QPointF FMouse;
  TReadoutDescription FTrackedDescription;
  TReadout FReadout;
  QRect FLabel;
  QRegion FRegion;
  QString FFontFace;
  int FFontHeight = 0;
  QFont FFont;
  QFontMetrics FMetrics{QFont()};
  QRawFont FRawFont;
  // One line of the label as glyphs of the chart's font, looked up without
  // text shaping, which would cost more than the rest of a move; a line
  // with a character the font lacks is laid out in full, with a fallback font.
  struct TLabelLine {
    QString Text;
    QGlyphRun Glyphs;
    QStaticText Shaped;
    bool UseShaped = false;
    qreal Width = 0;
  };
  TLabelLine FXLine;
  TLabelLine FYLine;
  std::vector<TLabelLine> FMarkLines;   // one per mark on the point, below the two
  std::vector<TLabelLine> FTraceLines;  // one per reference trace, below those
  void SetLine(TLabelLine& Line, const std::string& Text);
  void DrawLine(QPainter& Painter, const TLabelLine& Line, const QPoint& TopLeft) const;
};
