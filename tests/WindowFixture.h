#pragma once
// TWindowFixture: a shown main window whose warnings are collected instead of
// opening boxes; a test that ends with a warning outstanding fails.

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "Test.h"

class TWindowFixture : public ::testing::Test {
protected:
  void SetUp() override { ShowWindow(); }
  void TearDown() override {
    EXPECT_TRUE(Warnings.isEmpty()) << Warnings.join("; ").toStdString();
    Form.reset();
  }

  void ShowWindow() {
    Form = std::make_unique<TTestForm>();
    Form->Hooks().ShowWarning = [this](const QString& Text) { Warnings << Text; };
    Form->show();
  }
  // Keyboard tests need the window to be the active one.
  void ActivateWindow() {
    QApplication::setActiveWindow(Form.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
  }

  std::unique_ptr<TTestForm> Form;
  QStringList Warnings;
};
