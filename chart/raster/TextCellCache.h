#pragma once
// Texts as the chart surface draws them, kept across repaints: laid-out
// texts in the render font, their widths in the measuring font, and opaque
// cells (text on its background, upright or turned) at the device size they
// were drawn for, and for large render fonts the texts' glyphs and their
// masks. Each cache is bounded by a count and a size, so labels
// that change with the data, or huge fonts, cannot hoard memory.

#include "GlyphLayout.h"
#include "GlyphMasks.h"
#include "ScanlineFill.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QStaticText>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <vector>

// Where a text starts in an upright cell of the given device size: centred,
// so that its place does not depend on how the render font's width differs
// from the measured one.
QPointF TextCorner(const QFont& Render, const QString& Text, QSize Upright);
// The transform from the upright cell's coordinates onto a device cell
// whose top-left corner is (Left, Top): turned text runs upward from the
// cell's bottom edge.
QTransform CellTransform(QSize Device, int Left, int Top, bool Turned);

class TTextCellCache {
public:
  // Measured gives every width and the cell height; Render draws. A new
  // measuring font forgets all; a new render font (another ratio) forgets
  // the laid-out texts and the cells.
  void SetMeasuredFont(const QFont& Measured);
  void SetRenderFont(const QFont& Render);
  const QFont& RenderFont() const { return FRender; }

  const QStaticText& LaidOut(const QString& Text);
  // Text in the render font with its top-left at Corner of Painter's cell.
  void DrawLaidOut(QPainter& Painter, const QString& Text, QPointF Corner, bool Turned);
  // TextCorner in the render font, its advance kept: a large font shapes it
  // anew from the font file on every measure.
  QPointF Corner(const QString& Text, QSize Upright);
  std::int32_t Width(const QString& Text);
  // Where the render font's glyphs reach past the cell: the render font is
  // rounded to whole pixels, so at a fractional ratio a text may be wider
  // than the device cell its ratio-1 width gives (20 pixels for 19.5 at
  // 1.5). Of Text drawn in a device cell of size Device (turned or not): the
  // bounds of every pixel its ink touches, in the cell's coordinates, where
  // some pixel past the cell is half covered or more; null where none is
  // (the faint edge of an antialiased glyph may pass a cell unseen), or
  // where the text is too large to look at.
  QRect Overflow(const QString& Text, QSize Device, bool Turned);
  // How far past a cell of size Device glyphs can reach, in device pixels.
  static int OverflowMargin(QSize Device, bool Turned);
  // The finished cell in these colours, or none when it is too large to keep.
  const QImage* OpaqueCell(const QString& Text, QSize Device, bool Turned, QRgb Fore, QRgb Back);
  // Bytes the kept cells hold now.
  qsizetype CellBytes() const { return FCellBytes[0] + FCellBytes[1]; }

  // Texts of large render fonts, of which Qt keeps no glyphs, draw from
  // kept masks of their glyphs (but for glyphs in colour, which Qt keeps):
  // onto a 32-bit target, in opaque Fore, within Clip (which lies on the
  // target), the text's cell at device Cell.
  bool DrawsFromMasks(const QString& Text);
  void DrawFromMasks(const TFillTarget& Target, const QString& Text, const QRect& Cell, bool Turned, const QRect& Clip,
                     QRgb Fore);
  const TGlyphMasks& Masks() const { return FMasks; }

private:
  // Values kept by their text, within the texts' bounds: past them the map
  // starts afresh, and a text too long to keep holds its value only until
  // the next such text.
  template <typename TValue>
  class TTextMap {
  public:
    const TValue* Find(const QString& Text) const {
      const auto Found = FValues.constFind(Text);
      return Found == FValues.constEnd() ? nullptr : &*Found;
    }
    const TValue& Keep(const QString& Text, TValue Value);
    void Clear() {
      FValues.clear();
      FChars = 0;
    }

  private:
    QHash<QString, TValue> FValues;
    qsizetype FChars = 0;
    TValue FUnkept{};
  };

  struct TTextCell {
    QRgb Fore;
    QRgb Back;
    QImage Image;
  };

  QImage RenderCell(const QString& Text, QSize Device, bool Turned, QRgb Fore, QRgb Back);
  const std::vector<TPlacedGlyph>& Glyphs(const QString& Text);
  void ForgetLaidOut();
  void ForgetCells();

  QFont FMeasured;
  QFont FRender;
  TTextMap<QStaticText> FTexts;
  TTextMap<qreal> FRenderAdvances;  // of texts in the render font
  struct TOverflow {
    QSize Device;
    QRect Bounds;
  };
  QRect FindOverflow(const QString& Text, QSize Device, bool Turned);
  TTextMap<TOverflow> FOverflows[2];  // upright, turned; in the render font
  QImage FOverflowScratch;
  bool FFromMasks = false;
  bool FTurnedAsQt = false;  // turned texts are drawn as Qt lays them out
  TGlyphMasks FMasks;
  TTextMap<std::vector<TPlacedGlyph>> FGlyphs;  // laid out as the static texts are
  QHash<QString, TTextCell> FCells[2];  // upright, turned
  qsizetype FCellBytes[2] = {0, 0};
  TTextMap<std::int32_t> FWidths;
  // Qt keeps no glyphs of a large font, so each width of one shapes its text
  // anew, glyph by glyph from the font file. A text of number characters
  // measures instead as the sum of their advances and of the kerning of
  // each neighbouring pair, in Qt's 1/64 pixels, all shaped once per font.
  bool SumsAdvances(const QString& Text, std::int32_t& Width);
  void MeasureNumberChars();
  bool FLarge = false;     // the measuring font is over LargeFontPixels
  bool FMeasuredChars = false;
  std::int64_t FAdvances[32] = {};     // of NumberChars, in 1/64 pixels
  std::int64_t FKerning[32][32] = {};  // of each pair of them
  QImage FCellScratch;  // where cells are painted before they are kept
};
