#pragma once
// The pictures a chart is saved as: the chart drawn afresh from its model at
// a chosen size and ratio, and the bytes of a picture file of one of the
// kinds the chart's menu and the command line write. The window's "Save
// Image…" and `quenzel --setup FILE --export` both make their files here,
// so the same setup gives the same bytes either way.

#include "ChartExport.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <optional>

class TChartModel;

enum class TPictureFormat { Png, Svg, Pdf };

// Where the pictures carry their setup: a PNG's text entry (SetupPictureKey
// beside the reader), the id of an SVG's <metadata> element holding it as
// text, and the name of a PDF's attached file.
inline constexpr char SvgSetupId[] = "quenzel-setup";
inline constexpr char PdfSetupFileName[] = "setup.quenzel";

// Logical pixels and device pixels per logical pixel; a vector picture
// reads only the logical size.
struct TPictureSize {
  QSize Logical;
  double Ratio = 1;
};

// The device pixels a picture of that size has.
QSize PictureDeviceSize(const TPictureSize& Size);
// Why no picture of that size is made (a side past 8192 device pixels, or
// none at all), or an empty text.
QString PictureSizeProblem(const TPictureSize& Size);

// Model's chart at Size: the pixels the chart shows at that size and ratio,
// without the overlays. Null where PictureSizeProblem finds one.
QImage RenderChartImage(const TChartModel& Model, const TPictureSize& Size);

// The picture format a file name's extension names, any case.
std::optional<TPictureFormat> PictureFormatOf(const QString& Path);

// A picture file of the snapshot's chart at Size, carrying Setup where it
// is not empty; empty bytes where the size has a problem.
QByteArray PictureFileBytes(const TChartSnapshot& Snapshot, TPictureFormat Format, const TPictureSize& Size,
                            const QString& Setup);
