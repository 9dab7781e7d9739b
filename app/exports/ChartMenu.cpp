/*
 * Turns a right click, the Menu key or Shift+F10 on a chart into a context menu and carries out
 * the chosen item. A popup first freezes the chart's picture, data and setup text, and the copy
 * and save items read that snapshot, so it must be taken before they run. A save asks for a path,
 * and for a PNG also the scale and size, then builds the file in memory and hands it to the
 * whole-file writer. Cancelling a prompt or choosing a refused size ends the save before anything
 * is written. Resetting the zoom acts on the live chart instead.
 */
#include "ChartMenu.h"

#include "ChartLimits.h"
#include "ImageOptionsDialog.h"
#include "TechGraph.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>

namespace {
// One folder for the whole process, shared by the menus of all charts; it is empty until a save
// prompt has been answered or a folder has been set.
QString& LastFolder() {
  static QString Folder;
  return Folder;
}

QString DialogPrompt(QWidget* Parent, const QString& Caption, const QString& Path, const QString& Filter) {
  return QFileDialog::getSaveFileName(Parent, Caption, Path, Filter);
}

// Stands in for the options dialog when the file-name prompt is replaced, so that a scripted save
// never stops at a modal window.
std::optional<TPictureSize> StartOptions(QWidget*, const TPictureSize& Start) { return Start; }

constexpr char ImageFilters[] = "PNG images (*.png);;SVG pictures (*.svg);;PDF documents (*.pdf)";
}  // namespace

// The chart becomes the QObject parent and so deletes the menu. Passing null to the setters
// installs the default dialogs. The filter relies on both policies: click focus lets key presses
// reach the chart, and the default menu policy has Qt send it context-menu events.
TChartMenu::TChartMenu(TTechGraph* Chart, const QString& Pane) : QObject(Chart), FChart(Chart), FPane(Pane) {
  SetPrompt(nullptr);
  SetMessageHandler(nullptr);
  Chart->setFocusPolicy(Qt::ClickFocus);
  Chart->setContextMenuPolicy(Qt::DefaultContextMenu);
  Chart->installEventFilter(this);
}

void TChartMenu::SetPrompt(TPrompt Prompt) {
  // This has to come first, because the next line moves Prompt away and its test for null would
  // then mean nothing.
  FImageOptions = Prompt ? TImageOptionsPrompt(StartOptions) : TImageOptionsPrompt(AskImageOptions);
  FPrompt = Prompt ? std::move(Prompt) : DialogPrompt;
}

void TChartMenu::SetImageOptionsPrompt(TImageOptionsPrompt Prompt) {
  FImageOptions = Prompt ? std::move(Prompt) : TImageOptionsPrompt(AskImageOptions);
}

void TChartMenu::SetMessageHandler(TMessageHandler Handler) {
  if (Handler) {
    FMessage = std::move(Handler);
    return;
  }
  // The parent window is looked up when the message appears, so the chart may be moved to another
  // window after construction.
  FMessage = [this](const QString& Text) { QMessageBox::warning(FChart->window(), QStringLiteral("Warning"), Text); };
}

// Shift+F10 is the keyboard's other way to a context menu; Qt turns only
// the Menu key into a context-menu event.
bool TChartMenu::eventFilter(QObject* Watched, QEvent* Event) {
  // A chart being destroyed is no TTechGraph any more.
  if (Watched != FChart || !qobject_cast<TTechGraph*>(Watched)) return QObject::eventFilter(Watched, Event);
  if (Event->type() == QEvent::ContextMenu) {
    auto* Menu = static_cast<QContextMenuEvent*>(Event);
    // Only a mouse event's position is used; for any other reason the menu opens at the plot's
    // middle.
    Popup(Menu->reason() == QContextMenuEvent::Mouse ? Menu->globalPos() : KeyboardPopupPoint());
    return true;
  }
  if (Event->type() == QEvent::KeyPress) {
    const auto* Key = static_cast<QKeyEvent*>(Event);
    // The modifiers must equal Shift exactly, so Ctrl+Shift+F10 passes on to the chart.
    if (Key->key() == Qt::Key_F10 && Key->modifiers() == Qt::ShiftModifier) {
      Popup(KeyboardPopupPoint());
      return true;
    }
  }
  return QObject::eventFilter(Watched, Event);
}

// From the keyboard the menu opens over the middle of the plot area.
QPoint TChartMenu::KeyboardPopupPoint() const {
  const TPlotRect Plot = PaintPlotRect(FChart->width(), FChart->height(), FChart->FontHeight());
  return FChart->mapToGlobal(QPoint((Plot.Left + Plot.Right) / 2, (Plot.Top + Plot.Bottom) / 2));
}

void TChartMenu::Popup(const QPoint& Global) {
  // Comes before exec, whose event loop lets the chart go on changing while the menu is open.
  TakeSnapshot();
  QMenu Menu(FChart);
  Menu.setAccessibleName(FPane.left(1).toUpper() + FPane.mid(1) + QStringLiteral(" pane chart"));
  if (FLeadingItems) {
    FLeadingItems(Menu);
    Menu.addSeparator();
  }
  QAction* Copy = Menu.addAction(QStringLiteral("&Copy Image"));
  QAction* Image = Menu.addAction(QStringLiteral("Save &Image\u2026"));
  QAction* Data = Menu.addAction(QStringLiteral("Save &Data\u2026"));
  Menu.addSeparator();
  QAction* Reset = Menu.addAction(QStringLiteral("&Reset Zoom"));
  Reset->setEnabled(FChart->Zoomed());
  // A menu closed without a choice gives null, which matches none of the actions below.
  QAction* Chosen = Menu.exec(Global);
  if (Chosen == Copy) CopyImage();
  if (Chosen == Image) SaveImage();
  if (Chosen == Data) SaveData();
  if (Chosen == Reset) FChart->ResetZoom();
}

void TChartMenu::TakeSnapshot() {
  FSnapshot = SnapshotOf(*FChart);
  // Asked for at the same moment as the picture, so that the setup stored in a file describes the
  // chart drawn there.
  FSnapshotSetup = FSetupSource ? FSetupSource() : QString();
}

// A chart past the bitmap bound shows only its background and has no picture.
bool TChartMenu::HasPicture() {
  if (!FSnapshot.Picture.isNull()) return true;
  FMessage(QStringLiteral("The chart is too large for an image: it has no picture beyond %1 pixels a side.")
               .arg(MaxDeviceSide));
  return false;
}

void TChartMenu::CopyImage() {
  if (HasPicture()) QApplication::clipboard()->setImage(FSnapshot.Picture);
}

TPictureSize TChartMenu::ShownSize() const {
  const double Ratio = FSnapshot.Picture.isNull() ? 1 : FSnapshot.Picture.devicePixelRatio();
  return {FSnapshot.Logical, Ratio};
}

// The picture is drawn afresh from the snapshot's chart, as the command
// line draws it, so both give the same file for the same setup.
void TChartMenu::SaveImage() {
  if (!HasPicture()) return;
  const QString Path = AskPath(QStringLiteral("Save Image"), QStringLiteral("png"), QLatin1String(ImageFilters));
  if (Path.isEmpty()) return;
  // An unknown or absent extension means PNG, and the name stays as given: "chart" is written as
  // "chart", not "chart.png".
  const TPictureFormat Format = PictureFormatOf(Path).value_or(TPictureFormat::Png);
  TPictureSize Size = ShownSize();
  if (Format == TPictureFormat::Png) {
    const std::optional<TPictureSize> Chosen = FImageOptions(FChart->window(), Size);
    if (!Chosen) return;
    Size = *Chosen;
  }
  // Checked here to give the real reason; PictureFileBytes would only return empty bytes, which
  // Save reports as nothing to write.
  const QString Problem = PictureSizeProblem(Size);
  if (!Problem.isEmpty()) {
    FMessage(QStringLiteral("Could not save \"%1\": %2").arg(BreakablePath(QDir::toNativeSeparators(Path)), Problem));
    return;
  }
  Save(Path, PictureFileBytes(FSnapshot, Format, Size, FSnapshotSetup));
}

// Needs no picture, so a chart too large for an image can still save its data.
void TChartMenu::SaveData() {
  const QString Path = AskPath(QStringLiteral("Save Data"), QStringLiteral("csv"), QStringLiteral("CSV files (*.csv)"));
  if (!Path.isEmpty()) Save(Path, CsvBytes(FSnapshot));
}

QString TChartMenu::StartFolder() {
  if (!LastFolder().isEmpty()) return LastFolder();
  const QString Documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The system may name a documents folder that does not exist, hence the test on the disk.
  if (!Documents.isEmpty() && QFileInfo(Documents).isDir()) return Documents;
  return QDir::homePath();
}

void TChartMenu::RememberFolder(const QString& Folder) { LastFolder() = Folder; }

QString TChartMenu::AskPath(const QString& Caption, const QString& Extension, const QString& Filter) {
  const QString Suggested =
      QDir(StartFolder()).filePath(DefaultFileName(FPane, FSnapshot.Data.ReadoutDescription(), Extension));
  const QString Path = FPrompt(FChart->window(), Caption, Suggested, Filter);
  // The folder is kept as soon as a name is chosen, even when the options are then cancelled or
  // the write fails.
  if (!Path.isEmpty()) RememberFolder(QFileInfo(Path).absolutePath());
  return Path;
}

void TChartMenu::Save(const QString& Path, const QByteArray& Bytes) {
  QString Reason = QStringLiteral("Nothing to write");
  // Empty bytes stop at the first test, so an existing file is not replaced by an empty one and
  // Reason keeps its first text. Otherwise the writer fills in Reason when it fails.
  if (!Bytes.isEmpty() && WriteWholeFile(Path, Bytes, FTarget, Reason)) return;
  FMessage(QStringLiteral("Could not save \"%1\": %2").arg(BreakablePath(QDir::toNativeSeparators(Path)), Reason));
}
