#include "ui/BoardView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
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

// A refused try flashes the piece's square this long, in this colour.
constexpr int RefusalMilliseconds = 400;
const QColor RefusalColour(0xD0, 0x20, 0x20);
// A target square shows a dot of this share of the cell, a capture a ring.
constexpr double TargetDotShare = 0.3;

int Scale(int pixels, double factor) { return std::max(1, int(std::lround(pixels * factor))); }

// A frame drawn inside a cell.
void DrawFrame(QPainter& painter, const QRect& cell, const QColor& colour, double factor) {
  const int width = Scale(MarkWidth, factor);
  QPen pen(colour, width);
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  const int inset = Scale(MarkInset, factor) + width / 2;
  painter.drawRect(cell.adjusted(inset, inset, -inset - 1, -inset - 1));
}

bool IsLight(const QColor& colour) { return colour.lightness() >= 128; }

// a1 is dark: a square is light when its file and rank numbers differ in parity.
bool IsLightSquare(const QString& square) { return (square[0].unicode() - 'a' + square[1].unicode() - '1') % 2 == 1; }
}  // namespace

TBoardLook ZoomedLook(TBoardLook look, double factor) {
  auto zoomed = [factor](int pixels) { return int(std::lround(pixels * factor)); };
  look.SquareSize = zoomed(look.SquareSize);
  look.BoardSize = zoomed(look.BoardSize);
  look.LineWidth = zoomed(look.LineWidth);
  look.Font.PixelSize = zoomed(look.Font.PixelSize);
  look.Scale = factor;
  return look;
}

TBoardView::TBoardView(QWidget* parent) : QWidget(parent) {
  setObjectName("BoardGrid");
  setCursor(Qt::PointingHandCursor);
  setAttribute(Qt::WA_OpaquePaintEvent);
  refusalTimer.setSingleShot(true);
  refusalTimer.setInterval(RefusalMilliseconds);
  connect(&refusalTimer, &QTimer::timeout, this, [this] {
    refusedSquare.clear();
    update();
  });
}

int TBoardView::Scaled(int pixels) const { return Scale(pixels, look.Scale); }

void TBoardView::SetTargetsMarked(bool marked) {
  targetsMarked = marked;
  update();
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
  int c = 0, r = 0;
  return CellOf(square, c, r) ? CellRect(c, r) : QRect();
}

bool TBoardView::CellOf(const QString& square, int& column, int& row) const {
  if (square.size() != 2) return false;
  column = square[0].unicode() - 'a';
  row = '8' - square[1].unicode();
  if (column < 0 || column > 7 || row < 0 || row > 7) return false;
  if (IsInverted()) {
    column = 7 - column;
    row = 7 - row;
  }
  return true;
}

bool TBoardView::HoldsPiece(const QString& square) const {
  int c = 0, r = 0;
  return CellOf(square, c, r) && !cells[c][r].isEmpty();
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
  pressTried.clear();
  if (!clickPending) {
    fromSquare = square;
    Select(square);
    return;
  }
  // The press completes the two-click move: its release may come while the engine answers,
  // when it is ignored, and must not find the click still pending.
  clickPending = false;
  SetSelectionShown(false);
  const QString from = fromSquare;
  ClearTargets();
  TryMove(from, square, false);
  pressTried = from + square;
}

void TBoardView::BoardGridMouseUp(const QPoint& point) {
  if (IsBusy()) return;
  QString square = SquareAt(point);
  if (dragging) {
    dragging = false;
    update();
  }
  if (square == fromSquare) {
    clickPending = true;
    SetSelectionShown(!square.isEmpty());
    if (targets.isEmpty()) Select(square);
    return;
  }
  clickPending = false;
  SetSelectionShown(false);
  ClearTargets();
  TryMove(fromSquare, square, fromSquare + square == pressTried);
  pressTried.clear();
}

void TBoardView::Select(const QString& square) {
  pressedOnPiece = HoldsPiece(square);
  targets = pressedOnPiece ? LegalTargets(square) : QStringList();
  update();
}

void TBoardView::ClearTargets() {
  pressedOnPiece = false;
  if (targets.isEmpty()) return;
  targets.clear();
  update();
}

void TBoardView::TryMove(const QString& from, const QString& to, bool repeat) {
  if (from.isEmpty() || to.isEmpty()) return;
  const bool refused = !repeat && to != from && HoldsPiece(from) && !LegalTargets(from).contains(to);
  triedTarget = to;
  emit MoveTried(from + to);
  if (refused) ShowRefusal(from);
}

void TBoardView::ShowRefusal(const QString& square) {
  refusedSquare = square;
  refusalTimer.start();
  update();
}

void TBoardView::BoardGridDrawCell(QPainter& painter, int column, int row, const QRect& rect) {
  painter.fillRect(rect, squareShade[column][row] == 1 ? look.LightSquares : look.DarkSquares);
  if (cells[column][row].isEmpty()) return;
  if (dragging && SquareRect(fromSquare) == rect) return;  // the piece is at the pointer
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
    if (!cell.isNull()) DrawFrame(painter, cell, OtherShade(square), look.Scale);
  }
  DrawHintArrow(painter);
  const QString selected = SelectedSquare();
  if (const QRect cell = SquareRect(selected); !cell.isNull()) {
    const QColor& shade = IsLightSquare(selected) ? look.LightSquares : look.DarkSquares;
    DrawFrame(painter, cell, IsLight(shade) ? look.BlackPieces : look.WhitePieces, look.Scale);
  }
  if (const QRect cell = SquareRect(refusedSquare); !cell.isNull()) DrawFrame(painter, cell, RefusalColour, look.Scale);
}

QColor TBoardView::OtherShade(const QString& square) const {
  return IsLightSquare(square) ? look.DarkSquares.darker(LastMoveContrast)
                               : look.LightSquares.lighter(LastMoveContrast);
}

// A dot on a free target, a ring round a piece that can be taken, in the other shade's colour.
void TBoardView::DrawTargets(QPainter& painter) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  for (const QString& square : MarkedTargets()) {
    const QRect cell = SquareRect(square);
    if (cell.isNull()) continue;
    const QColor colour = OtherShade(square);
    if (HoldsPiece(square)) {
      const int width = Scaled(MarkWidth);
      painter.setPen(QPen(colour, width));
      painter.setBrush(Qt::NoBrush);
      painter.drawEllipse(QRectF(cell).adjusted(width, width, -width, -width));
    } else {
      const double radius = cell.width() * TargetDotShare / 2;
      painter.setPen(Qt::NoPen);
      painter.setBrush(colour);
      painter.drawEllipse(QRectF(cell).center(), radius, radius);
    }
  }
  painter.restore();
}

void TBoardView::DrawDraggedPiece(QPainter& painter) {
  int c = 0, r = 0;
  if (!dragging || !CellOf(fromSquare, c, r) || cells[c][r].isEmpty()) return;
  QRect cell = CellRect(c, r);
  cell.moveCenter(dragPoint);
  const QColor& colour = pieceShade[c][r] == 1 ? look.WhitePieces : look.BlackPieces;
  DrawPieceGlyph(painter, cell, cells[c][r][0], colour, look.Font);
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
  DrawFrame(painter, from, colour, look.Scale);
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
  if (strip < Scaled(CoordinateStripMin)) return;
  QFont font = painter.font();
  font.setPixelSize(Scaled(CoordinatePixels));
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
  DrawTargets(painter);
  DrawCoordinates(painter);
  DrawDraggedPiece(painter);
}

void TBoardView::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  pressPoint = event->position().toPoint();
  BoardGridMouseDown(pressPoint);
}

void TBoardView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) BoardGridMouseUp(event->position().toPoint());
}

// A press on a piece that moves far enough becomes a drag: the piece follows the pointer.
void TBoardView::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || !pressedOnPiece || clickPending || IsBusy()) return;
  const QPoint point = event->position().toPoint();
  if (!dragging && (point - pressPoint).manhattanLength() < QApplication::startDragDistance()) return;
  dragging = true;
  dragPoint = point;
  update();
}

}  // namespace morvanth
