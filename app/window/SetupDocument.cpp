/*
 * Keeps the link between the window's controls and the setup file or lesson they came from.
 * Opening passes MayDiscardChanges and ends in Show, which applies the setup and then captures the
 * window again as the baseline; Refresh compares later captures with that baseline. Saving goes
 * the other way: Current joins the captured controls with the stored title and notes, and WriteTo
 * checks them, writes them and takes a new baseline. The list of recent files is read from the
 * settings at each use and not held in memory.
 */
#include "SetupDocument.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <memory>

#include "ChartMenu.h"
#include "SetupFiles.h"
#include "SetupLessons.h"
#include "SetupWriter.h"
#include "Test.h"
#include "Version.h"

namespace {

constexpr char RecentKey[] = "RecentFiles";
constexpr char SetupExtension[] = "quenzel";
constexpr char SetupFilter[] = "Quenzel setups (*.quenzel)";
constexpr char OpenFilter[] =
    "Quenzel setups and pictures (*.quenzel *.png *.svg *.pdf);;Quenzel setups (*.quenzel);;PNG images (*.png);;SVG pictures (*.svg);;PDF documents (*.pdf);;All files (*)";
constexpr char UntitledName[] = "setup.quenzel";

// An empty File means the platform's own store for the user; a path makes the settings an INI file
// there.
std::unique_ptr<QSettings> Settings(const QString& File) {
  if (File.isEmpty()) return std::make_unique<QSettings>(QStringLiteral("Quenzel"), QStringLiteral("Quenzel"));
  return std::make_unique<QSettings>(File, QSettings::IniFormat);
}

// A name typed without an extension gets the setups' own.
QString WithExtension(const QString& Path) {
  // Only a missing suffix is filled in: "pump" becomes "pump.quenzel", while "pump.v2" already has
  // the suffix "v2" and stays as typed.
  return QFileInfo(Path).suffix().isEmpty() ? Path + QLatin1Char('.') + QLatin1String(SetupExtension) : Path;
}

}  // namespace

TSetupDocument::TSetupDocument(TTestForm& Form) : FForm(Form) {}

QString TSetupDocument::Name() const {
  if (!FTitle.empty()) return QString::fromStdString(FTitle);
  return QFileInfo(FPath).fileName();
}

void TSetupDocument::New() {
  if (!MayDiscardChanges()) return;
  FForm.ApplySetup(TSetup{});
  FPath.clear();
  FLesson = -1;
  FTitle.clear();
  FNotes.clear();
  // FSaved may stay as it was: without a file or lesson Refresh returns before it compares.
  FModified = false;
  UpdateTitle();
}

void TSetupDocument::ChooseAndOpen() {
  if (!MayDiscardChanges()) return;
  const QString Start = FPath.isEmpty() ? TChartMenu::StartFolder() : QFileInfo(FPath).absolutePath();
  const QString Path = FForm.Hooks().OpenPrompt(&FForm, QStringLiteral("Open Setup"), Start, QLatin1String(OpenFilter));
  if (Path.isEmpty()) return;
  TChartMenu::RememberFolder(QFileInfo(Path).absolutePath());
  // Load and not Open, which would ask about the changes a second time.
  Load(Path);
}

bool TSetupDocument::Open(const QString& Path) { return MayDiscardChanges() && Load(Path); }

void TSetupDocument::OpenLesson(int Index) {
  if (MayDiscardChanges()) Show(LessonSetup(Index), QString(), Index);
}

bool TSetupDocument::Load(const QString& Path) {
  const TSetupLoad Loaded = LoadSetupFile(Path);
  if (!Loaded.Setup) {
    ShowMessage(Loaded.Error);
    return false;
  }
  // The recent list outlives this run, so its paths must not depend on the working directory.
  const QString Absolute = QFileInfo(Path).absoluteFilePath();
  Show(*Loaded.Setup, Absolute, -1);
  Remember(Absolute);
  return true;
}

// A picture opened is saved as a setup file beside it, never over it.
bool TSetupDocument::Save() {
  if (!HasFile() || IsLesson() || QFileInfo(FPath).suffix() != QLatin1String(SetupExtension)) return SaveAs();
  return WriteTo(FPath);
}

bool TSetupDocument::SaveAs() {
  QString Suggested;
  // A file "run.12.png" suggests "run.12.quenzel" in its own folder, since completeBaseName drops
  // only the last suffix; a lesson and an untitled setup have no folder and take the chart menu's.
  if (IsLesson()) Suggested = QDir(TChartMenu::StartFolder()).filePath(QString::fromUtf8(LessonFileName(FLesson).data(), static_cast<int>(LessonFileName(FLesson).size())));
  else if (!FPath.isEmpty()) Suggested = QDir(QFileInfo(FPath).absolutePath()).filePath(QFileInfo(FPath).completeBaseName() + QStringLiteral(".quenzel"));
  else Suggested = QDir(TChartMenu::StartFolder()).filePath(QLatin1String(UntitledName));
  const QString Chosen = FForm.Hooks().SavePrompt(&FForm, QStringLiteral("Save Setup"), Suggested, QLatin1String(SetupFilter));
  if (Chosen.isEmpty()) return false;
  const QString Path = WithExtension(Chosen);
  TChartMenu::RememberFolder(QFileInfo(Path).absolutePath());
  return WriteTo(Path);
}

bool TSetupDocument::MayDiscardChanges() {
  // Compared afresh, so that an edit not yet followed by a cycle counts too.
  Refresh();
  if (!HasFile() || !FModified) return true;
  switch (FForm.Hooks().AskToSave(Name())) {
    // A failed or cancelled save gives false, and the caller then keeps the changes.
    case TUnsavedAnswer::Save: return Save();
    case TUnsavedAnswer::Discard: return true;
    case TUnsavedAnswer::Cancel: break;
  }
  return false;
}

void TSetupDocument::Refresh() {
  if (!HasFile()) return;
  // Contents are compared, not edits counted: a value changed and then put back clears the mark
  // again.
  const bool Modified = FForm.CaptureSetup() != FSaved;
  if (Modified == FModified) return;
  FModified = Modified;
  FForm.setWindowModified(FModified);
}

QStringList TSetupDocument::RecentFiles() const {
  return Settings(FForm.Hooks().SettingsFile)->value(QLatin1String(RecentKey)).toStringList().mid(0, RecentCapacity);
}

std::string TSetupDocument::SetupText() const {
  const TSetup Setup = Current();
  if (!SetupWriteProblem(Setup).empty()) return {};
  return WriteSetup(Setup, QuenzelVersion);
}

void TSetupDocument::Show(const TSetup& Setup, const QString& Path, int Lesson) {
  FForm.ApplySetup(Setup);
  FPath = Path;
  FLesson = Lesson;
  FTitle = Setup.Title;
  FNotes = Setup.Notes;
  // The baseline is what the window gives back, not Setup itself; a value the controls spell
  // differently would otherwise mark a freshly opened file as changed.
  FSaved = FForm.CaptureSetup();
  FModified = false;
  UpdateTitle();
}

TSetup TSetupDocument::Current() const {
  TSetup Setup = FForm.CaptureSetup();
  Setup.Title = FTitle;
  Setup.Notes = FNotes;
  return Setup;
}

// A setup that would not read back is not written: the old file stays.
bool TSetupDocument::WriteTo(const QString& Path) {
  const TSetup Setup = Current();
  QString Reason = QString::fromStdString(SetupWriteProblem(Setup));
  if (Reason.isEmpty()) {
    const std::string Text = WriteSetup(Setup, QuenzelVersion);
    if (WriteWholeFile(Path, QByteArray::fromStdString(Text), FTarget, Reason)) {
      // The path, the baseline and the mark change only after the write has succeeded. From here
      // on a saved lesson is an ordinary file.
      FPath = QFileInfo(Path).absoluteFilePath();
      FLesson = -1;
      FSaved = FForm.CaptureSetup();
      FModified = false;
      UpdateTitle();
      Remember(FPath);
      return true;
    }
  }
  ShowMessage(QStringLiteral("Could not save \"%1\": %2").arg(BreakablePath(QDir::toNativeSeparators(Path)), Reason));
  return false;
}

// "[*]" is Qt's place for the modified mark; one in the name itself is
// doubled so that it shows as written.
void TSetupDocument::UpdateTitle() {
  if (!HasFile()) {
    FForm.setWindowTitle(QStringLiteral("Quenzel"));
    FForm.setWindowModified(false);
    return;
  }
  QString Shown = Name();
  Shown.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  FForm.setWindowTitle(Shown + QStringLiteral("[*] \u2014 Quenzel"));
  FForm.setWindowModified(FModified);
}

void TSetupDocument::Remember(const QString& Path) {
  const std::unique_ptr<QSettings> Kept = Settings(FForm.Hooks().SettingsFile);
  QStringList Recent = Kept->value(QLatin1String(RecentKey)).toStringList();
  // Removed first, a file opened again moves to the front and is not listed twice: A, B, C becomes
  // C, A, B when C is opened.
  Recent.removeAll(Path);
  Recent.prepend(Path);
  Kept->setValue(QLatin1String(RecentKey), Recent.mid(0, RecentCapacity));
}

void TSetupDocument::ShowMessage(const QString& Text) const { FForm.ShowGuardedWarning(Text); }
