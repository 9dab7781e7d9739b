#pragma once
// Reading a setup from a file on disk: a .quenzel file, or a picture Quenzel
// saved, which carries its setup: a PNG in the text entry "quenzel-setup",
// an SVG in its <metadata id="quenzel-setup"> element, a PDF as the
// attached file "setup.quenzel" (ChartPicture.h). What is read is checked
// whole (ReadSetup) before anything uses it.

#include <QByteArray>
#include <QString>
#include <optional>
#include <string>

#include "ChartPicture.h"
#include "Setup.h"

// The text entry of a PNG that holds the setup it was drawn from.
inline constexpr char SetupPictureKey[] = "quenzel-setup";

// A setup read from a file, or the one-line reason it could not be: the
// system's reason, a picture without a setup, or the reader's error with the
// file's path, line, column and key.
struct TSetupLoad {
  std::optional<TSetup> Setup;
  QString Error;
};

TSetupLoad LoadSetupFile(const QString& Path);

// The setup text a picture file's bytes carry, told by their first bytes;
// none for a picture without one, or for bytes of no picture (a setup file).
struct TCarriedSetup {
  bool Picture = false;  // the bytes are a PNG, an SVG or a PDF
  std::optional<QByteArray> Text;
};
TCarriedSetup CarriedSetup(const QByteArray& Bytes);

// The file named Name attached to a PDF as Qt's writer attaches one (an
// embedded file, Flate-compressed or plain); none where there is no such file.
std::optional<QByteArray> PdfAttachment(const QByteArray& Pdf, const QByteArray& Name);
