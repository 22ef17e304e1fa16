#pragma once

#include <QObject>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <vector>

#include "game/record_steps.h"
#include "game/review.h"

class QAction;
class QMenu;

namespace morvanth {

class TForm1;
class TEvalGraphForm;
class TAnalysisNotation;

// The game review in the main window: "Review game" and "Evaluation graph" at the end of the
// "Game" menu, the progress of a running review, the game record pane as a way through the game
// (a click on a move goes there, the board's move is highlighted, reviewed moves carry their
// marks, the moves that redo would bring back follow in grey), the keys Left, Right, Home and End
// and the mouse wheel over the board as the four stepping buttons.
class TReviewCommands : public QObject {
  Q_OBJECT

 public:
  TReviewCommands(TForm1* form, QMenu* gameMenu);

  QAction* ReviewGame1;
  QAction* EvalGraph1;
  TEvalGraphForm* GraphForm;
  TAnalysisNotation* AnalysisNotation;
  // The running review's progress, null when none runs.
  QPointer<QProgressDialog> Progress;

  // "Review game": asks for the time per position, then reviews.
  void ReviewGame1Click();
  void EvalGraph1Click();
  // Reviews the game with these limits and shows the graph; nothing while the engine thinks.
  void RunReview(const TReviewSettings& settings);

  void SetCaptions(bool polish);

  // The ply of the record pane's move at a character of its text, or -1.
  int PlyAtCharacter(int position) const;
  // The character range of a ply's move in the record pane, or {-1, 0}.
  std::pair<int, int> PlaceOfPly(int ply) const;
  // Rewrites the record pane now (the window does it after every change of the record).
  void DecorateRecord();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void ShowProgress(const TReviewProgress& progress);
  bool WheelStep(int delta);
  void RecordClicked(const QPoint& point);
  // The board goes to the position after `ply` as the stepping buttons would take it there.
  void GoTo(int ply);
  // The pane text plus the marks and the redo moves; fills words_.
  QString RecordDisplay(const std::string& base);
  void FormatRecord(const QString& display);

  TForm1* form;
  bool polish_ = false;
  bool decorating_ = false;
  int wheelRest_ = 0;
  std::vector<TRecordWord> words_;  // places in the pane as shown
  size_t baseLength_ = 0;           // the game pane's own text ends here; redo moves follow
  QTimer decorateTimer_;
};

}  // namespace morvanth
