/*
 * Turns mouse and key events of one chart into new viewports for it. The constructor installs the
 * controller as the chart's event filter, and eventFilter hands each event to a handler, whose
 * result tells whether the chart still sees it. A left press only records where and with which
 * viewports it began; enough movement makes it a pan or a band, and EndGesture returns to Idle
 * from any state. The handlers work out a viewport per axis under the limits of XRule and YRule
 * and apply both through SetViewport, which also protects the remembered point spacing.
 */
#include "ZoomController.h"

#include "ChartGeometry.h"
#include "QtCodes.h"
#include "ReadoutOverlay.h"
#include "TechGraph.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {
// A band narrower than this in a direction leaves that direction alone.
constexpr int BandMinimum = 3;

// The smallest gap between neighbouring X values of the series drawn in
// front, the lines or samples the chart is about; 0 when there is none. A
// curve behind them (the continuous spectrum, a kept reference) may be
// finer, but X zooms no closer than one line or sample.
double PointSpacing(const TTechGraph& Chart) {
  // The X values of the series lie one after another in a single list, so Start and End mark off
  // each series by its point count. With counts 3 and 2 the series take indexes 0 to 2 and 3 to 4,
  // and the jump from index 2 to 3 is not measured as a gap.
  const TValueList& X = Chart.XValues();
  const std::vector<TSeriesInfo>& Series = Chart.Series();
  double Spacing = 0;
  std::size_t Start = 0;
  for (std::size_t S = 0; S < Series.size() && Start < X.size(); ++S) {
    // A negative count is taken as 0, and a count that runs past the list stops at its end.
    const std::size_t End = std::min(X.size(), Start + static_cast<std::size_t>(std::max(Series[S].PointCount, 0)));
    if (!Chart.SeriesBehind(static_cast<int>(S))) {
      for (std::size_t I = Start + 1; I < End; ++I) {
        const double Gap = std::fabs(X[I] - X[I - 1]);
        // Repeated X values are passed over, since a gap of 0 would read as no spacing at all: 1,
        // 1, 1.5, 3 gives 0.5.
        if (Gap > 0 && (Spacing == 0 || Gap < Spacing)) Spacing = Gap;
      }
    }
    // Series behind are stepped over too, or the next series would start at the wrong index.
    Start = End;
  }
  return Spacing;
}

// Keypad + and - come with the keypad modifier, + often with Shift.
Qt::KeyboardModifiers Significant(Qt::KeyboardModifiers Modifiers) {
  return Modifiers & ~(Qt::KeypadModifier | Qt::ShiftModifier);
}

// The direction of a zoom key: 1 in, -1 out, 0 for other keys. The equals key counts as plus
// because many keyboards have + as its shifted half.
int ZoomSteps(int Key) {
  if (Key == Qt::Key_Plus || Key == Qt::Key_Equal) return 1;
  if (Key == Qt::Key_Minus) return -1;
  return 0;
}
}  // namespace

TZoomController::TZoomController(TTechGraph* Chart) : QObject(Chart), FChart(Chart) {
  Chart->installEventFilter(this);
  // A redraw of the chart's own may bring new points; a zoom step does not.
  const auto Redrawn = [this] { FSpacingKnown = FSpacingKnown && FZooming; };
  connect(Chart, &TTechGraph::Painted, this, Redrawn);
  connect(Chart, &TTechGraph::Replotted, this, Redrawn);
  // The band is painted through the chart's overlay, so moving it needs no new viewport.
  Chart->AddOverlayPainter([this](QPainter& Painter) { PaintBand(Painter); });
}

// The spacing is searched for only when unknown, because a drag asks for this rule at each mouse
// move. The own range is read afresh each time.
TAxisZoomRule TZoomController::XRule() const {
  if (FChart->XLog() || FChart->XDates()) return {};
  if (!FSpacingKnown) FSpacing = PointSpacing(*FChart);
  FSpacingKnown = true;
  return XZoomRule({FChart->XMin(), FChart->XMax()}, FSpacing);
}

// FZooming is up only during the call, so that Painted or Replotted emitted within it leaves the
// spacing known; at other times either signal discards it.
void TZoomController::SetViewport(const TAxisViewport& X, const TAxisViewport& Y) {
  FZooming = true;
  FChart->SetViewport(X, Y);
  FZooming = false;
}

TAxisZoomRule TZoomController::YRule() const {
  if (FChart->YLog()) return {};
  return YZoomRule({FChart->YMin(), FChart->YMax()});
}

// A chart being destroyed is no TTechGraph any more.
bool TZoomController::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched != FChart || !qobject_cast<TTechGraph*>(Watched)) return QObject::eventFilter(Watched, Event);
  switch (Event->type()) {
    case QEvent::Wheel:
      return Wheel(*static_cast<QWheelEvent*>(Event));
    // The press is noted but still reaches the chart, as it may turn out to be a plain click.
    case QEvent::MouseButtonPress:
      Press(*static_cast<QMouseEvent*>(Event));
      break;
    case QEvent::MouseMove:
      return Move(*static_cast<QMouseEvent*>(Event));
    case QEvent::MouseButtonRelease:
      return Release(*static_cast<QMouseEvent*>(Event));
    case QEvent::MouseButtonDblClick:
      return DoubleClick(*static_cast<QMouseEvent*>(Event));
    case QEvent::ShortcutOverride:
      // The chart's own keys go to the chart, whatever the window binds.
      if (IsZoomKey(*static_cast<QKeyEvent*>(Event))) Event->accept();
      break;
    case QEvent::KeyPress:
      return Key(*static_cast<QKeyEvent*>(Event));
    // A hidden chart may get no release, so the drag ends here.
    case QEvent::Hide:
      EndGesture();
      break;
    default:
      break;
  }
  return QObject::eventFilter(Watched, Event);
}

bool TZoomController::InPlot(const QPointF& Mouse) const {
  const TPlotRect Plot = FChart->AxesPlotRect();
  return Mouse.x() >= Plot.Left && Mouse.x() <= Plot.Right && Mouse.y() >= Plot.Top && Mouse.y() <= Plot.Bottom;
}

// The value under a chart pixel, as the axes show them now.
double TZoomController::XAt(double MouseX) const {
  // Linear between the plot's edges: with the plot from 50 to 250, a shown minimum of 10 and a
  // span of 10, pixel 100 gives 12.5.
  const TPlotRect Plot = FChart->AxesPlotRect();
  const TValueRange Shown = FChart->VisibleX();
  return Shown.Min + (MouseX - Plot.Left) / (Plot.Right - Plot.Left) * Shown.Span();
}

double TZoomController::YAt(double MouseY) const {
  const TPlotRect Plot = FChart->AxesPlotRect();
  const TValueRange Shown = FChart->VisibleY();
  // Pixels count downward and values upward, hence the distance from the bottom edge.
  return Shown.Min + (Plot.Bottom - MouseY) / (Plot.Bottom - Plot.Top) * Shown.Span();
}

bool TZoomController::Wheel(QWheelEvent& Event) {
  const QPointF Mouse = Event.position();
  const int Angle = Event.angleDelta().y();
  // No wheel zoom during a gesture: a pan is reckoned from the viewports at the press, so its next
  // move would undo the zoom.
  if (!InPlot(Mouse) || Angle == 0 || Gesturing()) return false;
  const double Factor = WheelZoomFactor(Angle);
  if (Event.modifiers() & Qt::ControlModifier)
    SetViewport(FChart->XViewport(), ZoomAbout(FChart->YViewport(), YRule(), YAt(Mouse.y()), Factor));
  else
    SetViewport(ZoomAbout(FChart->XViewport(), XRule(), XAt(Mouse.x()), Factor), FChart->YViewport());
  Event.accept();
  return true;
}

void TZoomController::Press(const QMouseEvent& Event) {
  if (Event.button() != Qt::LeftButton || !InPlot(Event.position())) return;
  FMode = TMode::Pressed;
  FBandAsked = Event.modifiers() & Qt::ShiftModifier;
  FPress = Event.position();
  FPressX = FChart->XViewport();
  FPressY = FChart->YViewport();
}

// Shorter moves than the drag distance still make a click.
bool TZoomController::Move(const QMouseEvent& Event) {
  if (FMode == TMode::Idle) return false;
  // The button came up without a release seen here, so the gesture ends without zooming to its
  // band.
  if (!(Event.buttons() & Qt::LeftButton)) {
    EndGesture();
    return false;
  }
  if (FMode == TMode::Pressed) {
    // Across and down are added up: at a drag distance of 10, a move of 6 across and 4 down starts
    // the gesture.
    if ((Event.position() - FPress).manhattanLength() < QApplication::startDragDistance()) return false;
    FMode = FBandAsked ? TMode::Band : TMode::Pan;
    emit GestureChanged(true);
  }
  if (FMode == TMode::Pan) {
    PanTo(Event.position());
  } else {
    const TPlotRect Plot = FChart->AxesPlotRect();
    // A mouse beyond the plot leaves the band's corner on the nearest edge.
    const QPoint End(std::clamp(static_cast<int>(std::floor(Event.position().x())), Plot.Left, Plot.Right),
                     std::clamp(static_cast<int>(std::floor(Event.position().y())), Plot.Top, Plot.Bottom));
    SetBand(End);
  }
  return true;
}

// The value under the press follows the mouse: X always, Y while zoomed.
void TZoomController::PanTo(const QPointF& Mouse) {
  const TPlotRect Plot = FChart->AxesPlotRect();
  const TValueRange StartX = VisibleRange(FPressX, {FChart->XMin(), FChart->XMax()});
  const TValueRange StartY = VisibleRange(FPressY, {FChart->YMin(), FChart->YMax()});
  // Measured from the press and not from the last move, so rounding does not add up. On a plot 200
  // pixels wide with a span of 10, 40 pixels to the right shift X by -2; Dy has the opposite sign
  // because pixels count downward.
  const double Dx = -(Mouse.x() - FPress.x()) / (Plot.Right - Plot.Left) * StartX.Span();
  const double Dy = (Mouse.y() - FPress.y()) / (Plot.Bottom - Plot.Top) * StartY.Span();
  SetViewport(PanBy(FPressX, XRule(), Dx), PanBy(FPressY, YRule(), Dy));
}

bool TZoomController::Release(const QMouseEvent& Event) {
  if (Event.button() != Qt::LeftButton || FMode == TMode::Idle) return false;
  // Read before EndGesture clears the mode. The release of a plain click returns false and goes on
  // to the chart.
  const bool Gesture = Gesturing();
  if (FMode == TMode::Band) ZoomToBand();
  EndGesture();
  return Gesture;
}

void TZoomController::ZoomToBand() {
  // A direction in which the band is too narrow keeps its present viewport: 40 pixels wide and 2
  // high zooms X alone. Both axes are converted before SetViewport, while the shown ranges are
  // still those the band was drawn over.
  TAxisViewport X = FChart->XViewport(), Y = FChart->YViewport();
  const QPoint Start = FPress.toPoint();
  if (std::abs(FBandEnd.x() - Start.x()) >= BandMinimum) X = ZoomTo(XRule(), XAt(Start.x()), XAt(FBandEnd.x()));
  if (std::abs(FBandEnd.y() - Start.y()) >= BandMinimum) Y = ZoomTo(YRule(), YAt(Start.y()), YAt(FBandEnd.y()));
  SetViewport(X, Y);
}

bool TZoomController::DoubleClick(const QMouseEvent& Event) {
  if (Event.button() != Qt::LeftButton || !InPlot(Event.position())) return false;
  // Back to Idle, so the release that follows a double-click is left to the chart.
  EndGesture();
  SetViewport(std::nullopt, std::nullopt);
  return true;
}

void TZoomController::EndGesture() {
  // Both values depend on the mode and must be taken before it is reset. The signal comes last,
  // when Gesturing() already answers false.
  const bool Was = Gesturing();
  const QRect Shown = Band();
  FMode = TMode::Idle;
  // The outline runs one pixel past the rectangle at the right and bottom, so the area is widened
  // further there.
  if (!Shown.isNull()) FChart->UpdateOverlay(QRegion(Shown.adjusted(-1, -1, 2, 2)));
  if (Was) emit GestureChanged(false);
}

bool TZoomController::IsZoomKey(const QKeyEvent& Event) {
  const Qt::KeyboardModifiers Modifiers = Significant(Event.modifiers());
  if (ZoomSteps(Event.key()) != 0) return Modifiers == Qt::NoModifier || Modifiers == Qt::ControlModifier;
  // Shift is tested on the event itself, since Significant has removed it.
  if (Modifiers != Qt::NoModifier || (Event.modifiers() & Qt::ShiftModifier)) return false;
  switch (Event.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
      return true;
    default:
      return false;
  }
}

// Relies on IsZoomKey to let through only the keys handled here, so the last branch can only be
// Home.
bool TZoomController::Key(const QKeyEvent& Event) {
  if (!IsZoomKey(Event)) return false;
  const TAxisViewport X = FChart->XViewport(), Y = FChart->YViewport();
  const int Zoom = ZoomSteps(Event.key());
  // Where the keys hold the readout, + and - zoom about its point.
  const auto* Readout = FChart->findChild<TReadoutOverlay*>(QString(), Qt::FindDirectChildrenOnly);
  const std::optional<TDataPoint> Point = Readout ? Readout->KeyPoint() : std::nullopt;
  // Zooming out gets the reciprocal of the zoom-in factor.
  const double Factor = std::pow(KeyZoomFactor, Zoom);
  if (Zoom != 0 && (Event.modifiers() & Qt::ControlModifier))
    SetViewport(X, Point ? ZoomAbout(Y, YRule(), Point->Y, Factor) : KeyZoom(Y, YRule(), Zoom));
  else if (Zoom != 0)
    SetViewport(Point ? ZoomAbout(X, XRule(), Point->X, Factor) : KeyZoom(X, XRule(), Zoom), Y);
  else if (Event.key() == Qt::Key_Left) SetViewport(KeyPan(X, XRule(), -1), Y);
  else if (Event.key() == Qt::Key_Right) SetViewport(KeyPan(X, XRule(), 1), Y);
  else if (Event.key() == Qt::Key_Up) SetViewport(X, KeyPan(Y, YRule(), 1));
  else if (Event.key() == Qt::Key_Down) SetViewport(X, KeyPan(Y, YRule(), -1));
  else SetViewport(std::nullopt, std::nullopt);
  return true;
}

QRect TZoomController::Band() const {
  if (FMode != TMode::Band) return QRect();
  const QPoint Start = FPress.toPoint();
  // The press may be any corner: from (100, 80) to (60, 95) gives left 60, top 80, width 40 and
  // height 15.
  return QRect(std::min(Start.x(), FBandEnd.x()), std::min(Start.y(), FBandEnd.y()), std::abs(FBandEnd.x() - Start.x()),
               std::abs(FBandEnd.y() - Start.y()));
}

// Only the band's old and new places are shown again.
void TZoomController::SetBand(const QPoint& End) {
  // Taken before FBandEnd changes, or the old outline would stay on screen.
  const QRect Before = Band();
  FBandEnd = End;
  const QRect After = Band();
  if (Before == After) return;
  FChart->UpdateOverlay(QRegion(Before.adjusted(-1, -1, 2, 2)) | QRegion(After.adjusted(-1, -1, 2, 2)));
}

// A dotted outline one device pixel wide in the tick colour.
void TZoomController::PaintBand(QPainter& Painter) const {
  const QRect Shown = Band();
  if (Shown.isNull()) return;
  // Clipping, pen and brush are changed below; restore gives the painter back as it came.
  Painter.save();
  Painter.setClipping(false);
  Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  Painter.setRenderHint(QPainter::Antialiasing, false);
  QPen Pen(QtColor(FChart->ColorTicks()), 0, Qt::DotLine);
  Pen.setCosmetic(true);
  Painter.setPen(Pen);
  Painter.setBrush(Qt::NoBrush);
  Painter.drawRect(QRectF(Shown));
  Painter.restore();
}
