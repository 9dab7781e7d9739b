#include "SetupFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>

#include "SetupReader.h"

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype PngSignatureBytes = 8;

QString Shown(const QString& Path) { return QDir::toNativeSeparators(Path); }

QString CannotOpen(const QString& Path, const QString& Reason) {
  return QStringLiteral("Could not open \"%1\": %2").arg(Shown(Path), Reason);
}

}  // namespace

// A picture is told by its first bytes, not by its name.
TSetupLoad LoadSetupFile(const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return {std::nullopt, CannotOpen(Path, File.errorString())};
  const QByteArray Bytes = File.readAll();
  if (File.error() != QFileDevice::NoError) return {std::nullopt, CannotOpen(Path, File.errorString())};
  std::string Text;
  if (Bytes.startsWith(QByteArray(PngSignature, PngSignatureBytes))) {
    // The reader's own text() folds the lines of a text into one; the
    // image's keeps them.
    const QImage Picture = QImage::fromData(Bytes, "png");
    const QString Setup = Picture.text(QLatin1String(SetupPictureKey));
    if (Setup.isEmpty()) return {std::nullopt, CannotOpen(Path, QStringLiteral("the picture carries no Quenzel setup"))};
    Text = Setup.toStdString();
  } else {
    Text = Bytes.toStdString();
  }
  TSetupReading Reading = ReadSetup(Text);
  if (!Reading.Setup) return {std::nullopt, QString::fromStdString(SetupErrorText(Shown(Path).toStdString(), Reading.Error))};
  return {std::move(Reading.Setup), QString()};
}
