// The one QApplication of a widget test program (QT in tests/CMakeLists.txt,
// which links this file's object into each of them): created before the first test
// and destroyed after the last, before Qt's own globals go. Whatever must
// precede it (offscreen screens, the locale) is set during static
// initialisation.

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace {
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

[[maybe_unused]] ::testing::Environment* const QtTestApp = ::testing::AddGlobalTestEnvironment(new TQtTestApp);
}  // namespace
