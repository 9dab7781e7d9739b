#include "SetupCommand.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <memory>

#include "ChartMenu.h"
#include "ChartPane.h"
#include "ChartPicture.h"
#include "SetupDocument.h"
#include "SetupFiles.h"
#include "SetupWriter.h"
#include "TechGraph.h"
#include "Test.h"
#include "Version.h"

namespace {

constexpr int Failure = 1;

// The one screen of the headless window: large enough for its start size.
constexpr char HeadlessScreen[] = R"({"windowFrameMargins": false, "screens": [
    {"name": "headless", "x": 0, "y": 0, "width": 1920, "height": 1080, "logicalDpi": 96, "dpr": 1}]})";

// Variables that would scale the headless screen.
constexpr const char* ScalingVariables[] = {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                                            "QT_FONT_DPI", "QT_DEVICE_PIXEL_RATIO", "QT_AUTO_SCREEN_SCALE_FACTOR"};

QtMessageHandler QtsHandler = nullptr;

// A headless run says only what it was asked for and its errors: Qt's
// notes on the environment (a runtime folder not set, fonts) are no
// concern of an export. Critical and fatal messages pass.
void QuietQtNotes(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  if (Type == QtCriticalMsg || Type == QtFatalMsg) QtsHandler(Type, Context, Text);
}

int Fail(const QString& Line) {
  std::fputs((Line + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
  return Failure;
}

QString CouldNotSave(const QString& Path, const QString& Reason) {
  return QStringLiteral("Could not save \"%1\": %2").arg(QDir::toNativeSeparators(Path), Reason);
}

int Write(const QString& Program, const QString& Path, const QByteArray& Bytes) {
  QString Reason;
  if (WriteWholeFile(Path, Bytes, {}, Reason)) return 0;
  return Fail(Program + QStringLiteral(": ") + CouldNotSave(Path, Reason));
}

int WriteBack(const QString& Program, const TSetupCommand& Command, const TSetup& Setup) {
  const std::string Problem = SetupWriteProblem(Setup);
  if (!Problem.empty())
    return Fail(Program + QStringLiteral(": ") + CouldNotSave(Command.Output, QString::fromStdString(Problem)));
  return Write(Program, Command.Output, QByteArray::fromStdString(WriteSetup(Setup, QuenzelVersion)));
}

// The offscreen platform on the headless screen, declared in Folder.
bool ChooseOffscreenPlatform(const QTemporaryDir& Folder) {
  QFile Screens(QDir(Folder.path()).filePath(QStringLiteral("screens.json")));
  if (!Screens.open(QIODevice::WriteOnly) || Screens.write(HeadlessScreen) < 0) return false;
  Screens.close();
  for (const char* Variable : ScalingVariables) qunsetenv(Variable);
  qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + Screens.fileName()).toLocal8Bit());
  return true;
}

// The file's bytes of the pane, as the chart's menu makes them.
QByteArray ExportBytes(const TSetupCommand& Command, TTestForm& Form, QString& Problem) {
  TChartMenu& Menu = Form.Pane(Command.Pane).ChartMenu();
  Menu.TakeSnapshot();
  const TChartSnapshot& Snapshot = Menu.Snapshot();
  if (Command.Format == TSetupCommand::Csv) return CsvBytes(Snapshot);
  const TPictureSize Size{Command.Width > 0 ? QSize(Command.Width, Command.Height) : Snapshot.Logical,
                          Command.Format == TSetupCommand::Png ? Command.Scale : 1};
  Problem = PictureSizeProblem(Size);
  if (!Problem.isEmpty()) return {};
  const TPictureFormat Format = Command.Format == TSetupCommand::Png   ? TPictureFormat::Png
                                : Command.Format == TSetupCommand::Svg ? TPictureFormat::Svg
                                                                       : TPictureFormat::Pdf;
  return PictureFileBytes(Snapshot, Format, Size, QString::fromStdString(Form.Document().SetupText()));
}

// Runs Act on a window of the start size with Command's file opened (or
// the start settings where it names none), on the offscreen platform; the
// Recent list is kept in a temporary folder, not the user's.
int WithHeadlessWindow(const QString& Program, const TSetupCommand& Command, char* Argv[],
                       const std::function<int(TTestForm& Form)>& Act) {
  const QTemporaryDir Folder;
  if (!Folder.isValid() || !ChooseOffscreenPlatform(Folder))
    return Fail(Program + QStringLiteral(": cannot prepare the offscreen platform: ") + Folder.errorString());
  QtsHandler = qInstallMessageHandler(QuietQtNotes);
  // Qt's own options of the command line (-platform among them) have no say here.
  int QtArgc = 1;
  QApplication Application(QtArgc, Argv);
  QApplication::setApplicationName(QStringLiteral("Quenzel"));
  QApplication::setApplicationVersion(QLatin1String(QuenzelVersion));
  TTestForm Form;
  QStringList Warnings;
  Form.Hooks().ShowWarning = [&Warnings](const QString& Text) { Warnings << Text; };
  Form.Hooks().SettingsFile = QDir(Folder.path()).filePath(QStringLiteral("settings.ini"));
  Form.show();
  QApplication::processEvents();
  const bool Opened = Command.File.isEmpty() || Form.Document().Load(Command.File);
  for (const QString& Warning : Warnings) std::fprintf(stderr, "%s: %s\n", qPrintable(Program), qPrintable(Warning));
  if (!Opened) return Failure;
  return Act(Form);
}

int Export(const QString& Program, const TSetupCommand& Command, TTestForm& Form) {
  QString Problem;
  const QByteArray Bytes = ExportBytes(Command, Form, Problem);
  if (Bytes.isEmpty())
    return Fail(Program + QStringLiteral(": ") +
                CouldNotSave(Command.Output, Problem.isEmpty() ? QStringLiteral("Nothing to write") : Problem));
  return Write(Program, Command.Output, Bytes);
}

// The peaks the pane marks, whether its marks are on or not, as CSV on
// standard output; a pane that shows no spectrum has none to give.
int Peaks(const QString& Program, const TSetupCommand& Command, TTestForm& Form) {
  TChartPane& Pane = Form.Pane(Command.Pane);
  const QString Name = Command.Pane == 0 ? QStringLiteral("upper") : QStringLiteral("lower");
  if (!Pane.ShowsSpectrum())
    return Fail(Program + QStringLiteral(": the %1 pane shows %2, not a spectrum: it marks no peaks")
                              .arg(Name, Pane.Buttons().Time->isChecked() ? QStringLiteral("the time signal")
                                                                          : QStringLiteral("the phase")));
  Pane.ShowPeaks(true);
  const std::string Table = Pane.Traces().PeakTableCsv();
  std::fwrite(Table.data(), 1, Table.size(), stdout);
  return 0;
}

}  // namespace

int RunSetupCommand(const TSetupCommand& Command, const QString& Program, char* Argv[]) {
  const auto PeaksOf = [&](TTestForm& Form) { return Peaks(Program, Command, Form); };
  if (Command.Action == TSetupCommand::Peaks && Command.File.isEmpty())
    return WithHeadlessWindow(Program, Command, Argv, PeaksOf);
  // The file is checked whole before any window is made.
  const TSetupLoad Loaded = LoadSetupFile(Command.File);
  if (!Loaded.Setup) return Fail(Loaded.Error);
  switch (Command.Action) {
    case TSetupCommand::Check: return 0;
    case TSetupCommand::Write: return WriteBack(Program, Command, *Loaded.Setup);
    case TSetupCommand::Export:
      return WithHeadlessWindow(Program, Command, Argv, [&](TTestForm& Form) { return Export(Program, Command, Form); });
    case TSetupCommand::Peaks: return WithHeadlessWindow(Program, Command, Argv, PeaksOf);
  }
  return Failure;
}
