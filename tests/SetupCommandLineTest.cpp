// The headless setup commands as a user runs them: `quenzel --setup FILE`
// with --check, --write or --export, run as a process without a display,
// against the window's own files of the same setup made here offscreen on
// a screen of ratio 1 at the start size.

#include "CommandLine.h"
#include "ChartMenu.h"
#include "ChartPane.h"
#include "ChartPicture.h"
#include "ScreenedWindowFixture.h"
#include "SetupDocument.h"
#include "SetupFiles.h"
#include "SetupReader.h"
#include "SetupWriter.h"
#include "TechGraph.h"
#include "Version.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <cmath>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

namespace {

// Both paths are built at compile time by joining adjacent string literals, so the build has to
// define QUENZEL_BINARY and QUENZEL_SOURCE_DIR as quoted strings.
const QString Binary = QStringLiteral(QUENZEL_BINARY);
const QString Example = QStringLiteral(QUENZEL_SOURCE_DIR "/docs/example.quenzel");

// A product of two tones whose name needs escaping in XML, and a title that does too.
constexpr char Product[] = R"(format = 1
title = "Tones <1> & <2>"
[signal]
type = "Multiplie 1&2"
components = [ { frequency = 40, amplitude = 2 }, { frequency = 6 } ]
[panes.upper]
view = "amplitude"
[panes.lower]
view = "time"
)";

// What one run left behind. Out stays raw bytes so that output can be compared exactly, while Err
// is decoded because the tests search it for text.
struct TRun {
  int ExitCode;
  QByteArray Out;
  QString Err;
};

// The program without a display, as a terminal without a desktop runs it.
TRun RunProgram(const QStringList& Arguments) {
  // Starts from a copy of the surrounding environment, so whatever else the program needs to start
  // is kept. Removing the three display variables leaves it to the program to manage without a
  // display, even when the tests themselves run on a desktop or with a platform chosen for them.
  QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
  for (const char* Name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) Environment.remove(Name);
  Environment.insert("QT_SCALE_FACTOR", "2");  // the headless screen is of ratio 1 whatever this says
  QProcess Process;
  Process.setProcessEnvironment(Environment);
  Process.start(Binary, Arguments);
  // An EXPECT and not an ASSERT, since GoogleTest's ASSERT macros return without a value and this
  // function has to return a TRun. The wait is bounded at 60 seconds, so a hanging program fails
  // the test instead of blocking it.
  EXPECT_TRUE(Process.waitForFinished(60000));
  // A crash becomes -1, which matches neither the 0 of a success nor the 1 of a reported failure,
  // so a test that expects an orderly error does not accept a crash.
  return {Process.exitStatus() == QProcess::NormalExit ? Process.exitCode() : -1, Process.readAllStandardOutput(),
          QString::fromLocal8Bit(Process.readAllStandardError())};
}

// A file that cannot be opened reads as empty bytes, the same as an empty file. Where two reads
// are compared, two missing files would therefore be equal, which is why the PNG test first
// asserts that the window's file is not empty.
QByteArray Read(const QString& Path) {
  QFile File(Path);
  return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// The QFile closes when it goes out of scope, so the bytes are written out before a child process
// is started on the path. The ASSERT leaves only this helper: the calling test goes on with its
// failure recorded.
void Write(const QString& Path, const QByteArray& Bytes) {
  QFile File(Path);
  ASSERT_TRUE(File.open(QIODevice::WriteOnly));
  File.write(Bytes);
}

// Reads a setup that is expected to be valid. If it is not, the failure is recorded and the start
// value TSetup{} is returned, so the caller can go on comparing without touching an empty
// optional.
TSetup ReadText(const QByteArray& Text) {
  TSetupReading Reading = ReadSetup(Text.toStdString());
  EXPECT_TRUE(Reading.Setup.has_value());
  return Reading.Setup.value_or(TSetup{});
}

// Runs the parser alone, in this process. The accepted rows name files that the test does not
// create, so parsing must not depend on their being there.
TEST(SetupCommandLine, TakesOneActionWithItsOwnOptions) {
  struct TCase {
    QStringList Arguments;
    TCommandLine::TAction Action;
    // Looked for only in rows whose action is Fail; accepted rows leave it empty.
    const char* Contains;  // in the error line
  };
  // The size rows pin limits that are inclusive on each side: 16 and 8192 pass, 15 and 8193 do
  // not. The fourth row parses although 8192 at scale 8 makes 65536 device pixels; the limit on
  // the product is tested by running the program, in the next test. The row with "nan" matters
  // because number parsers commonly accept that word, and a comparison with NaN is false whichever
  // way it is asked.
  const TCase Cases[] = {
      {{"quenzel", "--setup", "a.quenzel", "--check"}, TCommandLine::Setup, ""},
      {{"quenzel", "--setup=a.quenzel", "--write", "b.quenzel"}, TCommandLine::Setup, ""},
      {{"quenzel", "--setup", "a.png", "--export", "lower", "--output", "x.CSV"}, TCommandLine::Setup, ""},
      {{"quenzel", "--setup", "a", "--export", "upper", "--output", "x.png", "--size", "16x8192", "--scale", "8"},
       TCommandLine::Setup, ""},
      {{"quenzel", "--setup", "a"}, TCommandLine::Fail, "--setup needs one of --check, --write, --export, --measure"},
      {{"quenzel", "--setup", "a", "--check", "--write", "b"}, TCommandLine::Fail, "not --check and --write"},
      {{"quenzel", "--setup", "a", "--export", "upper", "--output", "x.png", "--measure"}, TCommandLine::Fail,
       "not --export and --measure"},
      {{"quenzel", "--setup", "a", "--setup", "b", "--check"}, TCommandLine::Fail, "--setup given twice"},
      {{"quenzel", "--setup", "a", "--check", "--check"}, TCommandLine::Fail, "--check given twice"},
      {{"quenzel", "--setup", "a", "--export", "upper", "--output", "x.png", "--output", "y.png"}, TCommandLine::Fail,
       "--output given twice"},
      {{"quenzel", "--check"}, TCommandLine::Fail, "--check goes with --setup"},
      {{"quenzel", "--export", "upper", "--output", "x.png"}, TCommandLine::Fail, "--export goes with --setup"},
      {{"quenzel", "--setup", "a", "--check", "--output", "x.png"}, TCommandLine::Fail, "--output goes with --export"},
      {{"quenzel", "--setup", "a", "--check", "b.quenzel"}, TCommandLine::Fail, "unexpected argument 'b.quenzel'"},
      {{"quenzel", "--setup", "a", "--check", "--window-figures"}, TCommandLine::Fail, "--window-figures does not go"},
      {{"quenzel", "--setup", "a", "--export", "middle", "--output", "x.png"}, TCommandLine::Fail, "'middle'"},
      {{"quenzel", "--setup", "a", "--export", "upper"}, TCommandLine::Fail, "--export needs --output"},
      {{"quenzel", "--setup", "a", "--export", "upper", "--output", "x.jpg"}, TCommandLine::Fail, "'x.jpg' names no"},
      {{"quenzel", "--setup", "a", "--export", "upper", "--output", "x.png", "--size", "15x100"}, TCommandLine::Fail,
       "the size '15x100'"},
      {{"quenzel", "--setup", "a", "--export", "upper", "--output", "x.png", "--size", "8193x100"}, TCommandLine::Fail,
       "the size '8193x100'"},
      {{"quenzel", "--setup", "a", "--export", "upper", "--output", "x.png", "--size", "100"}, TCommandLine::Fail,
       "the size '100'"},
      {{"quenzel", "--setup", "a", "--export", "upper", "--output", "x.png", "--scale", "0.5"}, TCommandLine::Fail,
       "the scale '0.5'"},
      {{"quenzel", "--setup", "a", "--export", "upper", "--output", "x.png", "--scale", "nan"}, TCommandLine::Fail,
       "the scale 'nan'"},
      {{"quenzel", "--setup", "a", "--export", "upper", "--output", "x.svg", "--scale", "2"}, TCommandLine::Fail,
       "--scale goes with a PNG"},
      {{"quenzel", "--setup", "a", "--export", "upper", "--output", "x.csv", "--size", "100x100"}, TCommandLine::Fail,
       "a CSV file takes neither"},
  };
  for (const TCase& Case : Cases) {
    SCOPED_TRACE(Case.Arguments.join(' ').toStdString());
    const TCommandLine Line = ParseCommandLine(Case.Arguments);
    EXPECT_EQ(Line.Action, Case.Action) << Line.Text.toStdString();
    // The exit code and the message are checked only for refused lines.
    if (Case.Action != TCommandLine::Fail) continue;
    EXPECT_EQ(Line.ExitCode, 1);
    EXPECT_TRUE(Line.Text.contains(QLatin1String(Case.Contains))) << Line.Text.toStdString();
    // Exactly one line break: the message ends its own line and does not spread over several.
    EXPECT_EQ(Line.Text.count('\n'), 1);
  }
  // The mixed case of "x.Png" checks that the format is found from the extension whatever its
  // case, while Output keeps the spelling the user typed. The setup is itself a .png here, so the
  // format must come from the output's name and not from the setup's. 2.5 is exact in binary, so
  // the scale can be compared with plain equality.
  const TSetupCommand Export =
      ParseCommandLine({"quenzel", "--setup", "s.png", "--export", "lower", "--output", "x.Png", "--size", "300x200",
                        "--scale", "2.5"})
          .SetupCommand;
  EXPECT_EQ(Export.Action, TSetupCommand::Export);
  EXPECT_EQ(Export.File, "s.png");
  EXPECT_EQ(Export.Output, "x.Png");
  EXPECT_EQ(Export.Pane, 1);
  EXPECT_EQ(Export.Format, TSetupCommand::Png);
  EXPECT_EQ(Export.Width, 300);
  EXPECT_EQ(Export.Height, 200);
  EXPECT_EQ(Export.Scale, 2.5);
  // The file after --write arrives in the same Output field that --output fills for an export.
  const TSetupCommand Written = ParseCommandLine({"quenzel", "--setup", "a", "--write", "b"}).SetupCommand;
  EXPECT_EQ(Written.Action, TSetupCommand::Write);
  EXPECT_EQ(Written.Output, "b");
}

// --check and --write read the file whole; every failure is one line on
// stderr, status 1, and writes nothing.
TEST(SetupCommand, ChecksWritesBackAndFailsInOneLine) {
  // The folder and everything the runs wrote into it are deleted when the test ends.
  QTemporaryDir Folder;
  const auto PathOf = [&Folder](const char* Name) { return QDir(Folder.path()).filePath(QLatin1String(Name)); };
  Write(PathOf("product.quenzel"), Product);
  // The syntax is in order and only the value is out of range. It stands on the third line, which
  // is where the ":3:" expected below comes from.
  Write(PathOf("bad.quenzel"), "format = 1\n[signal]\ndivider = 0\n");
  // A real PNG from the source tree, so that the failure is about the missing setup and not about
  // a picture that cannot be decoded.
  Write(PathOf("plain.png"), Read(QStringLiteral(QUENZEL_SOURCE_DIR "/desktop/icons/quenzel-16.png")));

  // A check that succeeds is silent on both streams; the exit status alone carries the answer.
  const TRun Check = RunProgram({"--setup", PathOf("product.quenzel"), "--check"});
  EXPECT_EQ(Check.ExitCode, 0);
  EXPECT_EQ(Check.Out, "");
  EXPECT_EQ(Check.Err, "");
  const TRun Back = RunProgram({"--setup", PathOf("product.quenzel"), "--write", PathOf("normal.quenzel")});
  EXPECT_EQ(Back.ExitCode, 0) << Back.Err.toStdString();
  // --write does not copy the file. The expected bytes come from reading the text and writing it
  // out again in the writer's own form, with the program's version passed in, so the result may
  // differ from the input in layout.
  EXPECT_EQ(Read(PathOf("normal.quenzel")), QByteArray::fromStdString(WriteSetup(ReadText(Product), QuenzelVersion)));

  struct TFailure {
    QStringList Arguments;
    const char* Says;
    // A name in the test's folder that must not exist after the run, or nullptr where the row
    // names no output file or one in a folder that does not exist.
    const char* Unwritten;
  };
  // The folder "none" is not created, so saving into it fails on any system. 8192x100 at scale 2
  // would be 16384 device pixels wide, over the limit although the size alone is allowed. Two rows
  // share e.png: this works because neither may create it, so a file left by the first would also
  // fail the second.
  const TFailure Failures[] = {
      {{"--setup", PathOf("missing.quenzel"), "--check"}, "No such file", nullptr},
      {{"--setup", PathOf("bad.quenzel"), "--check"}, "bad.quenzel:3:", nullptr},
      {{"--setup", PathOf("plain.png"), "--check"}, "carries no Quenzel setup", nullptr},
      {{"--setup", PathOf("bad.quenzel"), "--write", PathOf("w.quenzel")}, "divider", "w.quenzel"},
      {{"--setup", PathOf("product.quenzel"), "--write", PathOf("none/w.quenzel")}, "Could not save", nullptr},
      {{"--setup", PathOf("bad.quenzel"), "--export", "upper", "--output", PathOf("e.png")}, "divider", "e.png"},
      {{"--setup", PathOf("product.quenzel"), "--export", "upper", "--output", PathOf("e.png"), "--size", "8192x100",
        "--scale", "2"},
       "more than 8192 a side", "e.png"},
      {{"--setup", PathOf("product.quenzel"), "--export", "upper", "--output", PathOf("none/e.svg")}, "Could not save",
       nullptr},
      {{"--setup", PathOf("product.quenzel"), "--export", "upper", "--output", PathOf("e.gif")}, "names no file kind",
       "e.gif"},
  };
  for (const TFailure& Failure : Failures) {
    SCOPED_TRACE(Failure.Arguments.join(' ').toStdString());
    const TRun Failed = RunProgram(Failure.Arguments);
    EXPECT_EQ(Failed.ExitCode, 1);
    EXPECT_EQ(Failed.Out, "");
    EXPECT_EQ(Failed.Err.count('\n'), 1) << Failed.Err.toStdString();
    EXPECT_TRUE(Failed.Err.contains(QLatin1String(Failure.Says))) << Failed.Err.toStdString();
    if (Failure.Unwritten) {
      EXPECT_FALSE(QFile::exists(PathOf(Failure.Unwritten)));
    }
  }
}

// The window of the start size on a screen of ratio 1, with a setup opened
// from its File menu: what its chart menus write is what the command line
// must write.
class SetupExport : public TScreenedWindowFixture {
protected:
  // A fatal failure here keeps GoogleTest from running the test body. The base class has to be set
  // up before Form is used, and the settings file is moved into the test's folder so that what the
  // window stores stays there. Pending events are then handled before a test looks at the window's
  // size.
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    TScreenedWindowFixture::SetUp();
    Form->Hooks().SettingsFile = PathOf("settings.ini");
    QApplication::processEvents();
  }
  QString PathOf(const QString& Name) const { return QDir(Folder.path()).filePath(Name); }

  // The window's own "Save Image…" (or "Save Data…") of a pane into Name.
  QByteArray WindowFile(int Pane, const QString& Name) {
    // Goes through the same menu object a user would. The prompt stands in for the file dialog and
    // has to be set before the save, which gets its path from it; the snapshot, too, is taken
    // before the save.
    TChartMenu& Menu = Form->Pane(Pane).ChartMenu();
    Menu.SetPrompt([&](QWidget*, const QString&, const QString&, const QString&) { return PathOf(Name); });
    Menu.TakeSnapshot();
    // The extension chooses the action: a name ending in ".csv" saves the data, another one the
    // image.
    Name.endsWith(".csv") ? Menu.SaveData() : Menu.SaveImage();
    return Read(PathOf(Name));
  }

  // One folder for each test, since GoogleTest makes a new fixture object for each; it is deleted
  // together with that object.
  QTemporaryDir Folder;
};

TEST_F(SetupExport, APngIsTheWindowsSaveImageByteForByte) {
  // The export below gives no --size or --scale, so its bytes can match only if the window has the
  // size and ratio the program uses by default. Asserting both first makes a changed start size
  // show up as that, and not as an unexplained difference in the files.
  ASSERT_EQ(Form->TechGraph1->size(), QSize(488, 270)) << "the start size";
  ASSERT_EQ(Form->TechGraph1->DeviceRatio(), 1);
  ASSERT_TRUE(Form->Document().Load(Example));
  for (int Pane = 0; Pane < 2; ++Pane) {
    SCOPED_TRACE(Pane);
    const QString Name = Pane == 0 ? "upper" : "lower";
    const QByteArray Window = WindowFile(Pane, "window-" + Name + ".png");
    // The pane's name for the command line and its index in the window go together: "upper" is
    // pane 0, drawn by TechGraph1, and "lower" is pane 1, drawn by TechGraph2.
    const TRun Export = RunProgram({"--setup", Example, "--export", Name, "--output", PathOf(Name + ".png")});
    EXPECT_EQ(Export.ExitCode, 0) << Export.Err.toStdString();
    EXPECT_EQ(Export.Err, "");
    ASSERT_FALSE(Window.isEmpty());
    // Compared inside EXPECT_TRUE, so a mismatch does not print two whole PNG files into the log.
    EXPECT_TRUE(Read(PathOf(Name + ".png")) == Window) << "the same bytes";
    // Both are the picture the window shows, and carry its setup.
    const QImage Picture = QImage::fromData(Window, "png");
    const TTechGraph* Chart = Pane == 0 ? Form->TechGraph1 : Form->TechGraph2;
    // QImage's equality takes the pixel format into account. Bringing both sides to RGB32 leaves
    // the pixels to decide.
    EXPECT_EQ(Picture.convertToFormat(QImage::Format_RGB32), Chart->ScreenImage().convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(LoadSetupFile(PathOf(Name + ".png")).Setup, LoadSetupFile(Example).Setup);
  }
  // The data file, too, is the window's.
  const TRun Data = RunProgram({"--setup", Example, "--export", "lower", "--output", PathOf("lower.csv")});
  EXPECT_EQ(Data.ExitCode, 0);
  EXPECT_EQ(Read(PathOf("lower.csv")), WindowFile(1, "window-lower.csv"));
}

// The size counts logical pixels and the scale multiplies them: 300 x 2.5 = 750 and 200 x 2.5 =
// 500. The ratio is also kept as a text entry in the PNG.
TEST_F(SetupExport, SizeAndScaleMakeTheDevicePicture) {
  const TRun Export = RunProgram({"--setup", Example, "--export", "upper", "--output", PathOf("big.png"), "--size", "300x200",
                           "--scale", "2.5"});
  ASSERT_EQ(Export.ExitCode, 0) << Export.Err.toStdString();
  const QImage Picture(PathOf("big.png"));
  EXPECT_EQ(Picture.size(), QSize(750, 500));
  EXPECT_EQ(Picture.text("Device pixel ratio"), "2.5");
  // The same chart a window of that size shows at that ratio.
  ASSERT_TRUE(Form->Document().Load(Example));
  // The snapshot is taken from a window that still has its start size. RenderChartImage draws its
  // data afresh at the size and ratio it is given, so the window need not be resized for the
  // comparison.
  TChartSnapshot Snapshot = SnapshotOf(*Form->TechGraph1);
  EXPECT_EQ(Picture.convertToFormat(QImage::Format_RGB32),
            RenderChartImage(Snapshot.Data, {QSize(300, 200), 2.5}).convertToFormat(QImage::Format_RGB32));
}

// An SVG is well-formed XML whatever the setup's texts hold, draws the curve
// as one polyline or path of many points and its texts as text, and opens
// again as its setup.
TEST_F(SetupExport, AnSvgParsesAndCarriesItsSetup) {
  // The title and the signal type in this setup hold &, < and >, which would break the XML if they
  // were written unescaped.
  Write(PathOf("product.quenzel"), Product);
  for (const char* Pane : {"upper", "lower"}) {
    SCOPED_TRACE(Pane);
    const QString Path = PathOf(QLatin1String(Pane) + ".svg");
    const TRun Export = RunProgram({"--setup", PathOf("product.quenzel"), "--export", Pane, "--output", Path, "--size", "600x400"});
    ASSERT_EQ(Export.ExitCode, 0) << Export.Err.toStdString();
    QXmlStreamReader Reader(Read(Path));
    int LongestCurve = 0;
    QStringList Texts;
    QString ViewBox, Metadata;
    // atEnd() is also true once the reader has met an error, so malformed XML ends this loop early
    // without a sign. The hasError() check after the loop is what proves the file well formed.
    while (!Reader.atEnd()) {
      Reader.readNext();
      if (!Reader.isStartElement()) continue;
      if (Reader.name() == QLatin1String("svg")) ViewBox = Reader.attributes().value("viewBox").toString();
      // Points are pairs separated by spaces, so the number of parts is the number of points.
      if (Reader.name() == QLatin1String("polyline"))
        LongestCurve = std::max<int>(LongestCurve, Reader.attributes().value("points").split(' ', Qt::SkipEmptyParts).size());
      // A path starts with a move and goes on with one L for each further point, so 511 of them
      // make 512 points.
      if (Reader.name() == QLatin1String("path"))
        LongestCurve = std::max<int>(LongestCurve, Reader.attributes().value("d").count(QLatin1Char('L')) + 1);
      // readElementText() undoes the XML escaping and leaves the reader on the closing tag of the
      // same name, so the test for "text" below does not match by accident. A child element inside
      // would raise a reader error, which is caught after the loop.
      if (Reader.name() == QLatin1String("metadata")) Metadata = Reader.readElementText();
      if (Reader.name() == QLatin1String("text")) Texts << Reader.readElementText();
    }
    EXPECT_FALSE(Reader.hasError()) << Reader.errorString().toStdString();
    EXPECT_EQ(ViewBox, "0 0 600 400");
    // Taking the longest single element shows that the curve is in one piece: 1024 samples cut
    // into three polylines would give about 341 points each and fail.
    EXPECT_GE(LongestCurve, 500) << "512 lines or 1024 samples as one curve";
    EXPECT_TRUE(Texts.contains(QString(Pane) == "upper" ? "Frequency spectrum" : "Time signal")) << Texts.join('|').toStdString();
    // The two texts may differ in form, so the setups read from them are compared. The metadata is
    // first read straight from the XML, then the whole file goes through the loader that opens
    // setups.
    EXPECT_EQ(ReadText(Metadata.toUtf8()), ReadText(Product));
    const TSetupLoad Opened = LoadSetupFile(Path);
    ASSERT_TRUE(Opened.Setup) << Opened.Error.toStdString();
    EXPECT_EQ(*Opened.Setup, ReadText(Product));
  }
}

// A PDF is one page the chart's size, and carries the setup as an attached
// file that opens again.
TEST_F(SetupExport, APdfCarriesItsSetupAsAnAttachedFile) {
  Write(PathOf("product.quenzel"), Product);
  const TRun Export = RunProgram({"--setup", PathOf("product.quenzel"), "--export", "upper", "--output", PathOf("upper.pdf")});
  ASSERT_EQ(Export.ExitCode, 0) << Export.Err.toStdString();
  const QByteArray Pdf = Read(PathOf("upper.pdf"));
  EXPECT_TRUE(Pdf.startsWith("%PDF-"));
  EXPECT_TRUE(Pdf.contains("/EmbeddedFiles"));
  // Only the width is checked, as the text stops after 366. The height would be 270 x 72 / 96 =
  // 202.5 points, whose spelling is left open.
  EXPECT_TRUE(Pdf.contains("/MediaBox [0 0 366")) << "488 pixels at 96 per inch are 366 points";
  const std::optional<QByteArray> Attached = PdfAttachment(Pdf, "setup.quenzel");
  ASSERT_TRUE(Attached);
  EXPECT_EQ(ReadText(*Attached), ReadText(Product));
  EXPECT_EQ(LoadSetupFile(PathOf("upper.pdf")).Setup, ReadText(Product));
  // An attachment is found by its name: asking for another one gives an empty result even though
  // the file does carry an attachment.
  EXPECT_FALSE(PdfAttachment(Pdf, "other.quenzel"));
}

}  // namespace

namespace {

// --peaks: the pane's marks as CSV, strongest first, whether the marks are
// on or not; the start settings without --setup; a pane without a spectrum
// says so on one line.
TEST(SetupCommand, PeaksPrintsThePanesMarksAsCsv) {
  QTemporaryDir Folder;
  const QString Path = QDir(Folder.path()).filePath(QStringLiteral("two.quenzel"));
  // The divider halves the frequencies, so 101 and 113 are expected at 50.5 and 56.5 Hz. The
  // amplitudes 999 and 1 lie about 60 dB apart, so the weak tone must still be found close to a
  // far stronger one.
  Write(Path, R"(format = 1
[signal]
divider = 2
components = [ { frequency = 101, amplitude = 999 }, { frequency = 113, amplitude = 1 } ]
[window]
name = "Blackmann"
[panes.upper]
view = "rms"
scale = "decibel"
[panes.lower]
view = "phase"
)");
  const TRun Two = RunProgram({"--setup", Path, "--peaks", "upper"});
  ASSERT_EQ(Two.ExitCode, 0) << Two.Err.toStdString();
  // Without trimming, the line break at the end would add an empty last row to the split.
  const QList<QByteArray> Rows = Two.Out.trimmed().split('\n');
  ASSERT_EQ(Rows.size(), 3);
  EXPECT_EQ(Rows[0], "frequency (Hz),amplitude,level (dB),phase (degrees)");
  // In the expected order, the stronger first. The upper pane shows rms, so each amplitude is
  // divided by the square root of 2: about 706.4 and 0.707.
  const struct {
    double Frequency, Rms;
  } Tones[] = {{50.5, 999 / std::sqrt(2.0)}, {56.5, 1 / std::sqrt(2.0)}};
  for (int Row = 1; Row <= 2; ++Row) {
    const QList<QByteArray> Cells = Rows[Row].split(',');
    ASSERT_EQ(Cells.size(), 4);
    // Nine digits and a decimal point make ten characters, as in 706.399674.
    EXPECT_GE(Cells[1].size(), 10) << "at least 9 significant digits: " << Cells[1].toStdString();
    EXPECT_NEAR(Cells[0].toDouble(), Tones[Row - 1].Frequency, 0.01 * 1.0) << Row;
    // The tolerance is relative, so the weak tone is held to about 0.0007 and not to the 0.7 that
    // the strong one is allowed.
    EXPECT_NEAR(Cells[1].toDouble(), Tones[Row - 1].Rms, 1e-3 * Tones[Row - 1].Rms) << Row;
  }

  // No file is given, so the start settings apply; their strongest mark lies at 1 Hz with
  // amplitude 1.
  const TRun Start = RunProgram({"--peaks", "upper"});
  EXPECT_EQ(Start.ExitCode, 0);
  EXPECT_TRUE(Start.Out.startsWith("frequency (Hz),amplitude,level (dB),phase (degrees)\n1,1,")) << Start.Out.toStdString();

  // The same file as above, so the failure comes from the lower pane's phase view and not from
  // reading the setup.
  const TRun Phase = RunProgram({"--setup", Path, "--peaks", "lower"});
  EXPECT_EQ(Phase.ExitCode, 1);
  EXPECT_EQ(Phase.Out, "");
  EXPECT_EQ(Phase.Err.count('\n'), 1) << Phase.Err.toStdString();
  EXPECT_TRUE(Phase.Err.contains("phase"));
  EXPECT_EQ(RunProgram({"--peaks", "middle"}).ExitCode, 1);
}

}  // namespace
