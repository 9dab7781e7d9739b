#pragma once
// The exports room (app/exports, target appexports): what leaves the program
// from a chart, its context menu and the writers behind it (image, data as
// CSV, clipboard). It uses the core and the chart, never the window.
//
// TChartMenu: the context menu of one chart: "&Copy Image", "Save &Image…"
// (a PNG at a chosen scale and size, an SVG or a PDF, by the name's
// extension; a PNG without one),
// "Save &Data…" and "&Reset Zoom" (enabled while the chart is zoomed; the
// data saved is always the whole series). It opens on a right click, and on the Menu key or
// Shift+F10 while the chart has focus; the chart takes focus by a click
// (the main window also puts it at the end of its Tab chain). The items work on the
// picture and data of the moment the menu opened, also while Run goes on.
//
// The file-name prompt, the write target and the failure message are
// replaceable, so tests can answer the prompt and inject each failure. A
// cancelled prompt does nothing; a failed write keeps the old file and shows
// one message naming the path and the system's reason. A chart too large
// for a picture says so instead of copying or saving an empty image.

#include "ChartExport.h"
#include "ChartPicture.h"

#include <QObject>
#include <QPoint>
#include <QString>
#include <functional>
#include <optional>

class QMenu;
class QWidget;
class TTechGraph;

class TChartMenu : public QObject {
  Q_OBJECT

public:
  // Asks for a file name to save to; an empty name cancels.
  using TPrompt = std::function<QString(QWidget* Parent, const QString& Caption, const QString& Path,
                                        const QString& Filter)>;
  using TMessageHandler = std::function<void(const QString& Text)>;

  // Pane names the chart in file names: "upper" or "lower". The chart owns the menu.
  TChartMenu(TTechGraph* Chart, const QString& Pane);

  // A PNG's scale and size, asked once its name is chosen; none cancels.
  using TImageOptionsPrompt = std::function<std::optional<TPictureSize>(QWidget* Parent, const TPictureSize& Start)>;

  // A prompt given here answers the options too, with their start values,
  // until SetImageOptionsPrompt gives another way.
  void SetPrompt(TPrompt Prompt);
  void SetImageOptionsPrompt(TImageOptionsPrompt Prompt);
  void SetTarget(TTargetFactory Target) { FTarget = std::move(Target); }
  void SetMessageHandler(TMessageHandler Handler);
  // Items of the window's own, put ahead of the chart's on every popup.
  using TItemAdder = std::function<void(QMenu& Menu)>;
  void SetLeadingItems(TItemAdder Add) { FLeadingItems = std::move(Add); }
  // The setup file's text of what the window shows, which a saved PNG
  // carries; none by default, or when it gives an empty text.
  using TSetupSource = std::function<QString()>;
  void SetSetupSource(TSetupSource Source) { FSetupSource = std::move(Source); }

  // Takes the snapshot and shows the menu at Global; runs the chosen item
  // once the menu has closed.
  void Popup(const QPoint& Global);

  // The items, on the last snapshot.
  void CopyImage();
  void SaveImage();
  void SaveData();
  void TakeSnapshot();
  const TChartSnapshot& Snapshot() const { return FSnapshot; }

  // Where the save prompt opens: the last folder saved to in this run, else
  // the documents folder, else home.
  static QString StartFolder();
  // The folder the prompts share for the rest of the run.
  static void RememberFolder(const QString& Folder);

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  QPoint KeyboardPopupPoint() const;
  bool HasPicture();
  // The picture's size as the chart shows it: its size at the screen's ratio.
  TPictureSize ShownSize() const;
  QString AskPath(const QString& Caption, const QString& Extension, const QString& Filter);
  void Save(const QString& Path, const QByteArray& Bytes);

  TTechGraph* FChart;
  QString FPane;
  TPrompt FPrompt;
  TImageOptionsPrompt FImageOptions;
  TTargetFactory FTarget;
  TMessageHandler FMessage;
  TChartSnapshot FSnapshot;
  TItemAdder FLeadingItems;
  TSetupSource FSetupSource;
  QString FSnapshotSetup;  // the setup of the snapshot's moment
};
