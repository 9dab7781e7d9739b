/*
 * Asks for the scale and logical size of a PNG and shows the device pixels they make. A change in
 * any of the three spin boxes runs the size check again, which rewrites the label and turns OK on
 * or off, so an accepted dialog holds a size that passed. The answer is read from the boxes once
 * the dialog has closed.
 */
#include "ImageOptionsDialog.h"

#include "PictureBounds.h"

#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>

namespace {
constexpr double ScaleStep = 0.25;
constexpr int ScaleDecimals = 2;
}  // namespace

TImageOptionsDialog::TImageOptionsDialog(QWidget* Parent, const TPictureSize& Start) : QDialog(Parent) {
  setWindowTitle(QStringLiteral("PNG Options"));
  Scale = new QDoubleSpinBox(this);
  Scale->setRange(MinPictureScale, MaxPictureScale);
  Scale->setDecimals(ScaleDecimals);
  Scale->setSingleStep(ScaleStep);
  // A start ratio outside the range moves to its nearer end, and the box rounds to its two
  // decimals, so a screen ratio of 1.3333 becomes 1.33.
  Scale->setValue(std::clamp(Start.Ratio, MinPictureScale, MaxPictureScale));
  Scale->setAccessibleName(QStringLiteral("Scale"));
  Width = new QSpinBox(this);
  Height = new QSpinBox(this);
  for (QSpinBox* Side : {Width, Height}) {
    // The range must be set before the values: a QSpinBox stops at 99 by default and would cut a
    // width of 800 down to that.
    Side->setRange(MinPictureSide, MaxPictureSide);
    Side->setSuffix(QStringLiteral(" px"));
  }
  Width->setValue(Start.Logical.width());
  Height->setValue(Start.Logical.height());
  Width->setAccessibleName(QStringLiteral("Width"));
  Height->setAccessibleName(QStringLiteral("Height"));
  DeviceSize = new QLabel(this);
  DeviceSize->setWordWrap(true);
  Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  auto* Form = new QFormLayout(this);
  Form->addRow(QStringLiteral("&Scale (device pixels per pixel):"), Scale);
  Form->addRow(QStringLiteral("&Width:"), Width);
  Form->addRow(QStringLiteral("&Height:"), Height);
  Form->addRow(DeviceSize);
  Form->addRow(Buttons);
  connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(Scale, &QDoubleSpinBox::valueChanged, this, &TImageOptionsDialog::ShowDeviceSize);
  connect(Width, &QSpinBox::valueChanged, this, &TImageOptionsDialog::ShowDeviceSize);
  connect(Height, &QSpinBox::valueChanged, this, &TImageOptionsDialog::ShowDeviceSize);
  // The values were set before the signals were connected, so the label and OK need this first
  // call.
  ShowDeviceSize();
}

TPictureSize TImageOptionsDialog::Chosen() const { return {QSize(Width->value(), Height->value()), Scale->value()}; }

void TImageOptionsDialog::ShowDeviceSize() {
  const TPictureSize Size = Chosen();
  // Boxes within their own ranges can still make too large a picture together: 8192 pixels at
  // scale 2 is past the bound.
  const QString Problem = PictureSizeProblem(Size);
  const QSize Device = PictureDeviceSize(Size);
  DeviceSize->setText(Problem.isEmpty() ? QStringLiteral("The picture: %1 \u00d7 %2 pixels.").arg(Device.width()).arg(Device.height())
                                        : QStringLiteral("Too large: %1.").arg(Problem));
  Buttons->button(QDialogButtonBox::Ok)->setEnabled(Problem.isEmpty());
}

std::optional<TPictureSize> AskImageOptions(QWidget* Parent, const TPictureSize& Start) {
  TImageOptionsDialog Dialog(Parent, Start);
  if (Dialog.exec() != QDialog::Accepted) return std::nullopt;
  return Dialog.Chosen();
}
