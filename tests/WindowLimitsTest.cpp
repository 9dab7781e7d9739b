// The main window's limits and plain state: the minimum size keeps every
// settings control whole, a small screen scrolls the settings column, the
// splitter cannot hide a pane's buttons, growing only grows the charts, a
// checked pane button is plainly darker, and read-only edits look it.

#include "Test.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QAction>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <cstdlib>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "OffscreenScreens.h"
#include "PaneSize.h"
#include "About.h"
#include "SettingsScroll.h"
#include "TechGraph.h"

namespace {
const bool OffscreenScreensSet = DeclareOffscreenScreens(WindowTestScreens);

class WindowLimitsTest : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_TRUE(OffscreenScreensSet);
    ASSERT_EQ(QGuiApplication::screens().size(), 2);
    Form = std::make_unique<TTestForm>();
    Form->Hooks().ShowWarning = [this](const QString& Text) { Warnings << Text; };
    Form->show();
    QApplication::processEvents();
  }
  void TearDown() override {
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join("; ").toStdString();
    Form.reset();
  }

  // The window's size for a central widget and status bar of Client: the
  // menu bar sits above them.
  QSize WithMenuBar(QSize Client) const { return Client + QSize(0, Form->menuWidget()->sizeHint().height()); }

  // Lays the window out at Size and lets every resize settle.
  void ResizeTo(QSize Size) {
    Form->resize(Size);
    for (int Round = 0; Round < 3; ++Round) QApplication::processEvents();
  }

  // A control is whole when all of it lies inside the part of the settings
  // column that the window shows.
  void ExpectSettingsWhole() {
    const QRect Shown(Form->AddedControls().SettingsScroll->viewport()->mapTo(Form.get(), QPoint(0, 0)),
                      Form->AddedControls().SettingsScroll->viewport()->size());
    const QRect Client(Form->centralWidget()->mapTo(Form.get(), QPoint(0, 0)), Form->centralWidget()->size());
    for (QWidget* Control : Form->Panel3->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      const QRect Place(Control->mapTo(Form.get(), QPoint(0, 0)), Control->size());
      EXPECT_TRUE(Shown.contains(Place) && Client.contains(Place))
          << Control->metaObject()->className() << " " << Control->accessibleName().toStdString() << " at "
          << Place.y() << "+" << Place.height() << " outside " << Shown.bottom();
    }
  }

  // Every button of a pane's column lies inside the pane as shown.
  static void ExpectButtonsReachable(QFrame* Pane, QFrame* Column) {
    const QRect Shown(QPoint(0, 0), Pane->size());
    for (QToolButton* Button : Column->findChildren<QToolButton*>()) {
      const QRect Place(Button->mapTo(Pane, QPoint(0, 0)), Button->size());
      EXPECT_TRUE(Shown.contains(Place)) << Button->accessibleName().toStdString() << " in a pane "
                                         << Pane->height() << " high";
    }
  }

  std::unique_ptr<TTestForm> Form;
  QStringList Warnings;
};

// A window opened on a screen too small for it fits the screen.
TEST(WindowPlace, TheWindowOpensAtItsDesignSizeWhereItFitsAndFitsTheScreenElse) {
  TTestForm Form;
  const int Bar = Form.menuWidget()->sizeHint().height();
  EXPECT_GT(Bar, 0);
  EXPECT_EQ(Form.size(), QSize(801, 629 + Bar)) << "the menu bar above the design's 801 x 629";
  Form.show();
  QApplication::processEvents();
  EXPECT_EQ(Form.centralWidget()->size() + QSize(0, Form.StatusBar->height()), QSize(801, 629));
  EXPECT_EQ(Form.centralWidget()->y(), Bar);
  EXPECT_EQ(Form.geometry().center(), QGuiApplication::primaryScreen()->availableGeometry().center());
  QScreen* Scaled = QGuiApplication::screens().at(1);
  Form.PlaceWindowOn(Scaled);
  EXPECT_EQ(Form.size(), QSize(801, 540));
  EXPECT_TRUE(Scaled->availableGeometry().contains(Form.geometry()));
}

TEST_F(WindowLimitsTest, AtItsMinimumSizeEverySettingsControlIsWhole) {
  ASSERT_EQ(Form->screen()->name(), "large");
  EXPECT_EQ(Form->minimumSize(), Form->WholeMinimumSize());
  ResizeTo(QSize(1, 1));
  EXPECT_EQ(Form->size(), Form->minimumSize());
  EXPECT_FALSE(Form->AddedControls().SettingsScroll->verticalScrollBar()->isVisible());
  EXPECT_EQ(Form->Panel3->width(), 270);
  ExpectSettingsWhole();
  ExpectButtonsReachable(Form->Panel1, Form->Panel6);
  ExpectButtonsReachable(Form->Panel2, Form->Panel5);
  EXPECT_GT(Form->TechGraph1->width(), 100);
  // The design size is no smaller than the minimum.
  EXPECT_LE(Form->minimumSize().width(), 801);
  EXPECT_LE(Form->minimumSize().height(), WithMenuBar(QSize(801, 629)).height());
}

// 1080p at scale 2 has less room than the column needs: the window fits the
// screen and the column scrolls, keeping its width beside a scroll bar.
TEST_F(WindowLimitsTest, OnASmallScreenTheSettingsColumnScrolls) {
  QScreen* Scaled = QGuiApplication::screens().at(1);
  Form->windowHandle()->setScreen(Scaled);
  Form->move(Scaled->geometry().topLeft());
  QApplication::processEvents();
  ASSERT_EQ(Form->screen(), Scaled);
  const QSize Available = Scaled->availableGeometry().size();
  EXPECT_LE(Form->minimumHeight(), Available.height());
  EXPECT_LE(Form->minimumWidth(), Available.width());
  EXPECT_EQ(Form->height(), Available.height()) << "the window shrank to fit the screen";

  ResizeTo(Available);
  QScrollBar* Bar = Form->AddedControls().SettingsScroll->verticalScrollBar();
  ASSERT_TRUE(Bar->isVisible());
  EXPECT_EQ(Form->Panel3->width(), 270) << "the column keeps its width beside the bar";
  EXPECT_EQ(Form->AddedControls().SettingsScroll->viewport()->width(), 270);
  ExpectButtonsReachable(Form->Panel1, Form->Panel6);
  ExpectButtonsReachable(Form->Panel2, Form->Panel5);
  Bar->setValue(Bar->maximum());
  const QRect Shown(QPoint(0, 0), Form->AddedControls().SettingsScroll->viewport()->size());
  const QRect Lowest(Form->ZeroPadd->mapTo(Form->AddedControls().SettingsScroll->viewport(), QPoint(0, 0)), Form->ZeroPadd->size());
  EXPECT_TRUE(Shown.contains(Lowest)) << "scrolled down, the last edit shows";

  // Back on the large screen at the design size, nothing scrolls.
  QScreen* Large = QGuiApplication::screens().at(0);
  Form->windowHandle()->setScreen(Large);
  Form->move(Large->geometry().topLeft());
  ResizeTo(WithMenuBar(QSize(801, 629)));
  EXPECT_EQ(Form->minimumSize(), Form->WholeMinimumSize());
  EXPECT_FALSE(Bar->isVisible());
  EXPECT_EQ(Form->TechGraph1->size(), QSize(TPaneSize::Width, TPaneSize::Height));
}

// Dragging the splitter to either end leaves each pane its button column.
TEST_F(WindowLimitsTest, TheSplitterCannotCollapseAPane) {
  QWidget* Handle = Form->Splitter1->handle(1);
  for (int Target : {-2000, 2000}) {
    SCOPED_TRACE(Target);
    const QPoint Start = Handle->rect().center();
    QTest::mousePress(Handle, Qt::LeftButton, Qt::NoModifier, Start);
    QTest::mouseMove(Handle, Start + QPoint(0, Target / 2));
    QTest::mouseMove(Handle, Start + QPoint(0, Target));
    QTest::mouseRelease(Handle, Qt::LeftButton, Qt::NoModifier, Start + QPoint(0, Target));
    QApplication::processEvents();
    EXPECT_TRUE(Form->Panel1->isVisible() && Form->Panel2->isVisible());
    EXPECT_GE(Form->Panel1->height(), Form->Panel1->minimumHeight());
    EXPECT_GE(Form->Panel2->height(), Form->Panel2->minimumHeight());
    ExpectButtonsReachable(Form->Panel1, Form->Panel6);
    ExpectButtonsReachable(Form->Panel2, Form->Panel5);
  }
  EXPECT_LT(Form->Panel2->height(), 329) << "the drag did move the splitter";
  // "Display" still hides and restores the upper pane.
  const int Upper = Form->Panel1->height();
  Form->SpeedButtonDisplay->click();
  QApplication::processEvents();
  EXPECT_FALSE(Form->Panel1->isVisible());
  Form->SpeedButtonDisplay->click();
  QApplication::processEvents();
  EXPECT_TRUE(Form->Panel1->isVisible());
  EXPECT_EQ(Form->Panel1->height(), Upper);
}

// Growing the window grows the charts and moves nothing else inside its column.
TEST_F(WindowLimitsTest, GrowingTheWindowOnlyGrowsTheCharts) {
  auto Places = [this] {
    std::vector<QRect> Result;
    for (QFrame* Column : {Form->Panel3, Form->Panel6, Form->Panel5})
      for (QWidget* Control : Column->findChildren<QWidget*>()) Result.push_back(Control->geometry());
    Result.push_back(QRect(Form->Panel1->pos(), QSize(0, Form->Panel1->height())));
    Result.push_back(QRect(0, 0, Form->Panel3->width(), Form->StatusBar->height()));
    return Result;
  };
  ResizeTo(WithMenuBar(QSize(801, 629)));
  const std::vector<QRect> Before = Places();
  ResizeTo(WithMenuBar(QSize(1101, 829)));
  EXPECT_EQ(Places(), Before);
  EXPECT_EQ(Form->TechGraph1->size(), QSize(488 + 300, 270));
  EXPECT_EQ(Form->TechGraph2->size(), QSize(488 + 300, 329 + 200));
}

// Mean luminance (0..255) of a grabbed button inside its 2-pixel frame.
double FaceLuminance(QWidget* Button) {
  const QImage Face = Button->grab().toImage().convertToFormat(QImage::Format_RGB32);
  const QRect Inside = QRect(QPoint(0, 0), Face.size() / Face.devicePixelRatio()).adjusted(3, 3, -3, -3);
  double Sum = 0;
  int Count = 0;
  for (int y = Inside.top(); y <= Inside.bottom(); ++y)
    for (int x = Inside.left(); x <= Inside.right(); ++x) {
      const QRgb Pixel = Face.pixel(x, y);
      Sum += 0.2126 * qRed(Pixel) + 0.7152 * qGreen(Pixel) + 0.0722 * qBlue(Pixel);
      ++Count;
    }
  return Sum / Count;
}

TEST(PaneButtonLook, ACheckedButtonIsPlainlyDarkerInEveryStyle) {
  for (const char* StyleName : {"Fusion", "Windows"}) {
    SCOPED_TRACE(StyleName);
    QStyle* Style = QStyleFactory::create(StyleName);
    ASSERT_NE(Style, nullptr);
    QApplication::setStyle(Style);
    TTestForm Form;
    Form.show();
    QApplication::processEvents();
    const struct { QToolButton* Checked; QToolButton* Unchecked; } Pairs[] = {
        {Form.SBlinGraph1, Form.SBlogGraph1}, {Form.SBampltGraph1, Form.SBphaseGraph1},
        {Form.SBtimeGraph2, Form.RmsButtonGraph2}};
    for (const auto& Pair : Pairs) {
      ASSERT_TRUE(Pair.Checked->isChecked() && !Pair.Unchecked->isChecked());
      const double Up = FaceLuminance(Pair.Unchecked);
      const double Down = FaceLuminance(Pair.Checked);
      EXPECT_GE((Up - Down) / Up, 0.25) << Pair.Checked->text().toStdString() << ": " << Down << " against " << Up;
    }
    // The peak-scale toggle too, once pressed.
    const double Up = FaceLuminance(Form.SBPeakScaleGraph1);
    Form.SBPeakScaleGraph1->click();
    QApplication::processEvents();
    EXPECT_GE((Up - FaceLuminance(Form.SBPeakScaleGraph1)) / Up, 0.25);
  }
  QApplication::setStyle(QStyleFactory::create("Fusion"));
}

TEST_F(WindowLimitsTest, ReadOnlyEditsLookReadOnlyAndStaySelectable) {
  for (QLineEdit* Edit : {Form->Signal1DC, Form->FreqDivide}) {
    SCOPED_TRACE(Edit->accessibleName().toStdString());
    EXPECT_TRUE(Edit->isReadOnly());
    const QImage Face = Edit->grab().toImage();
    const QColor Inside = Face.pixelColor(Face.width() - 6, Face.height() / 2);  // right of the text
    EXPECT_EQ(Inside, Form->Panel3->palette().color(QPalette::Window));
    Edit->setFocus();
    QTest::keyClick(Edit, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(Edit->selectedText(), Edit->text());
    const QString Text = Edit->text();
    QTest::keyClicks(Edit, "7");
    EXPECT_EQ(Edit->text(), Text);
  }
  // A writable edit keeps the base colour.
  const QImage Writable = Form->Signal2DC->grab().toImage();
  EXPECT_EQ(Writable.pixelColor(Writable.width() - 6, Writable.height() / 2),
            Form->Signal2DC->palette().color(QPalette::Base));
}

// The form font is Liberation Sans at 13 px on every control, also under
// the style sheets, and each caption keeps clear of the edit to its right.
TEST_F(WindowLimitsTest, FormFontIsLiberationSansAndCaptionsKeepClearOfTheirEdits) {
  for (QWidget* Control : std::initializer_list<QWidget*>{Form->Label2, Form->Signal1Amplitude, Form->Signal2Group,
                                                          Form->SBlinGraph1, Form->Button1, Form->AddedControls().StatusPanel}) {
    const QFontInfo Font(Control->font());
    EXPECT_EQ(Font.family(), "Liberation Sans") << Control->metaObject()->className();
    EXPECT_EQ(Font.pixelSize(), 13) << Control->metaObject()->className();
  }
  int Pairs = 0;
  for (QWidget* Owner : std::initializer_list<QWidget*>{Form->Signal1Group, Form->Signal2Group, Form->Signal3Group,
                                                        Form->Panel3})
    for (QLabel* Caption : Owner->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
      const int TextRight = Caption->x() + Caption->fontMetrics().horizontalAdvance(Caption->text());
      for (QLineEdit* Edit : Owner->findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly)) {
        const bool SameRow = std::abs(Edit->geometry().center().y() - Caption->geometry().center().y()) < 12;
        const bool RightOf = Edit->x() > Caption->x();
        const bool Next = SameRow && RightOf && Edit->x() - TextRight < 40;
        if (!Next) continue;
        ++Pairs;
        EXPECT_GE(Edit->x() - TextRight, 3) << Caption->text().toStdString();
      }
    }
  // "Divide freq." also stands left of the window parameter's edit.
  EXPECT_EQ(Pairs, 13) << "four captions in each signal group, and the divider's";
}

// Windows of their own (the chart menu, the About box, message boxes, Qt's
// file dialog) take no font from the form: they too use the form font.
TEST_F(WindowLimitsTest, MenusDialogsAndMessageBoxesUseTheFormFont) {
  QMenu Menu(Form->TechGraph1);
  QAction* Item = Menu.addAction("&Copy Image");
  QMessageBox Box(QMessageBox::Warning, "Warning", "Wrong scale input", QMessageBox::Ok, Form.get());
  QFileDialog Files(Form.get());
  Files.setOption(QFileDialog::DontUseNativeDialog);
  const std::pair<const char*, QFont> Fonts[] = {
      {"menu", Menu.font()},
      {"menu item", Item->font().resolve(Menu.font())},
      {"About text", Form->AboutForm->Label3->font()},
      {"About button", Form->AboutForm->Button1->font()},
      {"message text", Box.findChild<QLabel*>("qt_msgbox_label")->font()},
      {"message button", Box.button(QMessageBox::Ok)->font()},
      {"file dialog", Files.font()},
  };
  for (const auto& [Where, Font] : Fonts) {
    const QFontInfo Info(Font);
    EXPECT_EQ(Info.family().toStdString(), "Liberation Sans") << Where;
    EXPECT_EQ(Info.pixelSize(), 13) << Where;
  }
}

// The contrast ratio of the accessibility guidelines, from the relative
// luminance of the sRGB colours.
double Contrast(QRgb First, QRgb Second) {
  auto Luminance = [](QRgb Colour) {
    auto Linear = [](int Channel) {
      const double C = Channel / 255.0;
      return C <= 0.04045 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * Linear(qRed(Colour)) + 0.7152 * Linear(qGreen(Colour)) + 0.0722 * Linear(qBlue(Colour));
  };
  const double A = Luminance(First), B = Luminance(Second);
  return (std::max(A, B) + 0.05) / (std::min(A, B) + 0.05);
}

// A control and a few pixels around it, as its parent shows it.
QImage Around(QWidget* Control) {
  const QRect Place = QRect(Control->pos(), Control->size()).adjusted(-3, -3, 3, 3);
  return Control->parentWidget()->grab(Place).toImage().convertToFormat(QImage::Format_RGB32);
}

// Every control that takes the focus shows a mark of at least 3:1 against
// what it is drawn on: the pixels that change with the focus and stand out
// 3:1 from what was there frame the control (or its caption), not just a
// text cursor.
TEST(FocusMarks, EveryFocusableControlShowsAMarkOfAtLeast3To1InFusionAndWindows) {
  for (const char* StyleName : {"Fusion", "Windows"}) {
    SCOPED_TRACE(StyleName);
    QApplication::setStyle(QStyleFactory::create(StyleName));
    TTestForm Form;
    Form.show();
    QApplication::setActiveWindow(&Form);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Form));
    QTest::keyClick(Form.Signal1Amplitude, Qt::Key_Tab);  // the keyboard moves the focus from now on
    std::vector<QWidget*> Focusable;
    for (QWidget* Control : Form.findChildren<QWidget*>())
      if (Control->focusPolicy() != Qt::NoFocus && Control->isVisibleTo(&Form) && Control->isEnabled() &&
          Control->parentWidget() != Form.AddedControls().SettingsScroll && !Control->inherits("QScrollBar") &&
          !Control->inherits("QAbstractScrollArea") && !Control->inherits("QSplitterHandle"))
        Focusable.push_back(Control);
    EXPECT_GE(Focusable.size(), 14u + 6u + 3u + 2u + 1u + 2u) << "edits, radio buttons, check boxes, buttons, list, charts";
    for (QWidget* Control : Focusable) {
      SCOPED_TRACE(Control->metaObject()->className() + (" " + Control->accessibleName().toStdString()));
      QWidget* Elsewhere = Control == Form.Signal2DC ? Form.Signal3DC : Form.Signal2DC;
      Elsewhere->setFocus(Qt::TabFocusReason);
      const QImage Plain = Around(Control);
      Control->setFocus(Qt::TabFocusReason);
      ASSERT_TRUE(Control->hasFocus());
      if (auto* Edit = qobject_cast<QLineEdit*>(Control)) Edit->deselect();  // a selection is no focus mark
      const QImage Marked = Around(Control);
      int Strong = 0;
      QRect Box;
      for (int y = 0; y < Marked.height(); ++y)
        for (int x = 0; x < Marked.width(); ++x)
          if (Contrast(Marked.pixel(x, y), Plain.pixel(x, y)) >= 3) {
            ++Strong;
            Box |= QRect(x, y, 1, 1);
          }
      EXPECT_GE(Box.width(), 12);
      EXPECT_GE(Box.height(), 12);
      EXPECT_GE(Strong, Box.width() + Box.height() - 4) << "at least every other pixel round the box";
    }
  }
  QApplication::setStyle(QStyleFactory::create("Fusion"));
}

}  // namespace
