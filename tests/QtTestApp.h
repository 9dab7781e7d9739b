#pragma once
// One QApplication for a widget test program, created before the first test.

#include <gtest/gtest.h>

#include <QApplication>
#include <memory>

class TQtTestApp : public ::testing::Environment {
public:
  void SetUp() override { FApp = std::make_unique<QApplication>(FArgc, FArgv); }
  void TearDown() override { FApp.reset(); }

private:
  int FArgc = 1;
  char FName[8] = "quenzel";
  char* FArgv[2] = {FName, nullptr};
  std::unique_ptr<QApplication> FApp;
};

inline ::testing::Environment* const QtTestApp = ::testing::AddGlobalTestEnvironment(new TQtTestApp);
