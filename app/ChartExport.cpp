/*
 * Turns a chart into files: SnapshotOf holds on to picture and data together, PngBytes and
 * CsvBytes turn one half each into bytes in memory. WriteWholeFile then takes any finished bytes
 * through Open, Write and Commit of a target, in that order, and stops at the first step that
 * fails.
 */
#include "ChartExport.h"

#include "ChartCsv.h"
#include "ReadoutOverlay.h"
#include "TechGraph.h"

#include <QBuffer>
#include <QImageWriter>
#include <cmath>

namespace {
// 96 dots per inch, the pixel density of a ratio of 1, in dots per metre.
constexpr double DotsPerMetreAtRatio1 = 3780;
}  // namespace

TChartSnapshot SnapshotOf(const TTechGraph& Chart) {
  TChartSnapshot Snapshot;
  Snapshot.Picture = Chart.ScreenImage();  // shared until the chart draws again
  Snapshot.Data = Chart.Model().Snapshot();
  return Snapshot;
}

// The density follows the pixel ratio: at ratio 2 it is 7560 dots per metre, so twice the pixels
// cover the same printed size. Image is a copy, so the caller's picture keeps its own density and
// text.
QByteArray PngBytes(const QImage& Picture) {
  QImage Image = Picture;
  const double Ratio = Picture.devicePixelRatio();
  const int DotsPerMetre = static_cast<int>(std::lround(DotsPerMetreAtRatio1 * Ratio));
  Image.setDotsPerMeterX(DotsPerMetre);
  Image.setDotsPerMeterY(DotsPerMetre);
  Image.setText(QStringLiteral("Device pixel ratio"), QString::number(Ratio));
  QByteArray Bytes;
  QBuffer Buffer(&Bytes);
  Buffer.open(QIODevice::WriteOnly);
  QImageWriter Writer(&Buffer, "png");
  Writer.write(Image);
  return Bytes;
}

QByteArray CsvBytes(const TChartSnapshot& Snapshot) {
  const std::string Text = FormatChartCsv(Snapshot.Data);
  return QByteArray(Text.data(), static_cast<qsizetype>(Text.size()));
}

// Pane "upper", view "rms", decibels and "png" give "quenzel-upper-rms-db.png".
QString DefaultFileName(const QString& Pane, const TReadoutDescription& Description, const QString& Extension) {
  const QString View = Description.View.empty() ? QStringLiteral("chart") : QString::fromStdString(Description.View);
  return QStringLiteral("quenzel-%1-%2%3.%4")
      .arg(Pane, View, Description.Decibel ? QStringLiteral("-db") : QString(), Extension);
}

bool TSaveFileTarget::Open(const QString& Path) {
  FFile.setFileName(Path);
  return FFile.open(QIODevice::WriteOnly);
}

// A short write counts as a failure, just as the -1 of an error does.
bool TSaveFileTarget::Write(const QByteArray& Bytes) { return FFile.write(Bytes) == Bytes.size(); }

// Only here does the finished temporary file take the place of the one at Path.
bool TSaveFileTarget::Commit() { return FFile.commit(); }

QString TSaveFileTarget::ErrorString() const { return FFile.errorString(); }

std::unique_ptr<TFileTarget> SaveFileTarget() { return std::make_unique<TSaveFileTarget>(); }

// An uncommitted QSaveFile discards its temporary file when it goes.
bool WriteWholeFile(const QString& Path, const QByteArray& Bytes, const TTargetFactory& Target, QString& Reason) {
  // An empty factory means the real disk; Reason is left alone on success.
  const std::unique_ptr<TFileTarget> File = Target ? Target() : SaveFileTarget();
  if (File->Open(Path) && File->Write(Bytes) && File->Commit()) return true;
  Reason = File->ErrorString();
  if (Reason.isEmpty()) Reason = QStringLiteral("Unknown error");
  return false;
}
