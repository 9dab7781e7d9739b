// Save Image as a user meets it: a PNG at the scale and size chosen in its
// options, an SVG or a PDF by the name's extension, the options dialog's
// bound, and the vector pictures' drawing surface against Qt's own raster.

#include "ChartMenu.h"
#include "ChartPicture.h"
#include "ImageOptionsDialog.h"
#include "PainterSurface.h"
#include "QtSurface.h"
#include "ScreenedWindowFixture.h"
#include "SetupDocument.h"
#include "SetupFiles.h"
#include "TechGraph.h"
#include "ChartPane.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <algorithm>
#include <iterator>

namespace {

const QString Example = QStringLiteral(QUENZEL_SOURCE_DIR "/docs/example.quenzel");

class SaveImage : public TScreenedWindowFixture {
protected:
  void SetUp() override {
    ASSERT_TRUE(Folder.isValid());
    TScreenedWindowFixture::SetUp();
    Form->Hooks().SettingsFile = PathOf("settings.ini");
    ASSERT_TRUE(Form->Document().Load(Example));
    Menu().SetPrompt([this](QWidget*, const QString&, const QString&, const QString& Filter) {
      Filters << Filter;
      return Answer;
    });
    Menu().SetMessageHandler([this](const QString& Text) { Messages << Text; });
    Menu().SetImageOptionsPrompt([this](QWidget*, const TPictureSize& Start) {
      Asked.push_back(Start);
      return Options;
    });
  }
  TChartMenu& Menu() { return Form->Pane(0).ChartMenu(); }
  QString PathOf(const QString& Name) const { return QDir(Folder.path()).filePath(Name); }
  void Save(const QString& Name) {
    Answer = PathOf(Name);
    Menu().TakeSnapshot();
    Menu().SaveImage();
  }

  QTemporaryDir Folder;
  QString Answer;
  QStringList Filters;
  QStringList Messages;
  std::vector<TPictureSize> Asked;
  std::optional<TPictureSize> Options;
};

TEST_F(SaveImage, APngTakesTheChosenScaleAndSize) {
  Options = TPictureSize{QSize(300, 150), 3};
  Save("big.png");
  ASSERT_EQ(Asked.size(), 1u);
  EXPECT_EQ(Asked[0].Logical, QSize(488, 270)) << "the options start at the chart's size";
  EXPECT_EQ(Asked[0].Ratio, 1);
  EXPECT_TRUE(Filters.value(0).contains("*.png") && Filters[0].contains("*.svg") && Filters[0].contains("*.pdf"));
  const QImage Picture(PathOf("big.png"));
  EXPECT_EQ(Picture.size(), QSize(900, 450));
  EXPECT_EQ(Picture.text("Device pixel ratio"), "3");
  EXPECT_EQ(LoadSetupFile(PathOf("big.png")).Setup, LoadSetupFile(Example).Setup);
  // Cancelled options write nothing; a picture past the bound says why.
  Options = std::nullopt;
  Save("cancelled.png");
  EXPECT_FALSE(QFile::exists(PathOf("cancelled.png")));
  Options = TPictureSize{QSize(4000, 100), 2.5};
  Save("huge.png");
  EXPECT_FALSE(QFile::exists(PathOf("huge.png")));
  ASSERT_EQ(Messages.size(), 1);
  EXPECT_TRUE(Messages[0].contains("10000 x 250 device pixels is more than 8192 a side")) << Messages[0].toStdString();
  EXPECT_TRUE(Messages[0].contains("huge.png"));
}

TEST_F(SaveImage, SvgAndPdfByTheirExtensionCarryTheSetup) {
  Options = TPictureSize{QSize(10, 10), 1};  // never asked for a vector picture
  Save("chart.SVG");
  Save("chart.pdf");
  EXPECT_TRUE(Asked.empty());
  QFile Svg(PathOf("chart.SVG"));
  ASSERT_TRUE(Svg.open(QIODevice::ReadOnly));
  const QByteArray Text = Svg.readAll();
  EXPECT_TRUE(Text.contains("viewBox=\"0 0 488 270\""));
  EXPECT_TRUE(Text.contains("<metadata id=\"quenzel-setup\">"));
  QFile Pdf(PathOf("chart.pdf"));
  ASSERT_TRUE(Pdf.open(QIODevice::ReadOnly));
  EXPECT_TRUE(Pdf.readAll().startsWith("%PDF-"));
  for (const char* Name : {"chart.SVG", "chart.pdf"}) {
    const TSetupLoad Opened = LoadSetupFile(PathOf(Name));
    EXPECT_EQ(Opened.Setup, LoadSetupFile(Example).Setup) << Name << ": " << Opened.Error.toStdString();
  }
  EXPECT_TRUE(Messages.isEmpty());
}

TEST(ImageOptionsDialog, ShowsTheDeviceSizeAndRefusesOnePastTheBound) {
  TImageOptionsDialog Dialog(nullptr, {QSize(488, 270), 1.5});
  EXPECT_EQ(Dialog.Scale->value(), 1.5);
  EXPECT_EQ(Dialog.Width->value(), 488);
  EXPECT_TRUE(Dialog.DeviceSize->text().contains("732 \u00d7 405")) << Dialog.DeviceSize->text().toStdString();
  QPushButton* Ok = Dialog.Buttons->button(QDialogButtonBox::Ok);
  Dialog.Scale->setValue(8);
  Dialog.Width->setValue(1025);
  EXPECT_FALSE(Ok->isEnabled());
  EXPECT_TRUE(Dialog.DeviceSize->text().contains("8200 x 2160")) << Dialog.DeviceSize->text().toStdString();
  Dialog.Width->setValue(1024);
  EXPECT_TRUE(Ok->isEnabled());
  const TPictureSize Chosen = Dialog.Chosen();
  EXPECT_EQ(Chosen.Logical, QSize(1024, 270));
  EXPECT_EQ(Chosen.Ratio, 8);
  // The spin boxes hold the bounds themselves.
  Dialog.Scale->setValue(0.5);
  Dialog.Height->setValue(9000);
  EXPECT_EQ(Dialog.Scale->value(), 1);
  EXPECT_EQ(Dialog.Height->value(), 8192);
}

// The vector surface against the bitmap's on a plain image: lines run
// through the pixels' centres and fills cover the same pixels (only the
// corner and the last point of a line are the stroker's to decide), a hatch
// brush is Qt's pattern, and every mix mode draws as copy.
TEST(PainterSurface, DrawsTheBitmapsPixelsInCopyModeWithQtsPatterns) {
  const auto Draw = [](TDrawSurface& Surface, std::uint8_t Mode) {
    Surface.SetBrushColor(0xFFFFFF);
    Surface.FillRect(0, 0, 40, 30);
    Surface.SetPenMode(Mode);
    Surface.SetPenColor(0x0000FF);
    const TPixel Line[] = {{2, 5}, {30, 5}, {30, 20}};
    Surface.Polyline(Line, 3);
    Surface.SetBrushColor(0x00FF00);
    Surface.SetBrushStyle(2);  // horizontal hatch
    Surface.FillRect(5, 22, 25, 29);
  };
  constexpr std::uint8_t CopyMode = 4, XorMode = 6;
  QImage Bitmap(40, 30, QImage::Format_RGB32);
  TQtSurface Raster;
  Raster.Begin(Bitmap);
  Draw(Raster, CopyMode);
  Raster.End();
  const auto VectorPicture = [&Draw](std::uint8_t Mode) {
    QImage Vector(40, 30, QImage::Format_RGB32);
    Vector.fill(Qt::black);
    QPainter Painter(&Vector);
    TPainterSurface Surface(Painter);
    Draw(Surface, Mode);
    Painter.end();
    return Vector;
  };
  const QImage Copied = VectorPicture(CopyMode);
  EXPECT_EQ(VectorPicture(XorMode), Copied);
  const QPoint StrokersOwn[] = {{30, 5}, {30, 20}};
  int Differing = 0;
  for (int Y = 0; Y < Bitmap.height(); ++Y)
    for (int X = 0; X < Bitmap.width(); ++X)
      if (Copied.pixel(X, Y) != Bitmap.pixel(X, Y) && std::find(std::begin(StrokersOwn), std::end(StrokersOwn), QPoint(X, Y)) == std::end(StrokersOwn))
        ++Differing;
  EXPECT_EQ(Differing, 0);
  EXPECT_EQ(Copied.pixel(16, 5), qRgb(255, 0, 0)) << "on the line's row";
}

}  // namespace
