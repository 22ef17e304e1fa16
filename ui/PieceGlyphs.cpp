#include "ui/PieceGlyphs.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>

namespace morvanth {

namespace {

// Per piece type (index 1 Pawn .. 6 King): the chess font's solid and outline characters and the
// Unicode black (solid) and white (outline) chess symbols.
struct TGlyphRow {
  char Solid;
  char Outline;
  char16_t UnicodeSolid;
  char16_t UnicodeOutline;
  char Letter;
};
constexpr TGlyphRow GlyphRows[7] = {
    {0, 0, 0, 0, 0},
    {'o', 'p', u'\u265F', u'\u2659', 'p'},
    {'m', 'n', u'\u265E', u'\u2658', 'n'},
    {'v', 'b', u'\u265D', u'\u2657', 'b'},
    {'t', 'r', u'\u265C', u'\u2656', 'r'},
    {'w', 'q', u'\u265B', u'\u2655', 'q'},
    {'l', 'k', u'\u265A', u'\u2654', 'k'},
};

constexpr const char* SymbolFamilies[] = {"Symbola", "Noto Sans Symbols2", "DejaVu Sans"};

// The symbol glyph fills this share of the cell's side.
constexpr int SymbolFillPercent = 86;

bool IsLight(const QColor& colour) { return colour.lightness() >= 128; }

QPainterPath GlyphPath(char16_t symbol, const QFont& font) {
  QPainterPath path;
  path.addText(0, 0, font, QString(QChar(symbol)));
  return path;
}

// The outlines of the symbols at 100 pixels, made once: turning text into paths is the costly
// part of drawing a board.
struct TSymbolPaths {
  QPainterPath Solid[7];
  QPainterPath Outline[7];
};

const TSymbolPaths& SymbolPaths() {
  static const TSymbolPaths paths = [] {
    TSymbolPaths made;
    QFont font(SymbolFontFamily());
    font.setPixelSize(100);
    for (int type = 1; type <= 6; ++type) {
      made.Solid[type] = GlyphPath(GlyphRows[type].UnicodeSolid, font);
      made.Outline[type] = GlyphPath(GlyphRows[type].UnicodeOutline, font);
    }
    return made;
  }();
  return paths;
}

void DrawSymbolGlyph(QPainter& painter, const QRect& cell, int pieceType, const QColor& colour) {
  const QPainterPath& solid = SymbolPaths().Solid[pieceType];
  const QPainterPath& outline = SymbolPaths().Outline[pieceType];
  // Every piece is scaled by the king's height so that pawns stay smaller than kings.
  QRectF kingBox = SymbolPaths().Solid[6].boundingRect();
  QRectF box = solid.boundingRect();
  qreal scale = cell.height() * SymbolFillPercent / 100.0 / kingBox.height();
  QPointF centre = QRectF(cell).center();

  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Centred across; every piece stands on the line where a centred king's foot would be.
  qreal footLine = centre.y() + kingBox.height() * scale / 2;
  painter.translate(centre.x() - box.center().x() * scale, footLine - box.bottom() * scale);
  painter.scale(scale, scale);
  QColor detail = IsLight(colour) ? QColor(Qt::black) : QColor(Qt::white);
  painter.fillPath(solid, colour);
  painter.fillPath(outline, detail);
  if (!IsLight(colour)) {
    // The outline symbol's outer edge would leave a light rim: cover it in the piece's colour.
    painter.strokePath(solid, QPen(colour, 2.5 / scale));
  }
  painter.restore();
}

}  // namespace

int GlyphPieceType(QChar glyph) {
  for (int type = 1; type <= 6; ++type) {
    if (glyph == QChar(GlyphRows[type].Solid) || glyph == QChar(GlyphRows[type].Outline)) return type;
  }
  return 0;
}

QChar PieceLetterGlyph(QChar letter) {
  char lower = static_cast<char>(letter.toLower().toLatin1());
  for (int type = 1; type <= 6; ++type) {
    if (lower == GlyphRows[type].Letter) return QChar(GlyphRows[type].Solid);
  }
  return QChar();
}

bool ChessFontInstalled(const QString& family) {
  return !family.isEmpty() && QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

QString SymbolFontFamily() {
  const QStringList installed = QFontDatabase::families();
  for (const char* family : SymbolFamilies) {
    if (installed.contains(family, Qt::CaseInsensitive)) return family;
  }
  return SymbolFamilies[std::size(SymbolFamilies) - 1];
}

void DrawPieceGlyph(QPainter& painter, const QRect& cell, QChar glyph, const QColor& colour, const TPieceFont& font) {
  int pieceType = GlyphPieceType(glyph);
  if (pieceType == 0) return;
  if (ChessFontInstalled(font.ChessFamily)) {
    QFont chessFont(font.ChessFamily);
    chessFont.setPixelSize(font.PixelSize);
    painter.save();
    painter.setFont(chessFont);
    painter.setPen(colour);
    painter.drawText(cell.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString(glyph));
    painter.restore();
    return;
  }
  DrawSymbolGlyph(painter, cell, pieceType, colour);
}

QPixmap PieceGlyphPixmap(QChar glyph, const QColor& colour, int size, const TPieceFont& font, double detail) {
  const qreal density = (qApp ? qApp->devicePixelRatio() : 1.0) * detail;
  QPixmap pixmap(QSize(size, size) * density);
  pixmap.setDevicePixelRatio(density);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  DrawPieceGlyph(painter, QRect(0, 0, size, size), glyph, colour, font);
  return pixmap;
}

}  // namespace morvanth
