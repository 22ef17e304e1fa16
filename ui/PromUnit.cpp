/*
 * Shows four buttons for the promotion pieces and records the one clicked. Each button's handler
 * passes its piece number to Choose, which stores it, marks the choice as made and hides the form,
 * leaving the result in ChosenPiece.
 */
#include "ui/PromUnit.h"

#include "ui/Zoom.h"

namespace morvanth {

TPromForm* PromForm = nullptr;

namespace {
constexpr int ButtonSize = 33;
constexpr int GlyphPixels = 32;
// The same numbering as GlyphPieceType, where a pawn is 1 and a king 6.
constexpr int Queen = 5, Rook = 4, Bishop = 3, Knight = 2;
}  // namespace

TPromForm::TPromForm() {
  setObjectName("PromForm");
  setWindowTitle("PromForm");
  // The game waits for the choice; the board must not take another move meanwhile.
  setWindowModality(Qt::ApplicationModal);
  // The buttons are 33 wide but start 32 apart, so neighbours share a pixel column; the last ends
  // at 104 + 33 = 137 of 153.
  setFixedSize(153, 76);
  QButt = PieceButton("QButt", 8, &TPromForm::QButtClick);
  RButt = PieceButton("RButt", 40, &TPromForm::RButtClick);
  BButt = PieceButton("BButt", 72, &TPromForm::BButtClick);
  NButt = PieceButton("NButt", 104, &TPromForm::NButtClick);
  // Comes after the four buttons exist, since it sets an icon on each.
  SetPieceFont({"Chess Merida", GlyphPixels});
}

QToolButton* TPromForm::PieceButton(const char* name, int left, void (TPromForm::*handler)()) {
  auto* button = new QToolButton(this);
  button->setObjectName(name);
  button->setAutoRaise(true);
  button->setGeometry(left, 8, ButtonSize, ButtonSize);
  button->setIconSize(QSize(ButtonSize - 3, ButtonSize - 3));
  connect(button, &QToolButton::clicked, this, [this, handler] { (this->*handler)(); });
  return button;
}

void TPromForm::SetPieceFont(const TPieceFont& font) {
  pieceFont = font;
  const std::pair<QToolButton*, char> glyphs[] = {{QButt, 'q'}, {RButt, 'r'}, {BButt, 'b'}, {NButt, 'n'}};
  // The chess font's outline glyphs are written in black; the symbol fallback fills a white piece.
  QColor colour = ChessFontInstalled(font.ChessFamily) ? Qt::black : Qt::white;
  for (auto [button, glyph] : glyphs) {
    // Only the family is taken from `font`: the glyph size is GlyphPixels, zoomed like the
    // picture, whatever PixelSize says.
    button->setIcon(
        PieceGlyphPixmap(QChar(glyph), colour, Zoomed(ButtonSize - 3), {font.ChessFamily, Zoomed(GlyphPixels)}));
  }
}

void TPromForm::Choose(int piece) {
  Chosen = true;
  ChosenPiece = piece;
  hide();
}

void TPromForm::QButtClick() { Choose(Queen); }
void TPromForm::RButtClick() { Choose(Rook); }
void TPromForm::BButtClick() { Choose(Bishop); }
void TPromForm::NButtClick() { Choose(Knight); }

}  // namespace morvanth
