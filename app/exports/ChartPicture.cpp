/*
 * Draws a chart afresh from a model at a chosen size and turns it into PNG, SVG or PDF bytes in
 * memory. Each kind sets up a hidden chart holding the model's state: a PNG reads the bitmap that
 * chart paints, while the vector kinds have its renderer paint through a QPainter on Qt's SVG or
 * PDF device. The size is checked before any drawing, and a refused one comes back as a null image
 * or empty bytes, which callers must test for.
 */
#include "ChartPicture.h"

#include "ChartLimits.h"
#include "ChartRenderer.h"
#include "DeviceMap.h"
#include "PainterSurface.h"
#include "TechGraph.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <memory>

namespace {
// Logical pixels count at 96 per inch, a PDF page's points at 72.
constexpr int LogicalDotsPerInch = 96;
// A double on purpose: with two integers 72 / 96 would be 0 and the PDF page would have no size.
constexpr double PointsPerInch = 72;
constexpr char PdfAttachmentType[] = "application/x-quenzel-setup";

// A chart of our own, never shown, at the logical size asked and drawing
// Model as the window's chart does. Any warning was shown by the chart it
// came from already.
std::unique_ptr<TTechGraph> DrawingChart(const TChartModel& Model, QSize Logical) {
  auto Chart = std::make_unique<TTechGraph>();
  Chart->SetWarningHandler([](const QString&) {});
  Chart->resize(Logical);
  Chart->Model() = Model.Snapshot();
  return Chart;
}

void PaintVector(const TChartModel& Model, QSize Logical, QPainter& Painter) {
  const std::unique_ptr<TTechGraph> Chart = DrawingChart(Model, Logical);
  TPainterSurface Surface(Painter);
  Chart->Renderer().PaintOn(Surface);
}

// The generator's picture with the setup as the text of a metadata element
// first inside <svg>: escaped, so that "Multiplie 1&2" stays well-formed.
QByteArray WithSetupMetadata(const QByteArray& Svg, const QString& Setup) {
  if (Setup.isEmpty()) return Svg;
  const qsizetype Root = Svg.indexOf("<svg");
  // The search starts at the root element, so the closing bracket of an XML declaration before it
  // is not taken. If either search fails, the picture is returned without its setup.
  const qsizetype Inside = Root < 0 ? -1 : Svg.indexOf('>', Root);
  if (Inside < 0) return Svg;
  const QByteArray Metadata = QByteArrayLiteral("\n<metadata id=\"") + SvgSetupId + QByteArrayLiteral("\">") +
                              Setup.toHtmlEscaped().toUtf8() + QByteArrayLiteral("</metadata>");
  // Left takes Inside + 1 bytes to include the bracket itself: with it at byte 300, the first 301
  // bytes come before the metadata.
  return Svg.left(Inside + 1) + Metadata + Svg.mid(Inside + 1);
}

QByteArray SvgBytes(const TChartModel& Model, QSize Logical, const QString& Setup) {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  QSvgGenerator Generator;
  Generator.setOutputDevice(&Buffer);
  Generator.setSize(Logical);
  Generator.setViewBox(QRect(QPoint(0, 0), Logical));
  Generator.setResolution(LogicalDotsPerInch);
  Generator.setTitle(QStringLiteral("Quenzel chart"));
  {
    // The inner block ends the painter before Bytes is read; Qt completes the SVG document only
    // when painting ends.
    QPainter Painter(&Generator);
    PaintVector(Model, Logical, Painter);
  }
  return WithSetupMetadata(Bytes, Setup);
}

// One page the chart's size, a logical pixel a device unit of the writer.
QByteArray PdfBytes(const TChartModel& Model, QSize Logical, const QString& Setup) {
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  QPdfWriter Writer(&Buffer);
  Writer.setCreator(QStringLiteral("Quenzel"));
  Writer.setTitle(QStringLiteral("Quenzel chart"));
  Writer.setResolution(LogicalDotsPerInch);
  // The factor is 0.75, so an 800 x 600 chart gets a page of 600 x 450 points, which at 96 dots
  // per inch is 800 x 600 units again. ExactMatch keeps Qt from swapping in a standard paper size
  // close to it.
  Writer.setPageSize(QPageSize(QSizeF(Logical) * (PointsPerInch / LogicalDotsPerInch), QPageSize::Point,
                               QString(), QPageSize::ExactMatch));
  // Without margins the painter's origin is the page's corner and the chart fills the page.
  Writer.setPageMargins(QMarginsF(0, 0, 0, 0));
  if (!Setup.isEmpty())
    Writer.addFileAttachment(QLatin1String(PdfSetupFileName), Setup.toUtf8(), QLatin1String(PdfAttachmentType));
  {
    // As for the SVG, the painter must be gone before Bytes is returned, since the end of painting
    // completes the document.
    QPainter Painter(&Writer);
    PaintVector(Model, Logical, Painter);
  }
  return Bytes;
}
}  // namespace

QSize PictureDeviceSize(const TPictureSize& Size) {
  return QSize(static_cast<int>(DeviceEdge(Size.Logical.width(), Size.Ratio)),
               static_cast<int>(DeviceEdge(Size.Logical.height(), Size.Ratio)));
}

QString PictureSizeProblem(const TPictureSize& Size) {
  // Written as a negated comparison so that a NaN ratio is refused too; "Ratio < 1" would let it
  // through.
  if (Size.Logical.isEmpty() || !(Size.Ratio >= 1)) return QStringLiteral("the picture has no size");
  const QSize Device = PictureDeviceSize(Size);
  // A side of exactly MaxDeviceSide still passes.
  if (Device.width() > MaxDeviceSide || Device.height() > MaxDeviceSide)
    return QStringLiteral("%1 x %2 device pixels is more than %3 a side")
        .arg(Device.width())
        .arg(Device.height())
        .arg(MaxDeviceSide);
  return {};
}

QImage RenderChartImage(const TChartModel& Model, const TPictureSize& Size) {
  if (!PictureSizeProblem(Size).isEmpty()) return {};
  const std::unique_ptr<TTechGraph> Chart = DrawingChart(Model, Size.Logical);
  // The ratio must be in place before Paint draws, and ScreenImage then reads what Paint has left.
  Chart->SetDeviceRatioOverride(Size.Ratio);
  Chart->Paint();
  return Chart->ScreenImage();
}

std::optional<TPictureFormat> PictureFormatOf(const QString& Path) {
  // Only the part after the last dot counts: "a.svg.PNG" is a PNG, and "chart" has no format,
  // which leaves the choice to the caller.
  const QString Suffix = QFileInfo(Path).suffix().toLower();
  if (Suffix == QLatin1String("png")) return TPictureFormat::Png;
  if (Suffix == QLatin1String("svg")) return TPictureFormat::Svg;
  if (Suffix == QLatin1String("pdf")) return TPictureFormat::Pdf;
  return std::nullopt;
}

QByteArray PictureFileBytes(const TChartSnapshot& Snapshot, TPictureFormat Format, const TPictureSize& Size,
                            const QString& Setup) {
  switch (Format) {
    case TPictureFormat::Png: {
      const QImage Picture = RenderChartImage(Snapshot.Data, Size);
      return Picture.isNull() ? QByteArray() : PngBytes(Picture, Setup);
    }
    case TPictureFormat::Svg:
      // A vector picture has no device pixels, so it is checked at ratio 1: a chart 5000 pixels
      // wide can be saved as SVG although a PNG of it at ratio 2 is refused.
      return PictureSizeProblem({Size.Logical, 1}).isEmpty() ? SvgBytes(Snapshot.Data, Size.Logical, Setup) : QByteArray();
    case TPictureFormat::Pdf:
      return PictureSizeProblem({Size.Logical, 1}).isEmpty() ? PdfBytes(Snapshot.Data, Size.Logical, Setup) : QByteArray();
  }
  return {};
}
