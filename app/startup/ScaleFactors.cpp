/*
 * Rewrites Qt's two scale variables in the process environment so that no valid factor in them
 * stays below 1. Raise reads a variable, hands its text to one of the two Raised functions, which
 * work on strings alone, and writes it back only when they report a change. It has to run before
 * QApplication is constructed, since Qt reads the variables then.
 */
#include "ScaleFactors.h"

#include <cstdlib>

namespace {
constexpr const char* ScaleFactor = "QT_SCALE_FACTOR";
constexpr const char* ScreenScaleFactors = "QT_SCREEN_SCALE_FACTORS";

// A factor Qt would take that is below 1.
bool BelowOne(const std::string& Text) {
  if (Text.empty()) return false;
  char* End = nullptr;
  const double Factor = std::strtod(Text.c_str(), &End);
  // The whole text must be a number: "0.5" counts, while "0.5x", "0" and "-1" are left as they
  // are.
  return End == Text.c_str() + Text.size() && Factor > 0 && Factor < 1;
}

// Raises one variable in place; true when it was raised.
bool Raise(const char* Name, std::string (*Raised)(const std::string&, bool&)) {
  const char* Value = std::getenv(Name);
  if (!Value) return false;
  bool Changed = false;
  const std::string New = Raised(Value, Changed);
  if (Changed) setenv(Name, New.c_str(), 1);
  return Changed;
}
}  // namespace

std::string RaisedScaleFactor(const std::string& Value, bool& Changed) {
  Changed = BelowOne(Value);
  return Changed ? "1" : Value;
}

std::string RaisedScreenScaleFactors(const std::string& Value, bool& Changed) {
  Changed = false;
  std::string Result;
  std::size_t Start = 0;
  while (Start <= Value.size()) {
    std::size_t End = Value.find_first_of(";,", Start);
    if (End == std::string::npos) End = Value.size();
    const std::string Entry = Value.substr(Start, End - Start);
    const std::size_t Equals = Entry.find('=');
    // For "DP-1=0.5" At is 5, so the name and its equals sign are kept and the entry becomes
    // "DP-1=1".
    const std::size_t At = Equals == std::string::npos ? 0 : Equals + 1;
    if (BelowOne(Entry.substr(At))) {
      Result += Entry.substr(0, At) + "1";
      Changed = true;
    } else {
      Result += Entry;
    }
    if (End < Value.size()) Result += Value[End];
    Start = End + 1;
  }
  return Result;
}

std::string RaiseScaleFactorsBelowOne() {
  // Both calls come before the test, so raising the first variable cannot skip the second.
  const bool Whole = Raise(ScaleFactor, RaisedScaleFactor);
  const bool Screens = Raise(ScreenScaleFactors, RaisedScreenScaleFactors);
  if (!Whole && !Screens) return {};
  return "quenzel: Qt draws no widgets below a scale of 1; scale factors below 1 are taken as 1.";
}
