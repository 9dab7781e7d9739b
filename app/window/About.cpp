/*
 * Builds the About dialog from child widgets at fixed pixel positions, without a layout; as
 * children they are deleted with the dialog. Each change from hidden to visible passes through
 * setVisible, which places the dialog before QDialog shows it.
 */
#include "About.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "Icons.h"
#include "Version.h"

namespace {

constexpr int ClientWidth = 419;
constexpr int ClientHeight = 385;

QLabel* MakeLabel(const QString& Caption, int Left, int Top, QWidget* Owner) {
  auto* Label = new QLabel(Caption, Owner);
  Label->move(Left, Top);
  Label->adjustSize();
  return Label;
}

}  // namespace

TAboutForm::TAboutForm(QWidget* Owner) : QDialog(Owner) {
  setWindowTitle("About Quenzel");
  setFixedSize(ClientWidth, ClientHeight);

  Image1 = new QLabel(this);
  Image1->setGeometry(12, 16, 37, 37);
  Image1->setPixmap(QuenzelAboutPicture());
  Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Image1->setAccessibleName("Quenzel icon");

  Label1 = MakeLabel("Quenzel", 56, 16, this);
  QFont Bold = Label1->font();
  Bold.setBold(true);
  Label1->setFont(Bold);
  // Bold text is wider than the text MakeLabel measured, so the label is sized again or its end
  // would be cut off.
  Label1->adjustSize();
  Label3 = MakeLabel("Released: June, 1998", 60, 64, this);
  Label4 = MakeLabel(QStringLiteral("Version: %1").arg(QLatin1String(QuenzelVersion)), 60, 88, this);

  Bevel1 = new QFrame(this);
  Bevel1->setFrameShape(QFrame::HLine);
  Bevel1->setFrameShadow(QFrame::Sunken);
  Bevel1->setGeometry(60, 344, 353, 2);

  Button1 = new QPushButton("OK", this);
  Button1->setGeometry(324, 356, 87, 25);
  Button1->setDefault(true);
  connect(Button1, &QPushButton::clicked, this, &TAboutForm::Button1Click);
}

void TAboutForm::Button1Click() { accept(); }

// A moved dialog is not placed over its owner by QDialog.
void TAboutForm::setVisible(bool Visible) {
  if (Visible && !isVisible()) {
    const QWidget* Owner = parentWidget() ? parentWidget()->window() : this;
    // The fixed size makes rect() right before the first showing. On an available area of 1920 x
    // 1080 at 0,0 the centres are (959, 539) and (209, 192), so the dialog goes to (750, 347).
    if (const QScreen* Screen = Owner->screen()) move(Screen->availableGeometry().center() - rect().center());
  }
  QDialog::setVisible(Visible);
}
