#pragma once
// The figures room (app/figures, target appfigures): the dialog over the
// core's window figures table. It uses the core, the exports room (its chart
// has the charts' menu) and the chart, never the window.
//
// TWindowFiguresDialog: the "Window Figures" dialog. A table of every
// window's figures at the zero padding of the last generation, one row per
// window in the Window box's order, and a chart of the selected window's
// response with its -3 dB line, its highest side lobe and its ENBW
// rectangle. Non-modal; the main window keeps one and tells it the window
// and zero padding after every cycle (SetState), which costs nothing unless
// one of them changed. Choosing a row asks the main window to choose that
// window (WindowChosen), as the Window box does.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>

#include "WindowFigureTable.h"

class QLabel;
class QPushButton;
class QTableWidget;
class TChartMenu;
class TTechGraph;

class TWindowFiguresDialog : public QDialog {
  Q_OBJECT

public:
  // Warnings of the chart and failed saves of its menu go to Message.
  explicit TWindowFiguresDialog(QWidget* Owner, std::function<void(const QString&)> Message = nullptr);

  // The window selected in the main window, the zero padding of its last
  // generation (raised and limited as the generator does) and whether the
  // window covers only the kept samples. Shown, the dialog follows at once;
  // hidden, when it next opens.
  // Parameters: each adjustable window's, as the main window keeps them.
  void SetState(int Window, std::int32_t ZeroPadd, bool KeptOnly = false, const TWindowParameters& Parameters = {});

  // Shows the dialog, or brings it to the front, with the table focused.
  void Open();
  // The table as tab-separated text: the caption ("Zero padding 128 of 1024
  // samples"), the header line, then one line a window.
  QString TableText() const;
  void CopyTable();

  QLabel* Caption;
  QTableWidget* Table;
  TTechGraph* Chart;
  TChartMenu* ChartMenu;
  QPushButton* CopyButton;
  QPushButton* CloseButton;

signals:
  // The user chose another row: the main window selects the window and runs the cycle.
  void WindowChosen(int Window);

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void ApplyState();
  void BuildTable();
  void BuildChart(const std::function<void(const QString&)>& Message);
  void FillTable();
  void DrawResponse();
  void RowSelected(int Row);

  TWindowFigureCache FCache;
  int FWindow = -1;  // what the dialog shows
  int FKept = -1;
  bool FKeptOnly = false;
  int FWantedWindow = 0;  // what the main window last told
  int FWantedKept = TaperLength;
  bool FWantedKeptOnly = false;
  TWindowParameters FParameters;  // what the table shows
  TWindowParameters FWantedParameters;
  bool FSelecting = false;  // the program is selecting a row, not the user
};
