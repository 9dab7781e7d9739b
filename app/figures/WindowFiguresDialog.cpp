#include "WindowFiguresDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ChartMenu.h"
#include "Generator.h"
#include "QtCodes.h"
#include "ReadoutOverlay.h"
#include "TechGraph.h"
#include "TickLabelCache.h"
#include "WindowLabels.h"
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

// The response chart.
constexpr double ResponseBins = TWindowFigureCache::ResponseBins;
constexpr double LevelFloor = -120;  // dB; lower levels, and -inf, are drawn here
constexpr double LevelTop = 20;
constexpr int XTicks = 8;
constexpr int YTicks = 7;
constexpr int ChartPrecision = 3;
constexpr int ChartFontHeight = -13;
constexpr TColor clAqua = 0xFFFF00;     // the -3 dB line
constexpr TColor clFuchsia = 0xFF00FF;  // the highest side lobe
constexpr TColor clWhite = 0xFFFFFF;    // the ENBW rectangle
constexpr int ChartMinWidth = 480;
constexpr int ChartMinHeight = 300;

QString ColumnText(int Column) { return QString::fromUtf8(ColumnTitles[Column]).replace('\n', ' '); }

// In the user's decimal separator with the charts' Latin digits.
QString FigureText(const std::optional<double>& Value, int Column) {
  if (!Value) return QStringLiteral("none");
  return QString::fromStdString(FormatTableFigure(*Value, ColumnDecimals[Column], LocaleDecimalSeparator()));
}

// An entry of the legend below the chart: a dash in the colour on black, then the text.
QString LegendEntry(TColor Color, const char* Text) {
  return QStringLiteral("<span style=\"background-color:black; color:%1\">&nbsp;\u2014&nbsp;</span>&nbsp;%2")
      .arg(QtColor(Color).name(), QString::fromUtf8(Text));
}

void AddLine(TTechGraph& Chart, double X0, double Y0, double X1, double Y1, TColor Color) {
  Chart.AddX(X0);
  Chart.AddY(Y0);
  Chart.AddX(X1);
  Chart.AddY(Y1);
  Chart.AddSeries(2, Color, psSolid, 1, pmCopy, clBlack, bsClear);
}

double Shown(double Level) { return Level > LevelFloor ? Level : LevelFloor; }

constexpr int Width3dBColumn = 4;
constexpr int SideLobeColumn = 9;

// What a screen reader hears of the response chart: the title (window and
// padding), then the two figures its lines stand for, as the table writes them:
//   "Hanning at zero padding 1024; 3 dB width 1.441 bins; highest side lobe −31.47 dB".
QString ResponseDescription(const QString& Title, const TWindowFigures& Figures) {
  const auto Figure = [](const TFigure& Value, int Column, const char* Unit) {
    return Value && std::isfinite(*Value) ? FigureText(Value, Column) + QLatin1String(Unit) : QStringLiteral("none");
  };
  return QStringLiteral("%1; 3 dB width %2; highest side lobe %3")
      .arg(Title, Figure(Figures.Width3dB, Width3dBColumn, " bins"), Figure(Figures.HighestSideLobe, SideLobeColumn, " dB"));
}

}  // namespace

TWindowFiguresDialog::TWindowFiguresDialog(QWidget* Owner, std::function<void(const QString&)> Message)
    : QDialog(Owner) {
  setWindowTitle(QStringLiteral("Window Figures"));
  setModal(false);
  Caption = new QLabel(this);
  BuildTable();
  BuildChart(Message);
  auto* Legend = new QLabel(LegendEntry(clYellow, "level") + QStringLiteral("&nbsp;&nbsp;&nbsp;") +
                                LegendEntry(clAqua, "\u22123 dB") + QStringLiteral("&nbsp;&nbsp;&nbsp;") +
                                LegendEntry(clFuchsia, "highest side lobe") + QStringLiteral("&nbsp;&nbsp;&nbsp;") +
                                LegendEntry(clWhite, "ENBW rectangle"),
                            this);
  CopyButton = new QPushButton(QStringLiteral("&Copy"), this);
  CopyButton->setToolTip(QStringLiteral("Copy the table as tab-separated text (Ctrl+C)"));
  CloseButton = new QPushButton(QStringLiteral("Close"), this);
  connect(CopyButton, &QPushButton::clicked, this, &TWindowFiguresDialog::CopyTable);
  connect(CloseButton, &QPushButton::clicked, this, &QDialog::reject);
  auto* CopyKeys = new QShortcut(QKeySequence::Copy, this);
  connect(CopyKeys, &QShortcut::activated, this, &TWindowFiguresDialog::CopyTable);

  auto* Buttons = new QHBoxLayout;
  Buttons->addWidget(CopyButton);
  Buttons->addStretch(1);
  Buttons->addWidget(CloseButton);
  auto* Column = new QVBoxLayout(this);
  Column->addWidget(Caption);
  Column->addWidget(Table);
  Column->addWidget(Chart, 1);
  Column->addWidget(Legend);
  Column->addLayout(Buttons);
  Table->setAccessibleName(QStringLiteral("Window figures"));
  Chart->setAccessibleName(QStringLiteral("Response of the selected window"));
}

void TWindowFiguresDialog::BuildTable() {
  Table = new QTableWidget(WindowTableSize(), FigureColumnCount, this);
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->setSelectionMode(QAbstractItemView::SingleSelection);
  Table->setWordWrap(false);
  Table->verticalHeader()->hide();
  Table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (int Column = 0; Column < FigureColumnCount; ++Column) {
    auto* Header = new QTableWidgetItem(QString::fromUtf8(ColumnTitles[Column]));
    Header->setToolTip(QString::fromUtf8(FigureColumns[Column].Definition));
    Table->setHorizontalHeaderItem(Column, Header);
  }
  for (int Row = 0; Row < WindowTableSize(); ++Row)
    for (int Column = 0; Column < FigureColumnCount; ++Column) {
      auto* Cell = new QTableWidgetItem(Column == 0 ? QString::fromUtf8(WindowCaption(Row)) : QString());
      Cell->setTextAlignment(Column == 0 ? (Qt::AlignLeft | Qt::AlignVCenter) : (Qt::AlignRight | Qt::AlignVCenter));
      Table->setItem(Row, Column, Cell);
    }
  Table->installEventFilter(this);
  connect(Table, &QTableWidget::currentCellChanged, this,
          [this](int Row, int, int, int) { RowSelected(Row); });
}

void TWindowFiguresDialog::BuildChart(const std::function<void(const QString&)>& Message) {
  Chart = new TTechGraph(this);
  Chart->setMinimumSize(ChartMinWidth, ChartMinHeight);
  Chart->SetColor(clBlack);
  Chart->SetChartFont(QStringLiteral("Arial"), ChartFontHeight);
  Chart->SetColorAxis(clLime);
  Chart->SetColorTicks(clGray);
  Chart->SetReadoutDescription({"response", true, "", " bins", " dB"});
  if (Message) Chart->SetWarningHandler(Message);
  // Zoom and pan as on the panes; the zoom stays while other windows are
  // chosen, so their responses compare at one scale.
  auto* Readout = new TReadoutOverlay(Chart);  // owned by the chart, as the controller
  connect(new TZoomController(Chart), &TZoomController::GestureChanged, Readout, &TReadoutOverlay::SetSuspended);
  ChartMenu = new TChartMenu(Chart, QStringLiteral("window-figures"));
  if (Message) ChartMenu->SetMessageHandler(Message);
}

void TWindowFiguresDialog::SetState(int Window, std::int32_t ZeroPadd, bool KeptOnly,
                                    const TWindowParameters& Parameters) {
  FWantedWindow = std::clamp(Window, 0, WindowTableSize() - 1);
  FWantedParameters = Parameters;
  FWantedKept = KeptSamples(ZeroPadd, TaperLength);
  FWantedKeptOnly = KeptOnly;
  if (isVisible()) ApplyState();
}

// A hidden dialog computes nothing; it catches up when it opens.
void TWindowFiguresDialog::ApplyState() {
  if (FWantedWindow == FWindow && FWantedKept == FKept && FWantedKeptOnly == FKeptOnly &&
      FWantedParameters == FParameters)
    return;
  const bool NewTaper = FWantedKept != FKept || FWantedKeptOnly != FKeptOnly || FWantedParameters != FParameters;
  FParameters = FWantedParameters;
  FWindow = FWantedWindow;
  FKept = FWantedKept;
  FKeptOnly = FWantedKeptOnly;
  if (NewTaper) FillTable();
  FSelecting = true;
  Table->setCurrentCell(FWindow, std::max(0, Table->currentColumn()));
  FSelecting = false;
  DrawResponse();
}

void TWindowFiguresDialog::Open() {
  ApplyState();
  show();
  raise();
  activateWindow();
  Table->setFocus(Qt::ActiveWindowFocusReason);
}

void TWindowFiguresDialog::FillTable() {
  Caption->setText(QStringLiteral("Zero padding %1 of %2 samples").arg(FKept).arg(TaperLength));
  const TWindowRows& Rows = FCache.Rows(FKept, FKeptOnly, FParameters);
  for (int Row = 0; Row < WindowTableSize(); ++Row)
    for (int Column = 1; Column < FigureColumnCount; ++Column)
      Table->item(Row, Column)->setText(FigureText(FigureValue(Rows[Row], Column), Column));
  Table->resizeColumnsToContents();
  Table->resizeRowsToContents();
  // Every cell in view, no scrolling: the header, seven rows, all columns.
  int Height = Table->horizontalHeader()->sizeHint().height() + 2 * Table->frameWidth();
  for (int Row = 0; Row < WindowTableSize(); ++Row) Height += Table->rowHeight(Row);
  Table->setFixedHeight(Height);
  int Width = 2 * Table->frameWidth();
  for (int Column = 0; Column < FigureColumnCount; ++Column) Width += Table->columnWidth(Column);
  Table->setMinimumWidth(Width);
}

// L(f) from -16 to +16 bins, the -3 dB line, the highest side lobe's level
// and the ENBW rectangle (0 dB high, ENBW wide, centred on 0), each within
// the chart's ranges.
void TWindowFiguresDialog::DrawResponse() {
  const double Parameter = FCache.Rows(FKept, FKeptOnly, FParameters)[FWindow].Parameter;
  const std::vector<double>& Levels = FCache.Response(FWindow, FKept, FKeptOnly, Parameter);
  const TWindowFigures& Figures = FCache.Rows(FKept, FKeptOnly, FParameters)[FWindow].Figures;
  TTechGraph& C = *Chart;
  C.BeginUpdate();
  C.ClearXY();
  C.ClearSeries();
  const QString Window = QString::fromStdString(WindowTitle(FWindow, Parameter, LocaleDecimalSeparator()));
  const QString Title = FKeptOnly ? QStringLiteral("%1 over the %2 kept samples").arg(Window).arg(FKept)
                                  : QStringLiteral("%1 at zero padding %2").arg(Window).arg(FKept);
  C.SetTitle(Title);
  C.SetXMin(-ResponseBins);
  C.SetXMax(ResponseBins);
  C.SetXTicks(XTicks);
  C.SetXName(QStringLiteral("Offset in bins"));
  C.SetXPrecision(ChartPrecision);
  C.SetYMin(LevelFloor);
  C.SetYMax(LevelTop);
  C.SetYTicks(YTicks);
  C.SetYName(QStringLiteral("Level in dB"));
  C.SetYPrecision(ChartPrecision);
  for (std::size_t k = 0; k < Levels.size(); ++k) {
    C.AddX(-ResponseBins + static_cast<double>(k) / TWindowFigureCache::ResponsePerBin);
    C.AddY(Shown(Levels[k]));
  }
  C.AddSeries(static_cast<int>(Levels.size()), clYellow, psSolid, 1, pmCopy, clBlack, bsClear);
  AddLine(C, -ResponseBins, -3.0, ResponseBins, -3.0, clAqua);
  if (Figures.HighestSideLobe && *Figures.HighestSideLobe > LevelFloor)
    AddLine(C, -ResponseBins, *Figures.HighestSideLobe, ResponseBins, *Figures.HighestSideLobe, clFuchsia);
  if (Figures.Enbw) {
    const double Half = std::min(*Figures.Enbw / 2, ResponseBins);
    const double Corners[4][2] = {{-Half, LevelFloor}, {-Half, 0.0}, {Half, 0.0}, {Half, LevelFloor}};
    for (const auto& Corner : Corners) {
      C.AddX(Corner[0]);
      C.AddY(Corner[1]);
    }
    C.AddSeries(4, clWhite, psSolid, 1, pmCopy, clBlack, bsClear);
  }
  C.EndUpdate();
  const QString Description = ResponseDescription(Title, Figures);
  if (C.accessibleDescription() != Description) C.setAccessibleDescription(Description);
}

void TWindowFiguresDialog::RowSelected(int Row) {
  if (FSelecting || Row < 0 || Row == FWindow) return;
  FWindow = Row;
  DrawResponse();
  emit WindowChosen(Row);
}

QString TWindowFiguresDialog::TableText() const {
  QStringList Lines = {Caption->text()};
  QStringList Fields;
  for (int Column = 0; Column < FigureColumnCount; ++Column) Fields << ColumnText(Column);
  Lines << Fields.join('\t');
  for (int Row = 0; Row < WindowTableSize(); ++Row) {
    Fields.clear();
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
  return QDialog::eventFilter(Watched, Event);
}
