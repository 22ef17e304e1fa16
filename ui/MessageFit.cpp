#include "ui/MessageFit.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

namespace morvanth {

namespace {

constexpr double PointStep = 0.5;
// The pane keeps room for its cursor and counts a line only when it shows whole: some pixels are
// kept spare both ways.
const QSize SpareRoom(2, 2);

// Lays the text out as the pane does, in lines of the pane's inner width that include their
// leading: every line must be within that width (a word longer than it overflows its line) and
// all the lines, with the margins, within the pane's height.
bool Fits(const QPlainTextEdit* pane, const QFont& font) {
  const double margin = pane->document()->documentMargin();
  const QSize room = pane->viewport()->size() - SpareRoom;
  const double width = room.width() - 2 * margin;
  QTextOption wrap;
  wrap.setWrapMode(QTextOption::WordWrap);
  double height = 2 * margin;
  for (const QString& paragraph : pane->toPlainText().split('\n')) {
    QTextLayout layout(paragraph, font, pane->viewport());
    layout.setTextOption(wrap);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLeadingIncluded(true);
      line.setLineWidth(width);
      if (line.naturalTextWidth() > width) return false;
      height += line.height();
    }
    layout.endLayout();
  }
  return height <= room.height();
}

// The pane lays its text out with the next events; should it still need scrolling then, as a
// glyph from another font can make a line taller than measured, the type shrinks on.
void ShrinkWhileScrolling(QPlainTextEdit* pane, double smallestPoints) {
  QTimer::singleShot(0, pane, [pane, smallestPoints] {
    QFont font = pane->font();
    if (pane->verticalScrollBar()->maximum() == 0 || font.pointSizeF() - PointStep < smallestPoints) return;
    font.setPointSizeF(font.pointSizeF() - PointStep);
    pane->setFont(font);
    ShrinkWhileScrolling(pane, smallestPoints);
  });
}

}  // namespace

void ShrinkToFit(QPlainTextEdit* pane, double smallestPoints) {
  pane->setWordWrapMode(QTextOption::WordWrap);
  // The text is made to fit its width: a bar that came and went with it would change the room.
  pane->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font = pane->font();
  while (font.pointSizeF() - PointStep >= smallestPoints && !Fits(pane, font)) {
    font.setPointSizeF(font.pointSizeF() - PointStep);
  }
  pane->setFont(font);
  ShrinkWhileScrolling(pane, smallestPoints);
}

}  // namespace morvanth
