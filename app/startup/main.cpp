// Quenzel: reads the command line, connects to the display and runs the
// main window, or runs a setup command without one.

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>
#include <memory>
#include <string>

#include "CommandLine.h"
#include "Icons.h"
#include "ScaleFactors.h"
#include "SetupCommand.h"
#include "SetupDocument.h"
#include "StartupMessages.h"
#include "Test.h"
#include "Version.h"

namespace {

// Answers --help and --version (or a wrong option) without a display.
int Answer(const TCommandLine& Line) {
  std::fputs(Line.Notice.toLocal8Bit().constData(), stderr);
  std::FILE* Stream = Line.Action == TCommandLine::Print ? stdout : stderr;
  std::fputs(Line.Text.toLocal8Bit().constData(), Stream);
  return Line.ExitCode;
}

}  // namespace

int main(int argc, char* argv[]) {
  const TCommandLine Line = ParseCommandLine(ArgumentList(argc, argv));
  if (Line.Action == TCommandLine::Setup)
    return RunSetupCommand(Line.SetupCommand, QFileInfo(QString::fromLocal8Bit(argv[0])).fileName(), argv);
  if (Line.Action != TCommandLine::Start) return Answer(Line);

  const std::string Raised = RaiseScaleFactorsBelowOne();
  if (!Raised.empty()) std::fprintf(stderr, "%s\n", Raised.c_str());
  std::unique_ptr<QApplication> Application;
  {
    const TStartupMessages NoDisplayGuard;  // exits with status 2 when no display can be reached
    Application = std::make_unique<QApplication>(argc, argv);
  }
  // The application title; a display name would be appended to every window
  // title by the platform ("Warning — Quenzel"), so none is set.
  QApplication::setApplicationName("Quenzel");
  QApplication::setApplicationVersion(QuenzelVersion);
  QGuiApplication::setDesktopFileName(QuenzelAppId);
  QApplication::setWindowIcon(QuenzelWindowIcon());
  TTestForm TestForm;
  TestForm.show();
  // A file that cannot be opened leaves the start settings, and says why
  // once the window is up.
  if (!Line.File.isEmpty())
    QTimer::singleShot(0, &TestForm, [&TestForm, File = Line.File] { TestForm.Document().Load(File); });
  return QApplication::exec();
}
