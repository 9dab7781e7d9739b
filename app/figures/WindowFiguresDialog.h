#pragma once
// The figures room (app/figures, target appfigures): the dialog over the
// core's window figures table. It uses the core, the exports room (its chart
// has the charts' menu) and the chart, never the window.
//
// TWindowFiguresDialog: the "Window Figures" dialog. A table of every
// window's figures at the zero padding of the last generation, one row per
// window of the window table under its group's header, each adjustable
// window at its parameter; a click on a column's header sorts by it (again:
// the other way round; the Window column: the table's order). Below, as
// tabs, the selected window's response with its -3 dB line, highest side
// lobe and ENBW rectangle, its shape as the analysis applies it, and the
// trade-off of every window's ENBW against its highest side lobe.
// Non-modal; the main window keeps one and tells it the window, zero
// padding and parameters after every cycle (SetState), which costs nothing
// unless one of them changed. Choosing a row, or a window's point on the
// trade-off chart, asks the main window to choose that window
// (WindowChosen), as the Window box does.

#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "WindowCharts.h"
#include "WindowFigureTable.h"

class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;
class TChartMenu;
class TTechGraph;

class TWindowFiguresDialog : public QDialog {
  Q_OBJECT

public:
  // Warnings of the charts and failed saves of their menus go to Message.
  explicit TWindowFiguresDialog(QWidget* Owner, std::function<void(const QString&)> Message = nullptr);

  // The window selected in the main window, the zero padding of its last
  // generation (raised and limited as the generator does) and whether the
  // window covers only the kept samples. Parameters: each adjustable
  // window's, as the main window keeps them. Shown, the dialog follows at
  // once; hidden, when it next opens.
  void SetState(int Window, std::int32_t ZeroPadd, bool KeptOnly = false, const TWindowParameters& Parameters = {});

  // Shows the dialog, or brings it to the front, with the table focused.
  void Open();
  // The table as tab-separated text: the caption ("Zero padding 128 of 1024
  // samples"), the header line, then one line a window in the order shown.
  QString TableText() const;
  void CopyTable();
  // Sorts by Column as a click on its header does.
  void SortBy(int Column);
  // The table row of a window, and the window of a row (-1 for a header).
  int RowOf(int Window) const;
  int WindowAt(int Row) const;

  QLabel* Caption;
  QTableWidget* Table;
  QTabWidget* Charts;
  TTechGraph* Chart;  // the response
  TTechGraph* ShapeChart;
  TTechGraph* TradeOffChart;
  QLabel* TradeOffReadout;  // names the window under the mouse
  TChartMenu* ChartMenu;
  QPushButton* CopyButton;
  QPushButton* CloseButton;

signals:
  // The user chose another window: the main window selects it and runs the cycle.
  void WindowChosen(int Window);

protected:
  bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
  void ApplyState();
  void BuildTable();
  QWidget* BuildCharts(const std::function<void(const QString&)>& Message);
  TTechGraph* MakeChart(QWidget* Owner, const std::function<void(const QString&)>& Message);
  void FillTable();
  void ShowRows();
  void SizeTable();
  void SelectRow();
  void DrawCharts();
  void DrawTradeOff();
  bool TradeOffShowing() const;
  void RowSelected(int Row);
  void Choose(int Window);
  void PointAt(QPoint Mouse, bool Clicked);
  double ParameterOf(int Window) const;

  TWindowFigureCache FCache;
  TTradeOffCurves FCurves;       // as the trade-off chart last drew them
  bool FTradeOffStale = true;     // drawn when its tab shows
  TWindowRows FRows;            // the rows shown, in the table's order
  std::vector<int> FRowWindows;  // per table row: its window, or -1 for a group header
  int FSortColumn = 0;           // 0: the table's own order
  bool FSortAscending = true;
  int FWindow = -1;  // what the dialog shows
  int FKept = -1;
  bool FKeptOnly = false;
  TWindowParameters FParameters;
  int FWantedWindow = 0;  // what the main window last told
  int FWantedKept = TaperLength;
  bool FWantedKeptOnly = false;
  TWindowParameters FWantedParameters;
  bool FSelecting = false;  // the program is selecting a row, not the user
};
