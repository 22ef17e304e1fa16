#pragma once

#include <QDialog>
#include <QString>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QPushButton;

namespace morvanth {

class TBoardView;
class TForm1;

// "Set up position": a board to place and remove pieces on, with a palette of both colours, the
// side to move, the castling rights and the en-passant square. OK starts a game from the position
// as "Paste position" does; a position a FEN could not give is refused with its reason and the
// dialog stays open, the game untouched. Cancel changes nothing.
class TBoardEditor : public QDialog {
  Q_OBJECT

 public:
  explicit TBoardEditor(TForm1* form);

  // The editor starts from a FEN (only its first four fields are used).
  void LoadFen(const QString& fen);
  // The FEN of the edited position, with the counters "0 1".
  QString Fen() const;
  // A left press places the palette's piece (or takes away a piece like it), a right press empties.
  void PressSquare(const QString& square, Qt::MouseButton button);
  void ChoosePiece(QChar letter);  // a piece letter, or ' ' for the empty square
  void Clear();
  void StartPosition();
  void SetCaptions(bool polish);

  TBoardView* Board;
  QLabel* Reason;
  QRadioButton* WhiteToMove;
  QRadioButton* BlackToMove;
  QCheckBox* Castling[4];  // K, Q, k, q
  QComboBox* EnPassant;
  QPushButton* ClearButton;
  QPushButton* StartButton;
  QPushButton* OkButton;
  QPushButton* CancelButton;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Ok();
  void ShowBoard();
  QString Placement() const;
  QWidget* BuildPalette();

  TForm1* form;
  QButtonGroup* palette;
  QChar cells[64];  // a8 first, row by row; ' ' for an empty square
  QChar chosen = 'P';
};

}  // namespace morvanth
