#include "ui/BoardView.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

namespace morvanth {

namespace {
constexpr char FileLetters[] = "abcdefgh";
constexpr char RankDigits[] = "87654321";
}  // namespace

TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {
  setObjectName("BoardGrid");
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void TBoardView::FillBoardView(const QString& positionText) {
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) {
      cells[c][r].clear();
      squareShade[c][r] = (c % 2 == r % 2) ? 1 : 0;
    }
  }
  int c = 0;
  int r = 0;
  for (QChar ch : positionText) {
    if (c >= 8 && r >= 7) break;
    if (ch == '/') {
      c = 0;
      ++r;
    } else if (ch >= '1' && ch <= '8') {
      c += ch.digitValue();
    } else if (QChar glyph = PieceLetterGlyph(ch); !glyph.isNull()) {
      if (c < 8 && r < 8) {
        cells[c][r] = QString(glyph);
        pieceShade[c][r] = ch.isUpper() ? 1 : 0;
      }
      ++c;
    } else {
      break;
    }
  }
  update();
}

void TBoardView::InvertPieceStruct() {
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 4; ++r) {
      std::swap(cells[c][r], cells[7 - c][7 - r]);
      std::swap(pieceShade[c][r], pieceShade[7 - c][7 - r]);
    }
  }
  update();
}

void TBoardView::SetLook(const TBoardLook& newLook) {
  look = newLook;
  update();
}

QRect TBoardView::CellRect(int column, int row) const {
  int pitch = look.SquareSize + look.LineWidth;
  return QRect(column * pitch, row * pitch, look.SquareSize, look.SquareSize);
}

QString TBoardView::SquareAt(const QPoint& point) const {
  int pitch = look.SquareSize + look.LineWidth;
  if (point.x() < 0 || point.y() < 0 || pitch <= 0) return {};
  int c = point.x() / pitch;
  int r = point.y() / pitch;
  if (c > 7 || r > 7) return {};
  if (IsInverted()) {
    c = 7 - c;
    r = 7 - r;
  }
  return QString(QChar(FileLetters[c])) + QChar(RankDigits[r]);
}

void TBoardView::BoardGridMouseDown(const QPoint& point) {
  if (IsBusy()) return;
  QString square = SquareAt(point);
  if (!clickPending) {
    fromSquare = square;
    return;
  }
  if (!fromSquare.isEmpty() && !square.isEmpty()) emit MoveTried(fromSquare + square);
}

void TBoardView::BoardGridMouseUp(const QPoint& point) {
  if (IsBusy()) return;
  QString square = SquareAt(point);
  if (square == fromSquare) {
    clickPending = true;
    return;
  }
  clickPending = false;
  if (!fromSquare.isEmpty() && !square.isEmpty()) emit MoveTried(fromSquare + square);
}

void TBoardView::BoardGridDrawCell(QPainter& painter, int column, int row, const QRect& rect) {
  painter.fillRect(rect, squareShade[column][row] == 1 ? look.LightSquares : look.DarkSquares);
  if (cells[column][row].isEmpty()) return;
  const QColor& colour = pieceShade[column][row] == 1 ? look.WhitePieces : look.BlackPieces;
  DrawPieceGlyph(painter, rect, cells[column][row][0], colour, look.Font);
}

void TBoardView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), look.Background);
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) BoardGridDrawCell(painter, c, r, CellRect(c, r));
  }
}

void TBoardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) BoardGridMouseDown(event->position().toPoint());
}

void TBoardView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) BoardGridMouseUp(event->position().toPoint());
}

}  // namespace morvanth
