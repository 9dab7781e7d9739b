// One warning box at a time: the guard alone (re-entrant raises from inside
// the handler, as a modal box's event loop makes them), then a real chart
// that faults on every redraw, then the main window with both charts and a
// save error, its box resizing the window while it is open.

#include "WarningGuard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <limits>
#include <string>
#include <vector>

#include "Test.h"
#include "TechGraph.h"
#include "PaneSize.h"

namespace {

using TTexts = std::vector<std::string>;

// A handler that records every call and its depth and runs Inside while "open".
struct TRecorder {
  TTexts Shown;
  int Depth = 0;
  int Deepest = 0;
  std::function<void(const std::string&)> Inside;
  TWarningGuard::THandler Handler() {
    return [this](const std::string& Text) {
      Deepest = std::max(Deepest, ++Depth);
      Shown.push_back(Text);
      if (Inside) Inside(Text);
      --Depth;
    };
  }
};

TEST(WarningGuard, RaisesFromInsideTheHandlerQueueOnceEachAndShowAfterIt) {
  TRecorder Box;
  TWarningGuard Guard(Box.Handler());
  int Calls = 0;
  Box.Inside = [&](const std::string&) {
    if (++Calls > 1) return;
    EXPECT_TRUE(Guard.Open());
    for (const char* Text : {"B", "A", "C", "B", "C", "A"}) Guard.Show(Text);
    EXPECT_EQ(Guard.Queued(), (TTexts{"B", "C"}));  // "A" is the open one
  };
  Guard.Show("A");
  EXPECT_EQ(Box.Shown, (TTexts{"A", "B", "C"}));
  EXPECT_EQ(Box.Deepest, 1);
  EXPECT_FALSE(Guard.Open());
  EXPECT_TRUE(Guard.Queued().empty());
  Guard.Show("A");  // a plain message shows every time it is raised anew
  EXPECT_EQ(Box.Shown.size(), 4u);
}

TEST(WarningGuard, RepeatingTextStaysQuietUntilARedrawWithoutIt) {
  TRecorder Box;
  TWarningGuard Guard(Box.Handler());
  Guard.ShowRepeating("Wrong scale input");
  Guard.ShowRepeating("Wrong graph input");
  Guard.Redrawn({"Wrong scale input", "Wrong graph input"});
  Guard.ShowRepeating("Wrong scale input");
  Guard.ShowRepeating("Wrong graph input");
  EXPECT_EQ(Box.Shown, (TTexts{"Wrong scale input", "Wrong graph input"}));
  Guard.Redrawn({"Wrong graph input"});  // the axes drew cleanly once
  Guard.ShowRepeating("Wrong scale input");
  Guard.ShowRepeating("Wrong graph input");
  EXPECT_EQ(Box.Shown, (TTexts{"Wrong scale input", "Wrong graph input", "Wrong scale input"}));
  Guard.Show("Wrong graph input");  // not a redraw's check: never quiet
  EXPECT_EQ(Box.Shown.size(), 4u);
}

TEST(WarningGuard, AThrowingHandlerLeavesTheGuardClosed) {
  TWarningGuard Guard([](const std::string&) { throw std::runtime_error("box failed"); });
  EXPECT_THROW(Guard.Show("A"), std::runtime_error);
  EXPECT_FALSE(Guard.Open());
}

constexpr double Infinity = std::numeric_limits<double>::infinity();

// A chart whose top is infinite faults on every redraw.
TEST(ChartWarnings, AFaultOnEveryRedrawOpensOneBoxUntilACleanPaint) {
  TTechGraph Chart;
  Chart.resize(TPaneSize::Width, TPaneSize::Height);
  QStringList Shown;
  int Depth = 0, Deepest = 0, PaintsWhileOpen = 0;
  Chart.SetWarningHandler([&](const QString& Text) {
    Deepest = std::max(Deepest, ++Depth);
    Shown << Text;
    Chart.Paint();  // repaints while the box is open still draw
    Chart.resize(Chart.width() + 7, Chart.height() + 5);
    QApplication::processEvents();
    PaintsWhileOpen += Chart.ScreenImage().size() == Chart.size();
    --Depth;
  });
  Chart.show();
  QApplication::processEvents();
  Chart.SetYMax(Infinity);
  ASSERT_FALSE(Shown.isEmpty());
  const QStringList First = Shown;
  QStringList Distinct = Shown;
  EXPECT_EQ(Distinct.removeDuplicates(), 0) << First.join("; ").toStdString();
  EXPECT_EQ(Deepest, 1);
  EXPECT_GT(PaintsWhileOpen, 0);
  for (int I = 0; I < 5; ++I) {
    Chart.Paint();
    Chart.Replot();
    Chart.resize(Chart.width() - 3, Chart.height());
    QApplication::processEvents();
  }
  EXPECT_EQ(Shown, First) << "the fault persists, its boxes were closed";
  Chart.SetYMax(10);  // one clean paint
  Chart.SetYMax(Infinity);
  EXPECT_EQ(Shown.size(), 2 * First.size());
  EXPECT_EQ(Deepest, 1);
}

class WindowWarnings : public ::testing::Test {
protected:
  void SetUp() override {
    Form = std::make_unique<TTestForm>();
    Form->show();
    QApplication::processEvents();
  }
  std::unique_ptr<TTestForm> Form;
};

// Both charts fault, the window is resized and a save error raised while the
// first box is open: never two boxes at once, then one box per distinct text.
TEST_F(WindowWarnings, BoxesNeverStackAndDrainOncePerText) {
  const QString SaveError = QStringLiteral("Cannot save \"x.png\": Permission denied");
  QStringList Shown;
  int Depth = 0, Deepest = 0;
  bool Nested = false;
  Form->Hooks().ShowWarning = [&](const QString& Text) {
    Deepest = std::max(Deepest, ++Depth);
    Shown << Text;
    if (!Nested) {
      Nested = true;
      EXPECT_TRUE(Form->WarningOpen());
      TTechGraph& Lower = *Form->TechGraph2;
      Lower.SetXMax(std::nan(""));  // the open text again, from the other chart
      Lower.SetYLog(true);
      Lower.SetYMin(0);  // a text of its own
      for (int I = 0; I < 20; ++I) {
        Form->resize(Form->width() + (I % 2 ? -9 : 11), Form->height() + 3);
        QApplication::processEvents();
        Form->ShowGuardedWarning(SaveError);
        Form->TimerTimer();  // no cycle while a box is open
      }
    }
    --Depth;
  };
  Form->TechGraph1->SetYMax(Infinity);
  EXPECT_EQ(Deepest, 1);
  ASSERT_FALSE(Shown.isEmpty());
  EXPECT_TRUE(Shown.contains(SaveError));
  EXPECT_TRUE(Shown.contains(QStringLiteral("Only positive values in log scale")));
  EXPECT_EQ(Shown.front(), QStringLiteral("Wrong scale input"));
  QStringList Distinct = Shown;
  EXPECT_EQ(Distinct.removeDuplicates(), 0) << Shown.join("; ").toStdString();
  EXPECT_FALSE(Form->WarningOpen());

  // The faults persist; repaints and resizes open no more boxes, so Run and
  // Stop can be reached.
  const int Boxes = Shown.size();
  for (int I = 0; I < 10; ++I) {
    Form->resize(Form->width() + 5, Form->height() - 2);
    QApplication::processEvents();
  }
  EXPECT_EQ(Shown.size(), Boxes);
  QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
  EXPECT_TRUE(Form->Timer->isActive());
  QTest::mouseClick(Form->SpeedButton1, Qt::LeftButton);
  EXPECT_FALSE(Form->Timer->isActive());
  EXPECT_EQ(Form->SpeedButton1->text(), QStringLiteral("Run"));
  Form->ShowGuardedWarning(SaveError);  // a new save error shows again
  EXPECT_EQ(Shown.size(), Boxes + 1);
}

}  // namespace
