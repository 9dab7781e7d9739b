#pragma once
// TAboutForm: the About dialog with the program's name, release and
// version; fixed size, closed by its "OK" button.

#include <QDialog>

class QLabel;
class QFrame;
class QPushButton;

class TAboutForm : public QDialog {
  Q_OBJECT

public:
  explicit TAboutForm(QWidget* Owner = nullptr);

  void Button1Click();

  // Every showing opens in the middle of the screen the owner is on.
  void setVisible(bool Visible) override;

  QLabel* Image1;
  QLabel* Label1;
  QLabel* Label3;
  QLabel* Label4;
  QFrame* Bevel1;
  QPushButton* Button1;
};
