#include "WindowChoice.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStandardItemModel>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "AccessibleControls.h"
#include "QtChartLocale.h"
#include "WindowLabels.h"
#include "WindowTable.h"

namespace {

// The edit right of "Divide freq." (which ends at 154), its label ending at 192.
constexpr int LabelLeft = 156;
constexpr int LabelRight = 192;
constexpr int EditLeft = 196;
constexpr int EditTop = 530;
constexpr int EditWidth = 66;
constexpr int EditHeight = 24;
constexpr int ArrowWidth = 15;
// The list shows every group without scrolling on a screen of 800 rows.
constexpr int VisibleItems = 24;

const char* GroupHeader(TWindowGroup Group) {
  switch (Group) {
    case TWindowGroup::LowSideLobes: return "Low side lobes";
    case TWindowGroup::FlatTops: return "Flat tops";
    case TWindowGroup::Adjustable: return "Adjustable";
    default: return "";
  }
}

// The box's items in order: a table index, or -1 for a separator or header.
const std::vector<int>& ItemWindows() {
  static const std::vector<int> Items = [] {
    std::vector<int> List;
    for (int Window = 0; Window < WindowTableSize(); ++Window) {
      const TWindowGroup Group = WindowEntry(Window).Group;
      if (Group != TWindowGroup::Classic && WindowEntry(Window - 1).Group != Group) {
        if (WindowEntry(Window - 1).Group == TWindowGroup::Classic) List.push_back(-1);  // the separator
        List.push_back(-1);                                                                 // the header
      }
      List.push_back(Window);
    }
    return List;
  }();
  return Items;
}

bool Adjustable(int Window) { return Window >= 0 && Window < WindowTableSize() && WindowEntry(Window).Adjustable(); }

QToolButton* MakeArrow(Qt::ArrowType Arrow, QWidget* Owner) {
  auto* Button = new QToolButton(Owner);
  Button->setArrowType(Arrow);
  Button->setAutoRepeat(true);
  Button->setFocusPolicy(Qt::NoFocus);
  Button->setCursor(Qt::ArrowCursor);
  return Button;
}

// The items as ItemWindows lists them: two non-windows in a row are the
// separator, one before a window is its group's header.
void FillBox(QComboBox* Box) {
  auto* Model = qobject_cast<QStandardItemModel*>(Box->model());
  const std::vector<int>& Items = ItemWindows();
  for (std::size_t Item = 0; Item < Items.size(); ++Item) {
    if (Items[Item] >= 0) {
      Box->addItem(QString::fromUtf8(WindowEntry(Items[Item]).Caption));
    } else if (Items[Item + 1] < 0) {
      Box->insertSeparator(Box->count());
    } else {
      // A header names its group and cannot be chosen; the keys pass over it.
      const QString Caption = QString::fromUtf8(GroupHeader(WindowEntry(Items[Item + 1]).Group));
      Box->addItem(Caption);
      QStandardItem* Header = Model->item(Box->count() - 1);
      Header->setFlags(Header->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
      QFont Bold = Box->font();
      Bold.setBold(true);
      Header->setFont(Bold);
    }
  }
  Box->setMaxVisibleItems(VisibleItems);
}

}  // namespace

TWindowChoice::TWindowChoice(QComboBox* Box, QWidget* Owner) : QObject(Owner), FBox(Box) {
  FillBox(Box);
  FParameters.resize(static_cast<std::size_t>(WindowTableSize()));
  for (int Window = 0; Window < WindowTableSize(); ++Window)
    FParameters[static_cast<std::size_t>(Window)] = DefaultWindowParameter(Window);
  Label = new QLabel(Owner);
  Label->setGeometry(LabelLeft, EditTop, LabelRight - LabelLeft, EditHeight);
  Label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Edit = new QLineEdit(Owner);
  Edit->setGeometry(EditLeft, EditTop, EditWidth, EditHeight);
  Edit->setTextMargins(0, 0, ArrowWidth, 0);
  Label->setBuddy(Edit);
  Up = MakeArrow(Qt::UpArrow, Edit);
  Down = MakeArrow(Qt::DownArrow, Edit);
  const int Half = EditHeight / 2;
  Up->setGeometry(EditWidth - ArrowWidth, 0, ArrowWidth, Half);
  Down->setGeometry(EditWidth - ArrowWidth, Half, ArrowWidth, EditHeight - Half);
  connect(Up, &QToolButton::clicked, this, [this] { Step(1); });
  connect(Down, &QToolButton::clicked, this, [this] { Step(-1); });
  Edit->installEventFilter(this);
  // Named before any adjustable window is chosen; choosing one names it after the window.
  Edit->setAccessibleName(QStringLiteral("Window parameter"));
  Up->setAccessibleName(QStringLiteral("Window parameter up"));
  Down->setAccessibleName(QStringLiteral("Window parameter down"));
  MarkSpinEdit(Edit, SpinValue());
  ShowParameter();
}

int TWindowChoice::ItemOf(int Window) {
  const std::vector<int>& Items = ItemWindows();
  const auto Found = std::find(Items.begin(), Items.end(), Window);
  return Window >= 0 && Found != Items.end() ? static_cast<int>(Found - Items.begin()) : -1;
}

int TWindowChoice::WindowOf(int Item) {
  const std::vector<int>& Items = ItemWindows();
  return Item >= 0 && Item < static_cast<int>(Items.size()) ? Items[static_cast<std::size_t>(Item)] : -1;
}

int TWindowChoice::Window() const { return std::max(0, WindowOf(FBox->currentIndex())); }

void TWindowChoice::Select(int Window) {
  FBox->setCurrentIndex(std::max(0, ItemOf(Window)));
  ShowParameter();
}

void TWindowChoice::FollowBox() { ShowParameter(); }

double TWindowChoice::Parameter(int Window) const {
  return Adjustable(Window) ? FParameters[static_cast<std::size_t>(Window)] : 0.0;
}

void TWindowChoice::SetParameter(int Window, double Value) {
  if (!Adjustable(Window)) return;
  FParameters[static_cast<std::size_t>(Window)] = WindowParameter(Window, Value);
  if (Window == this->Window()) ShowParameter();
}

bool TWindowChoice::ReadTyped() {
  const int Selected = Window();
  if (!Adjustable(Selected)) return true;
  double Value = 0;
  if (!ReadWindowParameter(Selected, Edit->text().toStdString(), LocaleDecimalSeparator(), Value)) return false;
  FParameters[static_cast<std::size_t>(Selected)] = Value;
  return true;
}

// From what was typed, if it reads; else from the last good value.
void TWindowChoice::Step(int Steps) {
  const int Selected = Window();
  if (!Adjustable(Selected)) return;
  FParameters[static_cast<std::size_t>(Selected)] = SteppedWindowParameter(Selected, ShownValue(), Steps);
  ShowParameter();
  emit ParameterEntered();
  AnnounceValue(Edit, Parameter(Selected));
}

// As if Value were typed and entered: the window reads it and refuses a
// value outside the range as it refuses one typed.
void TWindowChoice::EnterValue(const QVariant& Value) {
  const int Selected = Window();
  bool Number = false;
  const double Given = Value.toDouble(&Number);
  if (!Adjustable(Selected) || !Number || !std::isfinite(Given)) return;
  const TWindowParameter& P = WindowEntry(Selected).Parameter;
  const std::string Separator = LocaleDecimalSeparator();
  // Within the range as the edit writes its values; outside it every digit
  // stays, so that no value out of range is rounded into it.
  QString Text = Given >= P.Min && Given <= P.Max
                     ? QString::fromStdString(WindowParameterText(Selected, Given, Separator))
                     : QString::number(Given, 'g', QLocale::FloatingPointShortest);
  Edit->setText(Text.replace(QLatin1Char('.'), QString::fromStdString(Separator)));
  emit ParameterEntered();
  double Read = 0;
  if (ReadWindowParameter(Selected, Edit->text().toStdString(), Separator, Read)) AnnounceValue(Edit, Read);
}

// The parameter the edit's text stands for; the last good one for a text
// that does not read.
double TWindowChoice::ShownValue() const {
  const int Selected = Window();
  double Value = Parameter(Selected);
  ReadWindowParameter(Selected, Edit->text().toStdString(), LocaleDecimalSeparator(), Value);
  return Value;
}

// The range is the selected window's, so it is read at every question.
TSpinValue TWindowChoice::SpinValue() {
  auto Range = [this] { return WindowEntry(Window()).Parameter; };
  return {[this]() -> QVariant { return ShownValue(); },
          [Range]() -> QVariant { return Range().Min; },
          [Range]() -> QVariant { return Range().Max; },
          [Range]() -> QVariant { return Range().Step; },
          [this](int Steps) { Step(Steps); },
          [this](const QVariant& Value) { EnterValue(Value); }};
}

void TWindowChoice::ShowParameter() {
  const int Selected = Window();
  const bool Shown = Adjustable(Selected);
  Label->setVisible(Shown);
  Edit->setVisible(Shown);
  if (!Shown) return;
  const TWindowParameter& P = WindowEntry(Selected).Parameter;
  const std::string Separator = LocaleDecimalSeparator();
  Label->setText(QString::fromStdString(WindowParameterLabel(Selected)));
  Edit->setText(QString::fromStdString(WindowParameterText(Selected, Parameter(Selected), Separator)));
  const QString Name = QStringLiteral("%1 %2").arg(QString::fromUtf8(WindowEntry(Selected).Caption),
                                                   QString::fromUtf8(P.Symbol));
  Edit->setAccessibleName(Name);
  const QString Range = QStringLiteral("%1 to %2 in steps of %3%4")
                            .arg(QString::fromStdString(WindowParameterText(Selected, P.Min, Separator)),
                                 QString::fromStdString(WindowParameterText(Selected, P.Max, Separator)),
                                 QString::fromStdString(WindowParameterText(Selected, P.Step, Separator)),
                                 *P.Unit ? QStringLiteral(" ") + QString::fromUtf8(P.Unit) : QString());
  Edit->setToolTip(QStringLiteral("The window's parameter, ") + Range + QStringLiteral("; Enter or an arrow applies it"));
  Edit->setAccessibleDescription(Edit->toolTip());
  Up->setAccessibleName(Name + QStringLiteral(" up"));
  Down->setAccessibleName(Name + QStringLiteral(" down"));
}

bool TWindowChoice::eventFilter(QObject* Watched, QEvent* Event) {
  if (Watched == Edit && Event->type() == QEvent::KeyPress) {
    const int Key = static_cast<QKeyEvent*>(Event)->key();
    if (Key == Qt::Key_Up || Key == Qt::Key_Down) {
      Step(Key == Qt::Key_Up ? 1 : -1);
      return true;
    }
    if (Key == Qt::Key_Return || Key == Qt::Key_Enter) {
      emit ParameterEntered();
      return true;
    }
  }
  return QObject::eventFilter(Watched, Event);
}
