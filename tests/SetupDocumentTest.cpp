// The setup files in the window, offscreen, driven through the document's
// commands and the menu bar as a user chooses them: open, change, the
// title's mark, save, save as, Recent, the lessons, the unsaved-changes
// question, read and write failures, and a saved picture opened again.

#include "SetupDocument.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QImage>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>
#include <set>

#include "ChartMenu.h"
#include "ChartPane.h"
#include "ScreenedWindowFixture.h"
#include "SetupLessons.h"
#include "SetupReader.h"
#include "SetupWriter.h"
#include "TechGraph.h"

namespace {

// The second tone's frequency of 80 is what the tests overwrite to make a change, and what they
// type again to undo it. The reference and the window name show that more than the signal is
// restored.
constexpr char TwoTones[] = R"(format = 1
title = "Two tones"
notes = "Compare them."
[signal]
components = [ { frequency = 50 }, { frequency = 80, amplitude = 3 } ]
[window]
name = "Hanning"
[panes.upper]
scale = "decibel"
references = [ { window = "Rectangular" } ]
)";

// Fails the last step of every save, as a full disk does.
class TFailingCommit : public TSaveFileTarget {
public:
  // After cancelWriting(), commit() throws the temporary file away and does not replace the
  // target, so the old file stays as it was. The reason is a fixed text, which lets a test check
  // how the warning ends.
  bool Commit() override {
    FFile.cancelWriting();
    FFile.commit();
    FReason = QStringLiteral("No space left on device");
    return false;
  }
  QString ErrorString() const override { return FReason; }
};

// A window whose dialogs are replaced by hooks. A test sets the answers first, then acts on the
// document or the menus, and finally looks at what the hooks have recorded in Questions,
// Suggested, Shown and Warnings.
class SetupDocumentTest : public TScreenedWindowFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    TScreenedWindowFixture::SetUp();
    Wire(*Form);
  }

  // The form's questions and prompts answered by the test, its Recent list
  // in the test's folder.
  void Wire(TTestForm& Window) {
    // Takes the window as a parameter so that a test can wire a second one. The hooks capture the
    // fixture and not the values, so an answer changed later applies to the next question, and two
    // wired windows share the answers, the records and the settings file.
    TFormHooks& Hooks = Window.Hooks();
    Hooks.ShowWarning = [this](const QString& Text) { Warnings << Text; };
    Hooks.AskToSave = [this](const QString& Name) {
      Questions << Name;
      return Answer;
    };
    Hooks.OpenPrompt = [this](QWidget*, const QString&, const QString&, const QString&) { return OpenAnswer; };
    Hooks.SavePrompt = [this](QWidget*, const QString&, const QString& Path, const QString&) {
      Suggested << Path;
      return SaveAnswer;
    };
    Hooks.ShowNotes = [this](const QString& Title, const QString& Notes) { Shown << Title + "|" + Notes; };
    Hooks.SettingsFile = PathOf("settings.ini");
  }

  QString PathOf(const QString& Name) const { return QDir(Folder.path()).filePath(Name); }
  // Returns the absolute path for use with Open. The file is closed when the function ends, so its
  // bytes are there before the document reads them.
  QString WriteFile(const QString& Name, const QByteArray& Bytes) const {
    QFile File(PathOf(Name));
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(Bytes);
    return QFileInfo(File).absoluteFilePath();
  }
  static QByteArray Read(const QString& Path) {
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
  }
  TSetupDocument& Document() { return Form->Document(); }
  // A change as a user makes it.
  void Change() { Enter(Form->Signal2Frequency, "123"); }
  QString Title() const { return Form->windowTitle(); }

  // The menu bar's menu Caption, or one of its submenus by a path of captions.
  QMenu* MenuAt(std::initializer_list<const char*> Path) {
    // Walks down one caption at a time, comparing texts with their ampersands, so {"&File", "Open
    // &Recent"} first finds File and then looks among its actions. An unknown caption gives
    // nullptr.
    QList<QAction*> Actions = Form->menuBar()->actions();
    QMenu* Found = nullptr;
    for (const char* Caption : Path) {
      Found = nullptr;
      for (QAction* Action : Actions)
        if (Action->text() == QLatin1String(Caption)) Found = Action->menu();
      if (!Found) return nullptr;
      // Menus are brought up to date when they are about to be shown. The signal has to come
      // before the actions are read, or the caller might see an old list or old enabled states.
      emit Found->aboutToShow();
      Actions = Found->actions();
    }
    return Found;
  }
  // Separators become "-", so a menu's grouping can be compared together with its captions.
  static QStringList Texts(const QMenu& Menu) {
    QStringList Result;
    for (const QAction* Action : Menu.actions()) Result << (Action->isSeparator() ? QStringLiteral("-") : Action->text());
    return Result;
  }

  QTemporaryDir Folder;
  // Cancel is the start value: a question that a test did not plan for stops the action and drops
  // nothing.
  TUnsavedAnswer Answer = TUnsavedAnswer::Cancel;
  // An empty path stands for a prompt that was cancelled.
  QString OpenAnswer, SaveAnswer;
  QStringList Questions, Suggested, Shown;
};

TEST_F(SetupDocumentTest, OpenChangeSaveAndOpenAgainShowTheSameWindow) {
  EXPECT_EQ(Title(), "Quenzel");
  const QString Path = WriteFile("tones.quenzel", TwoTones);
  ASSERT_TRUE(Document().Open(Path));
  // "[*]" is Qt's place for the modified mark. windowTitle() returns it unreplaced, so the title
  // reads the same before and after a change and the mark is checked through isWindowModified().
  EXPECT_EQ(Title(), "Two tones[*] \u2014 Quenzel");
  EXPECT_FALSE(Form->isWindowModified());
  EXPECT_EQ(Form->WindowBox->currentText(), "Hanning");
  EXPECT_EQ(Form->Pane(0).Traces().References.Count(), 1);

  // The mark follows a comparison with the setup as opened, not a record that something was typed:
  // going from 80 to 123 sets it, and typing 80 again clears it.
  Change();
  EXPECT_TRUE(Form->isWindowModified());
  Enter(Form->Signal2Frequency, "80");
  EXPECT_FALSE(Form->isWindowModified()) << "back as it was opened";
  Form->SBampltGraph2->click();  // a pane button
  EXPECT_TRUE(Form->isWindowModified());
  ASSERT_TRUE(Document().Save());
  EXPECT_FALSE(Form->isWindowModified());
  EXPECT_TRUE(Suggested.isEmpty()) << "a file of its own is saved without a prompt";

  const TSetupReading Saved = ReadSetup(Read(Path).toStdString());
  ASSERT_TRUE(Saved.Setup);
  EXPECT_EQ(Saved.Setup->Title, "Two tones");
  EXPECT_EQ(Saved.Setup->Notes, "Compare them.");
  // CaptureSetup() covers what the form shows and leaves the title and notes empty, as those
  // belong to the document. They are taken over from the saved file before the two are compared as
  // a whole.
  TSetup Shown = Form->CaptureSetup();
  Shown.Title = Saved.Setup->Title;
  Shown.Notes = Saved.Setup->Notes;
  EXPECT_EQ(*Saved.Setup, Shown);

  // A second window starts from its own state, so anything missing from the file would show as a
  // difference from the first.
  TTestForm Again;
  Wire(Again);
  ASSERT_TRUE(Again.Document().Open(Path));
  EXPECT_EQ(Again.CaptureSetup(), Form->CaptureSetup());
  EXPECT_EQ(Again.TechGraph1->SeriesName(1), Form->TechGraph1->SeriesName(1));
  EXPECT_TRUE(Questions.isEmpty());
}

TEST_F(SetupDocumentTest, SaveAsWritesANewFileAndRecentKeepsTheLastEight) {
  SaveAnswer = PathOf("first");  // no extension typed
  ASSERT_TRUE(Document().Save()) << "no file yet: Save asks for a name";
  ASSERT_EQ(Suggested.size(), 1);
  EXPECT_TRUE(Suggested[0].endsWith("/setup.quenzel"));
  const QString First = PathOf("first.quenzel");
  EXPECT_TRUE(QFileInfo::exists(First));
  EXPECT_EQ(Title(), "first.quenzel[*] \u2014 Quenzel") << "no title: the file's name";
  // Ten files have been saved by the end of the loop: first and copy0 to copy8. With room for
  // eight, the list then holds copy8 down to copy1, and first has dropped out together with copy0.
  for (int Index = 0; Index < 9; ++Index) {
    Change();
    SaveAnswer = PathOf(QStringLiteral("copy%1.quenzel").arg(Index));
    ASSERT_TRUE(Document().SaveAs());
  }
  EXPECT_EQ(Document().Path(), PathOf("copy8.quenzel"));
  // copy3 is already in the list, so it moves to the front and is not added a second time. The
  // length stays at eight and copy8 becomes the second entry.
  ASSERT_TRUE(Document().Open(PathOf("copy3.quenzel")));
  const QStringList Recent = Document().RecentFiles();
  ASSERT_EQ(Recent.size(), TSetupDocument::RecentCapacity);
  EXPECT_EQ(Recent.first(), PathOf("copy3.quenzel")) << "the last opened first, once";
  EXPECT_EQ(Recent.count(PathOf("copy3.quenzel")), 1);
  EXPECT_EQ(Recent[1], PathOf("copy8.quenzel"));
  EXPECT_FALSE(Recent.contains(First));

  // The menu lists them, numbered, and opens the one chosen.
  QMenu* Menu = MenuAt({"&File", "Open &Recent"});
  ASSERT_NE(Menu, nullptr);
  ASSERT_EQ(Menu->actions().size(), TSetupDocument::RecentCapacity);
  EXPECT_EQ(Menu->actions()[1]->text(), "&2 " + PathOf("copy8.quenzel"));
  // The entry at index 1 is the second, numbered 2. Nothing has changed since copy3 was opened, so
  // no question gets in the way.
  Menu->actions()[1]->trigger();
  EXPECT_EQ(Document().Path(), PathOf("copy8.quenzel"));
}

// Whatever would drop unsaved changes asks first, and only about a file.
TEST_F(SetupDocumentTest, UnsavedChangesAreAskedAboutBeforeNewOpenAndClose) {
  Change();
  Document().New();
  Form->close();
  EXPECT_TRUE(Questions.isEmpty()) << "no file: nothing is asked";
  // close() was accepted and hid the window. It is shown again so that the isVisible() check after
  // the cancelled close means something.
  Form->show();

  const QString Path = WriteFile("tones.quenzel", TwoTones);
  ASSERT_TRUE(Document().Open(Path));
  Change();
  const TSetup Changed = Form->CaptureSetup();
  Answer = TUnsavedAnswer::Cancel;
  Document().New();
  // The other file is a valid setup, so Open can only have failed because the question was
  // cancelled.
  EXPECT_FALSE(Document().Open(WriteFile("other.quenzel", "format = 1\n")));
  EXPECT_FALSE(Form->close());
  // One question each for New, Open and close, and each gives the title from the setup, not the
  // file's name.
  EXPECT_EQ(Questions, QStringList({"Two tones", "Two tones", "Two tones"}));
  EXPECT_EQ(Form->CaptureSetup(), Changed) << "cancelled: nothing changes";
  EXPECT_TRUE(Form->isVisible());

  Answer = TUnsavedAnswer::Save;
  Document().New();
  EXPECT_EQ(Title(), "Quenzel");
  // New brings back the start settings, which are the values of a default TSetup.
  EXPECT_EQ(Form->CaptureSetup(), TSetup{});
  EXPECT_EQ(ReadSetup(Read(Path).toStdString()).Setup->Signal, Changed.Signal) << "saved before it went";

  ASSERT_TRUE(Document().Open(Path));
  Change();
  Answer = TUnsavedAnswer::Discard;
  EXPECT_TRUE(Form->close());
  EXPECT_EQ(ReadSetup(Read(Path).toStdString()).Setup->Signal, Changed.Signal) << "discarded: the file stays";
}

TEST_F(SetupDocumentTest, ALessonOpensFromTheMenuAndSaveAsksForAName) {
  QMenu* Lessons = MenuAt({"&File", "&Lessons"});
  ASSERT_NE(Lessons, nullptr);
  ASSERT_EQ(Lessons->actions().size(), LessonCount);
  EXPECT_EQ(Lessons->actions()[0]->text(), "&1 Leakage: a line between two bins");
  QMenu* Help = MenuAt({"&Help"});
  EXPECT_FALSE(Help->actions()[0]->isEnabled()) << "no notes without a lesson";
  // Index 4 counts from zero, in the menu as in LessonSetup and LessonFileName, so this is the
  // fifth lesson.
  Lessons->actions()[4]->trigger();
  const TSetup Lesson = LessonSetup(4);
  EXPECT_EQ(Title(), QString::fromStdString(Lesson.Title) + "[*] \u2014 Quenzel");
  // Called only for its effect: it sends aboutToShow again, so that the notes entry is enabled now
  // that a lesson is open. The Help pointer found earlier is still the same menu.
  MenuAt({"&Help"});
  ASSERT_TRUE(Help->actions()[0]->isEnabled());
  Help->actions()[0]->trigger();
  EXPECT_EQ(Shown, QStringList(QString::fromStdString(Lesson.Title + "|" + Lesson.Notes)));

  Change();
  SaveAnswer = PathOf("mine.quenzel");
  // A lesson has no file of its own, so Save asks for a name and suggests the lesson's. Once
  // saved, the document is an ordinary file that keeps the lesson's title.
  ASSERT_TRUE(Document().Save());
  ASSERT_EQ(Suggested.size(), 1);
  EXPECT_TRUE(Suggested[0].endsWith("/" + QString::fromUtf8(LessonFileName(4).data())));
  EXPECT_FALSE(Document().IsLesson());
  EXPECT_EQ(Title(), QString::fromStdString(Lesson.Title) + "[*] \u2014 Quenzel");
  EXPECT_FALSE(Form->isWindowModified());
  // Cancelling the prompt saves nothing.
  Lessons->actions()[0]->trigger();
  Change();
  // The empty answer is a cancelled prompt: Save reports false and the change still counts as
  // unsaved.
  SaveAnswer.clear();
  EXPECT_FALSE(Document().Save());
  EXPECT_TRUE(Form->isWindowModified());
}

// Each refusal is one message and leaves the window as it was.
TEST_F(SetupDocumentTest, FilesThatCannotBeReadOrWrittenSaySoAndChangeNothing) {
  ASSERT_TRUE(Document().Open(WriteFile("tones.quenzel", TwoTones)));
  // What the form shows before the refusals. Each case is compared with it, so an Open that
  // changed the form before failing would be noticed.
  const TSetup Before = Form->CaptureSetup();
  const QString Broken = WriteFile("broken.quenzel", "format = 1\n[signal]\ndivider = 0\n");
  // A picture made in memory that is valid as a PNG but holds no setup, so it gets past decoding
  // and fails only on what is missing.
  const QString Picture = WriteFile("plain.png", [] {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    QImage(4, 4, QImage::Format_RGB32).save(&Buffer, "png");
    return Bytes;
  }());
  const struct {
    QString Path;
    QString Message;
  } Cases[] = {
      {Broken, QDir::toNativeSeparators(Broken) + ":3:11: [signal] divider: 0 is outside 1 to 100"},
      {PathOf("missing.quenzel"), "Could not open \"" + PathOf("missing.quenzel") + "\": No such file or directory"},
      {Picture, "Could not open \"" + Picture + "\": the picture carries no Quenzel setup"},
  };
  for (const auto& Case : Cases) {
    EXPECT_FALSE(Document().Open(Case.Path));
    EXPECT_EQ(Warnings, QStringList(Case.Message));
    // Cleared so that the next case sees its own message alone.
    Warnings.clear();
    EXPECT_EQ(Form->CaptureSetup(), Before);
    EXPECT_EQ(Title(), "Two tones[*] \u2014 Quenzel");
  }

  // A save that fails keeps the old file whole and says why.
  const QByteArray Old = Read(Document().Path());
  Change();
  // A factory and not an object, so that a save can make a target of its own.
  Document().SetTarget([] { return std::make_unique<TFailingCommit>(); });
  EXPECT_FALSE(Document().Save());
  ASSERT_EQ(Warnings.size(), 1);
  EXPECT_TRUE(Warnings[0].startsWith("Could not save \"")) << Warnings[0].toStdString();
  EXPECT_TRUE(Warnings[0].endsWith("\": No space left on device"));
  Warnings.clear();
  // Takes the failing target away again, so the next refusal can only come from the text in the
  // field.
  Document().SetTarget(nullptr);
  // A text the generator cannot read is not written: it would not read back.
  Retype(Form->Signal3Amplitude, "x");
  EXPECT_FALSE(Document().Save());
  ASSERT_EQ(Warnings.size(), 1);
  // The message counts components from one, so the third signal's field is components[3].
  EXPECT_TRUE(Warnings[0].contains("components[3].amplitude")) << Warnings[0].toStdString();
  Warnings.clear();
  EXPECT_EQ(Read(Document().Path()), Old);
  EXPECT_TRUE(Form->isWindowModified());
}

// A PNG saved from a chart carries the setup; dropped on a window, it opens.
TEST_F(SetupDocumentTest, ADroppedPictureRestoresItsSetup) {
  Form->Document().OpenLesson(2);
  // QLineEdit::setText() does not send the signals of a user's edit, so the test runs the cycle
  // itself. This comes before the snapshot, as the picture has to carry the changed value.
  Form->ZeroPadd->setText("256");
  Form->FullCycle();
  const QString Path = PathOf("upper.png");
  TChartMenu& Menu = Form->Pane(0).ChartMenu();
  Menu.SetPrompt([&](QWidget*, const QString&, const QString&, const QString&) { return Path; });
  Menu.TakeSnapshot();
  Menu.SaveImage();
  // The setup travels as a text entry inside the PNG, so the pixels are not touched.
  EXPECT_TRUE(QImage(Path).text("quenzel-setup").startsWith("# "));

  TTestForm Other;
  Wire(Other);
  // The events keep only a pointer to this data, so it has to live until both have been delivered.
  QMimeData Data;
  Data.setUrls({QUrl::fromLocalFile(Path)});
  // A drop follows an accepted enter, so the two are sent in that order. The local name hides the
  // helper Enter for the rest of this test; Change() still reaches the helper.
  QDragEnterEvent Enter(QPoint(100, 100), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Other, &Enter);
  EXPECT_TRUE(Enter.isAccepted());
  QDropEvent Drop(QPointF(100, 100), Qt::CopyAction, &Data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&Other, &Drop);
  // Lets anything the window has put off until after the drop happen before its setup is read.
  QApplication::processEvents();
  EXPECT_EQ(Other.CaptureSetup(), Form->CaptureSetup());
  EXPECT_EQ(Other.windowTitle(), QString::fromStdString(LessonSetup(2).Title) + "[*] \u2014 Quenzel");

  // Saving what came from a picture writes a setup file beside it.
  Change();
  SaveAnswer = PathOf("upper.quenzel");
  ASSERT_TRUE(Other.Document().Save());
  // The suggested name comes from the picture's, with the extension changed: upper.png gives
  // upper.quenzel. Otherwise the save could replace the picture with text.
  EXPECT_TRUE(Suggested.last().endsWith("/upper.quenzel"));
  EXPECT_TRUE(QImageReader(Path).canRead()) << "the picture stays a picture";

  QMimeData Text;
  Text.setText("not a file");
  QDragEnterEvent Refused(QPoint(100, 100), Qt::CopyAction, &Text, Qt::LeftButton, Qt::NoModifier);
  // Cleared by hand, so the event could end up accepted only if the window accepted it.
  Refused.setAccepted(false);
  QApplication::sendEvent(&Other, &Refused);
  EXPECT_FALSE(Refused.isAccepted());
}

TEST_F(SetupDocumentTest, TheExampleInTheDocsOpensAsWritten) {
  const QString Path = QStringLiteral(QUENZEL_SOURCE_DIR "/docs/example.quenzel");
  const TSetupReading Reading = ReadSetup(Read(Path).toStdString());
  ASSERT_TRUE(Reading.Setup) << SetupErrorText("example.quenzel", Reading.Error);
  ASSERT_TRUE(Document().Open(Path));
  // The form's capture holds no title or notes, so both are emptied in the expected setup before
  // the comparison.
  TSetup Expected = *Reading.Setup;
  Expected.Title.clear();
  Expected.Notes.clear();
  EXPECT_EQ(Form->CaptureSetup(), Expected);
  // Reading, writing and reading again must give back an equal setup, here with the title and
  // notes included.
  EXPECT_EQ(ReadSetup(WriteSetup(*Reading.Setup, "1.1")).Setup, Reading.Setup);
}

// The bar's menus in their order; in each menu every mnemonic is its own,
// and the bar's stay clear of the window's Alt keys.
TEST_F(SetupDocumentTest, MenusAndTheirMnemonics) {
  QStringList Bar;
  for (QAction* Action : Form->menuBar()->actions()) Bar << Action->text();
  EXPECT_EQ(Bar, QStringList({"&File", "&View", "&Signal", "&Help"}));
  EXPECT_EQ(Texts(*MenuAt({"&File"})),
            QStringList({"&New", "&Open\u2026", "Open &Recent", "&Lessons", "-", "&Save", "Save &As\u2026", "-",
                         "&Export", "-", "&Quit"}));
  EXPECT_EQ(Texts(*MenuAt({"&File", "&Export", "&Lower Pane"})),
            QStringList({"&Copy Image", "Save &Image\u2026", "Save &Data\u2026"}));
  EXPECT_EQ(Texts(*MenuAt({"&Help"})), QStringList({"Lesson &Notes", "&About Quenzel"}));
  // Index 6 counts the separator at index 4 as well, which makes this Save As.
  EXPECT_EQ(MenuAt({"&File"})->actions()[6]->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));

  // A pane's items are its chart menu's, in the same structure.
  QMenu* Upper = MenuAt({"&View", "&Upper Pane"});
  QMenu Chart;
  Form->Pane(0).AddPaneItems(Chart);
  EXPECT_EQ(Texts(*Upper), Texts(Chart));
  EXPECT_EQ(Texts(*Upper), QStringList({"&View", "-", "d&B Reference", "Lines as &Stems", "Mark &Peaks",
                                        "Copy Peak Tab&le", "Con&tinuous Spectrum", "&Keep as Reference",
                                        "Clear Re&ferences", "&Average Spectra", "-", "&Reset Zoom"}));
  // Index 7, again counting the separator, is "&Keep as Reference". Triggering it shows that the
  // menu bar's item acts on the pane and does not merely carry the same text.
  Upper->actions()[7]->trigger();
  EXPECT_EQ(Form->Pane(0).Traces().References.Count(), 1);

  // Held in a std::function so that the lambda can call itself by name. Taken holds letters
  // already in use outside the list being checked.
  std::function<void(const QList<QAction*>&, const std::set<QChar>&)> Check = [&](const QList<QAction*>& Actions,
                                                                                    const std::set<QChar>& Taken) {
    std::set<QChar> Seen = Taken;
    for (QAction* Action : Actions) {
      if (Action->isSeparator()) continue;
      const QString Text = Action->text();
      // The mnemonic is the letter after the first ampersand, as in "Copy Peak Tab&le", where it
      // is l. It is lowered because the keys do not depend on case, and a letter already in the
      // set makes insert() report false.
      const int At = Text.indexOf('&');
      ASSERT_GE(At, 0) << Text.toStdString() << " has a mnemonic";
      EXPECT_TRUE(Seen.insert(Text.at(At + 1).toLower()).second) << Text.toStdString();
      if (QMenu* Sub = Action->menu()) {
        emit Sub->aboutToShow();
        // A submenu starts with an empty set, as its mnemonics have to differ only among
        // themselves while it is open. It is sent aboutToShow first so that its current items are
        // the ones checked.
        Check(Sub->actions(), {});
      }
    }
  };
  // Only the bar starts with letters taken: its mnemonics work with Alt while the window has the
  // focus, so they would compete with the window's own Alt keys.
  Check(Form->menuBar()->actions(), {'1', '2', '3', 'w', 'd', 'z'});
}

}  // namespace
