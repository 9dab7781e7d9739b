#include "CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <initializer_list>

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

constexpr int UsageError = 1;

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

TCommandLine Failure(const QString& Program, const QString& Text) {
  return {TCommandLine::Fail, QStringLiteral("%1: %2\n").arg(Program, Text), {}, UsageError};
}

// The captions of the windows that pass Keep, as a list for a message.
template <typename TKeep>
QString CaptionList(TKeep Keep) {
  QStringList Captions;
  for (int Window = 0; Window < WindowTableSize(); ++Window)
    if (Keep(Window)) Captions << QString::fromUtf8(WindowCaption(Window));
  return Captions.join(QStringLiteral(", "));
}

// The window NAME (its caption, in any case) and its parameter P, or why not.
struct TWindowOption {
  int Window = -1;
  double Parameter = DefaultParameter;
  QString Error;
};

TWindowOption ReadWindowOption(const QString& Name, const QString* Parameter) {
  TWindowOption Option;
  Option.Window = FindWindowIgnoringCase(Name.toStdString());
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
  if (!ReadWindowParameter(Option.Window, Parameter->toStdString(), ".", Option.Parameter)) {
    const TWindowParameter& P = Entry.Parameter;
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
  if (!Figures)
    return Failure(Program, QStringLiteral("--%1 goes with --window-figures")
                                .arg(ZeroPadd ? QStringLiteral("zero-padding")
                                     : Name   ? QStringLiteral("window")
                                              : QStringLiteral("parameter")));
  if (Parameter && !Name) return Failure(Program, QStringLiteral("--parameter goes with --window"));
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
  const int Kept = KeptSamples(Z, TaperLength);
  if (Kept != Z) Answer.Notice = QStringLiteral("%1: zero padding %2 taken as %3\n").arg(Program).arg(Z).arg(Kept);
  return Answer;
}

// The first of our options given more than once (under any of its names),
// or an empty text.
QString RepeatedOption(const QCommandLineParser& Parser, const std::initializer_list<const QCommandLineOption*>& Ours) {
  const QStringList Given = Parser.optionNames();
  for (const QCommandLineOption* Option : Ours) {
    qsizetype Count = 0;
    for (const QString& Name : Option->names()) Count += Given.count(Name);
    if (Count > 1)  // named by its long name
      return *std::max_element(Option->names().cbegin(), Option->names().cend(),
                               [](const QString& A, const QString& B) { return A.size() < B.size(); });
  }
  return {};
}

// --measure: the measurements of a setup's signal as CSV.
TCommandLine MeasureAnswer(const TSetup& Setup) {
  return {TCommandLine::Print, QString::fromStdString(MeasurementsCsv(MeasureSetup(Setup))), {}, 0};
}

// --measure FILE: the setup file's signal measured, or why the file is refused.
TCommandLine MeasureFileAnswer(const QString& Program, const QString& Path) {
  QFile File(Path);
  if (!File.open(QIODevice::ReadOnly))
    return {TCommandLine::Fail, QStringLiteral("%1: %2: %3\n").arg(Program, Path, File.errorString()), {}, UsageError};
  const QByteArray Text = File.readAll();
  const TSetupReading Reading = ReadSetup(std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())));
  if (!Reading.Setup)
    return {TCommandLine::Fail,
            QStringLiteral("%1: %2\n").arg(Program, QString::fromStdString(SetupErrorText(Path.toStdString(), Reading.Error))),
            {}, UsageError};
  return MeasureAnswer(*Reading.Setup);
}

}  // namespace

QStringList ArgumentList(int Count, const char* const Values[]) {
  QStringList Arguments;
  for (int Index = 0; Index < Count; ++Index) Arguments << QString::fromLocal8Bit(Values[Index]);
  return Arguments;
}

TCommandLine ParseCommandLine(const QStringList& Arguments) {
  QCommandLineParser Parser;
  // Qt's options have one dash ("-platform offscreen"); ours work either way.
  Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  Parser.setApplicationDescription(
      QStringLiteral("Quenzel %1: see how a sampled test signal looks in the frequency domain.")
          .arg(QLatin1String(QuenzelVersion)));
  // Our own help option: Qt's adds a --help-all, which needs a display to list
  // Qt's options, and --help lists them already.
  const QCommandLineOption Help({QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")},
                                QStringLiteral("Displays this help."));
  Parser.addOption(Help);
  const QCommandLineOption Version = Parser.addVersionOption();
  const QCommandLineOption Figures(QStringLiteral("window-figures"),
                                   QStringLiteral("Prints the figures of merit of every window as CSV."));
  Parser.addOption(Figures);
  const QCommandLineOption ZeroPadding(QStringLiteral("zero-padding"),
                                       QStringLiteral("The zero padding Z for --window-figures (1024 if not given)."),
                                       QStringLiteral("Z"));
  Parser.addOption(ZeroPadding);
  const QCommandLineOption Window(QStringLiteral("window"),
                                  QStringLiteral("Only the row of window NAME for --window-figures (its caption, "
                                                 "in any case)."),
                                  QStringLiteral("NAME"));
  Parser.addOption(Window);
  const QCommandLineOption Parameter(QStringLiteral("parameter"),
                                     QStringLiteral("The parameter P of an adjustable --window (its default if not "
                                                    "given)."),
                                     QStringLiteral("P"));
  Parser.addOption(Parameter);
  const QCommandLineOption Measure(QStringLiteral("measure"),
                                   QStringLiteral("Prints the measurements of the start signal (SNR, THD, SINAD, SFDR, "
                                                  "ENOB, noise floor, harmonics) as CSV."));
  Parser.addOption(Measure);
  DeclareQtOptions(Parser);
  Parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("A setup file (.quenzel), or a PNG picture Quenzel saved, to open."),
                               QStringLiteral("[FILE]"));

  const QString Program = Arguments.isEmpty() ? QStringLiteral("quenzel") : QFileInfo(Arguments.first()).fileName();
  if (!Parser.parse(Arguments))
    return {TCommandLine::Fail,
            QStringLiteral("%1: %2\nTry '%1 --help' for the options.\n").arg(Program, Parser.errorText()), {},
            UsageError};
  const QString Repeated =
      RepeatedOption(Parser, {&Help, &Version, &Figures, &ZeroPadding, &Window, &Parameter, &Measure});
  if (!Repeated.isEmpty())
    return {TCommandLine::Fail,
            QStringLiteral("%1: --%2 given twice\nTry '%1 --help' for the options.\n").arg(Program, Repeated), {},
            UsageError};
  if (Parser.isSet(Help))
    return {TCommandLine::Print, HelpText(Parser, Program), {}, 0};
  if (Parser.isSet(Version))
    return {TCommandLine::Print, QStringLiteral("Quenzel %1\n").arg(QLatin1String(QuenzelVersion)), {}, 0};
  // One setup file to open, and only when the window starts.
  const QStringList Files = Parser.positionalArguments();
  const bool Answers =
      Parser.isSet(Figures) || Parser.isSet(ZeroPadding) || Parser.isSet(Window) || Parser.isSet(Parameter);
  if (Files.size() > (Answers ? 0 : 1))
    return {TCommandLine::Fail,
            QStringLiteral("%1: unexpected argument '%2'\nTry '%1 --help' for the options.\n")
                .arg(Program, Files.at(Answers ? 0 : 1)),
            {}, UsageError};
  if (Parser.isSet(Measure) && Answers)
    return {TCommandLine::Fail,
            QStringLiteral("%1: --measure goes without --window-figures, --zero-padding, --window and --parameter\n")
                .arg(Program),
            {}, UsageError};
  if (Parser.isSet(Measure)) return Files.isEmpty() ? MeasureAnswer(TSetup{}) : MeasureFileAnswer(Program, Files.first());
  if (Answers) {
    const QString Z = Parser.value(ZeroPadding), Name = Parser.value(Window), P = Parser.value(Parameter);
    return WindowFiguresAnswer(Program, Parser.isSet(Figures), Parser.isSet(ZeroPadding) ? &Z : nullptr,
                               Parser.isSet(Window) ? &Name : nullptr, Parser.isSet(Parameter) ? &P : nullptr);
  }
  TCommandLine Start;
  if (!Files.isEmpty()) Start.File = Files.first();
  return Start;
}
