/*
 * Paints the tool bar's pictures in code, so no image files are needed and each size comes out
 * sharp. ToolButtonImages goes through the table Drawings and has Render run each drawing function
 * once per size on a fresh transparent pixmap. The drawing functions know only the 24 x 24 grid;
 * Render's scale turns it into pixels. The list returned keeps the table's order, so a picture is
 * known by its index.
 */
#include "ui/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

namespace morvanth {

namespace {

// Every picture is drawn on a 24 x 24 grid and rendered at the sizes a tool bar asks for.
constexpr int Grid = 24;
const QColor Ink(0x20, 0x30, 0x50);
const QColor Accent(0x2A, 0x7A, 0xD0);
const QColor Warn(0xC8, 0x30, 0x30);
const QColor Go(0x2E, 0x9A, 0x3E);

using TDraw = void (*)(QPainter&);

// Round caps and joins keep the ends of thin strokes smooth at small sizes.
QPen InkPen(const QColor& colour = Ink, qreal width = 2.0) {
  return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void Triangle(QPainter& p, qreal tipX, qreal baseX, const QColor& colour) {
  QPainterPath path;
  path.moveTo(baseX, 5);
  path.lineTo(tipX, 12);
  path.lineTo(baseX, 19);
  path.closeSubpath();
  p.fillPath(path, colour);
}

// Spans 5 to 19 like the triangles it stands beside.
void Bar(QPainter& p, qreal x) { p.fillRect(QRectF(x, 5, 2.5, 14), Ink); }

void DrawNewGame(QPainter& p) {
  // A small board of four squares with a star: a fresh game.
  p.fillRect(QRectF(3, 7, 14, 14), QColor(0xE8, 0xE8, 0xE8));
  // Only the two dark squares on the diagonal are filled; the light ground shows through as the
  // other two.
  p.fillRect(QRectF(3, 7, 7, 7), Ink);
  p.fillRect(QRectF(10, 14, 7, 7), Ink);
  p.setPen(InkPen(Ink, 1));
  p.drawRect(QRectF(3, 7, 14, 14));
  QPainterPath star;
  // Ten points, 36 degrees apart, lie in turn on an outer and an inner circle. The angle starts at
  // -90 degrees, which is up because y grows downwards: the first point is (18, 6 - 5.5) = (18,
  // 0.5).
  for (int i = 0; i < 10; ++i) {
    qreal radius = (i % 2 == 0) ? 5.5 : 2.3;
    qreal angle = -M_PI / 2 + i * M_PI / 5;
    QPointF point(18 + radius * std::cos(angle), 6 + radius * std::sin(angle));
    i == 0 ? star.moveTo(point) : star.lineTo(point);
  }
  star.closeSubpath();
  p.fillPath(star, QColor(0xF0, 0xB0, 0x20));
}

void DrawUndoAll(QPainter& p) {
  Bar(p, 4);
  Triangle(p, 7, 13, Accent);
  Triangle(p, 13, 19, Accent);
}
// DrawUndo mirrored about x = 12: 24 - 7 = 17 and 24 - 16 = 8.
void DrawRedo(QPainter& p) { Triangle(p, 17, 8, Accent); }
void DrawRedoAll(QPainter& p) {
  Triangle(p, 11, 5, Accent);
  Triangle(p, 17, 11, Accent);
  Bar(p, 17.5);
}
void DrawUndo(QPainter& p) { Triangle(p, 7, 16, Accent); }

void DrawBook(QPainter& p) {
  p.setPen(InkPen(Ink, 1.5));
  p.setBrush(QColor(0x9A, 0x5B, 0x2E));
  p.drawRoundedRect(QRectF(4, 3, 15, 18), 1.5, 1.5);
  // fillRect uses neither the pen nor the brush set above, so the spine has no outline.
  p.fillRect(QRectF(7, 3.8, 1.5, 16.5), QColor(0x6A, 0x3A, 0x1A));
  p.setPen(InkPen(QColor(0xF5, 0xE6, 0xC8), 1.5));
  p.drawLine(QPointF(10.5, 8), QPointF(16, 8));
  p.drawLine(QPointF(10.5, 11), QPointF(16, 11));
}

void DrawQuit(QPainter& p) {
  // An open door with an arrow leaving through it.
  p.setPen(InkPen(Ink, 1.8));
  // No brush has been set on the fresh painter, so this is only a frame.
  p.drawRect(QRectF(4, 3, 10, 18));
  p.setPen(InkPen(Warn, 2.2));
  // The shaft starts inside the door and crosses its right side at x = 14.
  p.drawLine(QPointF(9, 12), QPointF(20, 12));
  p.drawLine(QPointF(16.5, 8.5), QPointF(20, 12));
  p.drawLine(QPointF(16.5, 15.5), QPointF(20, 12));
}

void DrawAnalysis(QPainter& p) {
  // A text pane with lines and a magnifying glass.
  p.setPen(InkPen(Ink, 1.2));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(3, 3, 14, 17));
  p.setPen(InkPen(Ink, 1.5));
  for (qreal y : {7.0, 10.5, 14.0}) p.drawLine(QPointF(6, y), QPointF(14, y));
  p.setPen(InkPen(Accent, 2));
  // Without this the white brush from the page would fill the lens and hide the lines under it.
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(16, 15), 3.8, 3.8);
  // The handle begins at the lens's rim: 2.8 across and 2.8 down is about 3.96 from the centre,
  // against a radius of 3.8.
  p.drawLine(QPointF(18.8, 17.8), QPointF(21.5, 20.5));
}

void DrawInfo(QPainter& p) {
  p.setPen(Qt::NoPen);
  p.setBrush(Accent);
  p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(12, 7.3), 1.6, 1.6);
  p.fillRect(QRectF(10.8, 10, 2.4, 8), Qt::white);
}

void DrawDeactivate(QPainter& p) {
  // A stop sign: the engine no longer answers.
  QPainterPath octagon;
  for (int i = 0; i < 8; ++i) {
    // The start of 22.5 degrees gives the octagon flat sides at the top, bottom, left and right;
    // from 0 it would stand on a corner.
    qreal angle = M_PI / 8 + i * M_PI / 4;
    QPointF point(12 + 9.5 * std::cos(angle), 12 + 9.5 * std::sin(angle));
    i == 0 ? octagon.moveTo(point) : octagon.lineTo(point);
  }
  octagon.closeSubpath();
  p.fillPath(octagon, Warn);
  p.fillRect(QRectF(7, 10.5, 10, 3), Qt::white);
}

void DrawCompute(QPainter& p) {
  // A play arrow in a green disc: the engine moves now.
  p.setPen(Qt::NoPen);
  p.setBrush(Go);
  p.drawEllipse(QPointF(12, 12), 9.5, 9.5);
  QPainterPath arrow;
  // The corners' mean x is (9.5 + 17 + 9.5) / 3 = 12, so the arrow's centre of mass lies in the
  // middle of the disc.
  arrow.moveTo(9.5, 7);
  arrow.lineTo(17, 12);
  arrow.lineTo(9.5, 17);
  arrow.closeSubpath();
  p.fillPath(arrow, Qt::white);
}

void DrawEvaluation(QPainter& p) {
  // A balance: the weighing of the position.
  p.setPen(InkPen(Ink, 1.8));
  p.drawLine(QPointF(12, 4), QPointF(12, 20));
  p.drawLine(QPointF(7, 20), QPointF(17, 20));
  p.drawLine(QPointF(4, 7), QPointF(20, 7));
  p.setPen(InkPen(Ink, 1));
  p.drawLine(QPointF(4, 7), QPointF(2, 13));
  p.drawLine(QPointF(4, 7), QPointF(7, 13));
  p.drawLine(QPointF(20, 7), QPointF(17, 13));
  p.drawLine(QPointF(20, 7), QPointF(22, 13));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF0, 0xB0, 0x20));
  // Qt counts these angles in sixteenths of a degree, anticlockwise from the right. From 180 over
  // another 180 is the lower half, a bowl whose flat top at 10 + 3 = 13 meets the ends of the
  // cords.
  p.drawChord(QRectF(1.5, 10, 6, 6), 180 * 16, 180 * 16);
  p.drawChord(QRectF(16.5, 10, 6, 6), 180 * 16, 180 * 16);
}

void DrawStatistics(QPainter& p) {
  // The three columns differ in height but share their foot at y = 20: 13 + 7, 6 + 14 and 10 + 10.
  // The base line is drawn last, over their feet.
  p.fillRect(QRectF(4, 13, 4, 7), Accent);
  p.fillRect(QRectF(10, 6, 4, 14), Go);
  p.fillRect(QRectF(16, 10, 4, 10), QColor(0xF0, 0xB0, 0x20));
  p.setPen(InkPen(Ink, 1.5));
  p.drawLine(QPointF(2.5, 20.5), QPointF(21.5, 20.5));
}

void DrawTurnBoard(QPainter& p) {
  // Two arrows chasing each other round: the board turns.
  p.setPen(InkPen(Accent, 2.2));
  p.setBrush(Qt::NoBrush);
  QRectF circle(4.5, 4.5, 15, 15);
  // The arcs run from 20 to 160 and from 200 to 340 degrees, which leaves gaps of 40 degrees at
  // the left and right for the arrow heads.
  p.drawArc(circle, 20 * 16, 140 * 16);
  p.drawArc(circle, 200 * 16, 140 * 16);
  auto head = [&p](QPointF tip, QPointF a, QPointF b) {
    QPainterPath path;
    path.moveTo(tip);
    path.lineTo(a);
    path.lineTo(b);
    path.closeSubpath();
    p.fillPath(path, Accent);
  };
  head(QPointF(4.2, 14.5), QPointF(1.5, 9.5), QPointF(7.8, 10.3));
  // The first head turned by half a circle: each coordinate is 24 minus its counterpart, such as
  // 24 - 4.2 = 19.8.
  head(QPointF(19.8, 9.5), QPointF(22.5, 14.5), QPointF(16.2, 13.7));
}

// The order is the order of the icons returned, so a new picture in the middle shifts those after
// it. With fewer entries than the stated size the rest would be null pointers, which Render would
// call.
constexpr TDraw Drawings[14] = {DrawNewGame, DrawUndoAll,    DrawRedo,       DrawRedoAll,  DrawUndo,
                                DrawBook,    DrawQuit,       DrawAnalysis,   DrawInfo,     DrawDeactivate,
                                DrawCompute, DrawEvaluation, DrawStatistics, DrawTurnBoard};

QPixmap Render(TDraw draw, int size) {
  QPixmap pixmap(size, size);
  // A new pixmap's content is undefined until it is filled, and the fill must come before the
  // painting.
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  // At 48 pixels one grid unit becomes 2 pixels, at 16 two thirds of one; pen widths scale along.
  painter.scale(qreal(size) / Grid, qreal(size) / Grid);
  draw(painter);
  return pixmap;
}

}  // namespace

QList<QIcon> ToolButtonImages() {
  QList<QIcon> images;
  for (TDraw draw : Drawings) {
    QIcon icon;
    // Each size is drawn on its own instead of being scaled from one bitmap, so the edges are
    // smoothed for the pixels they end on.
    for (int size : {16, 20, 24, 25, 30, 32, 35, 40, 48, 64, 80}) icon.addPixmap(Render(draw, size));
    images.append(icon);
  }
  return images;
}

}  // namespace morvanth
