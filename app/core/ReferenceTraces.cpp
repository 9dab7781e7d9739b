/*
 * Keeps up to three past spectra for a chart pane and writes the legend texts that name them and
 * the live trace. Keep stores a trace at the back of a list ordered by age and settles its colour
 * and serial, so a full store gives up its front entry. The captions are built apart from the
 * store: SignalCaption first converts the setting texts to numbers, then words them by signal
 * type, and TraceLegend joins the result to the window's name and the zero padding.
 */
#include "ReferenceTraces.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

void TReferenceStore::Keep(TReferenceTrace Trace) {
  // A magnitude list shorter than Lines is turned away too, so whoever draws a kept trace can read
  // Lines magnitudes without a check.
  if (Trace.Lines <= 0 || Trace.Magnitude.size() < static_cast<std::size_t>(Trace.Lines)) return;
  int Colour = FreeColour();
  if (FTraces.size() >= static_cast<std::size_t>(Capacity)) {
    // The colour is read before the erase, which destroys the entry holding it.
    Colour = FTraces.front().Colour;
    FTraces.erase(FTraces.begin());
  }
  Trace.Colour = Colour;
  // Clear does not reset FKept, so a serial is not handed out again after the store has been
  // emptied.
  Trace.Serial = ++FKept;
  FTraces.push_back(std::move(Trace));
}

int TReferenceStore::FreeColour() const {
  for (int Colour = 0; Colour < Capacity; ++Colour) {
    const bool Taken = std::any_of(FTraces.begin(), FTraces.end(),
                                   [Colour](const TReferenceTrace& Trace) { return Trace.Colour == Colour; });
    if (!Taken) return Colour;
  }
  // Reached only with every colour taken; Keep then overrides this value with the oldest trace's
  // colour.
  return 0;
}

void TReferenceStore::Clear() { FTraces.clear(); }

namespace {

// A frequency of Cycles / Divide Hz with at most three decimals, trailing
// zeros dropped: "50.5", "10", "33.333".
std::string FrequencyText(double Hz, const std::string& Separator) {
  char Text[48];
  // Three decimals are always printed, so stripping zeros stops at the point and cannot eat into
  // whole digits: 10 gives "10.000", then "10.", then "10".
  std::snprintf(Text, sizeof Text, "%.3f", Hz);
  std::string Result = Text;
  while (!Result.empty() && Result.back() == '0') Result.pop_back();
  if (!Result.empty() && Result.back() == '.') Result.pop_back();
  const std::size_t Point = Result.find('.');
  if (Point != std::string::npos) Result.replace(Point, 1, Separator);
  return Result;
}

struct TReadSettings {
  std::int32_t Divide = 1;
  std::int32_t Frequency[3] = {};
  std::int32_t Amplitude[3] = {};
};

// Phase shifts and DC are not read, so a bad text there still leaves a caption. A divider of 0
// fails for every signal type, which keeps the later divisions defined.
bool ReadSettings(const TSignalSettings& Settings, TReadSettings& Read) {
  return TryStrToInt(Settings.FreqDivide, Read.Divide) && TryStrToInt(Settings.Signal1Frequency, Read.Frequency[0]) &&
         TryStrToInt(Settings.Signal2Frequency, Read.Frequency[1]) &&
         TryStrToInt(Settings.Signal3Frequency, Read.Frequency[2]) &&
         TryStrToInt(Settings.Signal1Amplitude, Read.Amplitude[0]) &&
         TryStrToInt(Settings.Signal2Amplitude, Read.Amplitude[1]) &&
         TryStrToInt(Settings.Signal3Amplitude, Read.Amplitude[2]) && Read.Divide != 0;
}

// The sine components that sound, joined by " + ": "50 + 120 Hz"; "DC"
// for none.
std::string SineCaption(const TSignalSettings& Settings, const TReadSettings& Read, const std::string& Separator) {
  std::string Text;
  for (int k = 0; k < 3; ++k) {
    // With tied frequencies components 2 and 3 take twice and three times the first one's
    // frequency: 50 gives 100 and 150, whatever their own texts say. The product is made in
    // double, so it cannot overflow 32 bits.
    const double Cycles = Settings.TiedFrequency && k > 0 ? (k + 1.0) * Read.Frequency[0] : Read.Frequency[k];
    if (Read.Amplitude[k] == 0 || Cycles == 0) continue;
    if (!Text.empty()) Text += " + ";
    Text += FrequencyText(Cycles / Read.Divide, Separator);
  }
  return Text.empty() ? "DC" : Text + " Hz";
}

}  // namespace

std::string SignalCaption(const TSignalSettings& Settings, const std::string& Separator) {
  TReadSettings Read;
  if (!ReadSettings(Settings, Read)) return "";
  // Undivided: the divider enters only the captions of the multiply and sine cases.
  const std::string First = FrequencyText(Read.Frequency[0], Separator);
  switch (Settings.SignalType) {
    case stImpuls: return "Impuls";
    case stTriangle: return "Triangle " + First + " Hz";
    case stSquare: return "Square " + First + " Hz";
    case stTransient: return "Transient " + First + " to " + FrequencyText(Read.Frequency[1], Separator) + " Hz";
    case stMultiply:
      return "Multiplie " + FrequencyText(static_cast<double>(Read.Frequency[0]) / Read.Divide, Separator) + " & " +
             FrequencyText(static_cast<double>(Read.Frequency[1]) / Read.Divide, Separator) + " Hz";
    default: return SineCaption(Settings, Read, Separator);
  }
}

bool SameCaption(const TSignalSettings& A, const TSignalSettings& B) {
  // Texts are compared, not numbers, so "50" and "+50" count as different although their captions
  // agree.
  return A.SignalType == B.SignalType && A.FreqDivide == B.FreqDivide && A.TiedFrequency == B.TiedFrequency &&
         A.Signal1Frequency == B.Signal1Frequency && A.Signal2Frequency == B.Signal2Frequency &&
         A.Signal3Frequency == B.Signal3Frequency && A.Signal1Amplitude == B.Signal1Amplitude &&
         A.Signal2Amplitude == B.Signal2Amplitude && A.Signal3Amplitude == B.Signal3Amplitude;
}

std::string TraceLegend(const std::string& WindowCaption, const std::string& Signal, int KeptSamples, int Count,
                        bool KeptOnly) {
  std::string Text = WindowCaption;
  if (!Signal.empty()) Text += ", " + Signal;
  // With all samples kept both ways of windowing cover the same samples, so KeptOnly is mentioned
  // only inside this branch.
  if (KeptSamples < Count) {
    Text += ", Z " + std::to_string(KeptSamples);
    if (KeptOnly) Text += ", kept samples windowed";
  }
  return Text;
}

std::string LiveLegend(const std::string& WindowCaption, const std::string& Signal, int KeptSamples, int Count,
                       bool KeptOnly) {
  return "now: " + TraceLegend(WindowCaption, Signal, KeptSamples, Count, KeptOnly);
}
