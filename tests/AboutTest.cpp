// The About dialog's fixed contents.

#include "About.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>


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

// The dialog opens in the middle of the screen, wherever its owner stands.
TEST(AboutForm, OpensCentredOnTheScreenNotOnItsOwner) {
  QWidget Owner;
  Owner.setGeometry(10, 10, 300, 200);
  Owner.show();
  TAboutForm About(&Owner);
  About.show();
  const QPoint ScreenCentre = Owner.screen()->availableGeometry().center();
  const QPoint Centre = About.geometry().center();
  // Centred up to the window frame, which the dialog's own area lies within.
  const QSize Frame = About.frameGeometry().size() - About.geometry().size();
  EXPECT_LE(std::abs(Centre.x() - ScreenCentre.x()), Frame.width()) << Centre.x();
  EXPECT_LE(std::abs(Centre.y() - ScreenCentre.y()), Frame.height()) << Centre.y();
  About.hide();
  Owner.move(400, 300);  // shown again after the owner has moved
  About.show();
  EXPECT_EQ(About.geometry().center(), Centre);
}
