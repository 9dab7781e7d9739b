#include "WindowLabels.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

#include "WindowTable.h"

namespace {

// Steps are decimal fractions (1, 0.1, 0.05): a few decimals show them,
// and a parameter written with more than these is read to these.
constexpr int MostDecimals = 6;
// A grid point counts as reached within this part of a step, so that the
// rounding of Min + k * Step never makes a step stand still.
constexpr double GridSlack = 1e-6;

bool Adjustable(int Window) {
  return Window >= 0 && Window < WindowTableSize() && WindowEntry(Window).Adjustable();
}

int StepDecimals(double Step) {
  int Decimals = 0;
  while (Decimals < MostDecimals && std::fabs(Step - std::round(Step)) > 1e-9) {
    Step *= 10;
    ++Decimals;
  }
  return Decimals;
}

std::string Trimmed(const std::string& Text) {
  const auto First = Text.find_first_not_of(' ');
  if (First == std::string::npos) return {};
  return Text.substr(First, Text.find_last_not_of(' ') - First + 1);
}

}  // namespace

std::string WindowParameterText(int Window, double Parameter, const std::string& Separator) {
  if (!Adjustable(Window) || !std::isfinite(Parameter)) return {};
  // Room for any finite double in fixed notation: 309 digits, a sign, the
  // point and the decimals.
  char Text[320];
  // As many decimals as a value read from a setup may have; a value on the
  // grid loses its trailing zeros below.
  const auto End = std::to_chars(Text, Text + sizeof Text, Parameter, std::chars_format::fixed, MostDecimals).ptr;
  std::string Fixed(Text, End);
  if (Fixed.find('.') != std::string::npos) {
    Fixed.erase(Fixed.find_last_not_of('0') + 1);
    if (Fixed.back() == '.') Fixed.pop_back();
  }
  if (Fixed == "-0") Fixed = "0";
  const auto Point = Fixed.find('.');
  if (Point != std::string::npos) Fixed.replace(Point, 1, Separator);
  return Fixed;
}

std::string WindowTitle(int Window, double Parameter, const std::string& Separator) {
  if (Window < 0 || Window >= WindowTableSize()) return {};
  const TWindowEntry& Entry = WindowEntry(Window);
  if (!Entry.Adjustable()) return Entry.Caption;
  const std::string Value = WindowParameterText(Window, WindowParameter(Window, Parameter), Separator);
  const std::string Unit = Entry.Parameter.Unit;
  return std::string(Entry.Caption) + " (" +
         (Unit.empty() ? std::string(Entry.Parameter.Symbol) + " " + Value : Value + " " + Unit) + ")";
}

std::string WindowParameterLabel(int Window) {
  if (!Adjustable(Window)) return {};
  const TWindowParameter& P = WindowEntry(Window).Parameter;
  return std::string(*P.Unit ? P.Unit : P.Symbol) + ":";
}

bool ReadWindowParameter(int Window, const std::string& Text, const std::string& Separator, double& Value) {
  if (!Adjustable(Window) || Separator.empty()) return false;
  std::string Number = Trimmed(Text);
  if (Separator != "." && Number.find('.') != std::string::npos) return false;
  // The separator becomes '.', so that the number reads alike in every locale.
  const auto Found = Number.find(Separator);
  if (Found != std::string::npos) Number.replace(Found, Separator.size(), ".");
  std::size_t At = 0;
  if (At < Number.size() && (Number[At] == '-' || Number[At] == '+')) ++At;
  bool Digits = false, Point = false;
  for (; At < Number.size(); ++At) {
    const char Ch = Number[At];
    if (Ch >= '0' && Ch <= '9')
      Digits = true;
    else if (Ch == '.' && !Point)
      Point = true;
    else
      return false;
  }
  if (!Digits) return false;
  const double Read = std::strtod(Number.c_str(), nullptr);
  const TWindowParameter& P = WindowEntry(Window).Parameter;
  if (!std::isfinite(Read) || Read < P.Min || Read > P.Max) return false;
  Value = Read;
  return true;
}

double SteppedWindowParameter(int Window, double From, int Steps) {
  if (!Adjustable(Window)) return 0.0;
  const TWindowParameter& P = WindowEntry(Window).Parameter;
  const double Position = (WindowParameter(Window, From) - P.Min) / P.Step;
  const double Nearest = std::round(Position);
  double Grid = Nearest;
  // Off the grid, the first step only reaches the next grid point.
  if (std::fabs(Position - Nearest) > GridSlack) Grid = Steps > 0 ? std::floor(Position) : std::ceil(Position);
  const double Last = std::round((P.Max - P.Min) / P.Step);
  const double To = std::fmin(std::fmax(Grid + Steps, 0.0), Last);
  // Rounded to the step's decimals, so that 0.1 steps add up to 8.6, not 8.600000000000001.
  const double Scale = std::pow(10.0, StepDecimals(P.Step));
  return std::round((P.Min + To * P.Step) * Scale) / Scale;
}
