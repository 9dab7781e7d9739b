/*
 * Shows a crosshair and a text label over a chart, for the point under the mouse or one reached by
 * keys. Chart events enter through eventFilter, which sets either FTracking (mouse) or FKeyHeld
 * (keys), the two excluding each other, and ends in Refresh. Refresh builds the next readout, lays
 * out its texts, works out the area they cover and asks the chart to repaint where old and new
 * differ. Painting then reads that stored state back. A redraw of the chart just marks the
 * collected points stale; EnsureInput gathers them again when a readout needs them.
 */
#include "ReadoutOverlay.h"

#include "QtChartLocale.h"
#include "QtCodes.h"
#include "ShownText.h"
#include "TechGraph.h"
#include "TimeLabel.h"

#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {
// The label: text inset from its one-pixel frame.
constexpr int LabelPaddingX = 3;
constexpr int LabelPaddingY = 1;
constexpr int LabelFrame = 1;

// The crosshair's column and row between the axes (columns Left + 1 to
// Right, rows Top to Bottom - 1); empty where the point lies beyond them.
QRect CrosshairColumn(const TReadout& Readout, const TPlotRect& P) {
  // The column at Left itself is left out. With Left 40 and Right 240, x = 41 to 240 gives a line
  // and x = 40 an empty rectangle, which adds nothing to the region and is skipped in painting.
  if (Readout.PixelX > P.Left && Readout.PixelX <= P.Right) return QRect(Readout.PixelX, P.Top, 1, P.Bottom - P.Top);
  return QRect();
}

QRect CrosshairRow(const TReadout& Readout, const TPlotRect& P) {
  // Starting at Left + 1 with a width of Right - Left ends the row exactly on column Right: from
  // 40 and 240 come 200 columns, 41 to 240.
  if (Readout.PixelY >= P.Top && Readout.PixelY < P.Bottom) return QRect(P.Left + 1, Readout.PixelY, P.Right - P.Left, 1);
  return QRect();
}
}  // namespace

// Adds to the model's input what depends on the system's locale: the decimal separator and, for a
// date axis, the function that writes the time of day.
TReadoutInput ChartReadoutInput(const TChartModel& Model, const std::vector<TDataPoint>& Points,
                                const TPlotRect& PaintPlot, bool Replotted) {
  TReadoutInput Input = ModelReadoutInput(Model, Points, PaintPlot, Replotted);
  Input.DecimalSeparator = LocaleDecimalSeparator();
  if (Model.XDates()) Input.TimeOfDay = [](double Days) { return TimeOfDayLabel(Days, SystemChartLocale()); };
  return Input;
}

TReadoutOverlay::TReadoutOverlay(TTechGraph* Chart) : QObject(Chart), FChart(Chart) {
  // Serves until the first full paint, when ChartRedrawn replaces it with the painted plot
  // rectangle.
  FPaintPlot = Chart->AxesPlotRect();
  // Without mouse tracking Qt sends moves only while a button is pressed.
  Chart->setMouseTracking(true);
  Chart->installEventFilter(this);
  Chart->SetOverlayPainter([this](QPainter& Painter) { PaintOverlay(Painter); });
  connect(Chart, &TTechGraph::Painted, this, [this] { ChartRedrawn(false); });
  connect(Chart, &TTechGraph::Replotted, this, [this] { ChartRedrawn(true); });
}

// While the chart is being destroyed its QWidget part still sends events
// (a hide); by then it is no TTechGraph any more, and the cast says so.
bool TReadoutOverlay::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == FChart && qobject_cast<TTechGraph*>(Watched)) {
    switch (Event->type()) {
      case QEvent::MouseMove:
        MoveTo(static_cast<QMouseEvent*>(Event)->position());
        break;
      case QEvent::Enter:
        MoveTo(static_cast<QEnterEvent*>(Event)->position());
        break;
      case QEvent::Leave:
        // Only the mouse's tracking ends here; a readout held by keys stays, as Refresh then takes
        // its FKeyHeld branch.
        FTracking = false;
        Refresh();
        break;
      case QEvent::Hide:
        Forget();
        break;
      case QEvent::FocusOut:
        // A popup, such as a context menu, borrows the focus for a while, so the key readout
        // survives it; any other loss of focus ends it.
        if (FKeyHeld && static_cast<QFocusEvent*>(Event)->reason() != Qt::PopupFocusReason) Forget();
        break;
      // Qt asks with this event before it runs a shortcut; accepting it makes the key arrive as a
      // plain KeyPress. Escape is claimed only while a key readout is held, so that otherwise a
      // shortcut of the window on Escape still works.
      case QEvent::ShortcutOverride:
        // The readout's keys go to the chart, whatever the window binds.
        if (IsReadoutKey(*static_cast<QKeyEvent*>(Event)) &&
            (FKeyHeld || static_cast<QKeyEvent*>(Event)->key() != Qt::Key_Escape))
          Event->accept();
        break;
      case QEvent::KeyPress:
        if (KeyPress(*static_cast<QKeyEvent*>(Event))) return true;
        break;
      default:
        break;
    }
  }
  return QObject::eventFilter(Watched, Event);
}

bool TReadoutOverlay::IsReadoutKey(const QKeyEvent& Event) {
  // Keys of the numeric pad carry KeypadModifier, which must not count. The rest has to match
  // exactly: Shift+Left is a readout key, Ctrl+Shift+Left is not.
  const Qt::KeyboardModifiers Modifiers = Event.modifiers() & ~Qt::KeypadModifier;
  if (Event.key() == Qt::Key_Escape) return Modifiers == Qt::NoModifier;
  if (Modifiers != Qt::ShiftModifier) return false;
  return Event.key() == Qt::Key_Left || Event.key() == Qt::Key_Right || Event.key() == Qt::Key_Home ||
         Event.key() == Qt::Key_End;
}

// Returns true where the key is used up, which stops the event in eventFilter; on false the chart
// handles it as usual.
bool TReadoutOverlay::KeyPress(const QKeyEvent& Event) {
  if (!IsReadoutKey(Event) || FSuspended) return false;
  if (Event.key() == Qt::Key_Escape) {
    if (!FKeyHeld) return false;  // the window's own Escape
    FKeyHeld = false;
    Refresh();
    emit KeyReadoutTold(QString());
    return true;
  }
  EnsureInput();
  // The key is used up even with no points. Leaving here also keeps Count - 1 below from wrapping
  // round, as it is unsigned.
  if (FInput.Count == 0) return true;
  const std::size_t Last = FInput.Count - 1;
  // A held key whose readout is not shown does not count as held: the next arrow starts afresh.
  const bool Held = FKeyHeld && FReadout.Shown;
  // The mouse's readout, if shown, is where the keys start from.
  std::size_t Index = Held ? FKeyIndex : FReadout.Shown ? FReadout.Index : 0;
  const bool FromNothing = !Held && !FReadout.Shown;
  switch (Event.key()) {
    case Qt::Key_Home:
      Index = 0;
      break;
    case Qt::Key_End:
      Index = Last;
      break;
    default:
      // With no readout to step from, either arrow goes to the point LargestPoint names, without a
      // step; a negative answer means the first point.
      if (FromNothing) {
        const long Largest = LargestPoint(FInput);
        Index = Largest < 0 ? 0 : static_cast<std::size_t>(Largest);
      } else if (Event.key() == Qt::Key_Left) {
        // The test keeps the unsigned index from wrapping below 0.
        Index = Index > 0 ? Index - 1 : 0;
      } else {
        // Stops at the end: with 5 points Last is 4, and Right from 4 gives min(5, 4) = 4.
        Index = std::min(Index + 1, Last);
      }
  }
  FKeyHeld = true;
  FKeyIndex = std::min(Index, Last);
  FTracking = false;
  // Must come before KeyText, which reads the readout that Refresh stores.
  Refresh();
  emit KeyReadoutTold(KeyText());
  return true;
}

// Joins the lines as "X, Y; mark; trace". Empty when nothing is shown, the same empty text that
// elsewhere tells that the key readout has ended.
QString TReadoutOverlay::KeyText() const {
  if (!FReadout.Shown) return QString();
  QString Text = QString::fromStdString(FReadout.XLine + ", " + FReadout.YLine);
  for (const std::string& Line : FReadout.MarkLines) Text += QStringLiteral("; ") + QString::fromStdString(Line);
  for (const std::string& Line : FReadout.TraceLines) Text += QStringLiteral("; ") + QString::fromStdString(Line);
  return Text;
}

// Gives a point only for a key readout; one that follows the mouse yields nothing.
std::optional<TDataPoint> TReadoutOverlay::KeyPoint() const {
  if (!FKeyHeld || !FReadout.Shown || FReadout.Index >= FInput.Count) return std::nullopt;
  return FInput.Points[FReadout.Index];
}

void TReadoutOverlay::SetSuspended(bool Suspended) {
  // While this is set MoveTo and KeyPress return early, so no readout comes up. Clearing it brings
  // none back by itself: that takes the next move or key.
  FSuspended = Suspended;
  if (Suspended) Forget();
}

void TReadoutOverlay::MoveTo(const QPointF& Mouse) {
  if (FSuspended) return;
  FMouse = Mouse;
  FTracking = true;
  // Remembered before the flag is cleared, so that the end of a key readout is told once, and
  // after Refresh, when the stored readout is already the new one.
  const bool Held = FKeyHeld;
  FKeyHeld = false;
  FTrackedDescription = FChart->ReadoutDescription();
  Refresh();
  if (Held) emit KeyReadoutTold(QString());
}

// Until the mouse moves again nothing is shown.
void TReadoutOverlay::Forget() {
  // With both flags off Refresh builds an empty readout, and the area of the old one is repainted
  // without it.
  FTracking = false;
  const bool Held = FKeyHeld;
  FKeyHeld = false;
  Refresh();
  if (Held) emit KeyReadoutTold(QString());
}

// The plot rectangle the mouse maps through is the full paint's; a replot
// only moves the curve. A chart that now shows something else drops the
// readout until the mouse moves again.
void TReadoutOverlay::ChartRedrawn(bool Replotted) {
  if (!Replotted) FPaintPlot = FChart->PlotRect();
  FReplotted = Replotted;
  FInputStale = true;
  const bool Held = FKeyHeld;
  if ((FTracking || FKeyHeld) && FChart->ReadoutDescription() != FTrackedDescription) {
    FTracking = false;
    FKeyHeld = false;
  }
  // FReadout.Shown counts too: the flags may just have been cleared above while the old readout is
  // still on the screen and has to be erased.
  if (FTracking || FReadout.Shown) Refresh();
  if (Held && !FKeyHeld) emit KeyReadoutTold(QString());
}

void TReadoutOverlay::EnsureInput() {
  if (FInputStale) {
    CollectChartPoints(FChart->Model(), FPoints);
    CollectChartTraces(FChart->Model(), FTraces);
    CollectChartMarks(FChart->Model(), FMarks);
    FInput = ChartReadoutInput(FChart->Model(), FPoints, FPaintPlot, FReplotted);
    // FInput points into FTraces and FMarks and does not own them, so whoever refills these
    // vectors must set the pointers and counts again, as here.
    FInput.Traces = FTraces.data();
    FInput.TraceCount = FTraces.size();
    FInput.Marks = FMarks.data();
    FInput.MarkCount = FMarks.size();
    FTrackedDescription = FChart->ReadoutDescription();
  }
  FInputStale = false;
}

void TReadoutOverlay::Refresh() {
  TReadout Next;
  if (FTracking) {
    EnsureInput();
    Next = ReadoutAt(FInput, FMouse.x(), FMouse.y());
  } else if (FKeyHeld) {
    EnsureInput();
    // New data may have fewer points: the readout keeps to the last.
    if (FInput.Count > 0) Next = ReadoutOfPoint(FInput, std::min(FKeyIndex, FInput.Count - 1));
  }
  // The order matters: a new font drops the laid-out lines, UpdateTexts lays them out again, and
  // RegionOf reads their widths.
  UpdateFont();
  UpdateTexts(Next);
  QRect Label;
  const QRegion NextRegion = RegionOf(Next, Label);
  // The old area is included so that the previous crosshair and label are erased.
  const QRegion Changed = FRegion | NextRegion;
  // Texts are compared as well as areas, since other digits may fill a box of the same size. All
  // of this must precede the move out of Next.
  const bool SameText = Next.XLine == FReadout.XLine && Next.YLine == FReadout.YLine &&
                        Next.MarkLines == FReadout.MarkLines && Next.TraceLines == FReadout.TraceLines;
  const bool Same = NextRegion == FRegion && SameText && Next.Shown == FReadout.Shown;
  FReadout = std::move(Next);
  FRegion = NextRegion;
  FLabel = Label;
  if (!Same) FChart->UpdateOverlay(Changed);
}

void TReadoutOverlay::UpdateFont() {
  if (FFontFace == FChart->FontFace() && FFontHeight == FChart->FontHeight()) return;
  FFontFace = FChart->FontFace();
  FFontHeight = FChart->FontHeight();
  FFont = QtFont(FFontFace, FFontHeight, false, false);
  FFont.setStyleStrategy(QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias));
  FMetrics = QFontMetrics(FFont);
  FRawFont = QRawFont::fromFont(FFont);
  // SetLine skips a text it already holds, so lines laid out in the old font have to be dropped
  // here.
  FXLine = TLabelLine();
  FYLine = TLabelLine();
  FMarkLines.clear();
  FTraceLines.clear();
}

void TReadoutOverlay::UpdateTexts(const TReadout& Next) {
  if (!Next.Shown) return;
  SetLine(FXLine, Next.XLine);
  SetLine(FYLine, Next.YLine);
  // resize keeps the lines already there, so those with unchanged text are not laid out again.
  FMarkLines.resize(Next.MarkLines.size());
  for (std::size_t Index = 0; Index < Next.MarkLines.size(); ++Index) SetLine(FMarkLines[Index], Next.MarkLines[Index]);
  FTraceLines.resize(Next.TraceLines.size());
  for (std::size_t Index = 0; Index < Next.TraceLines.size(); ++Index) SetLine(FTraceLines[Index], Next.TraceLines[Index]);
}

// A line is laid out only as far as the chart can show it.
void TReadoutOverlay::SetLine(TLabelLine& Line, const std::string& Text) {
  const std::string_view Shown = ShownText(std::max(FChart->width(), FChart->height()), Text);
  const QString Wanted = QString::fromUtf8(Shown.data(), static_cast<qsizetype>(Shown.size()));
  // An empty text is not skipped: a new line's text is empty too, and it would pass as laid out
  // when it is not.
  if (Line.Text == Wanted && !Wanted.isEmpty()) return;
  Line.Text = Wanted;
  const QList<quint32> Indexes = FRawFont.glyphIndexesForString(Wanted);
  // Plain glyphs serve only where each UTF-16 unit has its own glyph in this font. A character
  // outside the basic plane takes two units, and index 0 means the font lacks the character; such
  // texts go to QStaticText, which can shape them and fall back on other fonts.
  Line.UseShaped = !FRawFont.isValid() || Indexes.size() != Wanted.size() || Indexes.contains(0);
  if (Line.UseShaped) {
    Line.Shaped.setText(Wanted);
    Line.Shaped.setTextFormat(Qt::PlainText);
    Line.Shaped.prepare(QTransform(), FFont);
    Line.Width = Line.Shaped.size().width();
    return;
  }
  const QList<QPointF> Advances = FRawFont.advancesForGlyphIndexes(Indexes);
  QList<QPointF> Positions;
  Positions.reserve(Advances.size());
  QPointF Pen(0, 0);
  // Each glyph stands at the sum of the advances before it: advances of 6, 7 and 5 give positions
  // 0, 6 and 13, and a width of 18.
  for (const QPointF& Advance : Advances) {
    Positions.append(Pen);
    Pen += Advance;
  }
  Line.Glyphs.setRawFont(FRawFont);
  Line.Glyphs.setGlyphIndexes(Indexes);
  Line.Glyphs.setPositions(Positions);
  Line.Width = Pen.x();
}

// Static text is placed by its top left corner, a glyph run by its baseline, hence the added
// ascent.
void TReadoutOverlay::DrawLine(QPainter& Painter, const TLabelLine& Line, const QPoint& TopLeft) const {
  if (Line.UseShaped)
    Painter.drawStaticText(TopLeft, Line.Shaped);
  else
    Painter.drawGlyphRun(QPointF(TopLeft.x(), TopLeft.y() + FMetrics.ascent()), Line.Glyphs);
}

// A box over the legend goes to the other side of the plot instead; one
// too wide for that (the line of a mark, a long reference name) goes below
// the legend, on its own side or the other; where none of these is free it
// stays.
QRect TReadoutOverlay::AwayFromLegend(const QRect& Label, const TReadout& Readout, const TPlotRect& P) const {
  const QRect Legend = FChart->LegendRect();
  if (Legend.isEmpty() || !Label.intersects(Legend)) return Label;
  const int Middle = (P.Left + P.Right) / 2;
  // A legend centred right of the middle sends the box to the plot's left edge, otherwise to the
  // right one, at the same height as the point.
  const TLabelBox Across = PlaceReadoutLabel(Legend.center().x() > Middle ? P.Left + 1 : P.Right - 1, Readout.PixelY,
                                             Label.width(), Label.height(), P);
  const QRect Moved(Across.Left, Across.Top, Across.Width, Across.Height);
  if (!Moved.intersects(Legend)) return Moved;
  // QRect's bottom() is the last row inside, so the + 1 gives the first row below the legend.
  const int BelowLegend = Legend.bottom() + 1 + ReadoutLabelGap;
  // A box of 40 rows from row 100 fills rows 100 to 139: it fits with Bottom at 140, not at 139.
  if (BelowLegend + Label.height() > P.Bottom) return Label;  // its rows end at Bottom - 1
  for (const QRect& Place : {Label, Moved}) {
    const QRect Lowered = Place.translated(0, BelowLegend - Place.top());
    if (!Lowered.intersects(Legend)) return Lowered;
  }
  return Label;
}

// Crosshair column and row, and the label beside the point.
QRegion TReadoutOverlay::RegionOf(const TReadout& Readout, QRect& Label) const {
  Label = QRect();
  if (!Readout.Shown) return QRegion();
  const TPlotRect& P = FPaintPlot;
  QRegion Region;
  Region += CrosshairColumn(Readout, P);
  Region += CrosshairRow(Readout, P);
  qreal Widest = std::max(FXLine.Width, FYLine.Width);
  for (const TLabelLine& Line : FMarkLines) Widest = std::max(Widest, Line.Width);
  for (const TLabelLine& Line : FTraceLines) Widest = std::max(Widest, Line.Width);
  const int TextWidth = static_cast<int>(std::ceil(Widest));
  // A widest line of 52.3 is rounded up to 53, so that its end is not cut off, and the box becomes
  // 53 + 2 * (3 + 1) = 61 wide.
  const int Width = TextWidth + 2 * (LabelPaddingX + LabelFrame);
  const int Lines = 2 + static_cast<int>(Readout.MarkLines.size() + Readout.TraceLines.size());
  const int Height = Lines * FMetrics.height() + 2 * (LabelPaddingY + LabelFrame);
  const TLabelBox Box = PlaceReadoutLabel(Readout.PixelX, Readout.PixelY, Width, Height, P);
  Label = QRect(Box.Left, Box.Top, Box.Width, Box.Height);
  Label = AwayFromLegend(Label, Readout, P);
  return Region + Label;
}

void TReadoutOverlay::PaintOverlay(QPainter& Painter) const {
  if (!FReadout.Shown) return;
  // Clip, composition mode, font and pen change below; the chart's painter gets its own back at
  // the end.
  Painter.save();
  Painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
  const QColor Ticks = QtColor(FChart->ColorTicks());
  // Each piece under its own rectangular clip: under the paint event's clip
  // of several rectangles Qt would fill line by line.
  const auto Fill = [&Painter](const QRect& Area, const QColor& Colour) {
    Painter.setClipRect(Area);
    Painter.fillRect(Area, Colour);
  };
  for (const QRect& Line : {CrosshairColumn(FReadout, FPaintPlot), CrosshairRow(FReadout, FPaintPlot)})
    if (!Line.isEmpty()) Fill(Line, Ticks);
  // An opaque box in the chart's background, framed in the tick colour.
  Fill(FLabel, Ticks);
  // Leaves one pixel of the tick colour all round as the frame. The clip stays on the label from
  // here on, so the texts cannot run out of the box.
  Painter.fillRect(FLabel.adjusted(LabelFrame, LabelFrame, -LabelFrame, -LabelFrame), QtColor(FChart->Color()));
  Painter.setRenderHint(QPainter::TextAntialiasing, true);
  Painter.setFont(FFont);
  Painter.setPen(QtColor(FChart->ColorAxis()));
  const int Left = FLabel.left() + LabelFrame + LabelPaddingX;
  const int Top = FLabel.top() + LabelFrame + LabelPaddingY;
  DrawLine(Painter, FXLine, QPoint(Left, Top));
  DrawLine(Painter, FYLine, QPoint(Left, Top + FMetrics.height()));
  // Rows 0 and 1 hold the X and Y lines. Both loops advance the same count: after two marks in
  // rows 2 and 3 the first trace goes to row 4.
  int Row = 2;
  for (std::size_t Index = 0; Index < FMarkLines.size() && Index < FReadout.MarkLines.size(); ++Index)
    DrawLine(Painter, FMarkLines[Index], QPoint(Left, Top + Row++ * FMetrics.height()));
  for (std::size_t Index = 0; Index < FTraceLines.size() && Index < FReadout.TraceLines.size(); ++Index)
    DrawLine(Painter, FTraceLines[Index], QPoint(Left, Top + Row++ * FMetrics.height()));
  Painter.restore();
}
