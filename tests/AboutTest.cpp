// The About dialog's fixed contents.

#include "About.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "QtTestApp.h"

TEST(AboutForm, ShowsNameReleaseVersionAndItsOwnPicture) {
  TAboutForm About;
  EXPECT_EQ(About.windowTitle(), "About Quenzel");
  EXPECT_EQ(About.size(), QSize(419, 385));
  EXPECT_EQ(About.minimumSize(), About.maximumSize()) << "not resizable";
  EXPECT_EQ(About.Label1->text(), "Quenzel");
  EXPECT_TRUE(About.Label1->font().bold());
  EXPECT_EQ(About.Label3->text(), "Released: June, 1998");
  EXPECT_EQ(About.Label4->text(), "Version: 1.1");
  EXPECT_EQ(About.Button1->text(), "OK");
  EXPECT_EQ(About.Button1->geometry(), QRect(324, 356, 87, 25));
  EXPECT_EQ(About.Image1->pixmap().size(), QSize(32, 32));
}
