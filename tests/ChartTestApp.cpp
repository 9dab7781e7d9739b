#include "ChartTestApp.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace {
// Owns the application for the test program; it goes before Qt's own
// globals do, at the end of the run.
class TApplicationEnvironment : public ::testing::Environment {
public:
  void TearDown() override { App.reset(); }
  std::unique_ptr<QApplication> App;
};

TApplicationEnvironment* Environment() {
  static auto* Env = static_cast<TApplicationEnvironment*>(::testing::AddGlobalTestEnvironment(new TApplicationEnvironment));
  return Env;
}
const bool Registered = Environment() != nullptr;
}  // namespace

void EnsureApplication() {
  static int Argc = 1;
  static char Name[] = "chart-test";
  static char* Argv[] = {Name, nullptr};
  if (QApplication::instance()) return;
  Environment()->App = std::make_unique<QApplication>(Argc, Argv);
}
TPaneChart::TPaneChart() {
  EnsureApplication();
  Graph = std::make_unique<TTechGraph>();
  Graph->SetWarningHandler([this](const QString& Text) { Warnings << Text; });
  Graph->resize(488, 270);
  Graph->BeginUpdate();
  Graph->SetColor(clBlack);
  Graph->SetChartFont(QStringLiteral("Arial"), -13);
  Graph->SetColorAxis(clLime);
  Graph->SetColorTicks(clGray);
  Graph->SetTitle(QStringLiteral("Title"));
  Graph->SetXMin(-10);
  Graph->SetXMax(-5);
  Graph->SetXTicks(4);
  Graph->SetXName(QStringLiteral("X-axis name"));
  Graph->SetXLog(false);
  Graph->SetXDates(false);
  Graph->SetXPrecision(3);
  Graph->SetYMin(-10);
  Graph->SetYMax(10);
  Graph->SetYTicks(4);
  Graph->SetYName(QStringLiteral("Y-axis name"));
  Graph->SetYLog(false);
  Graph->SetYPrecision(3);
  Graph->EndUpdate();
}
