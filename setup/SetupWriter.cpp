/*
 * Builds the text of a setup file section by section in one string stream, with small helpers that
 * turn each value into TOML text. The top-level keys go out first, since TOML counts a key after a
 * section header as part of that section. SignalEntries and Component supply both the [signal]
 * section and the inline signal of a reference, so the two spell their keys alike. The write check
 * passes the finished text through ReadSetup, so the reader's rules decide what can be saved.
 */
#include "SetupWriter.h"

#include <sstream>

#include <toml++/toml.h>

#include "SetupReader.h"
#include "SetupValues.h"
#include "WindowTable.h"

namespace {

// The type T picks the spelling: a double 1 is written as 1.0 and stays a float for TOML, while an
// integer 1 is written as 1.
template <class T>
std::string Value(T Raw) {
  std::ostringstream Out;
  Out << toml::value<T>(std::move(Raw));
  return Out.str();
}

// One line of basic string, however many lines the text holds: toml++'s
// multi-line form drops a text's first line break.
std::string Text(std::string_view Raw) {
  std::ostringstream Out;
  Out << toml::toml_formatter{toml::value<std::string>(std::string(Raw)), toml::format_flags::allow_unicode_strings};
  return Out.str();
}
std::string Flag(bool Raw) { return Value(Raw); }
std::string Number(double Raw) { return Value(Raw); }
std::string Whole(std::int64_t Raw) { return Value(Raw); }

// An edit's text as a whole number; a text the generator would refuse is
// kept as a string, so that reading it back names the edit.
std::string Edit(const std::string& Raw) {
  // This local hides the function Number. The parsed value is written, not the characters the user
  // typed.
  std::int32_t Number = 0;
  return TryStrToInt(Raw, Number) ? Whole(Number) : Text(Raw);
}

// An index outside the table is written as a bare number, so Names is read only within its bounds:
// with three names, 2 gives the quoted last name and 3 gives 3.
template <std::size_t Count>
std::string Name(int Index, const std::array<const char*, Count>& Names) {
  return Index >= 0 && static_cast<std::size_t>(Index) < Count ? Text(Names[static_cast<std::size_t>(Index)])
                                                               : Whole(Index);
}

std::string Pair(const TZoomRange& Range) { return "[" + Number(Range.Min) + ", " + Number(Range.Max) + "]"; }

std::string Component(const TSignalSettings& Settings, int Index) {
  const TConstComponentEdits E = ComponentEdits(Settings, Index);
  return "{ frequency = " + Edit(*E.Frequency) + ", amplitude = " + Edit(*E.Amplitude) +
         ", phase = " + Edit(*E.PhaseShift) + ", dc = " + Edit(*E.DC) + " }";
}

// The keys of a signal, each as "key = value".
std::vector<std::string> SignalEntries(const TSignalSetup& Signal) {
  const TSignalSettings& S = Signal.Settings;
  return {"type = " + Name(S.SignalType, SignalTypeNames),
          "harmonic = " + Flag(S.TiedFrequency),
          "phase = " + Flag(S.PhaseBox),
          "divider = " + Edit(S.FreqDivide),
          "zero_padding = " + Edit(S.ZeroPadd),
          "window_kept_samples = " + Flag(Signal.WindowKeptSamples)};
}

void WriteSignalSection(std::ostringstream& Out, const TSignalSetup& Signal) {
  Out << "\n[signal]\n";
  for (const std::string& Entry : SignalEntries(Signal)) Out << Entry << "\n";
  Out << "components = [\n";
  // TOML lets an array span lines and end with a comma, so the last component needs no special
  // case.
  for (int I = 0; I < ComponentCount; ++I) Out << "  " << Component(Signal.Settings, I) << ",\n";
  Out << "]\n";
}

// A reference's own signal, on one line: an inline table cannot span lines.
std::string InlineSignal(const TSignalSetup& Signal) {
  std::string Line = "{ ";
  // Every entry can end in a comma because components follows; an inline table may not close after
  // one.
  for (const std::string& Entry : SignalEntries(Signal)) Line += Entry + ", ";
  Line += "components = [";
  for (int I = 0; I < ComponentCount; ++I) Line += (I == 0 ? "" : ", ") + Component(Signal.Settings, I);
  return Line + "] }";
}

std::string WindowName(int Index) { return Text(WindowCaption(Index)); }

// The range test comes first, so WindowEntry is asked only for rows inside the table.
bool HasParameter(int Window) { return Window >= 0 && Window < WindowTableSize() && WindowEntry(Window).Adjustable(); }

// An unset optional writes no key, which keeps "not given" apart from a given 0 or false. The
// tests below ask whether a value is present, not what it is.
std::string Reference(const TReferenceSetup& R) {
  std::string Line = "{ window = " + WindowName(R.Window);
  if (R.Parameter) Line += ", parameter = " + Number(*R.Parameter);
  if (R.ZeroPadding) Line += ", zero_padding = " + Whole(*R.ZeroPadding);
  if (R.WindowKeptSamples) Line += ", window_kept_samples = " + Flag(*R.WindowKeptSamples);
  if (R.Signal) Line += ", signal = " + InlineSignal(*R.Signal);
  return Line + " }";
}

// Header is the full dotted name, such as "panes.upper", which makes the section a subtable of
// [panes].
void WritePane(std::ostringstream& Out, const char* Header, const TPaneSetup& Pane) {
  Out << "\n[" << Header << "]\n";
  Out << "view = " << Name(static_cast<int>(Pane.View), PaneViewNames) << "\n";
  Out << "scale = " << Name(static_cast<int>(Pane.Scale), PaneScaleNames) << "\n";
  Out << "peak_hold = " << Flag(Pane.PeakHold) << "\n";
  Out << "continuous_spectrum = " << Flag(Pane.ContinuousSpectrum) << "\n";
  Out << "average = " << Whole(Pane.Average) << "\n";
  Out << "db_reference = " << Name(static_cast<int>(Pane.DbReference), PaneDbReferenceNames) << "\n";
  Out << "stems = " << Flag(Pane.Stems) << "\n";
  Out << "peaks = " << Flag(Pane.Peaks) << "\n";
  if (Pane.ZoomX) Out << "zoom_x = " << Pair(*Pane.ZoomX) << "\n";
  if (Pane.ZoomY) Out << "zoom_y = " << Pair(*Pane.ZoomY) << "\n";
  // An empty list leaves the key out. References must stay the last key written here, or this
  // return would drop what follows.
  if (Pane.References.empty()) return;
  Out << "references = [\n";
  for (const TReferenceSetup& R : Pane.References) Out << "  " << Reference(R) << ",\n";
  Out << "]\n";
}

void WriteImpairments(std::ostringstream& Out, const TImpairments& I) {
  Out << "\n[impairments]\n";
  Out << "noise_rms = " << Number(I.NoiseSigma) << "\n";
  Out << "noise_seed = " << Whole(I.NoiseSeed) << "\n";
  Out << "noise_every_tick = " << Flag(I.NewNoiseEveryTick) << "\n";
  Out << "bits = " << Whole(I.QuantiserBits) << "\n";
  Out << "full_scale = " << Number(I.FullScale) << "\n";
  Out << "clip = " << Number(I.ClipLevel) << "\n";
  Out << "a2 = " << Number(I.A2) << "\n";
  Out << "a3 = " << Number(I.A3) << "\n";
}

// The version goes into a comment, which ends at the line's end.
std::string OneLine(std::string_view Text) {
  // A line break left in would end the comment, and the rest of the version would be read as TOML.
  // Each CR and each LF becomes one space, so a CR LF pair gives two.
  std::string Line;
  for (char C : Text) Line += C == '\n' || C == '\r' ? ' ' : C;
  return Line;
}

}  // namespace

std::string WriteSetup(const TSetup& Setup, std::string_view Version) {
  std::ostringstream Out;
  Out << "# Quenzel " << OneLine(Version) << " setup\n";
  Out << "format = " << Whole(SetupFormat) << "\n";
  Out << "title = " << Text(Setup.Title) << "\n";
  Out << "notes = " << Text(Setup.Notes) << "\n";
  WriteSignalSection(Out, Setup.Signal);
  Out << "\n[window]\nname = " << WindowName(Setup.Window.Index) << "\n";
  // Only an adjustable window gets the key, so a parameter value held for another window does not
  // reach the file.
  if (HasParameter(Setup.Window.Index)) Out << "parameter = " << Number(Setup.Window.Parameter) << "\n";
  WriteImpairments(Out, Setup.Impairments);
  Out << "\n[panes]\ndisplay = " << Name(static_cast<int>(Setup.Display), DisplayNames) << "\n";
  WritePane(Out, "panes.upper", Setup.Upper);
  WritePane(Out, "panes.lower", Setup.Lower);
  return Out.str();
}

// Writes the setup and reads it back, then reports the first error the reader finds. Title and
// notes are also compared, because altered characters can still form a file that reads without
// error.
std::string SetupWriteProblem(const TSetup& Setup) {
  // The version appears only in the leading comment, so an empty one does not change the outcome.
  const TSetupReading Back = ReadSetup(WriteSetup(Setup, ""));
  if (!Back.Setup) return Back.Error.Key.empty() ? Back.Error.Message : Back.Error.Key + ": " + Back.Error.Message;
  // A byte that is not UTF-8 is written as some other character.
  if (Back.Setup->Title != Setup.Title) return "title: not UTF-8 text";
  if (Back.Setup->Notes != Setup.Notes) return "notes: not UTF-8 text";
  return "";
}
