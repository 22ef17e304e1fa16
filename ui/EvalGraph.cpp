/*
 * Draws the reviewed game as a curve and puts it in a window with a check box and a summary line
 * per side. Painting and clicking share one geometry: PlotArea gives the rectangle, PointOf maps a
 * ply into it and PlyAt maps a click back. No scores are copied; GameReview and the layout's
 * colours are read while painting, so Refresh sets the texts and asks for a repaint.
 */
#include "ui/EvalGraph.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <algorithm>

#include "game/gameflow.h"
#include "game/review.h"
#include "position/position.h"
#include "settings/display.h"
#include "ui/look.h"

namespace morvanth {

namespace {

constexpr int MinimumGraphWidth = 240;
constexpr int MinimumGraphHeight = 120;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

}  // namespace

// The usual traffic-light shades of the analysis sites.
QColor VerdictColour(TVerdict verdict) {
  // None gives an invalid colour, so a caller has to test for it, as paintEvent does by skipping
  // such moves.
  switch (verdict) {
    case TVerdict::Inaccuracy: return QColor(0xc8, 0x9c, 0x00);
    case TVerdict::Mistake: return QColor(0xe0, 0x68, 0x10);
    case TVerdict::Blunder: return QColor(0xd0, 0x20, 0x20);
    case TVerdict::None: break;
  }
  return {};
}

TEvalGraph::TEvalGraph(QWidget* parent) : QWidget(parent) {
  setObjectName("EvalGraph");
  setMinimumSize(MinimumGraphWidth, MinimumGraphHeight);
  setCursor(Qt::PointingHandCursor);
}

// At least 1, because PointOf and the move numbers divide by it even when no game has been
// reviewed.
int TEvalGraph::Plies() const { return std::max(GameReview.Plies, 1); }

QRectF TEvalGraph::PlotArea() const {
  const QFontMetrics metrics(font());
  // The widest scale text is measured in the current font to reserve the left margin; the bottom
  // margin holds the move numbers.
  const double left = metrics.horizontalAdvance("+100%") + 8;
  const double bottom = metrics.height() + 6;
  // In a very small widget the sides stay at 1 or more, which keeps the division by the width in
  // PlyAt valid.
  return QRectF(left, 6, std::max(width() - left - 8, 1.0), std::max(height() - bottom - 6, 1.0));
}

// The index must lie within Scores, which PointOf checks first. Chances take precedence, then a
// mate goes right to the edge, and only other scores are clamped.
double TEvalGraph::Level(int position) const {
  const TReviewScore& score = GameReview.Scores[position];
  if (ShowChances) return WinningChances(score) / 100;
  if (score.Mate) return score.WhiteMates() ? 1 : 0;
  const double pawns = std::clamp(score.Centipawns / 100.0, -double(ClampPawns), double(ClampPawns));
  // Maps -5..5 pawns to 0..1. A score of 250 centipawns gives (2.5 + 5) / 10 = 0.75, while 900 is
  // first cut to 5 pawns and gives 1.
  return (pawns + ClampPawns) / (2 * ClampPawns);
}

QPointF TEvalGraph::PointOf(int ply) const {
  const QRectF area = PlotArea();
  const double x = area.left() + area.width() * ply / Plies();
  // A ply without a score is put on the middle line, so its x can still be used.
  const double level = ply < static_cast<int>(GameReview.Scores.size()) ? Level(ply) : 0.5;
  return {x, area.bottom() - area.height() * level};
}

int TEvalGraph::PlyAt(const QPoint& point) const {
  const QRectF area = PlotArea();
  const double share = (point.x() - area.left()) / area.width();
  // Adding 0.5 rounds to the nearest ply: with 40 plies a share of 0.26 gives 10.9, cut to 10.
  // Clicks in the margins are held to the first or last ply.
  return std::clamp(static_cast<int>(share * Plies() + 0.5), 0, Plies());
}

void TEvalGraph::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QColor background = FromWindowsColour(Display.WindowColor);
  const QColor text = FromWindowsColour(Display.WindowFontColor);
  painter.fillRect(rect(), background);
  const QRectF area = PlotArea();
  const double middle = area.top() + area.height() / 2;

  // The frame, the even line and the scale.
  painter.setPen(QPen(text, 1));
  painter.drawRect(area);
  painter.setPen(QPen(FromWindowsColour(Display.DarkSquares), 1, Qt::DashLine));
  painter.drawLine(QPointF(area.left(), middle), QPointF(area.right(), middle));
  painter.setPen(text);
  const QString top = ShowChances ? "100%" : QString("+%1").arg(ClampPawns);
  const QString bottom = ShowChances ? "0%" : QString("-%1").arg(ClampPawns);
  const QString even = ShowChances ? "50%" : "0";
  // A strip without height that ends 4 pixels left of the plot; each adjusted() call below gives
  // it the top and bottom for one text.
  const QRectF scale(0, 0, area.left() - 4, 0);
  const int lineHeight = fontMetrics().height();
  painter.drawText(scale.adjusted(0, area.top(), 0, area.top() + lineHeight), Qt::AlignRight | Qt::AlignTop, top);
  painter.drawText(scale.adjusted(0, middle - lineHeight / 2.0, 0, middle + lineHeight / 2.0),
                   Qt::AlignRight | Qt::AlignVCenter, even);
  painter.drawText(scale.adjusted(0, area.bottom() - lineHeight, 0, area.bottom()), Qt::AlignRight | Qt::AlignBottom,
                   bottom);
  // Move numbers under the plot, as many as fit.
  const int labelWidth = fontMetrics().horizontalAdvance("888") + 8;
  const int moves = (Plies() + 1) / 2;
  // The share of the width that all labels would need, rounded down, plus one. For 60 moves of 30
  // pixels in 450 this is 4 + 1 = 5, so every fifth move is numbered.
  const int step = std::max(1, moves * labelWidth / std::max(static_cast<int>(area.width()), 1) + 1);
  for (int move = step; move <= moves; move += step) {
    // A number stands at the ply of the move's first half: move 5 at ply 9.
    const double x = area.left() + area.width() * (2 * move - 1) / Plies();
    painter.drawText(QRectF(x - labelWidth / 2.0, area.bottom() + 2, labelWidth, lineHeight), Qt::AlignCenter,
                     QString::number(move));
  }

  const int positions = static_cast<int>(GameReview.Scores.size());
  if (positions > 0) {
    // White's share above the even line and Black's below, in the layout's square colours.
    QPainterPath curve(PointOf(0));
    for (int ply = 1; ply < positions; ++ply) curve.lineTo(PointOf(ply));
    // The curve is closed along the even line. The same shape is then filled twice, each time
    // clipped to one half of the plot.
    QPainterPath filled = curve;
    filled.lineTo(PointOf(positions - 1).x(), middle);
    filled.lineTo(PointOf(0).x(), middle);
    filled.closeSubpath();
    painter.save();
    painter.setClipRect(QRectF(area.left(), area.top(), area.width(), middle - area.top()));
    painter.fillPath(filled, FromWindowsColour(Display.LightSquares));
    painter.setClipRect(QRectF(area.left(), middle, area.width(), area.bottom() - middle));
    painter.fillPath(filled, FromWindowsColour(Display.DarkSquares));
    // Removes the clip, which would otherwise hide the upper half of the curve drawn next.
    painter.restore();
    painter.setPen(QPen(text, 2));
    painter.drawPath(curve);
    for (const TMoveReview& move : GameReview.Moves) {
      if (move.Verdict == TVerdict::None) continue;
      painter.setPen(QPen(text, 1));
      painter.setBrush(VerdictColour(move.Verdict));
      const double radius = move.Verdict == TVerdict::Blunder ? 5 : 4;
      painter.drawEllipse(PointOf(move.Ply), radius, radius);
    }
  }
  // The board's ply.
  if (!Thinking && Ply <= GameReview.Plies && (Ply == 0 || GameReview.ForGamePly(Ply))) {
    const double x = PointOf(Ply).x();
    painter.setPen(QPen(text, 2, Qt::DotLine));
    painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
  }
}

void TEvalGraph::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || GameReview.Scores.empty()) return;
  if (PlyClicked) PlyClicked(PlyAt(event->position().toPoint()));
}

TEvalGraphForm::TEvalGraphForm(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName("EvalGraphForm");
  resize(520, 300);
  auto* layout = new QVBoxLayout(this);
  Graph = new TEvalGraph(this);
  layout->addWidget(Graph, 1);
  ChancesBox = new QCheckBox(this);
  ChancesBox->setObjectName("ChancesBox");
  layout->addWidget(ChancesBox);
  WhiteSummary = new QLabel(this);
  WhiteSummary->setObjectName("WhiteSummary");
  BlackSummary = new QLabel(this);
  BlackSummary->setObjectName("BlackSummary");
  for (QLabel* label : {WhiteSummary, BlackSummary}) {
    label->setWordWrap(true);
    layout->addWidget(label);
  }
  connect(ChancesBox, &QCheckBox::toggled, this, [this](bool on) {
    Graph->ShowChances = on;
    Graph->update();
  });
  // Comes last because it ends in Refresh, which uses the graph and both summary labels.
  SetCaptions(false);
}

void TEvalGraphForm::SetCaptions(bool polish) {
  // Stored before Refresh, which builds the summaries in this language.
  polish_ = polish;
  setWindowTitle(polish ? Utf8("Wykres oceny") : "Evaluation graph");
  ChancesBox->setText(polish ? Utf8("Szanse na wygraną") : "Winning chances");
  Refresh();
}

namespace {

QString SummaryText(bool polish, int side) {
  const TReviewSummary s = GameReview.Summary(side);
  if (polish)
    return Utf8(side == White ? "Białe" : "Czarne") +
           Utf8(": niedokładności %1, błędy %2, grube błędy %3, średnia strata %4 cp")
               .arg(s.Inaccuracies)
               .arg(s.Mistakes)
               .arg(s.Blunders)
               .arg(s.AverageLoss());
  // Chained arg() calls fill the lowest marker first, so their order has to follow the numbers.
  return QString(side == White ? "White" : "Black") +
         QString(": %1 inaccuracies, %2 mistakes, %3 blunders, average loss %4 cp")
             .arg(s.Inaccuracies)
             .arg(s.Mistakes)
             .arg(s.Blunders)
             .arg(s.AverageLoss());
}

}  // namespace

void TEvalGraphForm::Refresh() {
  QPalette colours = palette();
  colours.setColor(QPalette::Window, FromWindowsColour(Display.WindowColor));
  colours.setColor(QPalette::WindowText, FromWindowsColour(Display.WindowFontColor));
  setPalette(colours);
  setAutoFillBackground(true);
  WhiteSummary->setText(SummaryText(polish_, White));
  BlackSummary->setText(SummaryText(polish_, Black));
  // A repaint is enough, as the graph reads the review anew.
  Graph->update();
}

}  // namespace morvanth
