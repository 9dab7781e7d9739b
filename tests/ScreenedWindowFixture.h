#pragma once
// TScreenedWindowFixture: TWindowFixture on the window tests' two screens
// (WindowTestScreens), declared before the application starts by every test
// program that includes this header.

#include "OffscreenScreens.h"
#include "WindowFixture.h"

inline const bool WindowTestScreensSet = DeclareOffscreenScreens(WindowTestScreens);

class TScreenedWindowFixture : public TWindowFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(WindowTestScreensSet);
    TWindowFixture::SetUp();
  }
};
