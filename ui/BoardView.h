#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "ui/PieceGlyphs.h"

namespace morvanth {

// Colours, font and sizes of the board view, taken from the display settings.
struct TBoardLook {
  QColor LightSquares{0xC0, 0xC0, 0xC0};
  QColor DarkSquares{0x80, 0x80, 0x80};
  QColor WhitePieces{0xFF, 0xFF, 0xFF};
  QColor BlackPieces{0, 0, 0};
  QColor Background{0xC0, 0xC0, 0xC0};
  TPieceFont Font{"Chess Merida", 37};
  int SquareSize = 40;
  int BoardSize = 353;
  int LineWidth = 1;
  // The zoom the sizes above were scaled by; the marks and coordinates follow it.
  double Scale = 1.0;
};

// The look with its sizes and font scaled by a zoom factor.
TBoardLook ZoomedLook(TBoardLook look, double factor);

// The main window's board grid `BoardGrid`: 8 x 8 cells drawn as the squares of a board with the
// pieces as glyphs. It is filled from a position text and never reads or changes the engine's
// position; presses on it become four-character move texts (signal MoveTried). Column 0 is the
// a-file and row 0 the eighth rank while the view is not turned.
class TBoardView : public QWidget {
  Q_OBJECT

 public:
  explicit TBoardView(QWidget* parent = nullptr);

  // Cell texts, SquareShade and PieceShade from the placement field of a position text. A new
  // position text has no last move until SetLastMove names one.
  void FillBoardView(const QString& positionText);
  // Marks the origin and target of the last move played (square names such as "e2", "e4").
  void SetLastMove(const QString& from, const QString& to);
  // Shows a hint as an arrow from its origin to its target until the next position text.
  void SetHint(const QString& from, const QString& to);
  QString HintFrom() const { return hintFrom; }
  QString HintTo() const { return hintTo; }
  // Turns the current view by 180 degrees.
  void InvertPieceStruct();
  void SetLook(const TBoardLook& look);
  const TBoardLook& Look() const { return look; }

  // Whether the "Invert" item is checked (presses are then read turned), and whether the engine
  // thinks (presses are then ignored); both asked of the host.
  std::function<bool()> IsInverted = [] { return false; };
  std::function<bool()> IsBusy = [] { return false; };
  // The squares the piece on a square may move to in the game's position (asked of the host).
  std::function<QStringList(const QString& from)> LegalTargets = [](const QString&) { return QStringList(); };
  // Whether a selected piece's targets are marked.
  void SetTargetsMarked(bool marked);

  QString CellText(int column, int row) const { return cells[column][row]; }
  int32_t SquareShade(int column, int row) const { return squareShade[column][row]; }
  int32_t PieceShade(int column, int row) const { return pieceShade[column][row]; }
  bool ClickPending() const { return clickPending; }
  // The squares the board marks: the last move's two, and the square framed while a two-click
  // move waits for its target ("" when none is).
  QString LastMoveFrom() const { return lastMoveFrom; }
  QString LastMoveTo() const { return lastMoveTo; }
  QString SelectedSquare() const { return selectionShown ? fromSquare : QString(); }
  // The targets marked for the selected piece (none while marking is off), the square a refused
  // try flashes, and the point a dragged piece is drawn at (null while none is dragged).
  QStringList MarkedTargets() const { return targetsMarked ? targets : QStringList(); }
  QString RefusedSquare() const { return refusedSquare; }
  // The target of the last move tried from the board, where a promotion chooser goes beside.
  QString TriedTarget() const { return triedTarget; }
  QPoint DragPoint() const { return dragging ? dragPoint : QPoint(); }
  // The cell where a square is drawn, as the view is turned.
  QRect SquareRect(const QString& square) const;
  // The rectangle of a cell in the widget, and the square name of a point ("" outside the cells).
  QRect CellRect(int column, int row) const;
  QString SquareAt(const QPoint& point) const;

  void BoardGridMouseDown(const QPoint& point);
  void BoardGridMouseUp(const QPoint& point);

 signals:
  // A move to try: the from-square's name followed by the to-square's name.
  void MoveTried(const QString& moveText);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void BoardGridDrawCell(QPainter& painter, int column, int row, const QRect& rect);
  void DrawMarks(QPainter& painter);
  void DrawHintArrow(QPainter& painter);
  void DrawCoordinates(QPainter& painter);
  void SetSelectionShown(bool shown);
  void DrawTargets(QPainter& painter);
  // The colour that marks a square: the other shade, pushed a little further from its own.
  QColor OtherShade(const QString& square) const;
  void DrawDraggedPiece(QPainter& painter);
  // The cell a square is drawn in, as the view is turned; false for no square.
  bool CellOf(const QString& square, int& column, int& row) const;
  bool HoldsPiece(const QString& square) const;
  void Select(const QString& square);
  void ClearTargets();
  // Tries the move; a target the piece cannot reach flashes the piece's square, unless the try
  // repeats the one the press before made.
  void TryMove(const QString& from, const QString& to, bool repeat);
  void ShowRefusal(const QString& square);
  int Scaled(int pixels) const;

  TBoardLook look;
  QString cells[8][8];
  int32_t squareShade[8][8] = {};
  int32_t pieceShade[8][8] = {};
  bool clickPending = false;
  QString fromSquare;
  // The frame on fromSquare: shown from the release that makes a click pending until the next
  // press, so a press that cancels the selection takes the frame away at once.
  bool selectionShown = false;
  QString lastMoveFrom;
  QString lastMoveTo;
  QString hintFrom;
  QString hintTo;
  bool targetsMarked = true;
  QStringList targets;
  // The move a press with a pending click tried; its release tries it again without a sign.
  QString pressTried;
  bool pressedOnPiece = false;
  bool dragging = false;
  QPoint pressPoint;
  QPoint dragPoint;
  QString refusedSquare;
  QTimer refusalTimer;
  QString triedTarget;
};

}  // namespace morvanth
