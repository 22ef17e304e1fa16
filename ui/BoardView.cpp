#include "ui/BoardView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace morvanth {

namespace {
constexpr char FileLetters[] = "abcdefgh";
constexpr char RankDigits[] = "87654321";
constexpr int MarkWidth = 3;
// The coordinates need a strip at least this wide beside the cells.
constexpr int CoordinateStripMin = 10;
constexpr int CoordinatePixels = 11;

// Between the grid line and a frame a little of the square shows, so that a frame in the board
// background's colour does not read as a wider grid line.
constexpr int MarkInset = 2;
// How much the other shade is pushed away from the square's own colour for the last move.
constexpr int LastMoveContrast = 125;
// The hint arrow's head: its length as a share of a square, and the angle of its sides.
constexpr double HintHeadShare = 0.4;
constexpr double HintHeadAngle = 28;

// A frame drawn inside a cell.
void DrawFrame(QPainter& painter, const QRect& cell, const QColor& colour) {
  QPen pen(colour, MarkWidth);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const int inset = MarkInset + MarkWidth / 2;
  painter.drawRect(cell.adjusted(inset, inset, -inset - 1, -inset - 1));
}

bool IsLight(const QColor& colour) { return colour.lightness() >= 128; }

// a1 is dark: a square is light when its file and rank numbers differ in parity.
bool IsLightSquare(const QString& square) { return (square[0].unicode() - 'a' + square[1].unicode() - '1') % 2 == 1; }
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
  lastMoveFrom.clear();
  lastMoveTo.clear();
  hintFrom.clear();
  hintTo.clear();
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

void TBoardView::SetLastMove(const QString& from, const QString& to) {
  lastMoveFrom = from;
  lastMoveTo = to;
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

QRect TBoardView::SquareRect(const QString& square) const {
  if (square.size() != 2) return {};
  int c = square[0].unicode() - 'a';
  int r = '8' - square[1].unicode();
  if (c < 0 || c > 7 || r < 0 || r > 7) return {};
  if (IsInverted()) {
    c = 7 - c;
    r = 7 - r;
  }
  return CellRect(c, r);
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
  // The press completes the two-click move: its release may come while the engine answers,
  // when it is ignored, and must not find the click still pending.
  clickPending = false;
  SetSelectionShown(false);
  if (!fromSquare.isEmpty() && !square.isEmpty()) emit MoveTried(fromSquare + square);
}

void TBoardView::BoardGridMouseUp(const QPoint& point) {
  if (IsBusy()) return;
  QString square = SquareAt(point);
  if (square == fromSquare) {
    clickPending = true;
    SetSelectionShown(!square.isEmpty());
    return;
  }
  clickPending = false;
  SetSelectionShown(false);
  if (!fromSquare.isEmpty() && !square.isEmpty()) emit MoveTried(fromSquare + square);
}

void TBoardView::BoardGridDrawCell(QPainter& painter, int column, int row, const QRect& rect) {
  painter.fillRect(rect, squareShade[column][row] == 1 ? look.LightSquares : look.DarkSquares);
  if (cells[column][row].isEmpty()) return;
  const QColor& colour = pieceShade[column][row] == 1 ? look.WhitePieces : look.BlackPieces;
  DrawPieceGlyph(painter, rect, cells[column][row][0], colour, look.Font);
}

void TBoardView::SetSelectionShown(bool shown) {
  if (shown == selectionShown) return;
  selectionShown = shown;
  update();
}

// The last move in the other shade's colour of each square, a little further from the square's
// own; the selection in the colour of the pieces that stand out on it: all taken from the
// layout, so every layout keeps its look.
void TBoardView::DrawMarks(QPainter& painter) {
  for (const QString& square : {lastMoveFrom, lastMoveTo}) {
    const QRect cell = SquareRect(square);
    if (!cell.isNull())
      DrawFrame(painter, cell,
                IsLightSquare(square) ? look.DarkSquares.darker(LastMoveContrast)
                                      : look.LightSquares.lighter(LastMoveContrast));
  }
  DrawHintArrow(painter);
  const QString selected = SelectedSquare();
  if (const QRect cell = SquareRect(selected); !cell.isNull()) {
    const QColor& shade = IsLightSquare(selected) ? look.LightSquares : look.DarkSquares;
    DrawFrame(painter, cell, IsLight(shade) ? look.BlackPieces : look.WhitePieces);
  }
}

void TBoardView::SetHint(const QString& from, const QString& to) {
  hintFrom = from;
  hintTo = to;
  update();
}

// An arrow from the centre of the hint's origin to its target, in the colour of the pieces that
// stand out on the origin's square, with a frame on the origin.
void TBoardView::DrawHintArrow(QPainter& painter) {
  const QRect from = SquareRect(hintFrom), to = SquareRect(hintTo);
  if (from.isNull() || to.isNull()) return;
  const QColor& shade = IsLightSquare(hintFrom) ? look.LightSquares : look.DarkSquares;
  const QColor colour = IsLight(shade) ? look.BlackPieces : look.WhitePieces;
  DrawFrame(painter, from, colour);
  const QLineF shaft(from.center(), to.center());
  const double head = look.SquareSize * HintHeadShare;
  QPen pen(colour, std::max(2, look.SquareSize / 8), Qt::SolidLine, Qt::RoundCap);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(pen);
  painter.drawLine(shaft.p1(), shaft.pointAt(std::max(0.0, 1 - head / std::max(shaft.length(), 1.0))));
  QLineF side = QLineF(shaft.p2(), shaft.p1());
  side.setLength(head);
  QPolygonF tip;
  tip << shaft.p2();
  for (double angle : {HintHeadAngle, -HintHeadAngle}) {
    QLineF edge = side;
    edge.setAngle(side.angle() + angle);
    tip << edge.p2();
  }
  painter.setBrush(colour);
  painter.setPen(Qt::NoPen);
  painter.drawPolygon(tip);
  painter.setRenderHint(QPainter::Antialiasing, false);
}

// Files under the cells and ranks right of them, in the strip the grid leaves there.
void TBoardView::DrawCoordinates(QPainter& painter) {
  const int pitch = look.SquareSize + look.LineWidth;
  const int strip = std::min(width(), height()) - 8 * pitch;
  if (strip < CoordinateStripMin) return;
  QFont font = painter.font();
  font.setPixelSize(CoordinatePixels);
  painter.setFont(font);
  painter.setPen(IsLight(look.Background) ? Qt::black : Qt::white);
  for (int i = 0; i < 8; ++i) {
    const int index = IsInverted() ? 7 - i : i;
    painter.drawText(QRect(i * pitch, 8 * pitch, look.SquareSize, strip), Qt::AlignCenter,
                     QString(QChar(FileLetters[index])));
    painter.drawText(QRect(8 * pitch, i * pitch, strip, look.SquareSize), Qt::AlignCenter,
                     QString(QChar(RankDigits[index])));
  }
}

void TBoardView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), look.Background);
  for (int c = 0; c < 8; ++c) {
    for (int r = 0; r < 8; ++r) BoardGridDrawCell(painter, c, r, CellRect(c, r));
  }
  DrawMarks(painter);
  DrawCoordinates(painter);
}

void TBoardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) BoardGridMouseDown(event->position().toPoint());
}

void TBoardView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) BoardGridMouseUp(event->position().toPoint());
}

}  // namespace morvanth
