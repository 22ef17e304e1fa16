/*
 * Puts the review of a finished or running game into the main window and turns the record pane
 * into a map of the game. A change of the pane's text starts a timer, which leads to
 * DecorateRecord; this has RecordDisplay build the shown text and FormatRecord colour it. Both
 * share words_, the place of each move in the shown text, which also turns a click back into a
 * ply. RunReview drives the progress dialog and the graph through callbacks while ReviewGame runs,
 * and rewrites the record afterwards.
 */
#include "ui/ReviewCommands.h"

#include <QAction>
#include <QEvent>
#include <QInputDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QWheelEvent>

#include "game/gameflow.h"
#include "game/record.h"
#include "platform/panes.h"
#include "search/time_record.h"
#include "ui/AnalysisNotation.h"
#include "ui/EvalGraph.h"
#include "ui/look.h"
#include "ui/main.h"

namespace morvanth {

namespace {

// The four stepping buttons and their keys.
struct TStepKey {
  // The object name under which the constructor finds the action through the form's Item.
  const char* Button;
  Qt::Key Key;
};
constexpr TStepKey StepKeys[] = {
    {"BackButt", Qt::Key_Left},
    {"FwdButt", Qt::Key_Right},
    {"BackAllButt", Qt::Key_Home},
    {"FwdAllButt", Qt::Key_End},
};

// One notch of an ordinary mouse wheel.
constexpr int WheelNotch = 120;
// The longest and shortest time per position offered, seconds.
constexpr double MaxSecondsPerPosition = 600;
// The smallest step the dialog can show with its one decimal place.
constexpr double MinSecondsPerPosition = 0.1;

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The move texts the pane would show for plies from..to, in its notation.
std::string RedoMovesText(const std::vector<std::string>& moves, int from, bool startsWithBlank) {
  // Text that already ends in a blank needs no further one before the first redo move. Plies count
  // from 1 and the vector from 0, hence moves[ply - 1].
  std::string text = startsWithBlank ? "" : " ";
  for (int ply = from; ply <= static_cast<int>(moves.size()); ++ply) {
    if (Notation == NotationPgn) {
      // Odd plies carry the move number: ply 5 gives 5 / 2 + 1 = 3, so "3." stands before it. A
      // list that starts at an even ply begins with the bare move.
      if (ply % 2 == 1) text += std::to_string(ply / 2 + 1) + ".";
      text += moves[ply - 1] + " ";
    } else {
      text += " " + moves[ply - 1];
      if (ply % 2 == 0) text += "\n";
    }
  }
  return text;
}

}  // namespace

// Builds the menu entries, the graph and the notation object first, then hooks into the form's
// widgets, so the form's GameMemo, BoardGrid and named items must exist by now.
TReviewCommands::TReviewCommands(TForm1* form, QMenu* gameMenu) : QObject(form), form(form) {
  setObjectName("ReviewCommands");
  gameMenu->addSeparator();
  ReviewGame1 = gameMenu->addAction("Review game");
  ReviewGame1->setObjectName("ReviewGame1");
  connect(ReviewGame1, &QAction::triggered, this, &TReviewCommands::ReviewGame1Click);
  EvalGraph1 = gameMenu->addAction("Evaluation graph");
  EvalGraph1->setObjectName("EvalGraph1");
  connect(EvalGraph1, &QAction::triggered, this, &TReviewCommands::EvalGraph1Click);

  GraphForm = new TEvalGraphForm(form);
  AnalysisNotation = new TAnalysisNotation(form, form->Item("Viev1")->menu());
  // A click on the graph takes the same way as a click on the record, so the highlight moves with
  // the board.
  GraphForm->Graph->PlyClicked = [this](int ply) { GoTo(ply); };

  // With a delay of 0 the timer fires once control is back in the event loop. Several changes of
  // the text in one go restart it and end in a single rewrite.
  decorateTimer_.setSingleShot(true);
  connect(&decorateTimer_, &QTimer::timeout, this, &TReviewCommands::DecorateRecord);
  // DecorateRecord changes the text itself; without the flag each rewrite would start the next
  // one, without end.
  connect(form->GameMemo, &QPlainTextEdit::textChanged, this, [this] {
    if (!decorating_) decorateTimer_.start(0);
  });
  // Mouse presses on a text edit arrive at its viewport, so the filter and the cursor shape belong
  // there and not on the pane.
  form->GameMemo->viewport()->installEventFilter(this);
  form->GameMemo->viewport()->setCursor(Qt::PointingHandCursor);
  form->BoardGrid->installEventFilter(this);
  // The filter on the form itself is there for its Close event, which cancels a running review.
  form->installEventFilter(this);
  for (const char* quit : {"Quit1", "QuitButt"})
    connect(form->Item(quit), &QAction::triggered, this, [] { CancelReview(); });
  for (const TStepKey& entry : StepKeys) form->Item(entry.Button)->setShortcut(entry.Key);
}

// The language is kept as well, because the dialogs' texts are chosen only when they open.
void TReviewCommands::SetCaptions(bool polish) {
  polish_ = polish;
  ReviewGame1->setText(polish ? Utf8("Przegląd partii") : "Review game");
  EvalGraph1->setText(polish ? Utf8("Wykres oceny") : "Evaluation graph");
  GraphForm->SetCaptions(polish);
  AnalysisNotation->SetCaptions(polish);
}

void TReviewCommands::ReviewGame1Click() {
  if (Thinking) return;
  bool accepted = false;
  // The dialog works in seconds and the settings in milliseconds, so the default is divided by
  // 1000 here and the answer multiplied below.
  const double seconds = QInputDialog::getDouble(
      form, polish_ ? Utf8("Przegląd partii") : "Review game",
      polish_ ? Utf8("Czas na pozycję (sekundy):") : "Time per position (seconds):", DefaultReviewMs / 1000.0,
      MinSecondsPerPosition, MaxSecondsPerPosition, 1, &accepted);
  if (!accepted) return;
  TReviewSettings settings;
  // Adding 0.5 before the cut rounds to the nearest millisecond: 2.5 seconds give 2500.5 and so
  // 2500, and a product a hair under a whole number does not lose one.
  settings.MoveMs = static_cast<int>(seconds * 1000 + 0.5);
  RunReview(settings);
}

void TReviewCommands::EvalGraph1Click() {
  GraphForm->Refresh();
  GraphForm->show();
  GraphForm->raise();
}

// ReviewGame returns only when the review has ended or was cancelled, so the code after it is the
// clean-up for both cases.
void TReviewCommands::RunReview(const TReviewSettings& settings) {
  if (Thinking) return;
  auto* progress = new QProgressDialog(form);
  progress->setObjectName("ReviewProgress");
  progress->setWindowTitle(polish_ ? Utf8("Przegląd partii") : "Review game");
  progress->setCancelButtonText(polish_ ? Utf8("Anuluj") : "Cancel");
  // The start position counts too: a game of 40 plies has 41 positions.
  progress->setRange(0, RedoLimit + 1);
  progress->setMinimumDuration(0);
  // Left on, these two would reset and hide the dialog by themselves when the bar reaches its
  // maximum.
  progress->setAutoClose(false);
  progress->setAutoReset(false);
  progress->setMinimumWidth(360);
  // Cancelling only asks the review to stop; the dialog object lives on until ReviewGame has
  // returned.
  connect(progress, &QProgressDialog::canceled, this, [] { CancelReview(); });
  Progress = progress;
  progress->show();
  GraphForm->Refresh();
  GraphForm->show();
  ReviewGame(
      settings, [this](const TReviewProgress& step) { ShowProgress(step); },
      [this](const TMoveReview&) { GraphForm->Refresh(); });
  // Deleting the dialog also sets the QPointer Progress to null, which ShowProgress tests and
  // which marks that no review runs.
  delete progress;
  form->RefreshBoard();
  GraphForm->Refresh();
  DecorateRecord();
}

void TReviewCommands::ShowProgress(const TReviewProgress& step) {
  if (!Progress) return;
  QString move = polish_ ? Utf8("pozycja początkowa") : "the start position";
  if (step.Position > 0) {
    // Position n is reached by ply n, so the mover is read from the position before it. For
    // position 3 that is PositionStack[2], and the move's text is entry 2 of the record; White's
    // moves get a dot, Black's three.
    const std::string label = std::to_string(FullMoveNumber(step.Position)) +
                              (PositionStack[step.Position - 1].SideToMove == White ? ". " : "... ");
    move = QString::fromStdString(label) + QString::fromStdString(RecordMoveTexts().at(step.Position - 1));
  }
  // Rounds up to whole seconds, so that 1200 ms show as 2 seconds and 1 ms still as 1; only 0
  // shows as 0.
  const QString left = QString::fromStdString(FormatClock((step.MsLeft + 999) / 1000));
  Progress->setLabelText(polish_ ? Utf8("Przegląd: %1 (%2 z %3), zostało około %4")
                                       .arg(move)
                                       .arg(step.Position + 1)
                                       .arg(step.Plies + 1)
                                       .arg(left)
                                 : QString("Reviewing %1 (%2 of %3), about %4 left")
                                       .arg(move)
                                       .arg(step.Position + 1)
                                       .arg(step.Plies + 1)
                                       .arg(left));
  Progress->setValue(step.Position);
}

// Adds up the turns of the wheel, since fine wheels and touchpads send parts of a notch. Four
// events of 30 make one step back; a single -250 makes two steps forward and leaves -10 for the
// next event. The result true keeps the event from the grid, which would otherwise handle it as
// well.
bool TReviewCommands::WheelStep(int delta) {
  wheelRest_ += delta;
  while (wheelRest_ >= WheelNotch) {
    wheelRest_ -= WheelNotch;
    form->BackButtClick();
  }
  while (wheelRest_ <= -WheelNotch) {
    wheelRest_ += WheelNotch;
    form->FwdButtClick();
  }
  return true;
}

void TReviewCommands::RecordClicked(const QPoint& point) {
  // The point must be in viewport coordinates, as the filter on the viewport delivers it. Between
  // the moves the ply is -1 and the click does nothing here.
  const int ply = PlyAtCharacter(form->GameMemo->cursorForPosition(point).position());
  if (ply >= 1) GoTo(ply);
}

// Rewrites the record directly instead of waiting for a text change, so the highlight follows even
// when the step leaves the pane's text as it was.
void TReviewCommands::GoTo(int ply) {
  GoToPly(ply);
  DecorateRecord();
}

// Apart from the wheel, events are only watched: the base class returns false and they go on to
// their widget.
bool TReviewCommands::eventFilter(QObject* watched, QEvent* event) {
  if (watched == form->GameMemo->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* press = static_cast<QMouseEvent*>(event);
    if (press->button() == Qt::LeftButton) RecordClicked(press->position().toPoint());
  } else if (watched == form->BoardGrid && event->type() == QEvent::Wheel) {
    return WheelStep(static_cast<QWheelEvent*>(event)->angleDelta().y());
  } else if (watched == form->BoardGrid && event->type() == QEvent::Paint) {
    // The board is redrawn after every change of the position or the colours.
    if (GraphForm->isVisible()) GraphForm->Refresh();
  } else if (watched == form && event->type() == QEvent::Close) {
    CancelReview();
  }
  return QObject::eventFilter(watched, event);
}

// Both ends count as part of the word. A cursor stands between characters, so a click on the right
// half of a move's last letter gives Start + Length. Where two words touch, the earlier one wins.
int TReviewCommands::PlyAtCharacter(int position) const {
  for (const TRecordWord& word : words_)
    if (position >= static_cast<int>(word.Start) && position <= static_cast<int>(word.Start + word.Length))
      return word.Ply;
  return -1;
}

// A ply without a word, such as 0 at the start position, gives {-1, 0}; callers test the start
// before they use it.
std::pair<int, int> TReviewCommands::PlaceOfPly(int ply) const {
  for (const TRecordWord& word : words_)
    if (word.Ply == ply) return {static_cast<int>(word.Start), static_cast<int>(word.Length)};
  return {-1, 0};
}

// Copies the base text word by word and puts each mark behind its move, noting where the moves
// land. With a one-character mark on e4, "1.e4 e5" becomes "1.e4? e5": e4 stays at 2 with length
// 3, and e5 moves from 5 to 6. The words must come in ascending order without overlap. Offsets
// count bytes here but QChars in FormatRecord, so they agree only for ASCII text.
QString TReviewCommands::RecordDisplay(const std::string& base) {
  const std::vector<std::string> moves = RecordMoveTexts();
  const std::vector<TRecordWord> found = RecordWords(base, moves);
  std::string display;
  words_.clear();
  size_t copied = 0;
  for (const TRecordWord& word : found) {
    display += base.substr(copied, word.Start + word.Length - copied);
    copied = word.Start + word.Length;
    words_.push_back({word.Ply, display.size() - word.Length, word.Length});
    if (const TMoveReview* review = GameReview.ForGamePly(word.Ply)) {
      display += VerdictMark(review->Verdict);
      words_.back().Length = display.size() - words_.back().Start;
    }
  }
  display += base.substr(copied);
  baseLength_ = display.size();
  // The moves that redo would bring back, when the pane shows the record up to the board's ply.
  const bool wholeText = base.find_first_not_of(" \n", copied) == std::string::npos;
  // One word must have been found for each ply played. Otherwise the pane shows something other
  // than the full record, and redo moves added at its end would not follow on.
  if (wholeText && static_cast<int>(found.size()) == Ply && Ply < RedoLimit) {
    const bool blank = !display.empty() && (display.back() == ' ' || display.back() == '\n');
    const std::string rest = RedoMovesText(moves, Ply + 1, blank);
    for (TRecordWord word : RecordWords(rest, moves, Ply + 1)) {
      // The places found are relative to the redo text. They are shifted by the display's length
      // before that text is appended, while the length is still its starting point.
      word.Start += display.size();
      words_.push_back(word);
    }
    display += rest;
  }
  return QString::fromStdString(display);
}

// Expects the pane to hold exactly this display text already, with words_ and baseLength_ from the
// same RecordDisplay call.
void TReviewCommands::FormatRecord(const QString& display) {
  QPlainTextEdit* pane = form->GameMemo;
  QTextCursor cursor(pane->document());
  if (static_cast<int>(baseLength_) < display.size()) {
    cursor.setPosition(static_cast<int>(baseLength_));
    cursor.setPosition(display.size(), QTextCursor::KeepAnchor);
    // Halfway between the pane's text and its background: dimmer than the moves played.
    const QColor text = FromWindowsColour(Display.WindowFontColor), back = FromWindowsColour(Display.WindowColor);
    QTextCharFormat grey;
    grey.setForeground(
        QColor((text.red() + back.red()) / 2, (text.green() + back.green()) / 2, (text.blue() + back.blue()) / 2));
    cursor.mergeCharFormat(grey);
  }
  // Runs after the grey, so a reviewed move among the redo moves gets its verdict's colour over
  // it.
  for (const TRecordWord& word : words_) {
    const TMoveReview* review = GameReview.ForGamePly(word.Ply);
    if (!review || review->Verdict == TVerdict::None) continue;
    cursor.setPosition(static_cast<int>(word.Start));
    cursor.setPosition(static_cast<int>(word.Start + word.Length), QTextCursor::KeepAnchor);
    QTextCharFormat marked;
    marked.setForeground(VerdictColour(review->Verdict));
    marked.setFontWeight(QFont::Bold);
    cursor.mergeCharFormat(marked);
  }
  // The highlight is an extra selection, which leaves the document and the user's cursor alone.
  // The list replaces the former one, so an empty list removes the old highlight.
  QList<QTextEdit::ExtraSelection> shown;
  const auto [start, length] = PlaceOfPly(Ply);
  if (start >= 0) {
    QTextEdit::ExtraSelection current;
    current.cursor = QTextCursor(pane->document());
    current.cursor.setPosition(start);
    current.cursor.setPosition(start + length, QTextCursor::KeepAnchor);
    current.format.setBackground(pane->palette().color(QPalette::Highlight));
    current.format.setForeground(pane->palette().color(QPalette::HighlightedText));
    shown.push_back(current);
  }
  pane->setExtraSelections(shown);
}

void TReviewCommands::DecorateRecord() {
  // The search's positions are not the game's: the record is shown again once it is over.
  if (Thinking) {
    decorateTimer_.start(50);
    return;
  }
  // Taken from the game's own pane object and not from the widget, whose text may already hold
  // marks and redo moves that would then be added twice.
  const std::string base = TForm1::PaneText(morvanth::GameMemo).toStdString();
  const QString display = RecordDisplay(base);
  // Stays set through the formatting too, because a change of format also emits textChanged.
  decorating_ = true;
  QPlainTextEdit* pane = form->GameMemo;
  // Must be read before setPlainText, which resets the scroll position.
  const int scroll = pane->verticalScrollBar()->value();
  const bool atEnd = scroll == pane->verticalScrollBar()->maximum();
  pane->setPlainText(display);
  FormatRecord(display);
  const auto [start, length] = PlaceOfPly(Ply);
  if (start >= 0) {
    QTextCursor cursor(pane->document());
    cursor.setPosition(start);
    pane->setTextCursor(cursor);
    pane->ensureCursorVisible();
  } else {
    // Without a current move the view stays where it was, but a view at the end follows the end,
    // as the new text can be longer.
    pane->verticalScrollBar()->setValue(atEnd ? pane->verticalScrollBar()->maximum() : scroll);
  }
  decorating_ = false;
}

}  // namespace morvanth
