// Quenzel: starts the application with its main window and runs it.

#include <QApplication>

#include "Icons.h"
#include "Test.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  Application.setApplicationName("Quenzel");
  Application.setApplicationDisplayName("Quenzel");
  Application.setWindowIcon(QuenzelWindowIcon());
  TTestForm TestForm;
  TestForm.show();
  return Application.exec();
}
