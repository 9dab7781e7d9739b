/*
 * Shows one analysis as a table of measures with a line about the lobes below it, and copies both
 * as text. Show turns a TMeasurements into FRows and writes the cells and the line from them.
 * TableText works from the same FRows and the label's text, so a copy matches what was last shown.
 * The constructor shows an empty analysis first, so the table has its items and a copy has rows
 * before any real one arrives.
 */
#include "MeasurementsDialog.h"

#include <QClipboard>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Column 0 holds the measure's name and has no constant here. The order has to match the header
// labels in the constructor and the Cells array in Show.
enum TColumn { ValueColumn = 1, UnitColumn = 2, LinesColumn = 3, ColumnCount = 4 };

std::string DecimalSeparator() { return QLocale::system().decimalPoint().toStdString(); }

// A lobe whose Last lies before its First is empty. Both ends are included: First 7 and Last 13
// give "7–13", which is seven lines.
QString LobeText(const TLobe& Lobe) {
  return Lobe.Last < Lobe.First ? QStringLiteral("none") : QStringLiteral("%1\u2013%2").arg(Lobe.First).arg(Lobe.Last);
}

QString LobesLine(const TMeasurements& M) {
  const std::string Why = WhyNoFundamental(M);
  // Without a fundamental the lobes mean nothing, so the reason takes the place of the whole line.
  if (!Why.empty()) return QStringLiteral("Every measure is none: %1.").arg(QString::fromStdString(Why));
  // The arguments fill the lowest free numbers in turn, so their order matters: half width 3,
  // lobes 0–3 and 7–13 and 100 noise lines read "Lobes of ±3 lines: DC 0–3, fundamental 7–13;
  // noise on 100 lines."
  return QStringLiteral("Lobes of \u00b1%1 lines: DC %2, fundamental %3; noise on %4 lines.")
      .arg(M.HalfWidth)
      .arg(LobeText(M.DcLobe), LobeText(M.FundamentalLobe))
      .arg(M.NoiseLines);
}

}  // namespace

TMeasurementsDialog::TMeasurementsDialog(QWidget* Owner) : QDialog(Owner) {
  setWindowTitle(QStringLiteral("Measurements"));
  setModal(false);
  auto* Layout = new QVBoxLayout(this);
  Table = new QTableWidget(MeasureRowCount, ColumnCount, this);
  Table->setHorizontalHeaderLabels({QStringLiteral("Measure"), QStringLiteral("Value"), QStringLiteral("Unit"),
                                    QStringLiteral("Lines")});
  Table->verticalHeader()->hide();
  Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  Table->setSelectionBehavior(QAbstractItemView::SelectRows);
  Table->horizontalHeader()->setStretchLastSection(true);
  Table->setAccessibleName(QStringLiteral("Measurements"));
  Layout->addWidget(Table);
  Lobes = new QLabel(this);
  Lobes->setWordWrap(true);
  Layout->addWidget(Lobes);
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  CopyButton = Buttons->addButton(QStringLiteral("&Copy"), QDialogButtonBox::ActionRole);
  CopyButton->setToolTip(QStringLiteral("Copy the table as tab-separated text"));
  CloseButton = Buttons->button(QDialogButtonBox::Close);
  connect(CopyButton, &QPushButton::clicked, this, &TMeasurementsDialog::CopyTable);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
  Layout->addWidget(Buttons);
  resize(560, 460);
  Show(TMeasurements{});
  // Comes after Show, because the width is taken from the names that Show has just written.
  Table->resizeColumnToContents(0);
}

// The cells are rewritten in place, so a screen reader keeps its row.
void TMeasurementsDialog::Show(const TMeasurements& M) {
  FRows = MeasureRows(M);
  const std::string Separator = DecimalSeparator();
  for (int Row = 0; Row < MeasureRowCount; ++Row) {
    const TMeasureRow& R = FRows[Row];
    const QString Definition = QString::fromUtf8(R.Definition);
    const QString Note = QString::fromStdString(MissingNote(R, M));
    const QString Cells[ColumnCount] = {QString::fromUtf8(R.Name), QString::fromStdString(FormatValue(R, Separator)),
                                        QString::fromUtf8(R.Unit), QString::fromStdString(R.Lines)};
    for (int Column = 0; Column < ColumnCount; ++Column) {
      // Null at the first Show only; the table then owns the item, and later calls reuse it.
      QTableWidgetItem* Item = Table->item(Row, Column);
      if (!Item) {
        Item = new QTableWidgetItem;
        Table->setItem(Row, Column, Item);
      }
      if (Item->text() != Cells[Column]) Item->setText(Cells[Column]);
      // The value cell of a missing measure also says why it is none; the other cells of the row
      // keep the plain definition.
      const QString Tip = Column == ValueColumn && !Note.isEmpty() ? Definition + QStringLiteral("\nNone: ") + Note
                                                                     : Definition;
      if (Item->toolTip() != Tip) Item->setToolTip(Tip);
    }
  }
  const QString Line = LobesLine(M);
  if (Lobes->text() != Line) Lobes->setText(Line);
}

void TMeasurementsDialog::Open() {
  show();
  raise();
  activateWindow();
}

QString TMeasurementsDialog::TableText() const {
  return QString::fromStdString(MeasurementsTabText(FRows, DecimalSeparator())) + Lobes->text() +
         QStringLiteral("\n");
}

void TMeasurementsDialog::CopyTable() { QGuiApplication::clipboard()->setText(TableText()); }
