// Start-up as a user meets it: the command line answers --help and
// --version without a display, Qt's own options pass, and without a display
// the program and scripts/run end with one clear line and status 2.

#include "CommandLine.h"
#include "ScaleFactors.h"
#include "StartupMessages.h"
#include "WindowFigureTable.h"
#include "WindowLabels.h"
#include "WindowTable.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

namespace {

// Rows go through ParseCommandLine in-process, so no program is started here. The lists begin with
// the program's name, as argv does, unlike the lists given to RunWithoutDisplay, which hold just
// what follows it.
TEST(CommandLine, AnswersHelpVersionAndWrongOptionsAndPassesQtOptions) {
  struct TCase {
    QStringList Arguments;
    TCommandLine::TAction Action;
    int ExitCode;
    // Looked for anywhere in Text, so a row pins the telling part of an answer rather than the
    // whole of it.
    const char* Contains;
  };
  // The near misses matter most. "-7" after --zero-padding is its value, not an unknown option;
  // -window-figures with one dash counts as a repeat of --window-figures, and -? as a repeat of
  // -h; and a file name is refused beside --window-figures though it is welcome alone.
  const TCase Cases[] = {
      {{"quenzel"}, TCommandLine::Start, 0, ""},
      {{"quenzel", "--version"}, TCommandLine::Print, 0, "Quenzel 1.1\n"},
      {{"quenzel", "-v"}, TCommandLine::Print, 0, "Quenzel 1.1\n"},
      {{"/usr/bin/quenzel", "--help"}, TCommandLine::Print, 0, "Usage: quenzel [options]"},
      {{"quenzel", "-h"}, TCommandLine::Print, 0, "--style <style>"},
      {{"quenzel", "-platform", "offscreen"}, TCommandLine::Start, 0, ""},
      {{"quenzel", "-style", "fusion", "-reverse", "-qwindowtitle", "T"}, TCommandLine::Start, 0, ""},
      {{"quenzel", "--style=windows", "-display", ":0"}, TCommandLine::Start, 0, ""},
      {{"quenzel", "--bogus"}, TCommandLine::Fail, 1, "Unknown option 'bogus'"},
      {{"quenzel", "-platform"}, TCommandLine::Fail, 1, "Missing value after '-platform'"},
      {{"quenzel", "lesson.quenzel"}, TCommandLine::Start, 0, ""},
      {{"quenzel", "a.quenzel", "b.quenzel"}, TCommandLine::Fail, 1, "unexpected argument 'b.quenzel'"},
      {{"quenzel", "--window-figures", "a.quenzel"}, TCommandLine::Fail, 1, "unexpected argument 'a.quenzel'"},
      {{"quenzel", "--window-figures", "--zero-padding", "1e3"}, TCommandLine::Fail, 1, "'1e3' is not a whole number\n"},
      {{"quenzel", "--window-figures", "--zero-padding="}, TCommandLine::Fail, 1, "'' is not a whole number\n"},
      {{"quenzel", "--window-figures", "--zero-padding", "-7"}, TCommandLine::Print, 0, "\nRectangular,"},
      {{"quenzel", "--zero-padding", "512"}, TCommandLine::Fail, 1, "--zero-padding goes with --window-figures\n"},
      {{"quenzel", "--window-figures", "--zero-padding", "512", "--zero-padding=256"}, TCommandLine::Fail, 1,
       "quenzel: --zero-padding given twice (see 'quenzel --help')\n"},
      {{"quenzel", "--window-figures", "-window-figures"}, TCommandLine::Fail, 1, "--window-figures given twice (see 'quenzel --help')\n"},
      {{"quenzel", "-v", "--version"}, TCommandLine::Fail, 1, "--version given twice (see 'quenzel --help')\n"},
      {{"quenzel", "-h", "-?"}, TCommandLine::Fail, 1, "--help given twice (see 'quenzel --help')\n"},
  };
  for (const TCase& Case : Cases) {
    // The rows use EXPECT, so a failing one does not stop those after it; the trace tells which
    // arguments a failure belongs to.
    SCOPED_TRACE(Case.Arguments.join(' ').toStdString());
    const TCommandLine Line = ParseCommandLine(Case.Arguments);
    EXPECT_EQ(Line.Action, Case.Action);
    EXPECT_EQ(Line.ExitCode, Case.ExitCode);
    EXPECT_TRUE(Line.Text.contains(QString::fromUtf8(Case.Contains))) << Line.Text.toStdString();
    // Contains alone would let a second line through. The row for "1e3" expects its line break
    // after "whole number", and a count of 1 makes that break the only one.
    if (Line.Action == TCommandLine::Fail) {
      EXPECT_EQ(Line.Text.count('\n'), 1) << "one line";
    }
  }
  // The value of a Qt option must be consumed with it: were "offscreen" left over, it would be
  // taken as the file here and make the lesson a second, unexpected argument.
  EXPECT_EQ(ParseCommandLine({"quenzel", "-platform", "offscreen", "my lesson.quenzel"}).File, "my lesson.quenzel");
  EXPECT_EQ(ParseCommandLine({"quenzel", "-platform", "offscreen"}).File, "");
  // A zero padding the generator raises or limits is said beside the table.
  const struct {
    const char* Given;
    // Compared whole, unlike Contains above. The limits themselves, 2 and 1024, bring no notice; 1
    // is raised to 2 and 2000 lowered to 1024.
    const char* Notice;
  } Paddings[] = {{"2000", "quenzel: zero padding 2000 taken as 1024\n"}, {"-7", "quenzel: zero padding -7 taken as 2\n"},
                  {"1", "quenzel: zero padding 1 taken as 2\n"},     {"1024", ""},
                  {"2", ""},                                          {"512", ""}};
  for (const auto& Padding : Paddings) {
    const TCommandLine Line = ParseCommandLine({"quenzel", "--window-figures", "--zero-padding", Padding.Given});
    // A padding out of range is adjusted, not refused: the action stays Print and the remark
    // travels in Notice, apart from the table in Text.
    EXPECT_EQ(Line.Action, TCommandLine::Print) << Padding.Given;
    EXPECT_EQ(Line.Notice, Padding.Notice) << Padding.Given;
  }
  const QString Help = ParseCommandLine({"quenzel", "--help"}).Text;
  // The list mixes the program's own options with Qt's, such as --stylesheet. It is kept by hand,
  // so an option added to the parser is not checked until it is named here.
  for (const char* Named : {"Quenzel 1.1", "[FILE]", "--version", "--window-figures", "--zero-padding <Z>",
                            "--setup <FILE>", "--check", "--write <PATH>", "--export <PANE>", "--output <PATH>",
                            "--size <WxH>", "--scale <R>",
                            "--platform <name[:options]>", "--stylesheet", "--qwindowgeometry"})
    EXPECT_TRUE(Help.contains(QLatin1String(Named))) << Named;
}

struct TRun {
  // -1 if the process did not exit normally, so that a crash cannot pass for one of the expected
  // statuses.
  int ExitCode;
  QString Out;
  QString Err;
};

// Runs a program with no display set, on X11 unless Platform says otherwise.
TRun RunWithoutDisplay(const QString& Program, const QStringList& Arguments, const QString& Display = QString()) {
  // The child starts from the tests' own environment, with just the display settings changed
  // below, so the rest of what it may need is still there.
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  Environment.remove("DISPLAY");
  Environment.remove("WAYLAND_DISPLAY");
  // A -platform argument takes precedence over this variable, which is how
  // AMissingPlatformPluginShowsQtsReason asks for another plugin through this same helper.
  Environment.insert("QT_QPA_PLATFORM", "xcb");
  // Put back after the removal above and just on request, so the display of the desktop that runs
  // the tests cannot leak into the child.
  if (!Display.isEmpty()) Environment.insert("DISPLAY", Display);
  QProcess Process;
  Process.setProcessEnvironment(Environment);
  Process.start(Program, Arguments);
  // Waits up to a minute and is also false if the program could not be started. It has to be
  // EXPECT: gtest's ASSERT macros return without a value and do not compile in a function that
  // returns a TRun.
  EXPECT_TRUE(Process.waitForFinished(60000)) << Program.toStdString();
  // Qt gives exitCode() a meaning only after a normal exit, hence the question before it.
  return {Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1,
          QString::fromLocal8Bit(Process.readAllStandardOutput()),
          QString::fromLocal8Bit(Process.readAllStandardError())};
}

const QString Binary = QStringLiteral(QUENZEL_BINARY);

// The environment asks for xcb with no display, so both answers must come without connecting to
// one. They belong on standard output with standard error empty, so that they can be piped.
TEST(Start, VersionAndHelpAnswerWithoutADisplay) {
  const TRun Version = RunWithoutDisplay(Binary, {"--version"});
  EXPECT_EQ(Version.ExitCode, 0);
  EXPECT_EQ(Version.Out, "Quenzel 1.1\n");
  EXPECT_EQ(Version.Err, "");
  const TRun Help = RunWithoutDisplay(Binary, {"--help"});
  EXPECT_EQ(Help.ExitCode, 0);
  EXPECT_TRUE(Help.Out.startsWith("Usage: quenzel [options] [FILE]\nQuenzel 1.1: ")) << Help.Out.toStdString();
  EXPECT_TRUE(Help.Out.contains("--platform")) << "Qt's options beside ours";
  EXPECT_EQ(Help.Err, "");
}

// The figures table as CSV, without a display: the header, then one row of
// thirteen fields per window of the window table (39 rows, where the seven
// classic windows were 7), each a number with '.' or "none", the
// adjustable windows named with their default. A zero padding that is not a
// whole number: one line on stderr, status 1.
TEST(Start, WindowFiguresPrintCsvWithoutADisplay) {
  const TRun Run = RunWithoutDisplay(Binary, {"--window-figures", "--zero-padding", "512"});
  EXPECT_EQ(Run.ExitCode, 0);
  EXPECT_EQ(Run.Err, "");
  QStringList Lines = Run.Out.split('\n');
  // Split at line breaks, the output gives the header, the rows and an empty piece after the last
  // break: 39 windows make 41 pieces. ASSERT, because the list is taken apart by position below.
  ASSERT_EQ(Lines.size(), WindowTableSize() + 2) << Run.Out.toStdString();
  // Taking off the last piece and then the header leaves just the rows, so that from here on
  // Lines[Row] is window number Row of the table.
  EXPECT_EQ(Lines.takeLast(), "");
  EXPECT_EQ(Lines.takeFirst(),
            "window,coherent gain,noise power gain,ENBW (bins),3 dB width (bins),6 dB width (bins),"
            "scalloping loss (dB),worst-case processing loss (dB),first null (bins),highest side lobe (dB),"
            "side-lobe fall-off (dB/octave),reading on a line,reading half-way");
  for (int Row = 0; Row < Lines.size(); ++Row) {
    const QStringList Fields = Lines[Row].split(',');
    // A decimal comma in a number, or a comma in a title, would show up here as a fourteenth
    // field.
    ASSERT_EQ(Fields.size(), 13) << Lines[Row].toStdString();
    // Row serves as the window's number too, which pins the printed order to the order of the
    // window table.
    EXPECT_EQ(Fields[0], QString::fromStdString(WindowTitle(Row, DefaultParameter, ".")));
    for (int Column = 1; Column < Fields.size(); ++Column) {
      if (Fields[Column] == "none") continue;
      bool Number = false;
      Fields[Column].toDouble(&Number);
      EXPECT_TRUE(Number) << Fields[Column].toStdString();
      // Counts significant digits: sign, point and exponent go first, then leading zeros.
      // "-0.01234567e-3" becomes "001234567" and then "1234567", which is 7. The copy is needed
      // because remove() changes the string it is called on.
      const QString Digits = QString(Fields[Column]).remove(QRegularExpression("[-.]|e.*$")).remove(QRegularExpression("^0+"));
      EXPECT_GE(Digits.size(), 7) << Fields[Column].toStdString();
    }
  }
  // With the header gone, Lines[1] is the second window, Hanning, and field 8 is the first null.
  EXPECT_EQ(Lines[1].split(',')[8], "none") << "the half Hanning taper has no null";
  const TRun Limited = RunWithoutDisplay(Binary, {"--window-figures", "--zero-padding", "2000"});
  EXPECT_EQ(Limited.ExitCode, 0);
  // The notice goes to standard error, so a redirected table stays pure CSV.
  EXPECT_EQ(Limited.Err, "quenzel: zero padding 2000 taken as 1024\n");
  // Holds only if the table printed without --zero-padding is the one for 1024, so this pins the
  // default as well.
  EXPECT_EQ(Limited.Out, RunWithoutDisplay(Binary, {"--window-figures"}).Out);
  const TRun Twice = RunWithoutDisplay(Binary, {"--window-figures", "--zero-padding", "2", "--zero-padding", "4"});
  EXPECT_EQ(Twice.ExitCode, 1);
  EXPECT_EQ(Twice.Out, "");
  EXPECT_TRUE(Twice.Err.startsWith("quenzel: --zero-padding given twice (see 'quenzel --help')\n")) << Twice.Err.toStdString();
  // Text, a fraction and a number beyond 32 bits. The last is refused outright, whereas 2000,
  // which can be read, is limited to 1024.
  for (const char* Bad : {"abc", "5.5", "99999999999"}) {
    const TRun Wrong = RunWithoutDisplay(Binary, {"--window-figures", "--zero-padding", Bad});
    EXPECT_EQ(Wrong.ExitCode, 1) << Bad;
    EXPECT_EQ(Wrong.Out, "");
    EXPECT_EQ(Wrong.Err.count('\n'), 1) << Wrong.Err.toStdString();
    EXPECT_TRUE(Wrong.Err.endsWith('\n'));
  }
}

// --window NAME prints the header and NAME's row (the caption in any case),
// at --parameter P if given; every misuse is one line naming what is valid.
TEST(Start, OneWindowsFiguresAtItsParameter) {
  const TRun Kaiser = RunWithoutDisplay(Binary, {"--window-figures", "--window", "kaiser", "--parameter", "5"});
  EXPECT_EQ(Kaiser.ExitCode, 0) << Kaiser.Err.toStdString();
  const QStringList Lines = Kaiser.Out.split('\n');
  // Header, one row and the empty piece after the last line break.
  ASSERT_EQ(Lines.size(), 3) << Kaiser.Out.toStdString();
  EXPECT_TRUE(Lines[1].startsWith(QString::fromUtf8("Kaiser (\u03b2 5),"))) << Lines[1].toStdString();
  const QString Default = RunWithoutDisplay(Binary, {"--window-figures", "--window", "KAISER"}).Out.split('\n')[1];
  EXPECT_TRUE(Default.startsWith(QString::fromUtf8("Kaiser (\u03b2 8.6),")));
  // The titles differ by their parameter anyway, so the first field is cut off before the
  // comparison; otherwise it would prove nothing about the figures.
  EXPECT_NE(Default.section(',', 1), Lines[1].section(',', 1)) << "the figures follow the parameter";
  const TRun Hanning = RunWithoutDisplay(Binary, {"--window-figures", "--window", "Hanning", "--zero-padding", "512"});
  const TRun All = RunWithoutDisplay(Binary, {"--window-figures", "--zero-padding", "512"});
  // The same row sits at 1 in the short output and at 2 in the whole table, where Rectangular
  // comes first. Both runs need the same zero padding to agree.
  EXPECT_EQ(Hanning.Out.split('\n')[1], All.Out.split('\n')[2]);

  const struct {
    QStringList Arguments;
    // The part of the message that tells what would have been valid. Kaiser with 41, one past its
    // end, must bring "from 0 to 40", and Tukey with "abc" gets its range too.
    const char* Says;
  } Misuses[] = {
      {{"--window-figures", "--window", "Kaiserin"}, "Rectangular, Hanning"},
      {{"--window-figures", "--window", "Hanning", "--parameter", "1"}, "Kaiser, Tukey, Gaussian, Dolph-Chebyshev, DPSS"},
      {{"--window-figures", "--window", "Kaiser", "--parameter", "41"}, "from 0 to 40"},
      {{"--window-figures", "--window", "Tukey", "--parameter", "abc"}, "from 0 to 1"},
      {{"--window-figures", "--window", "Dolph-Chebyshev", "--parameter", "10"}, "from 20 to 200 (dB)"},
      {{"--window-figures", "--parameter", "3"}, "--parameter goes with --window"},
      {{"--window", "Kaiser"}, "--window goes with --window-figures"},
      {{"--window-figures", "--window", "Kaiser", "--window", "DPSS"}, "--window given twice"},
  };
  for (const auto& Misuse : Misuses) {
    const TRun Run = RunWithoutDisplay(Binary, Misuse.Arguments);
    EXPECT_EQ(Run.ExitCode, 1) << Misuse.Says;
    EXPECT_EQ(Run.Out, "");
    EXPECT_TRUE(Run.Err.contains(Misuse.Says)) << Run.Err.toStdString();
    EXPECT_TRUE(Run.Err.startsWith("quenzel: ")) << Run.Err.toStdString();
    // A message about an option given twice is exempt from the count; its wording and its
    // "quenzel: " start are still checked above.
    if (!Run.Err.contains("twice")) {
      EXPECT_EQ(Run.Err.count('\n'), 1) << Run.Err.toStdString();
    }
  }
}

// No display set, or one that cannot be reached: the one line, nothing of Qt's.
TEST(Start, WithoutADisplayTheProgramSaysSoInOneLineAndExitsWith2) {
  const QString Expected = NoDisplayMessage() + "\n";
  // Expected is built from NoDisplayMessage itself, so comparing against it would accept a change
  // of wording; these two phrases are therefore pinned here.
  EXPECT_TRUE(Expected.contains("needs a desktop session") && Expected.contains("xvfb-run -a scripts/run"));
  // First DISPLAY is unset, then it names a server that must not exist: the second round relies on
  // no X server running as :97 on the test machine.
  for (const QString& Display : {QString(), QStringLiteral(":97")}) {
    SCOPED_TRACE(Display.toStdString());
    const TRun Run = RunWithoutDisplay(Binary, {}, Display);
    EXPECT_EQ(Run.ExitCode, NoDisplayExitCode);
    EXPECT_EQ(Run.Err, Expected);
    EXPECT_EQ(Run.Out, "");
  }
  // The script has to hand on the program's status and message unchanged, with no line of its own
  // on standard error.
  const TRun Script = RunWithoutDisplay(QStringLiteral(QUENZEL_SOURCE_DIR "/scripts/run"), {});
  EXPECT_EQ(Script.ExitCode, NoDisplayExitCode);
  EXPECT_EQ(Script.Err, Expected);
}

// A platform plugin that is not there is no missing display: Qt's own
// reason reaches the user, with the plugins there are, and no abort.
TEST(Start, AMissingPlatformPluginShowsQtsReason) {
  for (const QString& Name : {QStringLiteral("nonexistent"), QString()}) {
    SCOPED_TRACE(Name.toStdString());
    const TRun Run = RunWithoutDisplay(Binary, {"-platform", Name});
    EXPECT_EQ(Run.ExitCode, NoPlatformPluginExitCode);
    EXPECT_TRUE(Run.Err.contains("no Qt platform plugin could be initialized")) << Run.Err.toStdString();
    EXPECT_TRUE(Run.Err.contains("Available platform plugins are: ") && Run.Err.contains("offscreen"));
    if (!Name.isEmpty()) {
      EXPECT_TRUE(Run.Err.contains("Could not find the Qt platform plugin \"nonexistent\""));
    }
    // The message for a missing display contains "desktop session", so its absence shows that the
    // two failures are kept apart.
    EXPECT_FALSE(Run.Err.contains("desktop session"));
  }
}

// Factors below 1 are raised to 1, in either variable and in any form Qt
// reads; everything else is left to Qt.
TEST(Start, ScaleFactorsBelowOneAreRaisedToOne) {
  struct TCase {
    const char* Value;
    // Chooses the function: false for a single factor, true for a list with one entry per screen.
    bool Screens;
    const char* Raised;
  };
  // Just a number above 0 and below 1 is raised; "0", "-0.5" and "0.5x" stay as they are. In a
  // list each entry is judged by itself while names and separators survive: "a=0.75,b=2" becomes
  // "a=1,b=2".
  const TCase Cases[] = {
      {"0.5", false, "1"},          {"0.25", false, "1"},      {"0.999", false, "1"},
      {"1", false, "1"},            {"2", false, "2"},         {"0", false, "0"},
      {"-0.5", false, "-0.5"},      {"abc", false, "abc"},     {"0.5x", false, "0.5x"},
      {"", false, ""},              {"0.8", true, "1"},        {"2;0.5", true, "2;1"},
      {"DP-1=0.5;HDMI-1=1.5", true, "DP-1=1;HDMI-1=1.5"}, {"a=0.75,b=2", true, "a=1,b=2"},
      {"1.25;2", true, "1.25;2"},
  };
  for (const TCase& C : Cases) {
    bool Changed = false;
    const std::string Raised = C.Screens ? RaisedScreenScaleFactors(C.Value, Changed) : RaisedScaleFactor(C.Value, Changed);
    EXPECT_EQ(Raised, C.Raised) << C.Value;
    // Changed must be true exactly when the text differs. It starts as false for each row, so a
    // raise in one row cannot carry over to the next.
    EXPECT_EQ(Changed, Raised != C.Value) << C.Value;
  }
  // The program says so in one line and runs on.
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  Environment.insert("QT_SCALE_FACTOR", "0.5");
  QProcess Process;
  Process.setProcessEnvironment(Environment);
  Process.start(Binary, {"-platform", "offscreen"});
  ASSERT_TRUE(Process.waitForStarted());
  // False is the good outcome: the program is still running after two seconds. The test takes that
  // long each time it passes.
  EXPECT_FALSE(Process.waitForFinished(2000));
  Process.kill();
  // Waiting for the end after kill() lets the remaining error output arrive before it is read, and
  // keeps the QProcess from being destroyed while its child runs.
  Process.waitForFinished();
  EXPECT_TRUE(QString::fromLocal8Bit(Process.readAllStandardError()).contains("scale factors below 1 are taken as 1"));
}

// The offscreen platform needs no display: the window starts and keeps running.
TEST(Start, OffscreenPlatformIsUnaffected) {
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  Environment.remove("DISPLAY");
  Environment.remove("WAYLAND_DISPLAY");
  QProcess Process;
  Process.setProcessEnvironment(Environment);
  Process.start(Binary, {"-platform", "offscreen"});
  ASSERT_TRUE(Process.waitForStarted());
  // gtest evaluates the streamed text only on failure. That matters because reading standard error
  // empties it, and the check at the end still needs it.
  EXPECT_FALSE(Process.waitForFinished(2000)) << Process.readAllStandardError().toStdString();
  Process.kill();
  Process.waitForFinished();
  EXPECT_FALSE(QString::fromLocal8Bit(Process.readAllStandardError()).contains("desktop session"));
}

}  // namespace
