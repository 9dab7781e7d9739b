// Quenzel: starts the application with its main window and runs it.

#include <QApplication>

#include "Icons.h"
#include "Test.h"

int main(int argc, char* argv[]) {
  QApplication Application(argc, argv);
  // The application title; a display name would be appended to every window
  // title by the platform ("Warning — Quenzel"), so none is set.
  Application.setApplicationName("Quenzel");
  Application.setWindowIcon(QuenzelWindowIcon());
  TTestForm TestForm;
  TestForm.show();
  return Application.exec();
}
