/*
 * Shows a table of window figures above three charts and keeps both on the same window, padding
 * and parameters. SetState stores what is wanted; ApplyState, run at once when visible and
 * otherwise from Open, copies it into the shown state, refills the rows if more than the window
 * changed, then selects the row and redraws. FRows is indexed by window number, while FRowWindows
 * maps table rows to windows and changes with the sort. A choice by row or click goes through
 * Choose, which updates the dialog before it emits WindowChosen. The trade-off chart waits until
 * its tab is current.
 */
#include "WindowFiguresDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ChartMenu.h"
#include "Generator.h"
#include "QtCodes.h"
#include "ReadoutOverlay.h"
#include "TechGraph.h"
#include "QtChartLocale.h"
#include "WindowCharts.h"
#include "WindowLabels.h"
#include "WindowTable.h"
#include "ZoomController.h"

namespace {

// The headers as the table shows them, broken over lines to keep the
// columns narrow; copied, each is one line.
const char* const ColumnTitles[FigureColumnCount] = {
    "Window",           "Coherent\ngain",         "Noise power\ngain",    "ENBW\n(bins)",
    "3 dB width\n(bins)", "6 dB width\n(bins)",   "Scalloping\nloss (dB)", "Worst-case\nprocessing\nloss (dB)",
    "First null\n(bins)", "Highest side\nlobe (dB)", "Side-lobe\nfall-off\n(dB/octave)", "Reading\non a line",
    "Reading\nhalf-way"};

// How many decimals each column shows: the digits its accuracy carries.
const int ColumnDecimals[FigureColumnCount] = {0, 5, 5, 4, 3, 3, 2, 2, 3, 2, 1, 5, 5};

constexpr int ChartFontHeight = -13;
constexpr int ChartMinWidth = 480;
constexpr int ChartMinHeight = 300;
constexpr int VisibleRows = 14;  // the table scrolls beyond them
// These three are indexes into ColumnTitles and ColumnDecimals, used where a figure is written
// outside the table. They must move with the columns: 4 is the 3 dB width with 3 decimals, 9 the
// highest side lobe with 2, 3 the ENBW with 4.
constexpr int Width3dBColumn = 4;
constexpr int SideLobeColumn = 9;
constexpr int EnbwColumn = 3;

// Joins a broken header into one line, so that "ENBW\n(bins)" becomes "ENBW (bins)". A line break
// left in would split the header line of the copied text.
QString ColumnText(int Column) { return QString::fromUtf8(ColumnTitles[Column]).replace('\n', ' '); }

// In the user's decimal separator with the charts' Latin digits.
QString FigureText(const std::optional<double>& Value, int Column) {
  // A figure a window does not have is written as a word, so it cannot be mistaken for a zero.
  if (!Value) return QStringLiteral("none");
  return QString::fromStdString(FormatTableFigure(*Value, ColumnDecimals[Column], LocaleDecimalSeparator()));
}

// An entry of the legend below the chart: a dash in the colour on black, then the text.
QString LegendEntry(TColor Color, const QString& Text) {
  // Both values go in with one arg call, so a percent sign in Text is not taken for a place
  // marker. The result is rich text for a QLabel, and Text is inserted unescaped.
  return QStringLiteral("<span style=\"background-color:black; color:%1\">&nbsp;\u2014&nbsp;</span>&nbsp;%2")
      .arg(QtColor(Color).name(), Text);
}
QString LegendEntry(TColor Color, const char* Text) { return LegendEntry(Color, QString::fromUtf8(Text)); }

// Each adjustable window's curve with its parameter's range:
//   "Kaiser (β 0–40)", "Dolph-Chebyshev (20–200 dB)".
QString CurveName(int Window) {
  const TWindowParameter& P = WindowEntry(Window).Parameter;
  const std::string Separator = LocaleDecimalSeparator();
  // The two ends are joined by an en dash, each written by WindowParameterText with the user's
  // decimal separator.
  const QString Range = QString::fromStdString(WindowParameterText(Window, P.Min, Separator)) + QChar(0x2013) +
                        QString::fromStdString(WindowParameterText(Window, P.Max, Separator));
  // An empty Unit selects the form with the symbol in front of the range; otherwise the unit
  // follows the range. Unit is dereferenced here, so it may be empty but not null.
  return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(WindowEntry(Window).Caption),
                                       *P.Unit ? Range + ' ' + QString::fromUtf8(P.Unit)
                                               : QString::fromUtf8(P.Symbol) + ' ' + Range);
}

// The adjustable windows in the table's order, as the trade-off chart
// colours their curves.
std::vector<int> CurveWindows() {
  // The position in this list is the curve's colour index. CurveLegend and DrawTradeOff both walk
  // it, which keeps the legend and the curves in step; TradeOffCurveColor takes 0 to 4, so a sixth
  // adjustable window would need another colour.
  std::vector<int> Windows;
  for (int Window = 0; Window < WindowTableSize(); ++Window)
    if (WindowEntry(Window).Adjustable()) Windows.push_back(Window);
  return Windows;
}

QString CurveLegend() {
  QStringList Entries;
  const std::vector<int> Windows = CurveWindows();
  for (std::size_t Index = 0; Index < Windows.size(); ++Index)
    Entries << LegendEntry(TradeOffCurveColor(Index), CurveName(Windows[Index]));
  return Entries.join(QStringLiteral("&nbsp;&nbsp;&nbsp;"));
}

QString GroupHeader(TWindowGroup Group) {
  switch (Group) {
    case TWindowGroup::LowSideLobes: return QStringLiteral("Low side lobes");
    case TWindowGroup::FlatTops: return QStringLiteral("Flat tops");
    case TWindowGroup::Adjustable: return QStringLiteral("Adjustable");
    // Classic windows come here and get no text; ShowRows adds no header row for that group.
    default: return {};
  }
}

// What a screen reader hears of the response chart: the title (window and
// padding), then the two figures its lines stand for, as the table writes them:
//   "Hanning at zero padding 1024; 3 dB width 1.441 bins; highest side lobe −31.47 dB".
QString ResponseDescription(const QString& Title, const TWindowFigures& Figures) {
  const auto Figure = [](const TFigure& Value, int Column, const char* Unit) {
    // A value that is absent or not finite is read out as "none", without a unit after it.
    return Value && std::isfinite(*Value) ? FigureText(Value, Column) + QLatin1String(Unit) : QStringLiteral("none");
  };
  return QStringLiteral("%1; 3 dB width %2; highest side lobe %3")
      .arg(Title, Figure(Figures.Width3dB, Width3dBColumn, " bins"), Figure(Figures.HighestSideLobe, SideLobeColumn, " dB"));
}

QString Titled(int Window, double Parameter) {
  return QString::fromStdString(WindowTitle(Window, Parameter, LocaleDecimalSeparator()));
}

}  // namespace

TWindowFiguresDialog::TWindowFiguresDialog(QWidget* Owner, std::function<void(const QString&)> Message)
    : QDialog(Owner) {
  setWindowTitle(QStringLiteral("Window Figures"));
  setModal(false);
  Caption = new QLabel(this);
  BuildTable();
  // The charts are built after the table but before the layout and the accessible names below,
  // which use the pointers that BuildTable and BuildCharts set.
  QWidget* ChartTabs = BuildCharts(Message);
  CopyButton = new QPushButton(QStringLiteral("&Copy"), this);
  CopyButton->setToolTip(QStringLiteral("Copy the table as tab-separated text (Ctrl+C)"));
  CloseButton = new QPushButton(QStringLiteral("Close"), this);
  connect(CopyButton, &QPushButton::clicked, this, &TWindowFiguresDialog::CopyTable);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  // The shortcut serves the whole dialog window, while eventFilter catches the key press that
  // reaches the table itself. Both end in CopyTable.
  auto* CopyKeys = new QShortcut(QKeySequence::Copy, this);
  connect(CopyKeys, &QShortcut::activated, this, &TWindowFiguresDialog::CopyTable);

  auto* Buttons = new QHBoxLayout;
  Buttons->addWidget(CopyButton);
  Buttons->addStretch(1);
  Buttons->addWidget(CloseButton);
  auto* Column = new QVBoxLayout(this);
  Column->addWidget(Caption);
  Column->addWidget(Table);
  // The tabs take all the spare height, since SizeTable gives the table a fixed one.
  Column->addWidget(ChartTabs, 1);
  Column->addLayout(Buttons);
  Table->setAccessibleName(QStringLiteral("Window figures"));
  Chart->setAccessibleName(QStringLiteral("Response of the selected window"));
  ShapeChart->setAccessibleName(QStringLiteral("Shape of the selected window"));
  TradeOffChart->setAccessibleName(QStringLiteral("Trade-off of every window"));
}

void TWindowFiguresDialog::BuildTable() {
  Table = new QTableWidget(0, FigureColumnCount, this);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->setWordWrap(false);
  Table->verticalHeader()->hide();
  // No horizontal bar is needed because SizeTable sets a minimum width that holds every column.
  Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Table->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  for (int Column = 0; Column < FigureColumnCount; ++Column) {
    auto* Header = new QTableWidgetItem(QString::fromUtf8(ColumnTitles[Column]));
    // The added hint differs for column 0, as a click there makes SortBy return to the table's
    // order instead of sorting.
    Header->setToolTip(QString::fromUtf8(FigureColumns[Column].Definition) +
                       (Column ? QStringLiteral(" Click to sort by it.") : QStringLiteral(" Click for the table's order.")));
    Table->setHorizontalHeaderItem(Column, Header);
  }
  Table->horizontalHeader()->setSectionsClickable(true);
  connect(Table->horizontalHeader(), &QHeaderView::sectionClicked, this, &TWindowFiguresDialog::SortBy);
  Table->installEventFilter(this);
  // The signal also fires when the program moves the current cell, so RowSelected checks
  // FSelecting before it treats the change as the user's choice.
  connect(Table, &QTableWidget::currentCellChanged, this, [this](int Row, int, int, int) { RowSelected(Row); });
}

// Gives the three charts one look and one minimum size. Owner becomes the Qt parent and so deletes
// the chart; with an empty Message the chart keeps its own warning handling.
TTechGraph* TWindowFiguresDialog::MakeChart(QWidget* Owner, const std::function<void(const QString&)>& Message) {
  auto* Made = new TTechGraph(Owner);
  Made->setMinimumSize(ChartMinWidth, ChartMinHeight);
  Made->SetColor(clBlack);
  Made->SetChartFont(QStringLiteral("Arial"), ChartFontHeight);
  Made->SetColorAxis(clLime);
  Made->SetColorTicks(clGray);
  if (Message) Made->SetWarningHandler(Message);
  return Made;
}

QWidget* TWindowFiguresDialog::BuildCharts(const std::function<void(const QString&)>& Message) {
  Charts = new QTabWidget(this);
  auto* ResponsePage = new QWidget(Charts);
  Chart = MakeChart(ResponsePage, Message);
  Chart->SetReadoutDescription({"response", true, "", " bins", " dB"});
  // Zoom and pan as on the panes; the zoom stays while other windows are
  // chosen, so their responses compare at one scale.
  auto* Readout = new TReadoutOverlay(Chart);  // owned by the chart, as the controller
  connect(new TZoomController(Chart), &TZoomController::GestureChanged, Readout, &TReadoutOverlay::SetSuspended);
  ChartMenu = new TChartMenu(Chart, QStringLiteral("window-figures"));
  if (Message) ChartMenu->SetMessageHandler(Message);
  auto* Legend = new QLabel(LegendEntry(clYellow, "level") + QStringLiteral("&nbsp;&nbsp;&nbsp;") +
                                LegendEntry(clAqua, "\u22123 dB") + QStringLiteral("&nbsp;&nbsp;&nbsp;") +
                                LegendEntry(clFuchsia, "highest side lobe") + QStringLiteral("&nbsp;&nbsp;&nbsp;") +
                                LegendEntry(clWhite, "ENBW rectangle"),
                            ResponsePage);
  auto* ResponseColumn = new QVBoxLayout(ResponsePage);
  ResponseColumn->addWidget(Chart, 1);
  ResponseColumn->addWidget(Legend);
  Charts->addTab(ResponsePage, QStringLiteral("&Response"));

  // This chart is itself the tab page, having no legend or readout line to share one with.
  ShapeChart = MakeChart(Charts, Message);
  ShapeChart->SetReadoutDescription({"taper", false, "sample ", "", ""});
  new TReadoutOverlay(ShapeChart);
  Charts->addTab(ShapeChart, QStringLiteral("&Shape"));

  auto* TradeOffPage = new QWidget(Charts);
  TradeOffChart = MakeChart(TradeOffPage, Message);
  // Without tracking, Qt sends mouse moves only while a button is held, and PointAt could not name
  // a window under a resting button.
  TradeOffChart->setMouseTracking(true);
  TradeOffChart->installEventFilter(this);
  TradeOffReadout = new QLabel(QStringLiteral("Point at a window to name it; click it to choose it."), TradeOffPage);
  auto* TradeOffColumn = new QVBoxLayout(TradeOffPage);
  TradeOffColumn->addWidget(TradeOffChart, 1);
  TradeOffColumn->addWidget(new QLabel(CurveLegend(), TradeOffPage));
  TradeOffColumn->addWidget(TradeOffReadout);
  Charts->addTab(TradeOffPage, QStringLiteral("&Trade-off"));
  // Its curves are forty windows' figures each: made when the tab shows.
  connect(Charts, &QTabWidget::currentChanged, this, [this] {
    // FWindow is -1 until the first ApplyState, when there are no rows to draw from. A chart that
    // is not stale is left as it is, so going back and forth between tabs costs no redraw.
    if (FTradeOffStale && FWindow >= 0 && TradeOffShowing()) DrawTradeOff();
  });
  return Charts;
}

void TWindowFiguresDialog::SetState(int Window, std::int32_t ZeroPadd, bool KeptOnly,
                                    const TWindowParameters& Parameters) {
  // A window number outside the table is brought to its nearest end, -1 becoming 0 for example,
  // because it is later used as an index into FRows.
  FWantedWindow = std::clamp(Window, 0, WindowTableSize() - 1);
  FWantedKept = KeptSamples(ZeroPadd, TaperLength);
  FWantedKeptOnly = KeptOnly;
  FWantedParameters = Parameters;
  // The wanted state is kept apart from the shown one, so several calls while hidden lead to one
  // update, made by Open with the last values.
  if (isVisible()) ApplyState();
}

// A hidden dialog computes nothing; it catches up when it opens.
void TWindowFiguresDialog::ApplyState() {
  if (FWantedWindow == FWindow && FWantedKept == FKept && FWantedKeptOnly == FKeptOnly &&
      FWantedParameters == FParameters && !FRows.empty())
    return;
  // This must be worked out before the shown state is overwritten below. A change of window alone
  // leaves it false, since the rows already hold every window's figures; the empty check covers
  // the first run.
  const bool NewRows = FWantedKept != FKept || FWantedKeptOnly != FKeptOnly || FWantedParameters != FParameters ||
                       FRows.empty();
  FWindow = FWantedWindow;
  FKept = FWantedKept;
  FKeptOnly = FWantedKeptOnly;
  FParameters = FWantedParameters;
  const auto Fill = [this, NewRows] {
    if (NewRows) FillTable();
  };
  // With the trade-off tab showing, its curves at a new padding are made
  // while the table's rows are.
  if (TradeOffShowing()) FCache.PrepareCurves(CurveWindows(), FKept, FKeptOnly, Fill);
  else Fill();
  // SelectRow needs FRowWindows and DrawCharts needs FRows, so Fill must have run by this point on
  // either path above.
  SelectRow();
  DrawCharts();
}

// Compares the current page with the chart's parent, so the chart must stay a direct child of its
// page. Asking for the current tab rather than for visibility gives the right answer in Open too,
// where ApplyState runs before show.
bool TWindowFiguresDialog::TradeOffShowing() const { return Charts->currentWidget() == TradeOffChart->parentWidget(); }

void TWindowFiguresDialog::Open() {
  // The state is applied before the dialog is shown, so it does not appear with old or empty rows.
  ApplyState();
  show();
  raise();
  activateWindow();
  Table->setFocus(Qt::ActiveWindowFocusReason);
}

double TWindowFiguresDialog::ParameterOf(int Window) const {
  return static_cast<std::size_t>(Window) < FParameters.size() ? FParameters[static_cast<std::size_t>(Window)]
                                                               : DefaultParameter;
}

void TWindowFiguresDialog::FillTable() {
  Caption->setText(QStringLiteral("Zero padding %1 of %2 samples").arg(FKept).arg(TaperLength));
  // The rows come back in window order and stay so; sorting changes FRowWindows alone.
  FRows = FCache.Rows(FKept, FKeptOnly, FParameters);
  ShowRows();
}

// The rows in the order shown: the table's, with a header above each group
// after the classic windows, or sorted by a column without headers.
void TWindowFiguresDialog::ShowRows() {
  FRowWindows.clear();
  const std::vector<int> Order = SortedWindows(FRows, FSortColumn, FSortAscending);
  for (const int Window : Order) {
    const TWindowGroup Group = WindowEntry(Window).Group;
    // A header goes in where a window's group differs from that of the entry before it, so each
    // group must be contiguous in the window table. The test for Classic comes first and keeps
    // Window - 1 from reaching -1, provided entry 0 is a classic window.
    if (FSortColumn == 0 && Group != TWindowGroup::Classic && WindowEntry(Window - 1).Group != Group)
      FRowWindows.push_back(-1);
    FRowWindows.push_back(Window);
  }
  // Changing the row count can move the current cell and so emit currentCellChanged. The flag
  // keeps RowSelected from taking that for a choice while the rows are half filled.
  FSelecting = true;
  // Header rows sit elsewhere after a sort, and a span left from before would cover the figures of
  // the window now in that row.
  Table->clearSpans();
  Table->setRowCount(static_cast<int>(FRowWindows.size()));
  for (int Row = 0; Row < Table->rowCount(); ++Row) {
    const int Window = FRowWindows[static_cast<std::size_t>(Row)];
    for (int Column = 0; Column < FigureColumnCount; ++Column) {
      QString Text;
      // A header is pushed just before the first window of its group, so the next row exists and
      // tells which group to name.
      if (Window < 0)
        Text = Column == 0 ? GroupHeader(WindowEntry(FRowWindows[static_cast<std::size_t>(Row) + 1]).Group) : QString();
      else if (Column == 0)
        Text = Titled(Window, FRows[static_cast<std::size_t>(Window)].Parameter);
      else
        Text = FigureText(FigureValue(FRows[static_cast<std::size_t>(Window)], Column), Column);
      // Cells are reused from one filling to the next, and the table owns them. A row may turn
      // from header to window or back, so text, alignment, flags and font are all set anew each
      // time.
      QTableWidgetItem* Cell = Table->item(Row, Column);
      if (!Cell) Table->setItem(Row, Column, Cell = new QTableWidgetItem);
      Cell->setText(Text);
      Cell->setTextAlignment(Column == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
      // A header names its group and cannot be chosen; the keys pass over it.
      Cell->setFlags(Window < 0 ? Qt::NoItemFlags : Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      QFont Font = Table->font();
      Font.setBold(Window < 0);
      Cell->setFont(Font);
    }
    if (Window < 0) Table->setSpan(Row, 0, 1, FigureColumnCount);
  }
  FSelecting = false;
  // In the table's own order no column is the sort key, so the arrow is hidden.
  Table->horizontalHeader()->setSortIndicatorShown(FSortColumn != 0);
  if (FSortColumn != 0)
    Table->horizontalHeader()->setSortIndicator(FSortColumn, FSortAscending ? Qt::AscendingOrder : Qt::DescendingOrder);
  SizeTable();
}

// Every column in view; the rows scroll beyond VisibleRows.
void TWindowFiguresDialog::SizeTable() {
  Table->resizeColumnsToContents();
  Table->resizeRowsToContents();
  // The height is the header, the frame and at most 14 rows; a shorter table gets just the rows it
  // has.
  int Height = Table->horizontalHeader()->sizeHint().height() + 2 * Table->frameWidth();
  for (int Row = 0; Row < std::min(VisibleRows, Table->rowCount()); ++Row) Height += Table->rowHeight(Row);
  Table->setFixedHeight(Height);
  // Room for the vertical scroll bar is counted even when it is hidden, so that it does not cover
  // the last column when it appears.
  int Width = 2 * Table->frameWidth() + Table->verticalScrollBar()->sizeHint().width();
  for (int Column = 0; Column < FigureColumnCount; ++Column) Width += Table->columnWidth(Column);
  Table->setMinimumWidth(Width);
}

void TWindowFiguresDialog::SortBy(int Column) {
  // Column 0 and any number out of range restore the table's order, with its group headers.
  if (Column <= 0 || Column >= FigureColumnCount) {
    FSortColumn = 0;
    FSortAscending = true;
  } else {
    // A new column starts ascending and the same one again turns round: clicking 3, 3, 9 gives
    // ascending, descending, ascending. The comparison must come before FSortColumn is
    // overwritten.
    FSortAscending = Column == FSortColumn ? !FSortAscending : true;
    FSortColumn = Column;
  }
  ShowRows();
  // The chosen window is the same but its row has moved, so the selection has to follow it.
  SelectRow();
}

int TWindowFiguresDialog::RowOf(int Window) const {
  const auto Found = std::find(FRowWindows.begin(), FRowWindows.end(), Window);
  // The test for a negative Window matters because headers are stored as -1: a search for -1 would
  // otherwise find the first header.
  return Window >= 0 && Found != FRowWindows.end() ? static_cast<int>(Found - FRowWindows.begin()) : -1;
}

int TWindowFiguresDialog::WindowAt(int Row) const {
  // A row outside the table gives -1 as a header does, so callers need one check for both.
  return Row >= 0 && Row < static_cast<int>(FRowWindows.size()) ? FRowWindows[static_cast<std::size_t>(Row)] : -1;
}

void TWindowFiguresDialog::SelectRow() {
  FSelecting = true;
  // Setting the cell emits currentCellChanged at once, hence the flag around it. The column is
  // kept, or 0 when there is no current cell and currentColumn gives -1.
  Table->setCurrentCell(RowOf(FWindow), std::max(0, Table->currentColumn()));
  FSelecting = false;
}

// The three charts of the selected window, each from the cache.
void TWindowFiguresDialog::DrawCharts() {
  // Indexed by window number, not by table row, so it holds under any sort. FRows must be filled
  // and FWindow valid before this is called.
  const TWindowRow& Row = FRows[static_cast<std::size_t>(FWindow)];
  const QString Window = Titled(FWindow, Row.Parameter);
  const QString Title = FKeptOnly ? QStringLiteral("%1 over the %2 kept samples").arg(Window).arg(FKept)
                                  : QStringLiteral("%1 at zero padding %2").arg(Window).arg(FKept);
  // The levels and ResponseSpan are both taken at FKept; a span from another padding would put the
  // curve on the wrong scale.
  DrawResponseChart(*Chart, Title, FCache.Response(FWindow, FKept, FKeptOnly, Row.Parameter), ResponseSpan(FKept),
                    Row.Figures);
  const QString Description = ResponseDescription(Title, Row.Figures);
  if (Chart->accessibleDescription() != Description) Chart->setAccessibleDescription(Description);
  float Taper[TaperLength];
  AnalysisTaper(FWindow, FKept, FKeptOnly, Taper, Row.Parameter);
  DrawShapeChart(*ShapeChart, Title, Taper);
  // Marked stale whichever tab is current: DrawTradeOff clears it at once if its tab shows, and
  // otherwise the tab change does the drawing later.
  FTradeOffStale = true;
  if (TradeOffShowing()) DrawTradeOff();
}

void TWindowFiguresDialog::DrawTradeOff() {
  FCurves.clear();
  // ApplyState prepares the curves only when this tab is showing, and a tab change comes straight
  // here, so they are asked for again before being read.
  FCache.PrepareCurves(CurveWindows(), FKept, FKeptOnly);
  // FCurves holds pointers to the cache's curves, and PointAt follows them long after this
  // returns. The cache must therefore keep these curves in place until the next drawing.
  for (const int Window : CurveWindows()) FCurves.push_back({Window, &FCache.Curve(Window, FKept, FKeptOnly)});
  const TWindowRow& Row = FRows[static_cast<std::size_t>(FWindow)];
  const QString Title =
      QStringLiteral("%1 among every window, zero padding %2").arg(Titled(FWindow, Row.Parameter)).arg(FKept);
  DrawTradeOffChart(*TradeOffChart, Title, FRows, FWindow, FCurves);
  FTradeOffStale = false;
  // What a screen reader hears: the title, the selected window's two
  // figures and the curves drawn.
  QStringList Curves;
  for (const TTradeOffCurve& Curve : FCurves) Curves << QString::fromUtf8(WindowEntry(Curve.Window).Caption);
  const QString Description = QStringLiteral("%1; ENBW %2 bins, highest side lobe %3 dB; curves of %4 across their parameters")
                                  .arg(Title, FigureText(Row.Figures.Enbw, EnbwColumn),
                                       FigureText(Row.Figures.HighestSideLobe, SideLobeColumn), Curves.join(", "));
  if (TradeOffChart->accessibleDescription() != Description) TradeOffChart->setAccessibleDescription(Description);
}

void TWindowFiguresDialog::RowSelected(int Row) {
  if (FSelecting) return;
  // A header row yields -1, which Choose ignores.
  Choose(WindowAt(Row));
}

void TWindowFiguresDialog::Choose(int Window) {
  if (Window < 0 || Window == FWindow) return;
  FWindow = Window;
  // The wanted window is set too; otherwise the next SetState or Open would compare against the
  // old one and could switch back. When the main window answers with the same window and settings,
  // ApplyState finds nothing to do.
  FWantedWindow = Window;
  SelectRow();
  DrawCharts();
  // Emitted last, so a receiver that calls SetState straight away meets a dialog already up to
  // date.
  emit WindowChosen(Window);
}

// The readout of the trade-off chart names the window under the mouse; a
// click chooses it.
void TWindowFiguresDialog::PointAt(QPoint Mouse, bool Clicked) {
  // FRows and FCurves must be those the chart was last drawn from, since the picked numbers index
  // into them.
  const TTradeOffPick Pick = TradeOffPickAt(*TradeOffChart, FRows, FCurves, Mouse);
  // Away from any point the readout keeps its last text.
  if (Pick.Window < 0) return;
  const auto Readout = [this](const QString& Window, const TFigure& Enbw, const TFigure& SideLobe) {
    TradeOffReadout->setText(QStringLiteral("%1: ENBW %2 bins, highest side lobe %3 dB")
                                 .arg(Window, FigureText(Enbw, EnbwColumn), FigureText(SideLobe, SideLobeColumn)));
  };
  if (Pick.CurvePoint >= 0) {
    // A point of a curve names its parameter; it is no row to choose.
    for (const TTradeOffCurve& Curve : FCurves)
      if (Curve.Window == Pick.Window) {
        const TTradeOffPoint& Point = (*Curve.Points)[static_cast<std::size_t>(Pick.CurvePoint)];
        Readout(Titled(Pick.Window, Point.Parameter), Point.Enbw, Point.HighestSideLobe);
      }
    return;
  }
  const TWindowRow& Row = FRows[static_cast<std::size_t>(Pick.Window)];
  Readout(Titled(Pick.Window, Row.Parameter), Row.Figures.Enbw, Row.Figures.HighestSideLobe);
  if (Clicked) Choose(Pick.Window);
}

QString TWindowFiguresDialog::TableText() const {
  QStringList Lines = {Caption->text()};
  QStringList Fields;
  for (int Column = 0; Column < FigureColumnCount; ++Column) Fields << ColumnText(Column);
  Lines << Fields.join('\t');
  for (int Row = 0; Row < Table->rowCount(); ++Row) {
    // Group headers are left out, so after the caption and the titles there is one line for each
    // window.
    if (WindowAt(Row) < 0) continue;
    Fields.clear();
    // Takes the text as shown, with its decimals and separator. ShowRows gives every cell an item,
    // so none is null here; before the first filling there are no rows at all.
    for (int Column = 0; Column < FigureColumnCount; ++Column) Fields << Table->item(Row, Column)->text();
    Lines << Fields.join('\t');
  }
  return Lines.join('\n') + '\n';
}

void TWindowFiguresDialog::CopyTable() { QApplication::clipboard()->setText(TableText()); }

// The table's own Ctrl+C copies one cell; here it copies the whole table.
bool TWindowFiguresDialog::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == Table && Event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(Event)->matches(QKeySequence::Copy)) {
    CopyTable();
    return true;
  }
  if (Watched == TradeOffChart && (Event->type() == QEvent::MouseMove || Event->type() == QEvent::MouseButtonRelease)) {
    const auto* Mouse = static_cast<QMouseEvent*>(Event);
    // The position is relative to the chart, which is what TradeOffPickAt expects. A left button's
    // release counts as a click; moves and other buttons just name the window.
    PointAt(Mouse->position().toPoint(),
            Event->type() == QEvent::MouseButtonRelease && Mouse->button() == Qt::LeftButton);
  }
  // Mouse events are passed on rather than swallowed, so the chart still handles them itself.
  return QDialog::eventFilter(Watched, Event);
}
