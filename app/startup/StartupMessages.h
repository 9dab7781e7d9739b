#pragma once
// TStartupMessages: holds back Qt's messages while the application object
// connects to the window system. When no display can be reached, Qt ends
// the program with a fatal message that talks of reinstalling; in its place
// the program prints one line about the desktop session it needs and exits
// with status 2. A platform plugin that is not there at all (a wrong or
// empty -platform name) is no missing display: Qt's own messages, which
// name the plugin and list the available ones, go to standard error and the
// program exits with status 1, without Qt's abort. Once the connection
// stands, the held-back messages go on to the previous handler as if
// nothing had been in between.

#include <QString>
#include <QtGlobal>

inline constexpr int NoDisplayExitCode = 2;
inline constexpr int NoPlatformPluginExitCode = 1;

// The line printed (to standard error) when there is no display.
QString NoDisplayMessage();

class TStartupMessages {
public:
  TStartupMessages();
  ~TStartupMessages();
  TStartupMessages(const TStartupMessages&) = delete;
  TStartupMessages& operator=(const TStartupMessages&) = delete;
};
