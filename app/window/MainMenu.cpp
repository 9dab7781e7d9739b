/*
 * Builds the window's menu bar and connects its items to the setup document, the panes, the signal
 * tools and the form. BuildMainMenu adds the menus from left to right. Parts that depend on
 * changing state (recent files, pane items, whether there are lesson notes) are refreshed by
 * aboutToShow handlers just before the menu is seen. The document and the signal tools are fetched
 * while the bar is built, so both must exist by then; the panes are looked up when an item is
 * chosen or a pane's menu opens. The handlers keep references to the form and its document, which
 * have to outlive the menus.
 */
#include "MainMenu.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolButton>

#include "ChartMenu.h"
#include "ChartPane.h"
#include "SetupDocument.h"
#include "SetupLessons.h"
#include "SignalTools.h"
#include "Test.h"

namespace {

// An ampersand in a name shows as itself, not as a mnemonic.
QString Literal(QString Text) { return Text.replace(QLatin1Char('&'), QStringLiteral("&&")); }

// "&1 name": the digits are the list's mnemonics.
QString Numbered(int Index, const QString& Text) { return QStringLiteral("&%1 %2").arg(Index + 1).arg(Literal(Text)); }

// Rebuilds the list from scratch; clear() deletes the old actions, and their connections go with
// them. Index 0 with the path "a&b.txt" becomes "&1 a&&b.txt", which shows as "1 a&b.txt".
void FillRecent(QMenu& Recent, TSetupDocument& Document) {
  Recent.clear();
  const QStringList Files = Document.RecentFiles();
  for (int Index = 0; Index < Files.size(); ++Index) {
    // Copied into the handler, because Files is gone by the time the item is chosen.
    const QString Path = Files[Index];
    QObject::connect(Recent.addAction(Numbered(Index, Path)), &QAction::triggered, &Recent,
                     [&Document, Path] { Document.Open(Path); });
  }
  Recent.setEnabled(!Files.isEmpty());
}

// The lessons are numbered once, when the bar is built; the handler keeps the index and not the
// setup, so OpenLesson looks the lesson up again.
QMenu* AddLessons(QMenu& File, TSetupDocument& Document) {
  QMenu* Lessons = File.addMenu(QStringLiteral("&Lessons"));
  for (int Index = 0; Index < LessonCount; ++Index) {
    const QString Title = QString::fromStdString(LessonSetup(Index).Title);
    QObject::connect(Lessons->addAction(Numbered(Index, Title)), &QAction::triggered, Lessons,
                     [&Document, Index] { Document.OpenLesson(Index); });
  }
  return Lessons;
}

// The image and data items of each pane's chart menu, on the pane as it is.
void AddExports(QMenu& File, TTestForm& Form) {
  QMenu* Export = File.addMenu(QStringLiteral("&Export"));
  for (int Index = 0; Index < 2; ++Index) {
    QMenu* Pane = Export->addMenu(Index == 0 ? QStringLiteral("&Upper Pane") : QStringLiteral("&Lower Pane"));
    // Turns a TChartMenu member into a menu handler. The handler holds Index and Item by value,
    // since Run and the loop variable end with this pass, and it asks the form for the pane's
    // chart menu when it is triggered.
    auto Run = [&Form, Index](void (TChartMenu::*Item)()) {
      return [&Form, Index, Item] {
        TChartMenu& Menu = Form.Pane(Index).ChartMenu();
        // Has to come before the item, which then works on the pane as it is now and not on an
        // earlier snapshot.
        Menu.TakeSnapshot();
        (Menu.*Item)();
      };
    };
    QObject::connect(Pane->addAction(QStringLiteral("&Copy Image")), &QAction::triggered, Pane, Run(&TChartMenu::CopyImage));
    QObject::connect(Pane->addAction(QStringLiteral("Save &Image\u2026")), &QAction::triggered, Pane,
                     Run(&TChartMenu::SaveImage));
    QObject::connect(Pane->addAction(QStringLiteral("Save &Data\u2026")), &QAction::triggered, Pane,
                     Run(&TChartMenu::SaveData));
  }
}

void BuildFileMenu(QMenuBar& Bar, TTestForm& Form) {
  TSetupDocument& Document = Form.Document();
  QMenu* File = Bar.addMenu(QStringLiteral("&File"));
  // These shortcuts keep the default window context, so they work while the menu is closed, unlike
  // those in BuildSignalMenu.
  File->addAction(QStringLiteral("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), &Form, [&Document] { Document.New(); });
  File->addAction(QStringLiteral("&Open\u2026"), QKeySequence(Qt::CTRL | Qt::Key_O), &Form,
                  [&Document] { Document.ChooseAndOpen(); });
  QMenu* Recent = File->addMenu(QStringLiteral("Open &Recent"));
  AddLessons(*File, Document);
  File->addSeparator();
  File->addAction(QStringLiteral("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), &Form, [&Document] { Document.Save(); });
  File->addAction(QStringLiteral("Save &As\u2026"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), &Form,
                  [&Document] { Document.SaveAs(); });
  File->addSeparator();
  AddExports(*File, Form);
  File->addSeparator();
  // close() sends the form a close event, so Quit takes the same way out as the window's own close
  // button, and the form can still refuse.
  File->addAction(QStringLiteral("&Quit"), QKeySequence(Qt::CTRL | Qt::Key_Q), &Form, &QWidget::close);
  FillRecent(*Recent, Document);
  // Hangs on File's signal and not on Recent's: an empty list disables Recent, a disabled submenu
  // cannot open, and its own aboutToShow would then not come to enable it again. The direct call
  // above gives the right state from the start.
  QObject::connect(File, &QMenu::aboutToShow, Recent, [Recent, &Document] { FillRecent(*Recent, Document); });
}

void BuildViewMenu(QMenuBar& Bar, TTestForm& Form) {
  QMenu* View = Bar.addMenu(QStringLiteral("&View"));
  for (int Index = 0; Index < 2; ++Index) {
    QMenu* Pane = View->addMenu(Index == 0 ? QStringLiteral("&Upper Pane") : QStringLiteral("&Lower Pane"));
    // The submenu stays empty until it is first opened. Refilling it at each opening keeps the
    // check marks in step with the pane's buttons, which can change in between.
    QObject::connect(Pane, &QMenu::aboutToShow, Pane, [Pane, &Form, Index] {
      Pane->clear();
      Form.Pane(Index).AddPaneItems(*Pane);
    });
  }
}

// The dialogs' keys are the window's own shortcuts (SignalTools.cpp, which
// also catches them in the edits); the items show them as their shortcuts,
// active only in the menu itself, so a screen reader hears the key apart
// from the item's name and the window's shortcut stays the only one there.
void BuildSignalMenu(QMenuBar& Bar, TTestForm& Form) {
  QMenu* Signal = Bar.addMenu(QStringLiteral("&Signal"));
  // The pointer is copied into both handlers, so the tools have to be created before the bar and
  // stay the same object.
  TSignalTools* Tools = Form.AddedControls().Tools;
  const auto AddItem = [Signal](const QString& Text, QKeyCombination Key, auto Open) {
    QAction* Item = Signal->addAction(Text, Open);
    Item->setShortcut(QKeySequence(Key));
    Item->setShortcutContext(Qt::WidgetShortcut);
  };
  AddItem(QStringLiteral("&Impairments\u2026"), Qt::CTRL | Qt::Key_E, [Tools] { Tools->OpenImpairments(); });
  AddItem(QStringLiteral("&Measurements\u2026"), Qt::CTRL | Qt::Key_M, [Tools] { Tools->OpenMeasurements(); });
}

void BuildHelpMenu(QMenuBar& Bar, TTestForm& Form) {
  QMenu* Help = Bar.addMenu(QStringLiteral("&Help"));
  QAction* Notes = Help->addAction(QStringLiteral("Lesson &Notes"), &Form, [&Form] {
    const TSetupDocument& Document = Form.Document();
    // The hook is looked up at the click, so one replaced after the bar was built is the one
    // called.
    Form.Hooks().ShowNotes(Document.Name(), QString::fromStdString(Document.Notes()));
  });
  Help->addAction(QStringLiteral("&About Quenzel"), &Form, &TTestForm::Button1Click);
  Notes->setEnabled(false);
  // A setup without notes leaves the item grey. It has no shortcut, so checking when Help opens is
  // enough.
  QObject::connect(Help, &QMenu::aboutToShow, Notes, [Notes, &Form] { Notes->setEnabled(!Form.Document().Notes().empty()); });
}

}  // namespace

void BuildMainMenu(TTestForm& Form) {
  QMenuBar& Bar = *Form.menuBar();
  BuildFileMenu(Bar, Form);
  BuildViewMenu(Bar, Form);
  BuildSignalMenu(Bar, Form);
  BuildHelpMenu(Bar, Form);
  // The bar's own button for menus that do not fit, named as every control is.
  if (auto* More = Bar.findChild<QToolButton*>()) More->setAccessibleName(QStringLiteral("More menus"));
}
