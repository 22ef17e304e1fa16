#pragma once

#include <QChar>
#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

namespace morvanth {

// The glyph characters of the chess font: "l" king, "w" queen, "t" rook, "v" bishop, "m" knight,
// "o" pawn (solid shapes), and "k", "q", "r", "b", "n", "p" for the same pieces in outline.
// Returns the piece type (Pawn 1 .. King 6) of a glyph, 0 for any other character.
int GlyphPieceType(QChar glyph);

// The board's glyph of a piece letter of a position text ("K" or "k" -> "l" ...), or a null char.
QChar PieceLetterGlyph(QChar letter);

// How pieces are drawn: in the chess font when a font of that family is installed, otherwise
// with the Unicode chess symbols of the first installed symbol font.
struct TPieceFont {
  QString ChessFamily;  // the CHESS_FONT setting
  int PixelSize = 37;   // the CHESS_FONT_SIZE setting
};

bool ChessFontInstalled(const QString& family);
// The family used for the Unicode symbols: Symbola, Noto Sans Symbols2 or DejaVu Sans.
QString SymbolFontFamily();

// Draws one glyph into a cell. In the chess font the glyph is written in `colour` 2 pixels right
// of and below the cell's corner. With the symbol font the solid shape is filled in `colour`,
// its inner lines and edge drawn in a contrasting colour, centred in the cell.
void DrawPieceGlyph(QPainter& painter, const QRect& cell, QChar glyph, const QColor& colour, const TPieceFont& font);

// A square picture of one glyph on a transparent ground, for buttons and labels, `size` pixels
// wide; drawn with `detail` times the screen's pixel density so that it stays sharp when scaled up.
QPixmap PieceGlyphPixmap(QChar glyph, const QColor& colour, int size, const TPieceFont& font, double detail = 1.0);

}  // namespace morvanth
