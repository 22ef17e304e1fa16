#pragma once

#include <QToolButton>
#include <QWidget>

#include "ui/PieceGlyphs.h"

namespace morvanth {

// The promotion chooser: four buttons for queen, rook, bishop and knight. A choice sets Chosen
// and ChosenPiece and hides the window; closing it otherwise leaves Chosen false.
class TPromForm : public QWidget {
  Q_OBJECT

 public:
  TPromForm();

  QToolButton* QButt;
  QToolButton* RButt;
  QToolButton* BButt;
  QToolButton* NButt;
  bool Chosen = false;
  int ChosenPiece = 5;

  void QButtClick();
  void RButtClick();
  void BButtClick();
  void NButtClick();
  // Redraws the button glyphs in the given chess font, at the windows' zoom.
  void SetPieceFont(const TPieceFont& font);
  const TPieceFont& PieceFont() const { return pieceFont; }

 private:
  QToolButton* PieceButton(const char* name, int left, void (TPromForm::*handler)());
  void Choose(int piece);

  TPieceFont pieceFont;
};

extern TPromForm* PromForm;

}  // namespace morvanth
