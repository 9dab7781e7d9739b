#pragma once
// TFormHooks: what tests and benchmarks may replace in the main window,
// reached through its Hooks().

#include <QAccessible>
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;
class TTechGraph;

// The answers to "save the changes?".
enum class TUnsavedAnswer { Save, Discard, Cancel };

struct TFormHooks {
  // Shows a one-line warning; the default is the modal box.
  std::function<void(const QString& Text)> ShowWarning;
  // Told of every change a screen reader hears about a chart: its name
  // (the title) or its description. None by default.
  std::function<void(TTechGraph* Chart, QAccessible::Event Change)> ChartAnnounced;
  // The steady milliseconds that pace the charts' descriptions during Run.
  std::function<std::int64_t()> Clock;
  // Asks whether to save the changes to the setup called Name; the default
  // is a modal box with Save, Discard and Cancel.
  std::function<TUnsavedAnswer(const QString& Name)> AskToSave;
  // Ask for a setup file to open, and for a name to save one to; an empty
  // name cancels. The defaults are the file dialogs.
  using TFilePrompt = std::function<QString(QWidget* Parent, const QString& Caption, const QString& Path,
                                            const QString& Filter)>;
  TFilePrompt OpenPrompt;
  TFilePrompt SavePrompt;
  // Shows a lesson's notes under its title; the default is a modal box.
  std::function<void(const QString& Title, const QString& Notes)> ShowNotes;
  // The file that keeps the Recent list; empty: the user's settings.
  QString SettingsFile;
};
