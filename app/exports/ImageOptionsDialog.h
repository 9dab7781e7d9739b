#pragma once
// TImageOptionsDialog: the scale and size of a PNG picture the chart menu
// saves: the scale from 1 to 8 device pixels per logical pixel, the width
// and height in logical pixels (16 to 8192), and the device size they make,
// which may be at most 8192 pixels a side: past that the dialog says so and
// OK is off. It opens on the chart's own size at the screen's ratio.

#include "ChartPicture.h"

#include <QDialog>
#include <optional>

class QDialogButtonBox;
class QDoubleSpinBox;
class QLabel;
class QSpinBox;

class TImageOptionsDialog : public QDialog {
public:
  TImageOptionsDialog(QWidget* Parent, const TPictureSize& Start);

  TPictureSize Chosen() const;

  QDoubleSpinBox* Scale;
  QSpinBox* Width;
  QSpinBox* Height;
  QLabel* DeviceSize;
  QDialogButtonBox* Buttons;

private:
  void ShowDeviceSize();
};

// The options as the dialog asks for them; none when it is cancelled.
std::optional<TPictureSize> AskImageOptions(QWidget* Parent, const TPictureSize& Start);
