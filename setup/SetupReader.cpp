/*
 * Turns the text of a setup file into a TSetup or into one fault with its place. ReadSetup runs
 * TAsciiScan over the text, then toml++, then ReadRoot, which checks the format and walks down
 * through the tables to components and references. Below the format, a table's keys are checked
 * before its values are read; a key that is present replaces a start value and an absent one
 * leaves it. The value readers check type and range and call Fail, whose exception ends the
 * reading. A TPlace travels down beside the tables so that a message can name the full key.
 */
#include "SetupReader.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <sstream>
#include <vector>

#include <toml++/toml.h>

#include "SetupValues.h"
#include "WindowTable.h"

namespace {

// The first fault found; thrown by the steps below and caught by ReadSetup,
// so that nothing read so far leaves the reader.
struct TFault {
  TSetupError Error;
};

// Where a table sits in the file, for the keys named in messages:
// Section is "" (the top), "[signal]", "[panes.upper]"…; Prefix names the
// inline tables on the way ("references[2].signal.").
struct TPlace {
  std::string Section;
  std::string Prefix;

  // With Section "[panes.upper]" and Prefix "references[2].", the key "window" becomes
  // "[panes.upper] references[2].window". At the top of the file the key stands alone.
  std::string Label(std::string_view Key) const {
    std::string Name = Prefix + std::string(Key);
    return Section.empty() ? Name : Section + " " + Name;
  }
  // The prefix ends in a dot so that Label can append a key as it is.
  TPlace Inner(std::string_view Key) const { return {Section, Prefix + std::string(Key) + "."}; }
  // Index counts from 0, but messages count from 1: index 1 gives "references[2].".
  TPlace Item(std::string_view Key, std::size_t Index) const {
    return {Section, Prefix + std::string(Key) + "[" + std::to_string(Index + 1) + "]."};
  }
};

// A region without a position has line and column 0; these become 1, so an error always points at
// a place in the file. Being noreturn, it may end a function that returns a value, as in Caption.
[[noreturn]] void Fail(const toml::source_region& Where, std::string Key, std::string Message) {
  throw TFault{{Where.begin.line == 0 ? 1 : Where.begin.line, Where.begin.column == 0 ? 1 : Where.begin.column,
                std::move(Key), std::move(Message)}};
}

// The words are chosen to fit after "expected" and "found" in WrongType's message.
const char* TypeName(toml::node_type Type) {
  switch (Type) {
    case toml::node_type::table: return "a table";
    case toml::node_type::array: return "an array";
    case toml::node_type::string: return "a string";
    case toml::node_type::integer: return "a whole number";
    case toml::node_type::floating_point: return "a decimal number";
    case toml::node_type::boolean: return "true or false";
    case toml::node_type::date: return "a date";
    case toml::node_type::time: return "a time";
    case toml::node_type::date_time: return "a date and time";
    default: return "nothing";
  }
}

// For title = 5 the message reads "expected a string, found a whole number".
[[noreturn]] void WrongType(const toml::node& Node, const std::string& Key, const char* Expected) {
  Fail(Node.source(), Key, std::string("expected ") + Expected + ", found " + TypeName(Node.type()));
}

// A text in double quotes for a one-line message, its quotes, backslashes
// and control characters escaped.
std::string Quoted(std::string_view Text) {
  std::string Out = "\"";
  for (char C : Text) {
    // Without the cast, a UTF-8 byte from 0x80 up is negative where char is signed and would be
    // escaped as a control character.
    const unsigned char Code = static_cast<unsigned char>(C);
    if (C == '"' || C == '\\') {
      Out += '\\';
      Out += C;
    } else if (Code < 0x20 || Code == 0x7F) {
      static constexpr char Hex[] = "0123456789ABCDEF";
      Out += "\\u00";
      Out += Hex[Code >> 4];
      Out += Hex[Code & 15];
    } else {
      Out += C;
    }
  }
  return Out + "\"";
}

// A table's keys must all be known: a misspelt key would otherwise be
// dropped without a word.
void CheckKeys(const toml::table& Table, const TPlace& Place, std::initializer_list<std::string_view> Known) {
  // toml++ keeps a table's keys sorted, so of several unknown keys the first in that order is
  // reported, not the first in the file.
  for (auto&& [Key, Node] : Table) {
    bool Found = false;
    for (std::string_view Name : Known) Found = Found || Key.str() == Name;
    if (!Found) Fail(Key.source(), Place.Label(Key.str()), "unknown key");
  }
}

// Returns null for an absent key and throws for a value of another type, so a caller need only
// test for null. The pointer leads into the parsed document and is valid while Root in ReadSetup
// lives.
const toml::table* OptionalTable(const toml::table& Table, std::string_view Key, const std::string& Label) {
  const toml::node* Node = Table.get(Key);
  if (!Node) return nullptr;
  if (!Node->is_table()) WrongType(*Node, Label, "a table");
  return Node->as_table();
}

// An empty array is returned as a pointer, not as null; the caller decides what it means.
// ReadComponents refuses one, ReadPane takes it as no references.
const toml::array* OptionalArray(const toml::table& Table, std::string_view Key, const std::string& Label) {
  const toml::node* Node = Table.get(Key);
  if (!Node) return nullptr;
  if (!Node->is_array()) WrongType(*Node, Label, "an array");
  return Node->as_array();
}

// An absent key leaves Target as it was; this is how start values survive. ReadFlag and ReadEdit
// work the same way.
void ReadText(const toml::table& Table, std::string_view Key, const TPlace& Place, std::string& Target) {
  const toml::node* Node = Table.get(Key);
  if (!Node) return;
  if (!Node->is_string()) WrongType(*Node, Place.Label(Key), "a string");
  Target = Node->as_string()->get();
}

void ReadFlag(const toml::table& Table, std::string_view Key, const TPlace& Place, bool& Target) {
  const toml::node* Node = Table.get(Key);
  if (!Node) return;
  // Only true and false pass; 0 and 1 are whole numbers in TOML and are refused.
  if (!Node->is_boolean()) WrongType(*Node, Place.Label(Key), "true or false");
  Target = Node->as_boolean()->get();
}

// A whole number as the generator's 32-bit conversion reads one, within
// Range.
std::int32_t WholeNumber(const toml::node& Node, const std::string& Label, const TWholeRange& Range) {
  // A decimal number is refused even when its fraction is zero, with a message that shows the
  // value instead of just its type.
  if (Node.is_floating_point()) {
    std::ostringstream Out;
    // Streams the node and not the bare double, because toml++ keeps the decimal point: "2.0 is
    // not a whole number" makes sense where "2" would not.
    Out << *Node.as_floating_point();
    Fail(Node.source(), Label, Out.str() + " is not a whole number");
  }
  if (!Node.is_integer()) WrongType(Node, Label, "a whole number");
  const std::int64_t Value = Node.as_integer()->get();
  // The test is made in 64 bits, before the cast: 4294967297 cast first would wrap to 1 and pass.
  if (Value < Range.Min || Value > Range.Max)
    Fail(Node.source(), Label,
         std::to_string(Value) + " is outside " + std::to_string(Range.Min) + " to " + std::to_string(Range.Max));
  return static_cast<std::int32_t>(Value);
}

// An edit's text from a whole number, written as the generator reads it:
// plain decimal digits, no thousands separator.
void ReadEdit(const toml::table& Table, std::string_view Key, const TPlace& Place, const TWholeRange& Range,
              std::string& Target) {
  // Writing the number out again drops TOML's other spellings: 1_000 becomes "1000" and 0x10
  // becomes "16".
  if (const toml::node* Node = Table.get(Key)) Target = std::to_string(WholeNumber(*Node, Place.Label(Key), Range));
}

// Takes 20 as well as 20.0. TOML also allows inf and nan, which are refused here, so the range
// tests in the callers never see a NaN.
double FiniteNumber(const toml::node& Node, const std::string& Label) {
  double Value = 0;
  if (Node.is_integer())
    Value = static_cast<double>(Node.as_integer()->get());
  else if (Node.is_floating_point())
    Value = Node.as_floating_point()->get();
  else
    WrongType(Node, Label, "a number");
  if (!std::isfinite(Value)) {
    std::ostringstream Out;
    // Only a decimal node can get here, since a converted whole number is always finite; the
    // pointer is therefore not null.
    Out << *Node.as_floating_point();
    Fail(Node.source(), Label, Out.str() + " is not a finite number");
  }
  return Value;
}

// Finds a text in a list of names by exact match, case included, and returns its position. Callers
// cast that position to an enum, so the list must be in the enum's order.
template <std::size_t Count>
int Caption(const toml::node& Node, const std::string& Label, const std::array<const char*, Count>& Names) {
  if (!Node.is_string()) WrongType(Node, Label, "a string");
  const std::string& Text = Node.as_string()->get();
  for (std::size_t I = 0; I < Count; ++I)
    if (Text == Names[I]) return static_cast<int>(I);
  std::string Choices;
  // Joins the names with commas and puts "or" before the last: two names give "both" or "lower",
  // each in its quotes.
  for (std::size_t I = 0; I < Count; ++I) Choices += (I == 0 ? "" : I + 1 == Count ? " or " : ", ") + Quoted(Names[I]);
  Fail(Node.source(), Label, Quoted(Text) + " is not one of " + Choices);
}

// FindWindow gives a negative index for an unknown name. Whatever is returned from here can be
// passed to WindowEntry.
int WindowIndex(const toml::node& Node, const std::string& Label) {
  if (!Node.is_string()) WrongType(Node, Label, "a string");
  const std::string& Text = Node.as_string()->get();
  const int Index = FindWindow(Text);
  if (Index < 0) Fail(Node.source(), Label, Quoted(Text) + " is not a window of the Window box");
  return Index;
}

// An adjustable window's parameter, within the window's range; a window
// without one takes none.
double Parameter(const toml::node& Node, const std::string& Label, int Window) {
  // Window must already be a valid index, so callers read the window's name first. A window
  // without a parameter is reported before the value's own type is looked at.
  const TWindowEntry& Entry = WindowEntry(Window);
  if (!Entry.Adjustable()) Fail(Node.source(), Label, std::string(Entry.Caption) + " has no parameter");
  const double Value = FiniteNumber(Node, Label);
  const TWindowParameter& P = Entry.Parameter;
  // Both limits are allowed values.
  if (Value < P.Min || Value > P.Max) {
    std::ostringstream Out;
    Out << Value << " is outside " << P.Min << " to " << P.Max;
    Fail(Node.source(), Label, Out.str());
  }
  return Value;
}

// Reads an axis range written as [from, to], whole or decimal numbers alike.
TZoomRange Zoom(const toml::node& Node, const std::string& Label) {
  if (!Node.is_array()) WrongType(Node, Label, "an array of two numbers");
  const toml::array& Pair = *Node.as_array();
  if (Pair.size() != 2) Fail(Node.source(), Label, "expected two numbers, from and to");
  // Braces evaluate from left to right, so if both numbers are bad the first one is reported.
  const TZoomRange Range{FiniteNumber(Pair[0], Label), FiniteNumber(Pair[1], Label)};
  // Equal ends are refused as well: [30, 30] "is empty", while [80, 30] "is reversed".
  if (!(Range.Min < Range.Max)) {
    std::ostringstream Out;
    Out << "the range " << Range.Min << " to " << Range.Max << (Range.Min == Range.Max ? " is empty" : " is reversed");
    Fail(Node.source(), Label, Out.str());
  }
  return Range;
}

// Label names the component itself, such as "components[2]", for a fault of the whole entry; Place
// adds the dot and names the keys inside it.
void ReadComponent(const toml::node& Node, const TPlace& Place, const std::string& Label, int Index,
                   TSignalSettings& Settings) {
  if (!Node.is_table()) WrongType(Node, Label, "a table");
  const toml::table& Table = *Node.as_table();
  CheckKeys(Table, Place, {"frequency", "amplitude", "phase", "dc"});
  // ComponentEdits yields pointers to the texts of component Index inside Settings, so the reads
  // below write straight into the caller's settings and one function serves all components.
  const TComponentEdits Edits = ComponentEdits(Settings, Index);
  ReadEdit(Table, "frequency", Place, AnyWhole, *Edits.Frequency);
  ReadEdit(Table, "amplitude", Place, AnyWhole, *Edits.Amplitude);
  ReadEdit(Table, "phase", Place, AnyWhole, *Edits.PhaseShift);
  ReadEdit(Table, "dc", Place, DCRange(Index), *Edits.DC);
}

void ReadComponents(const toml::table& Table, const TPlace& Place, TSignalSettings& Settings) {
  const toml::array* Components = OptionalArray(Table, "components", Place.Label("components"));
  if (!Components) return;
  // The upper bound also keeps the index passed to ComponentEdits below ComponentCount. To leave
  // the components at their start values a file omits the key; an empty array is a fault.
  if (Components->empty() || Components->size() > ComponentCount)
    Fail(Components->source(), Place.Label("components"), "expected one to three components");
  // The place in the array decides which component is set. With a single entry the second and
  // third keep their start values.
  for (std::size_t I = 0; I < Components->size(); ++I)
    ReadComponent((*Components)[I], Place.Item("components", I), Place.Label("components[" + std::to_string(I + 1) + "]"),
                  static_cast<int>(I), Settings);
}

// Serves both the [signal] table and a reference's own signal. It starts from a fresh
// TSignalSetup, so keys missing from a reference's signal take the start values and not those of
// the setup's signal.
TSignalSetup ReadSignal(const toml::table& Table, const TPlace& Place) {
  CheckKeys(Table, Place,
            {"type", "harmonic", "phase", "divider", "zero_padding", "window_kept_samples", "components"});
  TSignalSetup Signal;
  TSignalSettings& S = Signal.Settings;
  if (const toml::node* Type = Table.get("type")) S.SignalType = Caption(*Type, Place.Label("type"), SignalTypeNames);
  ReadFlag(Table, "harmonic", Place, S.TiedFrequency);
  ReadFlag(Table, "phase", Place, S.PhaseBox);
  ReadEdit(Table, "divider", Place, DividerRange, S.FreqDivide);
  ReadEdit(Table, "zero_padding", Place, AnyWhole, S.ZeroPadd);
  ReadFlag(Table, "window_kept_samples", Place, Signal.WindowKeptSamples);
  ReadComponents(Table, Place, S);
  return Signal;
}

TWindowSetup ReadWindow(const toml::table& Table, const TPlace& Place) {
  CheckKeys(Table, Place, {"name", "parameter"});
  TWindowSetup Window;
  // The name has to be read before the parameter, whose start value and range depend on the
  // window. Without a name the window is index 0, and a given parameter is checked against that
  // one.
  if (const toml::node* Name = Table.get("name")) Window.Index = WindowIndex(*Name, Place.Label("name"));
  // Set even when no parameter is given, so that Window.Parameter always belongs to the chosen
  // window.
  Window.Parameter = StartParameter(Window.Index);
  if (const toml::node* Node = Table.get("parameter")) Window.Parameter = Parameter(*Node, Place.Label("parameter"), Window.Index);
  return Window;
}

// A decimal impairment level within what the dialog takes.
double ImpairmentLevel(const toml::table& Table, std::string_view Key, const TPlace& Place, TImpairmentField Field,
                       double Current, const char* Range) {
  const toml::node* Node = Table.get(Key);
  if (!Node) return Current;
  const double Value = FiniteNumber(*Node, Place.Label(Key));
  // ValidImpairmentValue decides; Range is only the wording of the message and must be kept in
  // step with it by hand.
  if (!ValidImpairmentValue(Field, Value)) {
    std::ostringstream Out;
    Out << Value << " is outside " << Range;
    Fail(Node->source(), Place.Label(Key), Out.str());
  }
  return Value;
}

TImpairments ReadImpairments(const toml::table& Table, const TPlace& Place) {
  CheckKeys(Table, Place, {"noise_rms", "noise_seed", "noise_every_tick", "bits", "full_scale", "clip", "a2", "a3"});
  using F = TImpairmentField;
  // A new TImpairments supplies the start values, which are passed in as Current and come back
  // unchanged for absent keys.
  TImpairments I;
  I.NoiseSigma = ImpairmentLevel(Table, "noise_rms", Place, F::NoiseSigma, I.NoiseSigma, "0 to 1000");
  if (const toml::node* Seed = Table.get("noise_seed"))
    I.NoiseSeed = WholeNumber(*Seed, Place.Label("noise_seed"), {0, std::numeric_limits<std::int32_t>::max()});
  ReadFlag(Table, "noise_every_tick", Place, I.NewNoiseEveryTick);
  if (const toml::node* Bits = Table.get("bits")) I.QuantiserBits = WholeNumber(*Bits, Place.Label("bits"), {0, 24});
  I.FullScale = ImpairmentLevel(Table, "full_scale", Place, F::FullScale, I.FullScale, "above 0 up to 100000");
  I.ClipLevel = ImpairmentLevel(Table, "clip", Place, F::ClipLevel, I.ClipLevel, "0 to 100000");
  I.A2 = ImpairmentLevel(Table, "a2", Place, F::A2, I.A2, "-10 to 10");
  I.A3 = ImpairmentLevel(Table, "a3", Place, F::A3, I.A3, "-10 to 10");
  return I;
}

int PaneAverage(const toml::node& Node, const std::string& Label) {
  // AnyWhole settles the type and the 32-bit range first, and the loop then picks out the allowed
  // depths: 16 passes, 8 is refused. The message below spells the depths out, so a change to
  // PaneAverageValues needs one there too.
  const std::int32_t Value = WholeNumber(Node, Label, AnyWhole);
  for (int Allowed : PaneAverageValues)
    if (Value == Allowed) return Value;
  Fail(Node.source(), Label, std::to_string(Value) + " is not one of 0, 4, 16 or 64");
}

TReferenceSetup ReadReference(const toml::node& Node, const TPlace& Place, const std::string& Label) {
  if (!Node.is_table()) WrongType(Node, Label, "a table");
  const toml::table& Table = *Node.as_table();
  CheckKeys(Table, Place, {"window", "parameter", "zero_padding", "window_kept_samples", "signal"});
  const toml::node* Window = Table.get("window");
  // The window is the one key a reference must have. With no value to point at, the fault is
  // placed at the reference itself.
  if (!Window) Fail(Node.source(), Label, "a reference needs its window");
  TReferenceSetup Reference;
  Reference.Window = WindowIndex(*Window, Place.Label("window"));
  // Reference.Window is set by now, and the parameter is checked against that window's range.
  if (const toml::node* P = Table.get("parameter")) Reference.Parameter = Parameter(*P, Place.Label("parameter"), Reference.Window);
  if (const toml::node* Z = Table.get("zero_padding")) Reference.ZeroPadding = WholeNumber(*Z, Place.Label("zero_padding"), AnyWhole);
  // ReadFlag fills a plain bool and cannot tell absent from false. The difference matters: unset
  // follows the signal's option, while false overrides it.
  if (Table.contains("window_kept_samples")) {
    bool Kept = false;
    ReadFlag(Table, "window_kept_samples", Place, Kept);
    Reference.WindowKeptSamples = Kept;
  }
  // The place for the inner signal is built on the reference's own, so its keys are named like
  // "references[1].signal.divider".
  if (const toml::table* Signal = OptionalTable(Table, "signal", Place.Label("signal")))
    Reference.Signal = ReadSignal(*Signal, Place.Inner("signal"));
  return Reference;
}

// Reads either pane; StartView is the one thing that differs between them when the table leaves
// the view out.
TPaneSetup ReadPane(const toml::table& Table, const TPlace& Place, TPaneView StartView) {
  CheckKeys(Table, Place,
            {"view", "scale", "peak_hold", "continuous_spectrum", "average", "db_reference", "stems", "peaks", "zoom_x",
             "zoom_y", "references"});
  TPaneSetup Pane = StartPane(StartView);
  // The cast relies on PaneViewNames and TPaneView having the same order; the casts below rely on
  // their own pairs likewise.
  if (const toml::node* View = Table.get("view")) Pane.View = static_cast<TPaneView>(Caption(*View, Place.Label("view"), PaneViewNames));
  if (const toml::node* Scale = Table.get("scale"))
    Pane.Scale = static_cast<TPaneScale>(Caption(*Scale, Place.Label("scale"), PaneScaleNames));
  ReadFlag(Table, "peak_hold", Place, Pane.PeakHold);
  ReadFlag(Table, "continuous_spectrum", Place, Pane.ContinuousSpectrum);
  if (const toml::node* Average = Table.get("average")) Pane.Average = PaneAverage(*Average, Place.Label("average"));
  if (const toml::node* Reference = Table.get("db_reference"))
    Pane.DbReference =
        static_cast<TPaneDbReference>(Caption(*Reference, Place.Label("db_reference"), PaneDbReferenceNames));
  ReadFlag(Table, "stems", Place, Pane.Stems);
  ReadFlag(Table, "peaks", Place, Pane.Peaks);
  if (const toml::node* X = Table.get("zoom_x")) Pane.ZoomX = Zoom(*X, Place.Label("zoom_x"));
  if (const toml::node* Y = Table.get("zoom_y")) Pane.ZoomY = Zoom(*Y, Place.Label("zoom_y"));
  if (const toml::array* References = OptionalArray(Table, "references", Place.Label("references"))) {
    // Counted before any entry is read, so an overlong list is reported as such even if an entry
    // in it is faulty.
    if (References->size() > static_cast<std::size_t>(MaxPaneReferences))
      Fail(References->source(), Place.Label("references"), "a pane keeps at most three references");
    // The order in the file is kept, which the pane takes as oldest first.
    for (std::size_t I = 0; I < References->size(); ++I)
      Pane.References.push_back(ReadReference((*References)[I], Place.Item("references", I),
                                              Place.Label("references[" + std::to_string(I + 1) + "]")));
  }
  return Pane;
}

// Writes into Setup instead of returning a value because its keys fill three separate fields. A
// pane whose table is missing keeps the start view that TSetup gave it.
void ReadPanes(const toml::table& Table, TSetup& Setup) {
  const TPlace Place{"[panes]", ""};
  CheckKeys(Table, Place, {"display", "upper", "lower"});
  if (const toml::node* Display = Table.get("display"))
    Setup.Display = static_cast<TDisplay>(Caption(*Display, Place.Label("display"), DisplayNames));
  if (const toml::table* Upper = OptionalTable(Table, "upper", "[panes.upper]"))
    Setup.Upper = ReadPane(*Upper, {"[panes.upper]", ""}, TPaneView::Amplitude);
  if (const toml::table* Lower = OptionalTable(Table, "lower", "[panes.lower]"))
    Setup.Lower = ReadPane(*Lower, {"[panes.lower]", ""}, TPaneView::Time);
}

// The format comes first: a newer file is named as such rather than
// refused for the keys this program does not know.
void CheckFormat(const toml::table& Root) {
  const toml::node* Format = Root.get("format");
  if (!Format) Fail({}, "format", "missing; a setup file starts with format = 1");
  if (!Format->is_integer()) WrongType(*Format, "format", "a whole number");
  const std::int64_t Value = Format->as_integer()->get();
  // A file with format = 2 ends here, before CheckKeys could complain about its keys; 0 or a
  // negative number falls to the test below.
  if (Value > SetupFormat)
    Fail(Format->source(), "format",
         "made by a newer Quenzel (format " + std::to_string(Value) + "); this one reads format " +
             std::to_string(SetupFormat));
  if (Value < SetupFormat) Fail(Format->source(), "format", std::to_string(Value) + " is not a setup format");
}

TSetup ReadRoot(const toml::table& Root) {
  CheckFormat(Root);
  const TPlace Top{"", ""};
  CheckKeys(Root, Top, {"format", "title", "notes", "signal", "window", "impairments", "panes"});
  // Starts from the window's start values, so a file holding nothing but format = 1 is a complete
  // setup.
  TSetup Setup;
  ReadText(Root, "title", Top, Setup.Title);
  ReadText(Root, "notes", Top, Setup.Notes);
  if (const toml::table* Signal = OptionalTable(Root, "signal", "[signal]")) Setup.Signal = ReadSignal(*Signal, {"[signal]", ""});
  if (const toml::table* Window = OptionalTable(Root, "window", "[window]")) Setup.Window = ReadWindow(*Window, {"[window]", ""});
  if (const toml::table* Impairments = OptionalTable(Root, "impairments", "[impairments]"))
    Setup.Impairments = ReadImpairments(*Impairments, {"[impairments]", ""});
  if (const toml::table* Panes = OptionalTable(Root, "panes", "[panes]")) ReadPanes(*Panes, Setup);
  return Setup;
}

// toml++ 3.3 looks a non-ASCII character up in a whitespace table that
// reaches an "unreachable" branch for most code points (undefined
// behaviour) wherever it asks whether that character is whitespace: outside
// strings, inside quoted keys, and in a multi-line basic string after a
// backslash. This program's keys are ASCII and TOML's syntax is, so those
// places are refused here, before toml++ sees the file; string values and
// comments hold any character. The scan follows TOML's four string forms,
// its comments, arrays and inline tables; where a file is malformed toml++
// stops at or before the place the scan reaches.
class TAsciiScan {
public:
  // A byte-order mark may open the file.
  explicit TAsciiScan(std::string_view Text) : FText(Text), FPos(Text.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0) {}

  // Each pass handles a comment, a string, a bare value or a single character, and either moves
  // FPos on or throws, so the loop ends. The checks for comments and strings come first, since
  // those two may hold characters beyond ASCII.
  void Run() {
    while (FPos < FText.size()) {
      const char C = FText[FPos];
      if (C == '#') {
        // Skips the update of FLast, so a comment between two array elements does not hide the
        // comma before it, and a string after it is still seen as a value.
        SkipComment();
        continue;
      }
      if (C == '"' || C == '\'') {
        // Whether the string is a value is judged from what came before it, as FLast is not
        // updated until the string has been skipped.
        SkipString(C, InValue());
      } else if (InValue() && !Blank(C) && C != '[' && C != '{' && C != ',' && C != ']' && C != '}') {
        SkipBareValue();
      } else if (Beyond()) {
        Refuse("only string values and comments may hold characters beyond ASCII");
      } else {
        // Nest must run before FLast changes, because it asks InValue what stood before C.
        Nest(C);
        Step();
      }
      // C is still the character this pass began with: after a string FLast is its opening quote,
      // after a bare value its first character. Either one ends the value position that "="
      // opened.
      if (!Blank(C)) FLast = C;
    }
  }

private:
  enum class TNest { Array, Table };

  static bool Blank(char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }
  // In UTF-8 the bytes of a character beyond ASCII all have the top bit set; the cast makes the
  // comparison work where char is signed.
  bool Beyond() const { return FPos < FText.size() && static_cast<unsigned char>(FText[FPos]) >= 0x80; }
  // Near the end of the text substr comes back shorter and simply does not match.
  bool At(std::string_view What) const { return FText.substr(FPos, What.size()) == What; }

  // Leaves the key empty, since the scan knows a position but no table or key.
  [[noreturn]] void Refuse(const char* Why) const { throw TFault{{FLine, FColumn, "", Why}}; }

  // A string is a value after "=", or as an array's element; anything
  // else is a key (or no TOML at all).
  bool InValue() const {
    // In ["x", "y"] the strings follow "[" and ",", so both are values. In {a = 1, "b" = 2} the
    // innermost nest is a table, so the comma leads to a key. The "[" of a table header is not
    // recorded in FNests, so a quoted name after it counts as a key.
    return FLast == '=' || (!FNests.empty() && FNests.back() == TNest::Array && (FLast == '[' || FLast == ','));
  }

  // A "[" opens an array where a value goes, else a table header.
  void Nest(char C) {
    if (C == '[' && InValue()) FNests.push_back(TNest::Array);
    if (C == '{') FNests.push_back(TNest::Table);
    // A bracket closes the innermost nest only if the kinds match. The "]" of a table header finds
    // no open array and changes nothing.
    if ((C == ']' && !FNests.empty() && FNests.back() == TNest::Array) ||
        (C == '}' && !FNests.empty() && FNests.back() == TNest::Table))
      FNests.pop_back();
  }

  // One byte on; lines and columns count characters, as toml++ does.
  void Step() {
    const unsigned char C = static_cast<unsigned char>(FText[FPos++]);
    if (C == '\n') {
      ++FLine;
      FColumn = 1;
    } else if ((C & 0xC0) != 0x80) {
      ++FColumn;
    }
  }

  // A number, date or truth value: toml++ reads ahead to the value's end,
  // quotes and all, asking of each character whether it ends the value.
  void SkipBareValue() {
    while (FPos < FText.size()) {
      const char C = FText[FPos];
      // The ending character is left in place for Run, which needs to see a comma or bracket to
      // keep FLast and FNests right.
      if (Blank(C) || C == ',' || C == ']' || C == '}' || C == '#') return;
      if (Beyond()) Refuse("only string values and comments may hold characters beyond ASCII");
      Step();
    }
  }

  void SkipComment() {
    while (FPos < FText.size() && FText[FPos] != '\n') Step();
  }

  // After a backslash of a multi-line basic string toml++ skips blanks and
  // line breaks, asking of each character whether it is whitespace.
  // A line-ending backslash leaves what follows the blanks to the string;
  // any other takes one character as its escape.
  void SkipEscape() {
    // Steps over the backslash itself, then over any blanks after it.
    Step();
    bool Blanks = false;
    while (FPos < FText.size() && (FText[FPos] == ' ' || FText[FPos] == '\t' || FText[FPos] == '\r' || FText[FPos] == '\n')) {
      Step();
      Blanks = true;
    }
    if (Beyond()) Refuse("a backslash in a multi-line string may not be followed by a character beyond ASCII");
    // The escaped character has to be consumed here: in \""" the first quote is text, and left
    // behind it would make SkipString see a closing triple.
    if (!Blanks && FPos < FText.size()) Step();
  }

  void SkipString(char Quote, bool Value) {
    const std::string Three(3, Quote);
    // An empty string "" is not mistaken for the long form, because three quotes in a row are
    // needed; it opens with one and closes at the next.
    const bool MultiLine = At(Three);
    for (std::size_t I = 0; I < (MultiLine ? 3u : 1u); ++I) Step();
    while (FPos < FText.size()) {
      const char C = FText[FPos];
      if (!Value && Beyond()) Refuse("a key may hold only ASCII characters");
      // Only strings in double quotes have escapes. Between single quotes a backslash is ordinary
      // text and falls through to the last branch.
      if (Quote == '"' && C == '\\' && MultiLine) {
        SkipEscape();
      } else if (Quote == '"' && C == '\\') {
        Step();
        // Takes the escaped character along with the backslash, so that \" does not end the
        // string. The test covers a file that stops right after the backslash.
        if (FPos < FText.size()) Step();
      } else if (MultiLine && At(Three)) {
        // Up to two more quotes belong to the text: """"" closes after two.
        for (int I = 0; I < 5 && FPos < FText.size() && FText[FPos] == Quote; ++I) Step();
        return;
      } else if (!MultiLine && (C == Quote || C == '\n')) {
        Step();
        return;
      } else {
        Step();
      }
    }
  }

  // Only a view, so the text must outlive the scan; ReadSetup uses the scan as a temporary and it
  // does.
  std::string_view FText;
  std::size_t FPos;
  std::uint32_t FLine = 1;
  std::uint32_t FColumn = 1;
  char FLast = '\n';            // the last character outside blanks, strings and comments
  std::vector<TNest> FNests;    // the arrays and inline tables the scan is in
};

}  // namespace

TSetupReading ReadSetup(std::string_view Text) {
  TSetupReading Reading;
  try {
    // The scan must come before toml::parse, as it keeps out the characters the parser cannot
    // handle. This also means its faults are reported ahead of syntax errors.
    TAsciiScan(Text).Run();
    const toml::table Root = toml::parse(Text);
    // Assigned only once ReadRoot has returned a whole setup, so after a fault Setup is empty and
    // Error is filled in.
    Reading.Setup = ReadRoot(Root);
  } catch (const toml::parse_error& Error) {
    // Gives the parser's errors the same shape as the reader's own, with a position of 0 raised to
    // 1 and no key. Exceptions of other types pass through to the caller.
    const toml::source_position Begin = Error.source().begin;
    Reading.Error = {Begin.line == 0 ? 1 : Begin.line, Begin.column == 0 ? 1 : Begin.column, "",
                     std::string(Error.description())};
  } catch (const TFault& Fault) {
    Reading.Error = Fault.Error;
  }
  return Reading;
}

// Builds one line such as "my.quenzel:9:1: [window] colour: unknown key". Faults from the scan or
// the parser carry no key, and that part is then left out together with its colon.
std::string SetupErrorText(std::string_view FileName, const TSetupError& Error) {
  std::string Text = std::string(FileName) + ":" + std::to_string(Error.Line) + ":" + std::to_string(Error.Column) + ": ";
  if (!Error.Key.empty()) Text += Error.Key + ": ";
  return Text + Error.Message;
}
