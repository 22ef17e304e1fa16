#pragma once

#include <cassert>
#include <cstdint>
#include <string>

#include "position/position.h"

namespace morvanth {

class TMovePicker;

// Remaining depths run from -MaxSearchDepth to MaxSearchDepth; every table indexed by remaining
// depth covers that range, and the root depth is limited to it.
constexpr int MaxSearchDepth = 36;
constexpr int DepthSlots = 2 * MaxSearchDepth + 1;

// Score landmarks, from the side to move's point of view.
constexpr int NoScore = -30000;          // a node's starting best score; an aborted search
constexpr int RootWindow = 30001;        // the full root window is -30001 .. 30001
constexpr int KingCaptureScore = 10000;  // + remaining depth: the side to move can take the king
constexpr int QuiesceKingCapture = 9900;
constexpr int MateThreshold = 9900;   // beyond +-9900: mate scores
constexpr int StalemateTest = -9000;  // a move scoring below this makes the node test stalemate
constexpr int DeltaMargin = 125;

// Principal-variation texts by remaining depth (-36 .. 36): the line found below that depth.
std::string& PVText(int depth);

// The alpha-beta searcher: iterative deepening at the root, principal-variation and null-window
// searches below it, and a captures-only quiescence search at the horizon. Works on the global
// Position and reaches its host only through the platform (message step, panes, message box,
// clock). Failures are values: an aborted search returns -30000.
class TSearch {
 public:
  TSearch();

  // --- switches, margins and limits (defaults and settings keys in the search parameter table) ---
  int32_t AspirationWindow;
  bool Fut1On;
  int32_t Fut1Margin;
  bool Fut2On;
  int32_t Fut2Margin;
  bool RazorOn;
  int32_t RazorMargin;
  int32_t DisablePVSFrom;
  bool PVSOn;
  int32_t DisableIIDFrom;
  bool IIDOn;
  bool StaticPruning;
  bool LMROn;
  bool NullInPV;
  bool HashInPV;
  int32_t RESIGN_VALUE;
  int32_t RESIGN_BOARD_VAL;
  int32_t RESIGN_DURATION;

  // --- state of the running search ---
  bool FailLow = false;    // the first root move failed low in this iteration
  int Depth = 0;           // current iteration depth
  int HalfDepth = 0;       // Depth div 2: the check extension's limit
  int RootMoveNumber = 0;  // the root move being searched: its number of RootMoveCount
  int RootMoveCount = 0;
  TMove RootMoveNow;
  // The deepest ply below the root that the running search has reached (quiescence included).
  int SelDepth() const { return deepestPly_ - rootPly_; }

  // Iterative deepening from depth 1 to maxDepth (limited to 36) on the clock; leaves the move in
  // RootBestMove and returns the last reportable root score, or 0.
  int Think(int maxDepth);
  int RootSearch(int depth, int alpha, int beta);
  void ShowPV(int depth, int score);

  // The three searches of the current Position. Each computes the position's HashKey and calls
  // its keyed form below, which the searches use among themselves: a child's key comes from its
  // parent's (HashKeyAfter), before the move is made, so the child's table slots are fetched early.
  int Search(int depth, int alpha, int beta, int floor, bool noNull, bool reduced);
  int SearchPV(int depth, int alpha, int beta, int floor, bool noNull);
  int Quiesce(int alpha, int beta, bool first);

  int CaptureGain(int from, int to, bool first) const;
  bool TimeUp();
  static bool NullMoveAllowed();
  static bool PawnToSeventh(int square);
  static bool IsQuiet(int kind);
  static bool IsMateScore(int score) { return score > MateThreshold || score < -MateThreshold; }
  static bool IsReportableScore(int score) { return score >= -29998 && score <= 29998; }
  static bool IsRecognizedDraw();
  void UpdateKillers(int depth, int from, int to);
  void AddTreeLine(int score, int depth);
  // Ordering keys of a main-search node: second killer, first killer, then the table's move.
  void OrderMoves(TMovePicker& picker, int depth, uint32_t key, uint32_t index);

  // Killer moves by remaining depth: two (from, to) pairs, never cleared; (0, 0) matches no move.
  struct TKiller {
    uint8_t From = 0;
    uint8_t To = 0;
  };
  TKiller Killers[DepthSlots][2];
  TKiller* KillersAt(int depth) {
    assert(depth >= -MaxSearchDepth && depth <= MaxSearchDepth);
    return Killers[depth + MaxSearchDepth];
  }

 private:
  enum class TProbe { Miss, Exact, BoundCutoff };

  // The searches with `key`, the HashKey of Position.
  int Search(int depth, int alpha, int beta, int floor, bool noNull, bool reduced, uint32_t key);
  int SearchPV(int depth, int alpha, int beta, int floor, bool noNull, uint32_t key);
  int Quiesce(int alpha, int beta, bool first, uint32_t key);

  // The horizon (or the end of the game stacks): the node's score is a quiescence search's.
  bool ReachedHorizon(int depth, int& floor, int& score, int alpha, int beta, uint32_t key);
  // Counts the node and records its key on the path; a repeated position instead gets the mark
  // "[rep] " and false (it scores 0).
  bool EnterNode(int depth, uint32_t key);
  // The table's answer for a node: a cutoff score, or a narrowed window.
  TProbe Probe(uint32_t key, uint32_t index, int depth, int& alpha, int& beta, int& score);
  // Passing the move still fails high: the node returns beta.
  bool NullMoveCutoff(int depth, int beta, int floor, bool noNull, uint32_t key);
  // The child's floor after the pawn-advance and check extensions; true when one applied.
  bool ExtendFloor(const TMove& move, int floor, int& childFloor);
  // Before each move of a node well above its horizon: true when time is up; otherwise lets the
  // host process its messages.
  bool PollClock(int depth, int floor);
  // In a protocol search, every DeadlinePollNodes quiescence nodes: the host's messages, then
  // the hard limit. True when the search is stopped.
  bool PollDeadline();
  // Outside the protocol modes, at every node: the host's messages at least every
  // MessageStepMs, wherever the search is (quiescence and the first iterations too). Only the
  // clock is read, every MessageCheckNodes nodes, so the nodes searched stay the same; a stop
  // asked for meanwhile takes effect at the next PollClock.
  void StepMessages();
  void RecordCutoff(int depth, const TMove& move);
  void TakePVText(int depth, const TMove& move);
  void ShowProgress(int depth, int i, int n, const TMove& move);
  void ApplyResignationRule(int firstScore);
  // After iteration `depth`, the next best root moves of a protocol search that asks for more
  // than one line, each with the lines before it left out; the move to play stays the best one.
  void SearchFurtherLines(int depth);

  static constexpr int DeadlinePollNodes = 1024;
  int deadlinePollCountdown_ = DeadlinePollNodes;
  static constexpr int MessageCheckNodes = 1024;
  static constexpr int64_t MessageStepMs = 50;
  int messageCheckCountdown_ = MessageCheckNodes;
  int64_t lastMessageStep_ = 0;
  int rootPly_ = 0;
  int deepestPly_ = 0;
};

// The program's one searcher, created at start-up after the evaluation and the book.
extern TSearch* Searcher;

// The principal variation and score of the latest ShowPV.
extern std::string LastPV;
extern int LastScore;

}  // namespace morvanth
