/*
 * Draws nothing: the setters keep the current pen, brush and font in one record, FState, and each
 * drawing call copies that record, adds its own geometry or text and appends it to Ops. Because
 * each entry is a copy, a later setter call leaves earlier entries as they were. The query methods
 * return filtered copies of Ops, still in drawing order.
 */
#include "RecordingSurface.h"

namespace {
QString QtText(std::string_view Text) { return QString::fromUtf8(Text.data(), static_cast<qsizetype>(Text.size())); }


// Points == 0 accepts any point count. Lines() passes 2, so a three-point polyline is left out
// there but stays in Ops.
std::vector<TRecordedOp> Select(const std::vector<TRecordedOp>& Ops, TRecordedOp::TKind Kind, std::size_t Points) {
  std::vector<TRecordedOp> Result;
  for (const TRecordedOp& Op : Ops)
    if (Op.Kind == Kind && (Points == 0 || Op.Points.size() == Points)) Result.push_back(Op);
  return Result;
}
}  // namespace

std::vector<TRecordedOp> TRecordingSurface::Lines() const { return Select(Ops, TRecordedOp::Polyline, 2); }
std::vector<TRecordedOp> TRecordingSurface::Texts() const { return Select(Ops, TRecordedOp::TextOp, 0); }
std::vector<TRecordedOp> TRecordingSurface::Polygons() const { return Select(Ops, TRecordedOp::Polygon, 0); }
std::vector<TRecordedOp> TRecordingSurface::Fills() const { return Select(Ops, TRecordedOp::Fill, 0); }

void TRecordingSurface::SetFont(std::string_view Face, std::int32_t Height, bool Bold, bool Italic) {
  FState.FontFace = QtText(Face);
  FState.FontHeight = Height;
  // Bold and italic live outside FState, so recorded operations don't carry them; only the getters
  // show them.
  FBold = Bold;
  FItalic = Italic;
}

TRecordedOp TRecordingSurface::Snapshot(TRecordedOp::TKind Kind) const {
  TRecordedOp Op = FState;
  Op.Kind = Kind;
  Op.Rotated = FRotated;
  return Op;
}

void TRecordingSurface::Polygon(const TPixel* Points, std::int32_t Count) {
  TRecordedOp Op = Snapshot(TRecordedOp::Polygon);
  Op.Points.assign(Points, Points + Count);
  Ops.push_back(std::move(Op));
}

void TRecordingSurface::Polyline(const TPixel* Points, std::int32_t Count) {
  TRecordedOp Op = Snapshot(TRecordedOp::Polyline);
  Op.Points.assign(Points, Points + Count);
  Ops.push_back(std::move(Op));
}

std::int32_t TRecordingSurface::TextWidth(std::string_view Text) {
  // Counts UTF-16 units, not bytes: "é" is two bytes in UTF-8 but measures 7, not 14.
  return CharWidth * static_cast<std::int32_t>(QtText(Text).size());
}

void TRecordingSurface::TextOut(std::int32_t X, std::int32_t Y, std::string_view Text) {
  TRecordedOp Op = Snapshot(TRecordedOp::TextOp);
  Op.X = X;
  Op.Y = Y;
  Op.Text = QtText(Text);
  Ops.push_back(std::move(Op));
}

void TRecordingSurface::FillRect(std::int32_t Left, std::int32_t Top, std::int32_t Right, std::int32_t Bottom) {
  TRecordedOp Op = Snapshot(TRecordedOp::Fill);
  Op.X = Left;
  Op.Y = Top;
  Op.Right = Right;
  Op.Bottom = Bottom;
  Ops.push_back(std::move(Op));
}
