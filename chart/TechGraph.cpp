#include "TechGraph.h"

#include "AxesDrawing.h"
#include "DeviceMap.h"
#include "GridDrawing.h"
#include "SeriesDrawing.h"
#include "TickLabel.h"

#include <QLocale>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <cstdlib>
#include <random>

namespace {
constexpr double LogFloor = 0.001;  // what a non-positive end of a log axis becomes
constexpr std::size_t LabelCacheSize = 64;
// Only labels up to this length are kept, so the cache holds at most 32 KB.
constexpr qsizetype KeptLabelChars = 256;
// Text taller than this cannot fit any bitmap (8192 device pixels a side)
// beside its three-line margins; it also keeps h * h and all margins small.
constexpr int FontHeightLimit = 1000;
constexpr int SampleCount = 6;
constexpr double SampleStepX = 200;
constexpr double SampleSpanY = 20;
constexpr double SampleLowY = -10;

// A value not greater than zero, unordered ones included.
bool NotPositive(double Value) { return !(Value > 0); }

void DefaultWarning(const QString& Text) { QMessageBox::warning(nullptr, QStringLiteral("Warning"), Text, QMessageBox::Ok); }

TWarningGuard::THandler GuardHandler(TTechGraph::TWarningHandler Handler) {
  return [Handler = std::move(Handler)](const std::string& Text) { Handler(QString::fromStdString(Text)); };
}

// The device pixels of a logical rectangle at Ratio.
QRectF DeviceRectOf(const QRect& Logical, double Ratio) {
  const auto Edge = [Ratio](int X) { return static_cast<double>(DeviceEdge(X, Ratio)); };
  return QRectF(QPointF(Edge(Logical.left()), Edge(Logical.top())),
                QPointF(Edge(Logical.right() + 1), Edge(Logical.bottom() + 1)));
}

// The font height of a QFont in the negative-is-pixels convention.
int ClassicHeight(const QFont& Font) {
  if (Font.pixelSize() > 0) return -Font.pixelSize();
  constexpr double PointsPerInch = 72;
  constexpr double ScreenDpi = 96;
  return -static_cast<int>(Font.pointSizeF() * ScreenDpi / PointsPerInch + 0.5);
}

// A chart image whose rows never lie a multiple of 4 KB apart. With such a
// stride (widths of 1024, 2048, 4096 pixels) every row of a column lands in
// the same few cache sets, and a grid of dotted columns a pixel apart runs
// at memory speed instead of cache speed.
QImage ChartImage(QSize Device) {
  constexpr qsizetype Pixel = 4, Page = 4096, Pad = 64;
  qsizetype Stride = Device.width() * Pixel;
  if (Stride % Page != 0) return QImage(Device, QImage::Format_RGB32);
  Stride += Pad;
  auto* Data = static_cast<uchar*>(std::malloc(static_cast<std::size_t>(Stride) * Device.height()));
  if (!Data) return QImage();
  return QImage(Data, Device.width(), Device.height(), Stride, QImage::Format_RGB32, [](void* Bits) { std::free(Bits); }, Data);
}
}  // namespace

TTechGraph::TTechGraph(QWidget* Owner) : QWidget(Owner) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  const QFont Inherited = Owner ? Owner->font() : font();
  FFontFace = Inherited.family();
  FFontHeight = ClassicHeight(Inherited);
  FDecimalSeparator = QLocale::system().decimalPoint();
  FLabels.reserve(LabelCacheSize);
  SetWarningHandler(nullptr);
  FColorAxis = clBlack;
  FColorTicks = clGray;
  FTitle = QStringLiteral("Title");
  FXName = QStringLiteral("X-axis name");
  FYName = QStringLiteral("Y-axis name");
  // Sample content, so that an unfilled chart still shows a curve.
  std::mt19937 Random(std::random_device{}());
  std::uniform_real_distribution<double> Uniform(0.0, 1.0);
  for (int I = 0; I < SampleCount; ++I) AddX(SampleStepX * I);
  for (int I = 0; I < SampleCount; ++I) AddY(Uniform(Random) * SampleSpanY + SampleLowY);
  FSeriesCount = 0;
  AddSeries(SampleCount, clRed, psSolid, 1, pmCopy, clYellow, bsClear);
  FAutoRepaint = true;
}

TTechGraph::~TTechGraph() {
  ClearSeries();
  ClearXY();
  while (FSpareNodes) {
    TValueNode* Next = FSpareNodes->Next;
    delete FSpareNodes;
    FSpareNodes = Next;
  }
}

TColor TTechGraph::Color() const { return FColor; }

void TTechGraph::SetColor(TColor Value) {
  FColor = Value;
  Repaint();
}

void TTechGraph::SetChartFont(const QString& Face, int Height) {
  FFontFace = Face;
  FFontHeight = std::clamp(Height, -FontHeightLimit, FontHeightLimit);
  Repaint();
}

// Every setter ends here: a live chart repaints, a batched one only stores.
void TTechGraph::Repaint() {
  ModelChanged();
  if (FAutoRepaint) Paint();
}

void TTechGraph::ModelChanged() { FChangedSincePaint = true; }

void TTechGraph::SetColorAxis(TColor Value) { FColorAxis = Value; Repaint(); }
void TTechGraph::SetColorTicks(TColor Value) { FColorTicks = Value; Repaint(); }
void TTechGraph::SetTitle(const QString& Value) { FTitle = Value; Repaint(); }
void TTechGraph::SetXName(const QString& Value) { FXName = Value; Repaint(); }
void TTechGraph::SetYName(const QString& Value) { FYName = Value; Repaint(); }
void TTechGraph::SetXDates(bool Value) { FXDates = Value; Repaint(); }
void TTechGraph::SetXTicks(int Value) { FXTicks = Value < 2 ? 1 : Value; Repaint(); }
void TTechGraph::SetYTicks(int Value) { FYTicks = Value < 2 ? 1 : Value; Repaint(); }
void TTechGraph::SetXPrecision(int Value) { FXPrecision = Value < 2 ? 1 : Value; Repaint(); }
void TTechGraph::SetYPrecision(int Value) { FYPrecision = Value < 2 ? 1 : Value; Repaint(); }

// A rejected end is replaced by 0.001, after the user has seen why.
void TTechGraph::SetLogEnd(double& Field, double Value, bool Log) {
  if (Log && NotPositive(Value)) {
    ShowWarning(QStringLiteral("Only positive values in log scale"));
    Field = LogFloor;
  } else {
    Field = Value;
  }
  Repaint();
}

void TTechGraph::SetXMin(double Value) { SetLogEnd(FXMin, Value, FXLog); }
void TTechGraph::SetXMax(double Value) { SetLogEnd(FXMax, Value, FXLog); }
void TTechGraph::SetYMin(double Value) { SetLogEnd(FYMin, Value, FYLog); }
void TTechGraph::SetYMax(double Value) { SetLogEnd(FYMax, Value, FYLog); }

void TTechGraph::SetXLog(bool Value) {
  FXLog = Value;
  if (FXLog && NotPositive(FXMin)) FXMin = LogFloor;
  if (FXLog && NotPositive(FXMax)) FXMax = LogFloor;
  Repaint();
}

void TTechGraph::SetYLog(bool Value) {
  FYLog = Value;
  if (FYLog && NotPositive(FYMin)) FYMin = LogFloor;
  if (FYLog && NotPositive(FYMax)) FYMax = LogFloor;
  Repaint();
}

// Appends to a singly linked list; the node is linked only once filled.
void TTechGraph::Append(TValueNode*& Head, TValueNode*& Tail, TValueNode*& Cursor, bool& Filled, double Value) {
  TValueNode* Node = FSpareNodes;
  if (Node) {
    FSpareNodes = Node->Next;
    *Node = TValueNode{Value, nullptr};
  } else {
    Node = new TValueNode{Value, nullptr};
  }
  Cursor = Node;
  if (Filled) Tail->Next = Node;
  else Head = Node;
  Tail = Node;
  Filled = true;
}

// A cleared list joins the spare nodes whole.
void TTechGraph::Recycle(TValueNode* Head, TValueNode* Tail, bool Filled) {
  if (!Filled) return;
  Tail->Next = FSpareNodes;
  FSpareNodes = Head;
}

void TTechGraph::AddX(double Value) {
  Append(FXHead, FXTail, FXCursor, FXFilled, Value);
  ModelChanged();
}

void TTechGraph::AddY(double Value) {
  Append(FYHead, FYTail, FYCursor, FYFilled, Value);
  ModelChanged();
}

void TTechGraph::ClearXY() {
  Recycle(FXHead, FXTail, FXFilled);
  Recycle(FYHead, FYTail, FYFilled);
  FXFilled = false;
  FYFilled = false;
  ModelChanged();
}

void TTechGraph::AddSeries(int PointCount, TColor LineColor, std::uint8_t LineStyle, int LineWidth,
                           std::uint8_t LineMode, TColor FillColor, std::uint8_t FillStyle) {
  auto* Info = new TSeriesInfo{PointCount > 0 ? PointCount : 0, LineColor, LineStyle, LineWidth,
                               LineMode, FillColor, FillStyle, nullptr};
  FSeriesCursor = Info;
  if (FSeriesCount > 0) FSeriesTail->Next = Info;
  else FSeriesHead = Info;
  ++FSeriesCount;
  FSeriesTail = Info;
  ModelChanged();
}

void TTechGraph::ClearSeries() {
  if (FSeriesCount > 0) {
    for (TSeriesInfo* Info = FSeriesHead; Info;) {
      TSeriesInfo* Next = Info->Next;
      delete Info;
      Info = Next;
    }
  }
  FSeriesCount = 0;
  ModelChanged();
}

void TTechGraph::BeginUpdate() { FAutoRepaint = false; }

void TTechGraph::EndUpdate() {
  FAutoRepaint = true;
  Paint();
}

void TTechGraph::SetWarningHandler(TWarningHandler Handler) {
  FWarnings.SetHandler(GuardHandler(Handler ? std::move(Handler) : DefaultWarning));
}

const QImage& TTechGraph::ScreenImage() const { return FScreen; }

void TTechGraph::UpdateOverlay(const QRegion& Region) {
  FOwnUpdate |= Region.boundingRect();
  update(Region);
}

QString TTechGraph::FormatTickLabel(int Precision, long double Value) const {
  const QByteArray Separator = QLocale::system().decimalPoint().toUtf8();
  return QString::fromStdString(::FormatTickLabel(Precision, Value, std::string_view(Separator.constData(), Separator.size())));
}

// A few dozen labels recur from repaint to repaint; replace round-robin.
// A longer label is formatted afresh each time.
const QString& TTechGraph::TickLabelText(int Precision, long double Value) {
  for (const TLabelEntry& Entry : FLabels)
    if (Entry.Precision == Precision && Entry.Value == Value) return Entry.Text;
  TLabelEntry Entry{Precision, Value, FormatTickLabel(Precision, Value)};
  if (Entry.Text.size() > KeptLabelChars) {
    FUncachedLabel = std::move(Entry.Text);
    return FUncachedLabel;
  }
  if (FLabels.size() < LabelCacheSize) {
    FLabels.push_back(std::move(Entry));
    return FLabels.back().Text;
  }
  FNextLabel %= LabelCacheSize;
  FLabels[FNextLabel] = std::move(Entry);
  return FLabels[FNextLabel++].Text;
}

void TTechGraph::SetPlotRect(const TPlotRect& Plot) {
  FPlotLeft = Plot.Left;
  FPlotTop = Plot.Top;
  FPlotRight = Plot.Right;
  FPlotBottom = Plot.Bottom;
}

// Inside a redraw of the control the warning waits for the finished screen.
void TTechGraph::ShowWarning(const QString& Text) {
  if (FRendering) FPendingWarnings.push_back(Text);
  else FWarnings.Show(Text.toStdString());
}

// Shown after the screen has the finished picture, in the order raised.
void TTechGraph::FlushWarnings() {
  std::vector<std::string> Warnings;
  for (const QString& Text : FPendingWarnings) Warnings.push_back(Text.toStdString());
  FPendingWarnings.clear();
  FPaintWarnings = 0;
  for (const std::string& Text : Warnings) FWarnings.ShowRepeating(Text);
}

// A fault that every redraw finds again stays quiet after its box has
// closed, until a full paint runs without it; a replot skips the axes, so
// only a full paint tells.
void TTechGraph::EndPaintWarnings() {
  std::vector<std::string> Raised;
  for (std::size_t I = FPaintWarnings; I < FPendingWarnings.size(); ++I) Raised.push_back(FPendingWarnings[I].toStdString());
  FWarnings.Redrawn(Raised);
  FPaintWarnings = FPendingWarnings.size();
}

TChartDescription TTechGraph::Description() const {
  TChartDescription D;
  D.Plot = PlotRect();
  D.Color = FColor;
  D.ColorAxis = FColorAxis;
  D.ColorTicks = FColorTicks;
  D.Title = FTitle;
  D.X = TAxisDescription{FXMin, FXMax, FXTicks, FXPrecision, FXLog, FXDates, FXName};
  D.Y = TAxisDescription{FYMin, FYMax, FYTicks, FYPrecision, FYLog, false, FYName};
  D.XHead = XHead();
  D.YHead = YHead();
  D.SeriesHead = SeriesHead();
  D.SeriesCount = FSeriesCount;
  return D;
}

void TTechGraph::DrawAxes(TDrawSurface& Surface) {
  const TTickLabelText LabelText = [this](std::int32_t Precision, long double Value) -> const QString& {
    return TickLabelText(Precision, Value);
  };
  if (!DrawAxesOn(Surface, Description(), LabelText)) ShowWarning(QStringLiteral("Wrong scale input"));
}

void TTechGraph::DrawGrid(TDrawSurface& Surface) {
  if (!DrawGridOn(Surface, Description())) ShowWarning(QStringLiteral("Wrong ticks input"));
}

void TTechGraph::DrawSeries(TDrawSurface& Surface) {
  if (!DrawSeriesOn(Surface, Description(), FPoints.data())) ShowWarning(QStringLiteral("Wrong graph input"));
}

void TTechGraph::PaintOn(TDrawSurface& Surface) {
  SetPlotRect(PaintPlotRect(width(), height(), FFontHeight));
  Surface.SetFont(FFontFace, FFontHeight, FFontBold, FFontItalic);
  Surface.SetBrushColor(FColor);
  Surface.SetBrushStyle(bsSolid);
  Surface.FillRect(0, 0, width(), height());
  DrawAxes(Surface);
  DrawGrid(Surface);
  DrawSeries(Surface);
}

void TTechGraph::ReplotOn(TDrawSurface& Surface) {
  const TPlotRect Plot = ReplotPlotRect(width(), height(), FFontHeight);
  SetPlotRect(Plot);
  const std::int32_t BitmapWidth = Plot.Right + 1;
  const std::int32_t BitmapHeight = Plot.Bottom + 1;
  Surface.SetFont(FFontFace, FFontHeight, FFontBold, FFontItalic);
  Surface.SetBrushColor(FColor);
  Surface.SetBrushStyle(bsSolid);
  Surface.FillRect(0, 0, BitmapWidth, BitmapHeight);
  // The bitmap's left column and bottom row stand in for the axis lines.
  Surface.SetPenColor(FColorAxis);
  Surface.SetPenStyle(psSolid);
  Surface.SetPenWidth(1);
  Surface.SetPenMode(pmCopy);
  const TPixel Axes[] = {{0, 0}, {0, BitmapHeight - 1}, {BitmapWidth, BitmapHeight - 1}};
  Surface.Polyline(Axes, 3);
  DrawGrid(Surface);
  DrawSeries(Surface);
}

void TTechGraph::SetDeviceRatioOverride(double Ratio) {
  FRatioOverride = Ratio > 0 ? Ratio : 0;
  ModelChanged();
}

// Qt has no event for a change of ratio (the window may move to another
// screen), so every redraw asks.
double TTechGraph::ScreenRatio() const {
  return BoundedRatio(FRatioOverride > 0 ? FRatioOverride : devicePixelRatioF(), width(), height());
}

// A screen image of the control's size at Ratio, filled with the background
// where it had to be made anew; none at ratio 0.
void TTechGraph::PrepareScreen(double Ratio) {
  const QSize Device(static_cast<int>(DeviceEdge(width(), Ratio)), static_cast<int>(DeviceEdge(height(), Ratio)));
  if (Ratio <= 0 || Device.isEmpty()) {
    FScreen = QImage();
  } else if (FScreen.size() != Device || FScreen.devicePixelRatio() != Ratio) {
    FScreen = ChartImage(Device);
    FScreen.setDevicePixelRatio(Ratio);
    FScreen.fill(QtColor(FColor));
  }
  FRatio = Ratio;
}

// Renders the full chart into the bitmap and the screen image, no update().
void TTechGraph::RenderPaint() {
  FRendering = true;
  const double Ratio = ScreenRatio();
  const QSize Size(width(), height());
  FBitmapSize = Size;
  PrepareScreen(Ratio);
  if (FScreen.isNull()) {
    SetPlotRect(PaintPlotRect(width(), height(), FFontHeight));
  } else {
    // Drawn straight into the screen image, whose pixels the bitmap is, as
    // the replot draws into its part: one image per chart, so a paint
    // touches its memory once. Nothing shows the screen image before the
    // paint ends.
    UseScreenPart(QRect(QPoint(0, 0), FScreen.size()));
    FSurface.Begin(FBitmap, TDeviceMap(Ratio, 0, 0));
    PaintOn(FSurface);
    FSurface.End();
  }
  FLastWasReplot = false;
  FChangedSincePaint = false;
  FRendering = false;
  EndPaintWarnings();
}

void TTechGraph::Paint() {
  if (FRendering) return;
  RenderPaint();
  FOwnUpdate = rect();
  update();
  emit Painted();
  FlushWarnings();
}

QRect TTechGraph::ReplotDestination() const {
  return QRect(ReplotDestinationLeft(FFontHeight), ReplotDestinationTop(FFontHeight), FBitmapSize.width(),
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
  const TPlotRect Plot = ReplotPlotRect(width(), height(), FFontHeight);
  FBitmapSize = QSize(Plot.Right + 1, Plot.Bottom + 1);
  PrepareScreen(ScreenRatio());
  const QRect Device = ReplotDeviceDestination();
  if (FScreen.isNull() || FBitmapSize.width() <= 0 || FBitmapSize.height() <= 0 || Device.isEmpty()) {
    SetPlotRect(Plot);
    return;
  }
  UseScreenPart(Device);
  const QRect Logical = ReplotDestination();
  FSurface.Begin(FBitmap, TDeviceMap(FRatio, Logical.left(), Logical.top(), Device.left(), Device.top()));
  ReplotOn(FSurface);
  FSurface.End();
}

// The bitmap becomes the screen image's pixels in Device, in device pixels
// and of ratio 1, so that QPainter scales nothing. It is kept while it is
// the same part of the same screen image, as during Run.
void TTechGraph::UseScreenPart(const QRect& Device) {
  const qsizetype Stride = FScreen.bytesPerLine();
  uchar* Corner = FScreen.bits() + Device.top() * Stride + Device.left() * static_cast<qsizetype>(sizeof(QRgb));
  if (FBitmap.constBits() != Corner || FBitmap.size() != Device.size() || FBitmap.bytesPerLine() != Stride)
    FBitmap = QImage(Corner, Device.width(), Device.height(), Stride, QImage::Format_RGB32);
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
  FlushWarnings();
}

// Our own update only shows the screen image; anything else that finds the
// screen image out of date (resize, expose after a replot, a batch not yet
// painted, a move to a screen of another ratio) draws the whole chart first.
void TTechGraph::paintEvent(QPaintEvent* Event) {
  const bool Own = !FOwnUpdate.isEmpty() && FOwnUpdate.contains(Event->rect());
  FOwnUpdate = QRect();
  const double Ratio = ScreenRatio();
  const QSize Device(static_cast<int>(DeviceEdge(width(), Ratio)), static_cast<int>(DeviceEdge(height(), Ratio)));
  const bool Stale = FScreen.size() != Device || FRatio != Ratio || FLastWasReplot || FChangedSincePaint;
  if (!Own && Stale && !FRendering) {
    RenderPaint();
    emit Painted();
  }
  QPainter Painter(this);
  Painter.setCompositionMode(QPainter::CompositionMode_Source);
  if (FScreen.isNull()) {
    Painter.fillRect(Event->rect(), QtColor(FColor));
  } else {
    // Rectangle by rectangle: under a clip of several rectangles Qt blends
    // line by line, which costs more than the whole copy.
    for (const QRect& Part : Event->region()) {
      Painter.setClipRect(Part);
      Painter.drawImage(QRectF(Part), FScreen, DeviceRectOf(Part, FRatio));
    }
    Painter.setClipping(false);
  }
  if (FOverlayPainter) FOverlayPainter(Painter);
  Painter.end();
  // A modal box must not open inside a paint event.
  if (!FPendingWarnings.empty()) QMetaObject::invokeMethod(this, [this] { FlushWarnings(); }, Qt::QueuedConnection);
}

void TTechGraph::resizeEvent(QResizeEvent* Event) {
  FOwnUpdate = QRect();
  QWidget::resizeEvent(Event);
}
