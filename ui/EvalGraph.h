#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QWidget>
#include <functional>

#include "game/review.h"

namespace morvanth {

// The colour of a verdict's mark, in the graph and in the game record.
QColor VerdictColour(TVerdict verdict);

// The curve of a reviewed game: the score after every ply from White's side, held to a few pawns
// either way or shown as White's winning chances, with the verdicts as coloured marks and the
// board's ply as a line. A click picks the nearest ply. Colours come from the layout (the panes'
// colours and the board's squares), read at every paint.
class TEvalGraph : public QWidget {
  Q_OBJECT

 public:
  explicit TEvalGraph(QWidget* parent);

  // Pawns shown either way of the middle line when the curve shows scores.
  static constexpr int ClampPawns = 5;
  bool ShowChances = false;
  // Called with the ply clicked (0: the start position).
  std::function<void(int ply)> PlyClicked;

  // The ply nearest to a point of the widget, and the point of a ply's score.
  int PlyAt(const QPoint& point) const;
  QPointF PointOf(int ply) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  QRectF PlotArea() const;
  // The height of a position's score: 0 at the bottom (Black wins) to 1 at the top.
  double Level(int position) const;
  int Plies() const;
};

// The "Evaluation graph" window: the graph, a choice between scores and winning chances, and a
// summary line per side.
class TEvalGraphForm : public QWidget {
  Q_OBJECT

 public:
  explicit TEvalGraphForm(QWidget* parent);

  TEvalGraph* Graph;
  QCheckBox* ChancesBox;
  QLabel* WhiteSummary;
  QLabel* BlackSummary;

  void SetCaptions(bool polish);
  // Shows the latest review (and the board's ply).
  void Refresh();

 private:
  bool polish_ = false;
};

}  // namespace morvanth
