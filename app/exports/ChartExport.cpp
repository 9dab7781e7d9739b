#include "ChartExport.h"

#include "ChartCsv.h"
#include "ReadoutOverlay.h"
#include "TechGraph.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstring>
#include <unistd.h>

namespace {
// 96 dots per inch, the pixel density of a ratio of 1, in dots per metre.
constexpr double DotsPerMetreAtRatio1 = 3780;
// QSaveFile writes to "<name>.XXXXXX" beside the target.
constexpr qsizetype TemporarySuffixBytes = 7;
// The longest run of characters a path shows without a break point.
constexpr qsizetype UnbrokenRun = 20;
constexpr QChar BreakPoint(0x200B);

// The longest file name the folder of Path takes, in bytes.
qsizetype LongestName(const QString& Path) {
  const long Longest = ::pathconf(QFile::encodeName(QFileInfo(Path).absolutePath()).constData(), _PC_NAME_MAX);
  return Longest > 0 ? static_cast<qsizetype>(Longest) : NAME_MAX;
}

bool LeavesNoRoomForTemporary(const QString& Path) {
  return QFile::encodeName(QFileInfo(Path).fileName()).size() + TemporarySuffixBytes > LongestName(Path);
}

bool BreaksAfter(QChar C) { return C.isSpace() || C == QLatin1Char('/') || C == QLatin1Char('\\') || C == QLatin1Char('-'); }
}  // namespace

TChartSnapshot SnapshotOf(const TTechGraph& Chart) {
  TChartSnapshot Snapshot;
  Snapshot.Picture = Chart.ScreenImage();  // shared until the chart draws again
  Snapshot.Data = Chart.Model().Snapshot();
  Snapshot.Logical = Chart.size();
  return Snapshot;
}

QByteArray PngBytes(const QImage& Picture, const QString& Setup) {
  QImage Image = Picture;
  const double Ratio = Picture.devicePixelRatio();
  const int DotsPerMetre = static_cast<int>(std::lround(DotsPerMetreAtRatio1 * Ratio));
  Image.setDotsPerMeterX(DotsPerMetre);
  Image.setDotsPerMeterY(DotsPerMetre);
  Image.setText(QStringLiteral("Device pixel ratio"), QString::number(Ratio));
  if (!Setup.isEmpty()) Image.setText(QStringLiteral("quenzel-setup"), Setup);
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

QString DefaultFileName(const QString& Pane, const TReadoutDescription& Description, const QString& Extension) {
  const QString View = Description.View.empty() ? QStringLiteral("chart") : QString::fromStdString(Description.View);
  return QStringLiteral("quenzel-%1-%2%3.%4")
      .arg(Pane, View, Description.Decibel ? QStringLiteral("-db") : QString(), Extension);
}

QString SafeSaveNameTooLong() { return QStringLiteral("File name too long for a safe save"); }

bool TSaveFileTarget::Open(const QString& Path) {
  if (LeavesNoRoomForTemporary(Path)) return FReason = SafeSaveNameTooLong(), false;
  FFile.setFileName(Path);
  return FFile.open(QIODevice::WriteOnly);
}

// QSaveFile keeps writes under 16 KB in its buffer, and when the flush
// inside commit() fails (a full disk) it renames the temporary file over the
// target all the same; a short write also loses the system's reason. So the
// bytes go to the temporary file's descriptor here, each step checked and
// synced to the disk, and commit() only renames.
bool TSaveFileTarget::Write(const QByteArray& Bytes) {
  const int Handle = FFile.handle();
  const char* Data = Bytes.constData();
  qsizetype Left = Bytes.size();
  while (Left > 0) {
    const ssize_t Written = ::write(Handle, Data, static_cast<size_t>(Left));
    if (Written < 0 && errno == EINTR) continue;
    if (Written <= 0) return Fail(Written < 0 ? errno : ENOSPC);
    Data += Written;
    Left -= Written;
  }
  // A file that cannot be synced (EINVAL) has nothing held back to lose.
  if (::fsync(Handle) != 0 && errno != EINVAL) return Fail(errno);
  return true;
}

bool TSaveFileTarget::Fail(int Error) {
  FReason = QString::fromLocal8Bit(std::strerror(Error));
  return false;
}

bool TSaveFileTarget::Commit() { return FFile.commit(); }

QString TSaveFileTarget::ErrorString() const { return FReason.isEmpty() ? FFile.errorString() : FReason; }

std::unique_ptr<TFileTarget> SaveFileTarget() { return std::make_unique<TSaveFileTarget>(); }

// An uncommitted QSaveFile discards its temporary file when it goes.
bool WriteWholeFile(const QString& Path, const QByteArray& Bytes, const TTargetFactory& Target, QString& Reason) {
  const std::unique_ptr<TFileTarget> File = Target ? Target() : SaveFileTarget();
  if (File->Open(Path) && File->Write(Bytes) && File->Commit()) return true;
  Reason = File->ErrorString();
  if (Reason.isEmpty()) Reason = QStringLiteral("Unknown error");
  return false;
}

QString BreakablePath(const QString& Path) {
  QString Text;
  Text.reserve(Path.size() + Path.size() / UnbrokenRun);
  qsizetype Run = 0;
  for (const QChar C : Path) {
    if (Run == UnbrokenRun) {
      Text += BreakPoint;
      Run = 0;
    }
    Text += C;
    Run = BreaksAfter(C) ? 0 : Run + 1;
  }
  return Text;
}
