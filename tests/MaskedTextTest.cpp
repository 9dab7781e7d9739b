// Texts of large render fonts drawn from their glyphs' kept masks, against
// Qt's own painter drawing the same texts (which fills each glyph's outline
// at these sizes): upright and turned, Latin, Greek, CJK in a fallback
// face, kerned pairs, partly off the image, on an opaque or clear brush.
// Then the masks' bounds: only glyphs that reach the visible part are
// rendered, and many large glyphs stay within the cache's budget.

#include "ChartTestApp.h"
#include "DeviceMap.h"
#include "GlyphLayout.h"
#include "MaskedText.h"
#include "QtCodes.h"
#include "QtSurface.h"
#include "TextCellCache.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
constexpr double Ratio = 16;

struct TTextCase {
  const char* Name;
  QString Text;
};

const TTextCase Texts[] = {
    {"Latin with kerned pairs", QStringLiteral("AVAWAY Ty Wo x")},
    {"a run of one wide glyph", QString(10, QLatin1Char('W'))},
    {"Greek", QString::fromUtf8("Λόγος ΑΒΓΔ ω")},
    {"CJK from a fallback face", QString::fromUtf8("字漢字 频率")},
    {"mixed scripts", QString::fromUtf8("Hz 字 Ω ÄÖü 1.5e-3")},
};

// A chart text at ratio 16 on a black image, green on a dark red brush,
// with its cell's top-left at logical (X, Y): by the chart's surface, or
// by Qt's painter on the same cell (the reference).
struct TPlacedText {
  QString Text;
  bool Turned;
  bool Opaque;
  int X, Y;
};

// 140 logical pixels along the text, 20 across it.
QImage Blank(bool Turned) {
  const QSize Along(2240, 320);
  QImage Image(Turned ? Along.transposed() : Along, QImage::Format_RGB32);
  Image.fill(Qt::black);
  return Image;
}

QImage BySurface(const TPlacedText& T) {
  QImage Image = Blank(T.Turned);
  TQtSurface Surface;
  Surface.SetFont("Arial", -13, false, false);
  Surface.Begin(Image, TDeviceMap(Ratio, 0, 0));
  Surface.SetBrushColor(0x000020);
  Surface.SetBrushStyle(T.Opaque ? bsSolid : bsClear);
  Surface.SetFontColor(0x00FF00);
  Surface.SetFontRotated(T.Turned);
  Surface.TextOut(T.X, T.Y, T.Text.toStdString());
  Surface.End();
  return Image;
}

QImage ByQt(const TPlacedText& T) {
  QImage Image = Blank(T.Turned);
  const QFont Measured = QtFont(QStringLiteral("Arial"), -13, false, false);
  const QFont Render = QtRenderFont(Measured, Ratio);
  const QFontMetrics Metrics(Measured);
  const int W = Metrics.horizontalAdvance(T.Text), H = Metrics.height();
  const TDeviceMap Map(Ratio, 0, 0);
  const QRect Cell = T.Turned ? QRect(QPoint(Map.X(T.X), Map.Y(T.Y - W)), QPoint(Map.X(T.X + H) - 1, Map.Y(T.Y) - 1))
                              : QRect(QPoint(Map.X(T.X), Map.Y(T.Y)), QPoint(Map.X(T.X + W) - 1, Map.Y(T.Y + H) - 1));
  const QRect Visible = Cell & Image.rect();
  QPainter P(&Image);
  if (T.Opaque) P.fillRect(Visible, QColor(0x20, 0, 0));
  P.setRenderHint(QPainter::TextAntialiasing, true);
  P.setClipRect(Visible);
  P.setFont(Render);
  P.setPen(QColor(0, 0xFF, 0));
  P.setTransform(CellTransform(Cell.size(), Cell.left(), Cell.top(), T.Turned));
  const QSize Upright = T.Turned ? Cell.size().transposed() : Cell.size();
  QStaticText Laid(T.Text);
  Laid.setTextFormat(Qt::PlainText);
  P.drawStaticText(TextCorner(Render, T.Text, Upright), Laid);
  return Image;
}

// Green is the glyphs' coverage; the background must match everywhere.
struct TDifference {
  int Lit = 0;        // pixels Qt covers more than half
  int Flipped = 0;    // pixels covered more than half by one and not the other
  int Largest = 0;    // the largest difference of one channel
};

TDifference Compare(const QImage& Ours, const QImage& Qt) {
  TDifference D;
  for (int Y = 0; Y < Qt.height(); ++Y) {
    const auto* A = reinterpret_cast<const QRgb*>(Ours.constScanLine(Y));
    const auto* B = reinterpret_cast<const QRgb*>(Qt.constScanLine(Y));
    for (int X = 0; X < Qt.width(); ++X) {
      D.Lit += qGreen(B[X]) > 127;
      D.Flipped += (qGreen(A[X]) > 127) != (qGreen(B[X]) > 127);
      D.Largest = std::max({D.Largest, std::abs(qRed(A[X]) - qRed(B[X])), std::abs(qGreen(A[X]) - qGreen(B[X])),
                            std::abs(qBlue(A[X]) - qBlue(B[X]))});
    }
  }
  return D;
}

// Both fill the same outlines on the same 1/64-pixel grid with the same
// blend; they part only where Qt fills overlapping glyphs as one outline
// and where the last 1/64 of a position rounds the other way, a few levels
// at an edge pixel. So the pixels covered more than half agree but for one
// in 5,000 (a 200-pixel glyph has some 600 edge pixels), and no channel is
// off by more than 8 levels of 255.
TEST(MaskedText, GlyphsCoverWhatQtsPainterCovers) {
  TTextCellCache Cache;
  const QFont Measured = QtFont(QStringLiteral("Arial"), -13, false, false);
  Cache.SetMeasuredFont(Measured);
  Cache.SetRenderFont(QtRenderFont(Measured, Ratio));
  for (const TTextCase& C : Texts) {
    EXPECT_TRUE(Cache.DrawsFromMasks(C.Text)) << C.Name;  // not left to Qt
    for (const bool Turned : {false, true})
      for (const bool Opaque : {true, false})
        for (const bool Cut : {false, true}) {
          SCOPED_TRACE(std::string(C.Name) + (Turned ? " turned" : " upright") + (Opaque ? " opaque" : " clear") +
                       (Cut ? " cut" : " whole"));
          // Cut by the image's left and top edges, or wholly on it (a
          // turned text's cell lies above its Y).
          const int X = Cut ? (Turned ? -5 : -23) : 3, Y = Turned ? (Cut ? 60 : 137) : (Cut ? -5 : 3);
          const TPlacedText T{C.Text, Turned, Opaque, X, Y};
          const TDifference D = Compare(BySurface(T), ByQt(T));
          EXPECT_GT(D.Lit, 20000);
          EXPECT_LE(D.Flipped, D.Lit / 5000);
          EXPECT_LE(D.Largest, 8);
        }
  }
}

// A long text cut by a small clip renders masks only for the glyphs that
// reach the clip.
TEST(MaskedText, OnlyGlyphsThatReachTheClipAreRendered) {
  QString Text;
  for (int I = 0; I < 2000; ++I) Text += QChar(0x4E00 + I);  // no glyph twice
  TTextCellCache Cache;
  const QFont Measured = QtFont(QStringLiteral("Arial"), -13, false, false);
  Cache.SetMeasuredFont(Measured);
  Cache.SetRenderFont(QtRenderFont(Measured, Ratio));
  ASSERT_TRUE(Cache.DrawsFromMasks(Text));
  QImage Image(400, 400, QImage::Format_RGB32);
  Image.fill(Qt::black);
  const TFillTarget Target{reinterpret_cast<std::uint32_t*>(Image.bits()), Image.bytesPerLine() / 4, 400, 400};
  const QRect Cell(-100000, 0, 2000 * 208, 240);
  Cache.DrawFromMasks(Target, Text, Cell.translated(100000 - 1000 * 208, 0), false, QRect(0, 0, 400, 400), 0xFFFFFF);
  EXPECT_GE(Cache.Masks().Count(), 2);
  EXPECT_LE(Cache.Masks().Count(), 4);  // 400 pixels of 208-pixel glyphs
  int Lit = 0;
  for (int Y = 0; Y < 400; ++Y)
    for (int X = 0; X < 400; ++X) Lit += qGreen(Image.pixel(X, Y)) > 127;
  EXPECT_GT(Lit, 5000);
}

// Glyphs of 500 pixels, some 250 KB a mask, many more than fit: the masks
// stay within their budget, and each is still drawn.
TEST(MaskedText, KeptMasksStayWithinTheirBudget) {
  TGlyphMasks Masks;
  const QFont Measured = QtFont(QStringLiteral("Arial"), -500, false, false);
  QFont Render = QtRenderFont(Measured, 1);
  QString Text;
  for (int I = 0; I < 150; ++I) Text += QChar(0x4E00 + 7 * I);
  const std::vector<TPlacedGlyph> Glyphs = LayOutGlyphs(Render, Text, Masks);
  ASSERT_EQ(Glyphs.size(), 150u);
  for (const TPlacedGlyph& G : Glyphs) {
    const TGlyphMask& Mask = Masks.Mask(G.Font, G.Index, 0, 0, false);
    EXPECT_GT(Mask.Coverage.width(), 100);
    EXPECT_LE(Masks.Bytes(), 16 << 20);
  }
  EXPECT_GT(Masks.Bytes(), 0);
}
}  // namespace
