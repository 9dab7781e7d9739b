#pragma once
// TScreenedWindowFixture: TWindowFixture on the window tests' two screens
// (WindowTestScreens), declared before the application starts by every test
// program that includes this header, with typing into a field as a user does.

#include <QLineEdit>
#include <QTest>

#include "OffscreenScreens.h"
#include "WindowFixture.h"

inline const bool WindowTestScreensSet = DeclareOffscreenScreens(WindowTestScreens);

class TScreenedWindowFixture : public TWindowFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(WindowTestScreensSet);
    TWindowFixture::SetUp();
  }

  // Types Text over what Edit holds, as a user does; Enter also confirms it.
  static void Retype(QLineEdit* Edit, const char* Text) {
    Edit->clear();
    QTest::keyClicks(Edit, Text);
  }
  static void Enter(QLineEdit* Edit, const char* Text) {
    Retype(Edit, Text);
    QTest::keyClick(Edit, Qt::Key_Return);
  }
};
