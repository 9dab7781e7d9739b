#pragma once
// Reads a .quenzel setup file (UTF-8 TOML). Reading is strict: a value the
// window would refuse, an unknown caption, key or section, a duplicate key,
// a wrong type, a non-finite number, a reversed zoom range or a broken file
// is an error, and the reader then returns no setup at all, so a caller
// never applies half a file. A missing key takes the window's start value.
// Plain C++ (toml++ is used inside only).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Setup.h"

// Where and why a file was refused. Line and Column count from 1; Key names
// the value as the file spells it ("[signal] divider",
// "[panes.upper] references[2].window"), empty for a fault of the TOML itself.
struct TSetupError {
  std::uint32_t Line = 1;
  std::uint32_t Column = 1;
  std::string Key;
  std::string Message;  // "0 is outside 1 to 100"
};

// Either a whole setup or the first error found.
struct TSetupReading {
  std::optional<TSetup> Setup;
  TSetupError Error;  // meaningful when Setup is unset
};

TSetupReading ReadSetup(std::string_view Text);

// The one-line message a user reads:
// "lesson.quenzel:7:12: [signal] divider: 0 is outside 1 to 100".
std::string SetupErrorText(std::string_view FileName, const TSetupError& Error);
