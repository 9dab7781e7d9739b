/*
 * Turns the argument list into one TCommandLine: start the window, print a text, fail with a
 * message, or hand a setup command to the caller. ParseCommandLine declares the options, parses,
 * refuses repeats and answers help and version before it looks at how the other options combine.
 * SetupCommand comes next, and a Start from it means that --setup plays no part and the remaining
 * cases go on. Measurements and window figures are computed during parsing, while check, write,
 * export and peaks are only described in a TSetupCommand.
 */
#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <vector>

#include "Generator.h"
#include "MeasurementTable.h"
#include "SetupMeasure.h"
#include "SetupReader.h"
#include <QFile>
#include "Version.h"
#include "WindowFigureTable.h"
#include "WindowLabels.h"
#include "WindowTable.h"

namespace {

// The options QGuiApplication and QApplication read themselves. They are
// only declared here, so that the parser accepts them and --help lists them.
struct TQtOption {
  const char* Name;
  const char* ValueName;  // nullptr for a flag
  const char* Help;
};

// A value name makes the parser take the next argument as the option's value; nullptr makes it a
// flag. The difference matters for what follows: if "platform" were a flag, the "offscreen" of
// "-platform offscreen" would be taken for the setup FILE.
const TQtOption QtOptions[] = {
    {"platform", "name[:options]", "Qt: the platform plugin (xcb, wayland, offscreen, ...)."},
    {"platformpluginpath", "path", "Qt: where to look for platform plugins."},
    {"platformtheme", "name", "Qt: the platform theme."},
    {"plugin", "plugin", "Qt: an extra plugin to load."},
    {"display", "name", "Qt: the X11 display to use."},
    {"name", "name", "Qt: the X11 resource name of the windows."},
    {"geometry", "geometry", "Qt: the main window's geometry on X11."},
    {"qwindowgeometry", "geometry", "Qt: the main window's geometry."},
    {"qwindowicon", "icon", "Qt: the default window icon."},
    {"qwindowtitle", "title", "Qt: the title of the first window."},
    {"title", "title", "Qt: the title of the first window on X11."},
    {"icon", "icon", "Qt: the default window icon on X11."},
    {"session", "session", "Qt: restore the application from an earlier session."},
    {"style", "style", "Qt: the widget style (Fusion, Windows, ...)."},
    {"stylesheet", "file", "Qt: a style sheet for the whole program."},
    {"reverse", nullptr, "Qt: lay out right to left."},
    {"widgetcount", nullptr, "Qt: print the number of widgets left at the end."},
    {"nograb", nullptr, "Qt: never grab the mouse or keyboard."},
    {"dograb", nullptr, "Qt: grab the mouse and keyboard even under a debugger."},
    {"sync", nullptr, "Qt: talk to the X11 server synchronously, for debugging."},
    {"visual", "id", "Qt: the X11 visual to use."},
    {"testability", nullptr, "Qt: load the testability plugin."},
    {"qmljsdebugger", "options", "Qt: the QML debugger's settings."},
};

// The exit code of both kinds of failure below; the other answers carry 0.
constexpr int UsageError = 1;

// Our own options, in the order --help lists them. Names go first, the
// value's name (nullptr for a flag) and the help text after.
enum TOwnOptionId {
  // These values index TOptions::FOptions, which is filled in the order of the OwnOptions table. A
  // new option therefore needs its name here and its row there at the same position, or look-ups
  // would reach a neighbour's option.
  HelpOption, VersionOption, FiguresOption, ZeroPaddingOption, WindowOption, ParameterOption, MeasureOption,
  SetupOption, CheckOption, WriteOption, ExportOption, OutputOption, SizeOption, ScaleOption, PeaksOption,
  OwnOptionCount
};

struct TOwnOption {
  TOwnOptionId Id;
  // The lists live as long as the OwnOptions table that is initialised with them. An
  // initializer_list does not own its elements, so one assigned from a temporary later would
  // dangle.
  std::initializer_list<const char*> Names;
  const char* ValueName;
  const char* Help;
};

const TOwnOption OwnOptions[] = {
    // Our own help option: Qt's adds a --help-all, which needs a display to
    // list Qt's options, and --help lists them already.
    {HelpOption, {"h", "help", "?"}, nullptr, "Displays this help."},
    {VersionOption, {"v", "version"}, nullptr, "Displays version information."},
    {FiguresOption, {"window-figures"}, nullptr, "Prints the figures of merit of every window as CSV."},
    {ZeroPaddingOption, {"zero-padding"}, "Z", "The zero padding Z for --window-figures (1024 if not given)."},
    {WindowOption, {"window"}, "NAME", "Only the row of window NAME for --window-figures (its caption, in any case)."},
    {ParameterOption, {"parameter"}, "P", "The parameter P of an adjustable --window (its default if not given)."},
    {MeasureOption, {"measure"}, nullptr,
     "Prints the measurements of the start signal, or of the setup FILE, (SNR, THD, SINAD, SFDR, ENOB, noise "
     "floor, harmonics) as CSV."},
    {SetupOption, {"setup"}, "FILE",
     "Reads the setup FILE (.quenzel, or a picture Quenzel saved) and, without a window, does one of "
     "--check, --write or --export."},
    {CheckOption, {"check"}, nullptr, "With --setup: checks the file; exits 0, or 1 with the error."},
    {WriteOption, {"write"}, "PATH", "With --setup: writes the setup back to PATH, normalised."},
    {ExportOption, {"export"}, "PANE",
     "With --setup: writes the pane 'upper' or 'lower' to the --output file, as PNG, SVG, PDF or CSV by its "
     "extension."},
    {OutputOption, {"output"}, "PATH", "The file --export writes."},
    {SizeOption, {"size"}, "WxH",
     "The picture's size in logical pixels, 16 to 8192 a side (the pane's at the start window size if not "
     "given)."},
    {ScaleOption, {"scale"}, "R", "A PNG's device pixels per logical pixel, 1 to 8 (1 if not given)."},
    {PeaksOption, {"peaks"}, "PANE",
     "Prints the peaks the pane 'upper' or 'lower' marks, of the --setup FILE or of the start settings, as CSV."},
};

// The actions --setup takes, exactly one of them, and those that need it.
const TOwnOptionId SetupActions[] = {CheckOption, WriteOption, ExportOption, MeasureOption, PeaksOption};
// --measure and --peaks are not in this list because they also work without --setup, on the start
// settings.
const TOwnOptionId SetupOnlyActions[] = {CheckOption, WriteOption, ExportOption};
// The options that go with --export only.
const TOwnOptionId ExportOptions[] = {OutputOption, SizeOption, ScaleOption};

// The parser with our options and Qt's declared.
class TOptions {
public:
  // Each option goes both into the parser and into FOptions, since the parser is later asked with
  // the option object itself. The Id of a row is not consulted here; the row's position decides.
  TOptions() {
    for (const TOwnOption& Own : OwnOptions) {
      QStringList Names;
      for (const char* Name : Own.Names) Names << QString::fromLatin1(Name);
      QCommandLineOption Option(Names, QString::fromLatin1(Own.Help));
      if (Own.ValueName) Option.setValueName(QString::fromLatin1(Own.ValueName));
      FOptions.push_back(Option);
      Parser.addOption(Option);
    }
  }
  const QCommandLineOption& operator[](TOwnOptionId Id) const { return FOptions[static_cast<std::size_t>(Id)]; }
  bool IsSet(TOwnOptionId Id) const { return Parser.isSet((*this)[Id]); }
  // Empty when the option was not given, as none of ours has a default. Where an empty text must
  // be told from a missing option, ask IsSet first.
  QString Value(TOwnOptionId Id) const { return Parser.value((*this)[Id]); }
  // The long name, as errors name an option.
  QString Named(TOwnOptionId Id) const {
    // The longest of the names is taken, so h, help and ? give "--help".
    const QStringList Names = (*this)[Id].names();
    return QStringLiteral("--") + *std::max_element(Names.cbegin(), Names.cend(), [](const QString& A, const QString& B) {
      return A.size() < B.size();
    });
  }

  // The first of our options given more than once (under any of its
  // names), or an empty text.
  QString RepeatedOption() const {
    // The parser lists a name once for each time it was given, so "-h --help" counts one h and one
    // help, two in all. Only our own options are checked; Qt's may be repeated.
    const QStringList Given = Parser.optionNames();
    for (const QCommandLineOption& Option : FOptions) {
      qsizetype Count = 0;
      for (const QString& Name : Option.names()) Count += Given.count(Name);
      // The element's distance from the start of the vector is its id again. This holds only while
      // the loop takes Option by reference, not as a copy.
      if (Count > 1) return Named(static_cast<TOwnOptionId>(&Option - FOptions.data()));
    }
    return {};
  }

  // Open to ParseCommandLine, which adds Qt's options and the positional FILE before it parses.
  QCommandLineParser Parser;

private:
  std::vector<QCommandLineOption> FOptions;
};

// These options are not kept in FOptions, so nothing here reads their values. They have to be
// declared before parsing, or the parser would report them as unknown.
void DeclareQtOptions(QCommandLineParser& Parser) {
  for (const TQtOption& Option : QtOptions) {
    QCommandLineOption Declared(QString::fromLatin1(Option.Name), QString::fromLatin1(Option.Help));
    if (Option.ValueName) Declared.setValueName(QString::fromLatin1(Option.ValueName));
    Parser.addOption(Declared);
  }
}

// The parser writes "<executable_name>" when no application object exists,
// which is the case here on purpose.
QString HelpText(const QCommandLineParser& Parser, const QString& Program) {
  QString Text = Parser.helpText();
  Text.replace(QStringLiteral("<executable_name>"), Program);
  return Text;
}

// A usage error: one line, with the way to the options.
TCommandLine UsageFailure(const QString& Program, const QString& Reason) {
  // Both texts go into one arg call, which replaces the markers in a single pass. A "%1" typed by
  // the user and quoted in Reason therefore stays as it is.
  return {TCommandLine::Fail, QStringLiteral("%1: %2 (see '%1 --help')\n").arg(Program, Reason), {}, UsageError};
}

// The same answer without the pointer to --help, for messages that already say what is wrong with
// a value or a file.
TCommandLine Failure(const QString& Program, const QString& Reason) {
  return {TCommandLine::Fail, QStringLiteral("%1: %2\n").arg(Program, Reason), {}, UsageError};
}

// The captions of the windows that pass Keep, as a list for a message.
template <typename TKeep>
QString CaptionList(TKeep Keep) {
  // Keep receives a window's index, not its caption, so a caller can test any property of the
  // table entry. The captions come out in table order.
  QStringList Captions;
  for (int Window = 0; Window < WindowTableSize(); ++Window)
    if (Keep(Window)) Captions << QString::fromUtf8(WindowCaption(Window));
  return Captions.join(QStringLiteral(", "));
}

// The window NAME (its caption, in any case) and its parameter P, or why not.
struct TWindowOption {
  // Window and Parameter count only while Error is empty; after an unknown name, Window is
  // negative.
  int Window = -1;
  double Parameter = DefaultParameter;
  QString Error;
};

// Parameter is a pointer so that nullptr can mean "not given", which leaves DefaultParameter in
// place. An empty text is a given value and has to pass the reader below.
TWindowOption ReadWindowOption(const QString& Name, const QString* Parameter) {
  TWindowOption Option;
  Option.Window = FindWindowIgnoringCase(Name.toStdString());
  // This has to return before WindowEntry is called, as a negative index names no entry.
  if (Option.Window < 0) {
    Option.Error = QStringLiteral("unknown window '%1'; the windows are %2").arg(Name, CaptionList([](int) { return true; }));
    return Option;
  }
  const TWindowEntry& Entry = WindowEntry(Option.Window);
  if (!Parameter) return Option;
  if (!Entry.Adjustable()) {
    Option.Error = QStringLiteral("the window %1 has no parameter; the windows with one are %2")
                       .arg(QString::fromUtf8(Entry.Caption),
                            CaptionList([](int Window) { return WindowEntry(Window).Adjustable(); }));
    return Option;
  }
  // The point is passed both for reading the number and for writing the limits in the message, so
  // the user sees them in the notation that is accepted.
  if (!ReadWindowParameter(Option.Window, Parameter->toStdString(), ".", Option.Parameter)) {
    const TWindowParameter& P = Entry.Parameter;
    // The bracket at the end holds the parameter's unit, or its symbol when the unit text is
    // empty.
    Option.Error = QStringLiteral("the parameter '%1' of %2 is not a number from %3 to %4 (%5)")
                       .arg(*Parameter, QString::fromUtf8(Entry.Caption),
                            QString::fromStdString(WindowParameterText(Option.Window, P.Min, ".")),
                            QString::fromStdString(WindowParameterText(Option.Window, P.Max, ".")),
                            QString::fromUtf8(*P.Unit ? P.Unit : P.Symbol));
  }
  return Option;
}

// --window-figures [--zero-padding Z] [--window NAME [--parameter P]]: the
// figures table as CSV, or NAME's row alone. A Z that is not a whole number
// is refused; any other is raised and limited as the generator does it.
TCommandLine WindowFiguresAnswer(const QString& Program, bool Figures, const QString* ZeroPadd, const QString* Name,
                                 const QString* Parameter) {
  // The caller comes here only when at least one of the four options is set, so without
  // --window-figures one of the other three must be there. The first in the order zero padding,
  // window, parameter is named: "--window X --parameter 3" complains about --window.
  if (!Figures)
    return Failure(Program, QStringLiteral("--%1 goes with --window-figures")
                                .arg(ZeroPadd ? QStringLiteral("zero-padding")
                                     : Name   ? QStringLiteral("window")
                                              : QStringLiteral("parameter")));
  if (Parameter && !Name) return Failure(Program, QStringLiteral("--parameter goes with --window"));
  // Z keeps this value when --zero-padding is not given.
  std::int32_t Z = TaperLength;
  if (ZeroPadd && !TryStrToInt(ZeroPadd->toStdString(), Z))
    return Failure(Program, QStringLiteral("the zero padding '%1' is not a whole number").arg(*ZeroPadd));
  TWindowRows Rows;
  if (Name) {
    const TWindowOption Option = ReadWindowOption(*Name, Parameter);
    if (!Option.Error.isEmpty()) return Failure(Program, Option.Error);
    Rows.push_back(ComputeWindowRow(Option.Window, Z, false, Option.Parameter));
  } else {
    Rows = ComputeWindowRows(Z);
  }
  TCommandLine Answer{TCommandLine::Print, QString::fromStdString(WindowFiguresCsv(Rows)), {}, 0};
  // A Z outside the limits still gets its table. The remark about the value really used goes into
  // Notice, apart from Print's text, so that the CSV is not mixed with it.
  const int Kept = KeptSamples(Z, TaperLength);
  if (Kept != Z) Answer.Notice = QStringLiteral("%1: zero padding %2 taken as %3\n").arg(Program).arg(Z).arg(Kept);
  return Answer;
}

// --measure: the measurements of a setup's signal as CSV.
TCommandLine MeasureAnswer(const TSetup& Setup) {
  // The whole generation and analysis run during this call; MeasureSetup needs no window for them.
  return {TCommandLine::Print, QString::fromStdString(MeasurementsCsv(MeasureSetup(Setup))), {}, 0};
}

// --measure FILE: the setup file's signal measured, or why the file is refused.
TCommandLine MeasureFileAnswer(const QString& Program, const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly))
    return Failure(Program, QStringLiteral("%1: %2").arg(Path, File.errorString()));
  const QByteArray Text = File.readAll();
  // The view carries an explicit size, so a zero byte in the file does not end it early. It points
  // into Text, which must stay unchanged while the setup is read.
  const TSetupReading Reading = ReadSetup(std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())));
  if (!Reading.Setup)
    return Failure(Program, QString::fromStdString(SetupErrorText(Path.toStdString(), Reading.Error)));
  return MeasureAnswer(*Reading.Setup);
}

// The kind of file an export writes, by its extension, any case.
std::optional<TSetupCommand::TFormat> FormatOf(const QString& Path) {
  // Only the part after the last dot counts: "plot.v2.SVG" gives "svg". A name without an
  // extension gives an empty suffix and ends at nullopt.
  const QString Suffix = QFileInfo(Path).suffix().toLower();
  if (Suffix == QLatin1String("png")) return TSetupCommand::Png;
  if (Suffix == QLatin1String("svg")) return TSetupCommand::Svg;
  if (Suffix == QLatin1String("pdf")) return TSetupCommand::Pdf;
  if (Suffix == QLatin1String("csv")) return TSetupCommand::Csv;
  return std::nullopt;
}

// WxH, each side a whole number from 16 to 8192.
bool ParseSize(const QString& Text, int& Width, int& Height) {
  // At most five digits a side keep toInt far from overflow; the range is tested afterwards.
  // "800x600" passes both steps, while "99999x10" fits the pattern and fails the range on both
  // sides.
  static const QRegularExpression Pattern(QStringLiteral("^([0-9]{1,5})[xX]([0-9]{1,5})$"));
  const QRegularExpressionMatch Match = Pattern.match(Text);
  if (!Match.hasMatch()) return false;
  // Both sides are written even when the range test then fails. ExportCommand gives up its command
  // in that case, so the values go no further.
  Width = Match.captured(1).toInt();
  Height = Match.captured(2).toInt();
  const auto Fits = [](int Side) { return Side >= MinPictureSide && Side <= MaxPictureSide; };
  return Fits(Width) && Fits(Height);
}

bool ParseScale(const QString& Text, double& Scale) {
  bool Number = false;
  // The C locale makes "1.5" read the same on every system. It also accepts "inf" and "nan" as
  // numbers, which the finite test turns away.
  Scale = QLocale::c().toDouble(Text, &Number);
  return Number && std::isfinite(Scale) && Scale >= MinPictureScale && Scale <= MaxPictureScale;
}

// The export's pane, file and picture size.
TCommandLine ExportCommand(const QString& Program, const TOptions& Options, TSetupCommand Command) {
  // Command arrives by value with its file and action set. The copy is completed step by step, and
  // a failure simply leaves it behind.
  const QString Pane = Options.Value(ExportOption);
  if (Pane != QLatin1String("upper") && Pane != QLatin1String("lower"))
    return Failure(Program, QStringLiteral("the pane '%1' is neither 'upper' nor 'lower'").arg(Pane));
  // Panes are numbered from the top: 0 is the upper one, 1 the lower.
  Command.Pane = Pane == QLatin1String("upper") ? 0 : 1;
  if (!Options.IsSet(OutputOption)) return UsageFailure(Program, QStringLiteral("--export needs --output PATH"));
  Command.Output = Options.Value(OutputOption);
  const std::optional<TSetupCommand::TFormat> Format = FormatOf(Command.Output);
  if (!Format)
    return Failure(Program, QStringLiteral("'%1' names no file kind: end it in .png, .svg, .pdf or .csv")
                                     .arg(Command.Output));
  Command.Format = *Format;
  // CSV is tested before the PNG rule below, so --scale with a .csv file gets the message about
  // CSV. An SVG or PDF passes here with --size and is refused only for --scale.
  if (Command.Format == TSetupCommand::Csv && (Options.IsSet(SizeOption) || Options.IsSet(ScaleOption)))
    return UsageFailure(Program, QStringLiteral("a CSV file takes neither --size nor --scale"));
  if (Command.Format != TSetupCommand::Png && Options.IsSet(ScaleOption))
    return UsageFailure(Program, QStringLiteral("--scale goes with a PNG picture only"));
  // Without --size the parser function is not called, and Width and Height keep the defaults of
  // TSetupCommand.
  if (Options.IsSet(SizeOption) && !ParseSize(Options.Value(SizeOption), Command.Width, Command.Height))
    return Failure(Program, QStringLiteral("the size '%1' is not WxH with sides from %2 to %3")
                                     .arg(Options.Value(SizeOption))
                                     .arg(MinPictureSide)
                                     .arg(MaxPictureSide));
  if (Options.IsSet(ScaleOption) && !ParseScale(Options.Value(ScaleOption), Command.Scale))
    return Failure(Program, QStringLiteral("the scale '%1' is not a number from %2 to %3")
                                     .arg(Options.Value(ScaleOption))
                                     .arg(MinPictureScale)
                                     .arg(MaxPictureScale));
  TCommandLine Line{TCommandLine::Setup, {}, {}, 0};
  Line.SetupCommand = Command;
  return Line;
}

// --peaks PANE: the pane's peak table, of the setup file or of the start settings.
TCommandLine PeaksCommand(const QString& Program, const QString& Pane, const QString& File) {
  if (Pane != QLatin1String("upper") && Pane != QLatin1String("lower"))
    return Failure(Program, QStringLiteral("the pane '%1' is neither 'upper' nor 'lower'").arg(Pane));
  TCommandLine Line{TCommandLine::Setup, {}, {}, 0};
  Line.SetupCommand.Action = TSetupCommand::Peaks;
  // An empty File stands for the start settings.
  Line.SetupCommand.File = File;
  Line.SetupCommand.Pane = Pane == QLatin1String("upper") ? 0 : 1;
  return Line;
}

// --setup FILE with exactly one action, and only that action's options.
TCommandLine SetupCommand(const QString& Program, const TOptions& Options) {
  if (!Options.IsSet(SetupOption)) {
    for (const TOwnOptionId Action : SetupOnlyActions)
      if (Options.IsSet(Action)) return UsageFailure(Program, Options.Named(Action) + QStringLiteral(" goes with --setup"));
    // The default answer is Start, which ParseCommandLine reads as "not a matter of --setup".
    return {};
  }
  for (const TOwnOptionId Other : {FiguresOption, ZeroPaddingOption, WindowOption, ParameterOption})
    if (Options.IsSet(Other))
      return UsageFailure(Program, Options.Named(Other) + QStringLiteral(" does not go with --setup"));
  // Every given action is collected, not just the first, so that the message can name them all, as
  // in "--setup takes one action, not --check and --write".
  QStringList Given;
  for (const TOwnOptionId Action : SetupActions)
    if (Options.IsSet(Action)) Given << Options.Named(Action);
  QStringList Names;
  for (const TOwnOptionId Action : SetupActions) Names << Options.Named(Action);
  if (Given.size() != 1)
    return UsageFailure(Program, Given.isEmpty() ? QStringLiteral("--setup needs one of %1").arg(Names.join(QStringLiteral(", ")))
                                                 : QStringLiteral("--setup takes one action, not %1").arg(Given.join(QStringLiteral(" and "))));
  // The picture options are refused with any other action, since nothing would use them.
  if (!Options.IsSet(ExportOption))
    for (const TOwnOptionId Option : ExportOptions)
      if (Options.IsSet(Option)) return UsageFailure(Program, Options.Named(Option) + QStringLiteral(" goes with --export"));
  TSetupCommand Command;
  Command.File = Options.Value(SetupOption);
  // From here on exactly one action is set, so the tests exclude one another. Measuring is
  // answered at once and needs just the file; the other actions are passed on as a command.
  if (Options.IsSet(MeasureOption)) return MeasureFileAnswer(Program, Command.File);
  if (Options.IsSet(PeaksOption)) return PeaksCommand(Program, Options.Value(PeaksOption), Command.File);
  if (Options.IsSet(CheckOption)) Command.Action = TSetupCommand::Check;
  if (Options.IsSet(WriteOption)) {
    Command.Action = TSetupCommand::Write;
    Command.Output = Options.Value(WriteOption);
  }
  // What is left without --export is --check or --write, and for these the command is complete.
  if (!Options.IsSet(ExportOption)) {
    TCommandLine Line{TCommandLine::Setup, {}, {}, 0};
    Line.SetupCommand = Command;
    return Line;
  }
  Command.Action = TSetupCommand::Export;
  return ExportCommand(Program, Options, Command);
}

}  // namespace

QStringList ArgumentList(int Count, const char* const Values[]) {
  QStringList Arguments;
  // Exactly Count entries are read, each decoded from the system's local 8-bit encoding. The first
  // is kept, because ParseCommandLine takes the program's name from it.
  for (int Index = 0; Index < Count; ++Index) Arguments << QString::fromLocal8Bit(Values[Index]);
  return Arguments;
}

TCommandLine ParseCommandLine(const QStringList& Arguments) {
  TOptions Options;
  QCommandLineParser& Parser = Options.Parser;
  // Qt's options have one dash ("-platform offscreen"); ours work either way.
  Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  Parser.setApplicationDescription(
      QStringLiteral("Quenzel %1: see how a sampled test signal looks in the frequency domain.")
          .arg(QLatin1String(QuenzelVersion)));
  DeclareQtOptions(Parser);
  Parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A setup file (.quenzel), or a picture Quenzel saved, to open."),
                               QStringLiteral("[FILE]"));

  // Messages show the file name alone: "/usr/bin/quenzel" becomes "quenzel". The fixed name serves
  // an empty list.
  const QString Program = Arguments.isEmpty() ? QStringLiteral("quenzel") : QFileInfo(Arguments.first()).fileName();
  // parse only reports an error, whereas QCommandLineParser's process would print it and end the
  // program. Here the caller decides what to do with the answer.
  if (!Parser.parse(Arguments)) return UsageFailure(Program, Parser.errorText());
  // This goes before the help test, so "-h --help" is a usage error and prints no help.
  const QString Repeated = Options.RepeatedOption();
  if (!Repeated.isEmpty()) return UsageFailure(Program, Repeated + QStringLiteral(" given twice"));
  if (Options.IsSet(HelpOption)) return {TCommandLine::Print, HelpText(Parser, Program), {}, 0};
  if (Options.IsSet(VersionOption))
    return {TCommandLine::Print, QStringLiteral("Quenzel %1\n").arg(QLatin1String(QuenzelVersion)), {}, 0};
  // One setup file to open, and only when the window starts.
  const QStringList Files = Parser.positionalArguments();
  // True for the options that leave no room for a positional FILE. --measure is not among them,
  // because it can take its setup from one.
  const bool Answers = Options.IsSet(FiguresOption) || Options.IsSet(ZeroPaddingOption) || Options.IsSet(WindowOption) ||
                       Options.IsSet(ParameterOption) || Options.IsSet(SetupOption);
  // With such an option the first FILE is already one too many; otherwise the second is. The same
  // index picks the argument to name, so "a b" complains about "b".
  if (Files.size() > (Answers ? 0 : 1))
    return UsageFailure(Program, QStringLiteral("unexpected argument '%1'").arg(Files.at(Answers ? 0 : 1)));
  const TCommandLine Setup = SetupCommand(Program, Options);
  // Any answer but Start is final, whether a failure, a printed text or a command. Below this line
  // --setup is known to be absent.
  if (Setup.Action != TCommandLine::Start) return Setup;
  if (Options.IsSet(PeaksOption)) {
    if (Answers || Options.IsSet(MeasureOption))
      return UsageFailure(Program, QStringLiteral("--peaks goes with --setup alone"));
    return PeaksCommand(Program, Options.Value(PeaksOption), {});
  }
  if (Options.IsSet(MeasureOption) && Answers)
    return Failure(Program, QStringLiteral("--measure goes without --window-figures, --zero-padding, --window and --parameter"));
  // A default TSetup is the start signal, measured when no FILE is given.
  if (Options.IsSet(MeasureOption))
    return Files.isEmpty() ? MeasureAnswer(TSetup{}) : MeasureFileAnswer(Program, Files.first());
  if (Answers) {
    // The texts are named variables because the call takes their addresses. A null pointer says
    // that the option was not given, which an empty text could not.
    const QString Z = Options.Value(ZeroPaddingOption), Name = Options.Value(WindowOption),
                  P = Options.Value(ParameterOption);
    return WindowFiguresAnswer(Program, Options.IsSet(FiguresOption), Options.IsSet(ZeroPaddingOption) ? &Z : nullptr,
                               Options.IsSet(WindowOption) ? &Name : nullptr,
                               Options.IsSet(ParameterOption) ? &P : nullptr);
  }
  // The window starts with File empty unless a setup file was named. The file is not opened here,
  // so an unreadable one is not noticed at this point.
  TCommandLine Start;
  if (!Files.isEmpty()) Start.File = Files.first();
  return Start;
}
