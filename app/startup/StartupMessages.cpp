#include "StartupMessages.h"

#include <QList>
#include <cstdio>
#include <cstdlib>

namespace {

struct THeldMessage {
  QtMsgType Type;
  QByteArray Category;
  QByteArray File;
  QByteArray Function;
  int Line;
  QString Text;
};

QtMessageHandler PreviousHandler = nullptr;
QList<THeldMessage>* HeldMessages = nullptr;

// Qt's fatal message when no platform plugin could start, for a display
// that is not there as for one that cannot be reached.
bool IsNoPlatform(const QString& Text) {
  return Text.contains(QLatin1String("no Qt platform plugin could be initialized"));
}

// Qt's message before the fatal one when the plugin is there but cannot
// start, which for a window system's plugin means no display.
bool PluginFoundButNotStarted() {
  for (const THeldMessage& Held : *HeldMessages)
    if (Held.Text.contains(QLatin1String("even though it was found"))) return true;
  return false;
}

[[noreturn]] void ExitWith(const QString& Text, int Code) {
  std::fprintf(stderr, "%s\n", Text.toLocal8Bit().constData());
  std::fflush(stderr);
  std::_Exit(Code);  // Qt would abort next; nothing is left to clean up
}

void Pass(const THeldMessage& Message) {
  const QMessageLogContext Context(Message.File.isEmpty() ? nullptr : Message.File.constData(), Message.Line,
                                   Message.Function.isEmpty() ? nullptr : Message.Function.constData(),
                                   Message.Category.isEmpty() ? nullptr : Message.Category.constData());
  PreviousHandler(Message.Type, Context, Message.Text);
}

void Hold(QtMsgType Type, const QMessageLogContext& Context, const QString& Text) {
  THeldMessage Message{Type, Context.category, Context.file, Context.function, Context.line, Text};
  if (Type != QtFatalMsg) {
    HeldMessages->append(std::move(Message));
    return;
  }
  if (IsNoPlatform(Text)) {
    if (PluginFoundButNotStarted()) ExitWith(NoDisplayMessage(), NoDisplayExitCode);
    for (const THeldMessage& Held : *HeldMessages) Pass(Held);
    ExitWith(Text.trimmed(), NoPlatformPluginExitCode);
  }
  // Another fatal error: show it with everything that led to it.
  for (const THeldMessage& Held : *HeldMessages) Pass(Held);
  Pass(Message);
}

}  // namespace

QString NoDisplayMessage() {
  return QStringLiteral(
      "quenzel: no display to connect to. Quenzel needs a desktop session; "
      "'xvfb-run -a scripts/run' runs it without one.");
}

TStartupMessages::TStartupMessages() {
  HeldMessages = new QList<THeldMessage>;
  PreviousHandler = qInstallMessageHandler(Hold);
}

TStartupMessages::~TStartupMessages() {
  qInstallMessageHandler(PreviousHandler);
  for (const THeldMessage& Held : *HeldMessages) Pass(Held);
  delete HeldMessages;
  HeldMessages = nullptr;
}
