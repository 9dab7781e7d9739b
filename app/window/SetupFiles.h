#pragma once
// Reading a setup from a file on disk: a .quenzel file, or a PNG picture
// Quenzel saved, which carries its setup in the text entry "quenzel-setup".
// What is read is checked whole (ReadSetup) before anything uses it.

#include <QString>
#include <optional>
#include <string>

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
