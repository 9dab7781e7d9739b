#include "SetupFiles.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtEndian>

#include "SetupReader.h"

namespace {

constexpr char PngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype PngSignatureBytes = 8;
constexpr char PdfSignature[] = "%PDF-";
// An attached setup is a few kilobytes; a larger stream is none of ours,
// and bounding it bounds what its inflation may cost.
constexpr qsizetype MaxAttachmentBytes = 1 << 16;
constexpr quint32 InflatedBytesExpected = 1 << 18;

QString Shown(const QString& Path) { return QDir::toNativeSeparators(Path); }

QString CannotOpen(const QString& Path, const QString& Reason) {
  return QStringLiteral("Could not open \"%1\": %2").arg(Shown(Path), Reason);
}

// An SVG starts with its XML declaration, a comment or its root element,
// perhaps after a byte-order mark and blanks; a setup file never with '<'.
bool LooksLikeSvg(const QByteArray& Bytes) {
  const QByteArray Start = Bytes.left(256).trimmed();
  const QByteArray Plain = Start.startsWith("\xEF\xBB\xBF") ? Start.mid(3) : Start;
  return Plain.startsWith('<');
}

std::optional<QByteArray> SvgSetup(const QByteArray& Svg) {
  QXmlStreamReader Reader(Svg);
  while (!Reader.atEnd()) {
    Reader.readNext();
    if (Reader.isStartElement() && Reader.name() == QLatin1String("metadata") &&
        Reader.attributes().value(QLatin1String("id")) == QLatin1String(SvgSetupId)) {
      const QString Text = Reader.readElementText();
      if (Reader.hasError()) return std::nullopt;
      return Text.toUtf8();
    }
  }
  return std::nullopt;
}

// The bytes of object Number's stream, inflated where it is Flate-compressed.
std::optional<QByteArray> PdfStream(const QByteArray& Pdf, const QByteArray& Number) {
  const qsizetype Object = Pdf.indexOf("\n" + Number + " 0 obj");
  if (Object < 0) return std::nullopt;
  const qsizetype Stream = Pdf.indexOf("stream", Object);
  const qsizetype EndObject = Pdf.indexOf("endobj", Object);
  if (Stream < 0 || (EndObject >= 0 && EndObject < Stream)) return std::nullopt;
  const QByteArray Dictionary = Pdf.mid(Object, Stream - Object);
  qsizetype Begin = Stream + 6;
  if (Pdf.mid(Begin, 2) == "\r\n") Begin += 2;
  else if (Pdf.mid(Begin, 1) == "\n") Begin += 1;
  const qsizetype End = Pdf.indexOf("endstream", Begin);
  if (End < 0 || End - Begin > MaxAttachmentBytes) return std::nullopt;
  QByteArray Data = Pdf.mid(Begin, End - Begin);
  if (Data.endsWith('\n')) Data.chop(1);
  if (Data.endsWith('\r')) Data.chop(1);
  if (!Dictionary.contains("/FlateDecode")) return Data;
  // qUncompress reads the inflated size first, as four big-endian bytes;
  // it grows its buffer where that was too little.
  QByteArray Sized(4, '\0');
  qToBigEndian(InflatedBytesExpected, Sized.data());
  const QByteArray Inflated = qUncompress(Sized + Data);
  if (Inflated.isEmpty()) return std::nullopt;
  return Inflated;
}

}  // namespace

std::optional<QByteArray> PdfAttachment(const QByteArray& Pdf, const QByteArray& Name) {
  // The attachment's entry in the PDF names the file and the object number
  // of the stream that holds it.
  const QRegularExpression AttachmentEntry(
      QStringLiteral("/F\\s*\\(%1\\)\\s*/EF\\s*<<\\s*/F\\s+(\\d+)\\s+0\\s+R").arg(QRegularExpression::escape(QString::fromLatin1(Name))));
  const QRegularExpressionMatch Match = AttachmentEntry.match(QString::fromLatin1(Pdf));
  if (!Match.hasMatch()) return std::nullopt;
  return PdfStream(Pdf, Match.captured(1).toLatin1());
}

TCarriedSetup CarriedSetup(const QByteArray& Bytes) {
  if (Bytes.startsWith(QByteArray(PngSignature, PngSignatureBytes))) {
    // The reader's own text() folds the lines of a text into one; the
    // image's keeps them.
    const QString Setup = QImage::fromData(Bytes, "png").text(QLatin1String(SetupPictureKey));
    if (Setup.isEmpty()) return {true, std::nullopt};
    return {true, Setup.toUtf8()};
  }
  if (Bytes.startsWith(PdfSignature)) return {true, PdfAttachment(Bytes, PdfSetupFileName)};
  if (LooksLikeSvg(Bytes)) return {true, SvgSetup(Bytes)};
  return {false, std::nullopt};
}

// A picture is told by its first bytes, not by its name.
TSetupLoad LoadSetupFile(const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly)) return {std::nullopt, CannotOpen(Path, File.errorString())};
  const QByteArray Bytes = File.readAll();
  if (File.error() != QFileDevice::NoError) return {std::nullopt, CannotOpen(Path, File.errorString())};
  const TCarriedSetup Carried = CarriedSetup(Bytes);
  if (Carried.Picture && !Carried.Text)
    return {std::nullopt, CannotOpen(Path, QStringLiteral("the picture carries no Quenzel setup"))};
  const std::string Text = (Carried.Picture ? *Carried.Text : Bytes).toStdString();
  TSetupReading Reading = ReadSetup(Text);
  if (!Reading.Setup) return {std::nullopt, QString::fromStdString(SetupErrorText(Shown(Path).toStdString(), Reading.Error))};
  return {std::move(Reading.Setup), QString()};
}
