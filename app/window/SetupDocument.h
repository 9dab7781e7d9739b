#pragma once
// TSetupDocument: the setup file the main window shows, if any, and the File
// menu's commands on it. With no file (at start and after New) the window is
// the program as it always was: titled "Quenzel", asking nothing. With a
// file or a lesson the title names it, "[*]" marks a change since it was
// opened or saved, and New, Open and closing ask first whether to save the
// changes. A lesson is never overwritten: saving one asks for a name. The
// Recent list, the last eight files opened or saved, is the only setting
// the program keeps.

#include <QString>
#include <QStringList>
#include <string>

#include "ChartExport.h"
#include "Setup.h"

class TTestForm;

class TSetupDocument {
public:
  static constexpr int RecentCapacity = 8;

  explicit TSetupDocument(TTestForm& Form);

  // A file or a lesson is shown.
  bool HasFile() const { return !FPath.isEmpty() || FLesson >= 0; }
  bool IsLesson() const { return FLesson >= 0; }
  const QString& Path() const { return FPath; }
  const std::string& Title() const { return FTitle; }
  const std::string& Notes() const { return FNotes; }
  bool Modified() const { return FModified; }
  // What the title bar calls the setup: its title, else its file's name.
  QString Name() const;

  // The File menu's commands. Each that would drop unsaved changes asks
  // first; a cancelled question, a cancelled prompt or a file that cannot
  // be read leaves everything as it was.
  void New();
  void ChooseAndOpen();
  bool Open(const QString& Path);
  void OpenLesson(int Index);
  bool Save();
  bool SaveAs();
  // Asks about unsaved changes; true when the caller may drop them.
  bool MayDiscardChanges();
  // Opens Path without asking: a failure is shown and changes nothing.
  bool Load(const QString& Path);

  // After any change in the window: sets or clears the title's mark.
  void Refresh();

  QStringList RecentFiles() const;
  // The setup file's text of what the window shows, for a picture to
  // carry; empty when it would not read back (an edit holds no number).
  std::string SetupText() const;
  // Where saves are written; tests put failures in.
  void SetTarget(TTargetFactory Target) { FTarget = std::move(Target); }

private:
  void Show(const TSetup& Setup, const QString& Path, int Lesson);
  TSetup Current() const;
  bool WriteTo(const QString& Path);
  void UpdateTitle();
  void Remember(const QString& Path);
  void ShowMessage(const QString& Text) const;

  TTestForm& FForm;
  QString FPath;     // the file shown; empty for none or a lesson
  int FLesson = -1;  // the lesson shown, or -1
  std::string FTitle;
  std::string FNotes;
  TSetup FSaved;  // the window as opened or last saved, title and notes aside
  bool FModified = false;
  TTargetFactory FTarget;
};
