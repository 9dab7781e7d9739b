/*
 * Builds a form of seven edits and a tick box from one table and turns what is typed back into a
 * TImpairments. SetImpairments writes the settings out through FieldValue; Commit reads the whole
 * form back through ParseField and SetField and tells the owner by signal. FSettings holds the
 * last accepted values, and FRefused remembers that an entry has been refused since then. The
 * edits and the tick box have to exist before SetImpairments runs, so the constructor calls it
 * last.
 */
#include "ImpairmentsDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "Setup.h"

namespace {

struct TFieldRow {
  TImpairmentField Field;
  const char* Label;
  const char* Tip;
};

// The form shows its rows in this order, but FEdits is indexed by the enum's value. A field
// without a row would leave a null edit there, and FieldCount has to cover the largest value. The
// labels and tips hold non-ASCII characters and are read as UTF-8.
const TFieldRow FieldRows[] = {
    {TImpairmentField::NoiseSigma, "&Noise RMS \u03c3 (mm/s):", "White Gaussian noise of this RMS level, 0 to 1000; 0: off."},
    {TImpairmentField::NoiseSeed, "&Seed:", "A whole number, 0 to 2147483647: the same seed gives the same noise."},
    {TImpairmentField::QuantiserBits, "Quantiser &bits:", "An ideal quantiser of 1 to 24 bits; 0: off."},
    {TImpairmentField::FullScale, "&Full scale (mm/s):", "The quantiser's full scale FS, above 0 up to 100000: "
                                                         "steps of 2\u00b7FS / 2^bits."},
    {TImpairmentField::ClipLevel, "&Clip level L (mm/s):", "Clips the signal to \u2212L to L, 0 to 100000; 0: off."},
    {TImpairmentField::A2, "Nonlinearity a&2:", "y = x + a2\u00b7x\u00b2 + a3\u00b7x\u00b3; a2 from \u221210 to 10."},
    {TImpairmentField::A3, "Nonlinearity a&3:", "a3 from \u221210 to 10."},
};

bool WholeField(TImpairmentField Field) {
  return Field == TImpairmentField::NoiseSeed || Field == TImpairmentField::QuantiserBits;
}

// Typing and display share this locale, so a displayed number can be read back: 1000 is written
// without a separator, and an English "1,000" is refused rather than taken as 1000.
QLocale EntryLocale() {
  QLocale Locale = QLocale::system();
  Locale.setNumberOptions(QLocale::RejectGroupSeparator | QLocale::OmitGroupSeparator);
  return Locale;
}

double FieldValue(const TImpairments& S, TImpairmentField Field) {
  switch (Field) {
    case TImpairmentField::NoiseSigma: return S.NoiseSigma;
    case TImpairmentField::NoiseSeed: return S.NoiseSeed;
    case TImpairmentField::QuantiserBits: return S.QuantiserBits;
    case TImpairmentField::FullScale: return S.FullScale;
    case TImpairmentField::ClipLevel: return S.ClipLevel;
    case TImpairmentField::A2: return S.A2;
    case TImpairmentField::A3: return S.A3;
  }
  return 0;
}

void SetField(TImpairments& S, TImpairmentField Field, double Value) {
  switch (Field) {
    case TImpairmentField::NoiseSigma: S.NoiseSigma = Value; break;
    case TImpairmentField::NoiseSeed: S.NoiseSeed = static_cast<std::int32_t>(Value); break;
    case TImpairmentField::QuantiserBits: S.QuantiserBits = static_cast<std::int32_t>(Value); break;
    case TImpairmentField::FullScale: S.FullScale = Value; break;
    case TImpairmentField::ClipLevel: S.ClipLevel = Value; break;
    case TImpairmentField::A2: S.A2 = Value; break;
    case TImpairmentField::A3: S.A3 = Value; break;
  }
}

// A whole field takes digits alone; a decimal one the locale's number.
bool ParseField(TImpairmentField Field, const QString& Text, double& Value) {
  const QLocale Locale = EntryLocale();
  bool Ok = false;
  if (WholeField(Field)) {
    // Read as 64 bits, so 3000000000 still parses and is left to ValidImpairmentValue to judge; a
    // double holds it exactly.
    const qlonglong Whole = Locale.toLongLong(Text.trimmed(), &Ok);
    Value = static_cast<double>(Whole);
  } else {
    Value = Locale.toDouble(Text.trimmed(), &Ok);
  }
  return Ok && ValidImpairmentValue(Field, Value);
}

}  // namespace

TImpairmentsDialog::TImpairmentsDialog(QWidget* Owner) : QDialog(Owner) {
  setWindowTitle(QStringLiteral("Signal Impairments"));
  setModal(false);
  auto* Layout = new QVBoxLayout(this);
  auto* Form = new QFormLayout;
  Layout->addLayout(Form);
  for (const TFieldRow& Row : FieldRows) {
    auto* Edit = new QLineEdit(this);
    Edit->setToolTip(QString::fromUtf8(Row.Tip));
    auto* Label = new QLabel(QString::fromUtf8(Row.Label), this);
    Label->setBuddy(Edit);
    Form->addRow(Label, Edit);
    FEdits[static_cast<int>(Row.Field)] = Edit;
    connect(Edit, &QLineEdit::editingFinished, this, &TImpairmentsDialog::Commit);
    if (Row.Field == TImpairmentField::NoiseSeed) {
      EveryTickBox = new QCheckBox(QStringLiteral("New noise every &Run tick"), this);
      EveryTickBox->setToolTip(QStringLiteral("While Run is on, tick t uses seed + t; off, the noise stays."));
      Form->addRow(QString(), EveryTickBox);
      connect(EveryTickBox, &QCheckBox::toggled, this, &TImpairmentsDialog::Commit);
    }
  }
  Layout->addWidget(new QLabel(QStringLiteral("Each value 0 is off."), this));
  auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  CloseButton = Buttons->button(QDialogButtonBox::Close);
  // Closing hides the dialog, so its edits and FSettings are still there at the next Open.
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
  Layout->addWidget(Buttons);
  SetImpairments(FSettings);
}

void TImpairmentsDialog::SetImpairments(const TImpairments& Settings) {
  FSettings = Settings;
  FRefused = false;
  const QLocale Locale = EntryLocale();
  for (const TFieldRow& Row : FieldRows) {
    const double Value = FieldValue(Settings, Row.Field);
    Edit(Row.Field)->setText(WholeField(Row.Field) ? Locale.toString(static_cast<qlonglong>(Value))
                                                   : Locale.toString(Value, 'g', 15));
  }
  // setChecked emits toggled, which would run Commit and emit Entered from here; setText does not
  // emit editingFinished, so the edits need no blocker.
  const QSignalBlocker Quiet(EveryTickBox);
  EveryTickBox->setChecked(Settings.NewNoiseEveryTick);
}

void TImpairmentsDialog::Open() {
  show();
  raise();
  activateWindow();
}

// Stops at the first invalid edit with Settings partly overwritten, so callers pass a copy. One
// bad edit also holds back valid entries in the others.
bool TImpairmentsDialog::ReadEdits(TImpairments& Settings) const {
  for (const TFieldRow& Row : FieldRows) {
    double Value = 0;
    if (!ParseField(Row.Field, Edit(Row.Field)->text(), Value)) return false;
    SetField(Settings, Row.Field, Value);
  }
  Settings.NewNoiseEveryTick = EveryTickBox->isChecked();
  return true;
}

void TImpairmentsDialog::Commit() {
  TImpairments Read = FSettings;
  if (!ReadEdits(Read)) {
    FRefused = true;
    emit Refused();
    return;
  }
  // Leaving an edit unchanged is not news, except after a refusal: with 5 accepted, "abc" is
  // Refused, and typing 5 again equals FSettings but is still Entered, so the owner learns that
  // the form is valid again.
  if (SameImpairments(Read, FSettings) && !FRefused) return;
  FSettings = Read;
  FRefused = false;
  emit Entered(FSettings);
}
