#include "search/search.h"

#include <algorithm>
#include <cassert>

#include "eval/eval.h"
#include "platform/panes.h"
#include "platform/platform.h"
#include "position/hashkeys.h"
#include "position/history.h"
#include "position/makemove.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "position/stack_guard.h"
#include "search/move_deadline.h"
#include "search/movepick.h"
#include "search/search_params.h"
#include "search/stat.h"
#include "search/time_record.h"
#include "search/transtable.h"

namespace morvanth {

TSearch* Searcher = nullptr;
std::string LastPV;
int LastScore = 0;

namespace {

std::string PVTexts[DepthSlots];

// The search's fixed rules; its tunable switches and margins are TSearch fields (search_params.cpp).
// A node's height is its remaining depth above its floor: 1 is the last ply before quiescence.

// The null move is tried only while both sides together keep at least this much piece material
// (units, position.h): with less, zugzwang is too common for a pass to prove anything.
constexpr int NullMoveMinMaterial = 11;
// ... and only at nodes this high, where the reduced search still has plies to work with.
constexpr int NullMoveMinHeight = 3;
// The null-move search is two plies shallower than the node's moves, three at greater depths.
constexpr int DeepNullMoveFrom = 7;
constexpr int NullMoveDepth(int depth) { return depth >= DeepNullMoveFrom ? depth - 3 : depth - 2; }

// Futility pruning (heights 1 and 2) and razoring (height 3) start with these iterations, once the
// tree is deep enough for their static guess to save more than it misses.
constexpr int Fut1FromIteration = 7;
constexpr int Fut2FromIteration = 8;
constexpr int RazorFromIteration = 8;
constexpr int RazorHeight = 3;
// The first moves of a node, the likeliest to be best, are never pruned or razored.
constexpr int AlwaysSearchedMoves = 3;
// Late-move reductions start with this iteration and spare this many moves of a node.
constexpr int LMRFromIteration = 6;
constexpr int LMRUnreducedMoves = 18;

// A pawn arriving on its seventh rank is searched two plies deeper, a checking move one.
constexpr int PawnAdvanceExtension = 2;
constexpr int CheckExtension = 1;

// With static pruning, a capture of a pawn-defended piece is counted as gaining its victim less the
// attacker, with this allowance.
constexpr int DefendedCaptureAllowance = 200;

// The clock is polled only at nodes at least this high, and from this iteration on: lower nodes
// are too many and too quick to be worth a reading.
constexpr int PollMinHeight = 5;
constexpr int PollFromIteration = 2;
// The clock never stops one of the first iterations, so that every search has a move and a score.
constexpr int UnstoppedIterations = 3;
// On a game clock no iteration from this one on starts once this share of the move's time (plus a
// second) has gone: it would rarely finish.
constexpr int BudgetCheckFromIteration = 6;
constexpr int IterationBudgetPercent = 80;
// With one legal move (or none) this many iterations give the move a score; more add nothing.
constexpr int OnlyMoveIterations = 3;

// The tree-dump window shows the improving moves one ply above the horizon of this iteration.
constexpr int TreeDumpIteration = 7;

// The side to move can capture the other king: the move that led here was illegal.
bool SideToMoveAttacksKing() {
  const int side = Position.SideToMove;
  return IsSquareAttacked(side, Position.Piece(side == White ? -1 : 1).Square, true);
}

bool OnEdge(int square) {
  const int file = FileOf(square), rank = RankOf(square);
  return file == 0 || file == 7 || rank == 0 || rank == 7;
}

// King and one pawn against king, the pawn right in front of the defending king and the attacking
// king behind the pawn: straight behind it when the defender is to move, diagonally behind it when
// the pawn's side is. `forward` is the pawn's direction of march (16 or -16).
bool BlockedPawnDraw(int pawnSide, int defenderKing, int attackerKing, int forward) {
  const int pawnSquare = defenderKing - forward;
  if (!IsPiece(pawnSide, Pawn, pawnSquare)) return false;
  const int offset = attackerKing - defenderKing;
  const int near = -forward * 2;  // two ranks behind the defending king
  if (Position.SideToMove == pawnSide) return offset == near + 1 || offset == near - 1;
  return offset == near;
}

int64_t Now() { return Platform().NowMs(); }

// A node's stalemate verdict, found at most once: every move that scores as illegal asks the same
// question about the same position, and the answer costs a full legal-move search.
class TStalemateVerdict {
 public:
  bool operator()() {
    if (verdict_ == Unknown) verdict_ = IsStalemate() ? Yes : No;
    return verdict_ == Yes;
  }

 private:
  enum { Unknown, Yes, No } verdict_ = Unknown;
};

std::string ScoreText(int score) { return std::to_string(score); }

// A child of a main-search node reads its transposition-table slot at once and, near the horizon,
// its evaluation-cache slot; both usually lie far away in memory, so they are requested ahead.
// A quiescence node reads only the evaluation cache (`table` false).
void PrefetchNodeSlots(uint32_t key, bool table) {
  if (table) __builtin_prefetch(&TransTable[TTIndex(key)]);
  Eval->PrefetchCacheSlot(key);
}

// The keys of a node's children in the order its picker gives the moves. Each child's slots are
// requested as soon as the move before it is taken, so that they arrive while that move's subtree
// is searched. Made once the picker's keys are final.
class TChildKeys {
 public:
  TChildKeys(uint32_t key, TMovePicker& picker, bool table) : key_(key), picker_(picker), table_(table) { Ahead(); }

  // The key after the move just taken from the picker.
  uint32_t Take() {
    const uint32_t child = next_;
    Ahead();
    return child;
  }

 private:
  void Ahead() {
    if (const TMove* following = picker_.Peek()) {
      next_ = HashKeyAfter(key_, *following);
      PrefetchNodeSlots(next_, table_);
    }
  }

  uint32_t key_;
  TMovePicker& picker_;
  bool table_;
  uint32_t next_ = 0;
};

}  // namespace

std::string& PVText(int depth) {
  assert(depth >= -MaxSearchDepth && depth <= MaxSearchDepth);
  return PVTexts[depth + MaxSearchDepth];
}

TSearch::TSearch() { RestoreSearchDefaults(*this); }

// ---------------------------------------------------------------------------
// Small rules
// ---------------------------------------------------------------------------

bool TSearch::NullMoveAllowed() {
  return PieceMaterial(White) + PieceMaterial(Black) >= NullMoveMinMaterial &&
         !IsSquareAttacked(Black, WhiteKingSquare(), true) && !IsSquareAttacked(White, BlackKingSquare(), true);
}

bool TSearch::PawnToSeventh(int square) {
  const TPieceEntry& p = Position.PieceOn(square);
  if (p.PieceType != Pawn) return false;
  return p.Colour == White ? RankOf(square) == 6 : RankOf(square) == 1;
}

bool TSearch::IsQuiet(int kind) {
  return kind != MoveCapture && kind != MovePromotion && kind != MoveCapturePromotion && kind != MoveEnPassant;
}

int TSearch::CaptureGain(int from, int to, bool first) const {
  const int victim = VictimValues[Position.PieceOn(to).PieceType];
  if (StaticPruning && !first && PawnProtected(to))
    return victim + DefendedCaptureAllowance - VictimValues[Position.PieceOn(from).PieceType];
  return victim;
}

bool TSearch::IsRecognizedDraw() {
  const int8_t* b = Position.Board;
  const int whitePawns = b[WhitePawns], blackPawns = b[BlackPawns];
  const int wk = WhiteKingSquare(), bk = BlackKingSquare();
  if (NoPiecesLeft()) {
    // Kings and pawns only.
    if (whitePawns == 0 && blackPawns == 0) {
      if (!IsSquareAttacked(White, bk, true)) return true;
    } else if (whitePawns == 0 && blackPawns == 1) {
      if (BlockedPawnDraw(Black, wk, bk, -16)) return true;
    } else if (blackPawns == 0 && whitePawns == 1) {
      if (BlockedPawnDraw(White, bk, wk, 16)) return true;
    }
  }
  // At most one minor piece each, no pawns, both kings off the edge and neither attacked.
  return whitePawns == 0 && blackPawns == 0 && PieceMaterial(White) <= MinorUnits &&
         PieceMaterial(Black) <= MinorUnits && !OnEdge(wk) && !OnEdge(bk) && !IsSquareAttacked(Black, wk, true) &&
         !IsSquareAttacked(White, bk, true);
}

void TSearch::UpdateKillers(int depth, int from, int to) {
  TKiller* k = KillersAt(depth);
  if (k[0].From == from && k[0].To == to) return;
  k[1] = k[0];
  k[0].From = static_cast<uint8_t>(from);
  k[0].To = static_cast<uint8_t>(to);
}

void TSearch::AddTreeLine(int score, int depth) {
  std::string line = std::to_string(depth) + " ";
  for (int n = RedoLimit; n <= Ply; ++n) line += MoveToText(MoveHistory[n]) + " ";
  AddTreeMemoLine(line + ScoreText(score) + "\r\n");
}

bool TSearch::TimeUp() {
  TTimeControl& tc = TimeControl;
  tc.LastReading = Now();
  if (MoveDeadline.Active) return DeadlineTimeUp(tc.LastReading, Depth, FailLow);
  const int64_t elapsed = SecondsBetween(tc.SearchStart, tc.LastReading);
  if (elapsed < tc.MoveTime || Depth <= UnstoppedIterations) return false;
  if (FailLow && tc.FailLowReserve > 0) {
    AddSeconds(tc.MoveTime, tc.FailLowReserve);
    tc.FailLowReserve = 0;
    return false;
  }
  SearchAborted = true;
  // A zero or negative move time is an instant budget: it must end the search, never look like
  // a clock jump, or the search would restart its count at every poll and never stop. Ten such
  // budgets are counted as ten seconds, so that one slow iteration is not taken for a jump either.
  if (int64_t{std::max(tc.MoveTime, 1)} * 10 >= tc.Elapsed) return true;
  // The last measured time is far beyond the budget (the clock jumped): start the count again.
  // The jump is then used up: left in place, it would pass for a jump at every later poll and
  // the search would never end.
  tc.SearchStart = tc.LastReading;
  tc.Elapsed = 0;
  SearchAborted = false;
  return false;
}

// ---------------------------------------------------------------------------
// Shared steps of the two main searches
// ---------------------------------------------------------------------------

bool TSearch::ReachedHorizon(int depth, int& floor, int& score, int alpha, int beta, uint32_t key) {
  if (Ply <= LastMovePly) {
    if (depth != floor) return false;
    if (SideToMoveAttacksKing()) {
      // Searched as a normal node, whose move generation finds the king capture.
      --floor;
      return false;
    }
  }
  PVText(depth).clear();
  score = Quiesce(alpha, beta, true, key);
  return true;
}

bool TSearch::EnterNode(int depth, uint32_t key) {
  assert(key == HashKey());
  ++Stat->Nodes;
  if (!MoveDeadline.Active) StepMessages();
  if (IsRepetition(key)) {
    PVText(depth) = "[rep] ";
    return false;
  }
  HashHistory[Ply] = key;
  return true;
}

TSearch::TProbe TSearch::Probe(uint32_t key, uint32_t index, int depth, int& alpha, int& beta, int& score) {
  const TTEntry& entry = TransTable[index];
  if (entry.Key != key || entry.Depth < depth) return TProbe::Miss;
  ++Stat->HashHits;
  if (entry.Bound == BoundExact) {
    ++Stat->HashCutoffs;
    score = std::min<int>(entry.Score, beta);
    return TProbe::Exact;
  }
  if (entry.Bound == BoundLower) alpha = std::max<int>(alpha, entry.Score);
  else if (entry.Bound == BoundUpper) beta = std::min<int>(beta, entry.Score);
  if (alpha < beta) return TProbe::Miss;
  ++Stat->HashCutoffs;
  score = entry.Score;
  return TProbe::BoundCutoff;
}

bool TSearch::NullMoveCutoff(int depth, int beta, int floor, bool noNull, uint32_t key) {
  if (depth - floor < NullMoveMinHeight || noNull || !NullMoveAllowed()) return false;
  ++Stat->NullMoves;
  const uint32_t childKey = HashKeyAfterNullMove(key);
  PrefetchNodeSlots(childKey, true);
  MakeNullMove();
  const int score = -Search(NullMoveDepth(depth), -beta - 1, -beta + 1, floor, true, true, childKey);
  UnmakeMove();
  if (score < beta) return false;
  ++Stat->NullCutoffs;
  return true;
}

void TSearch::OrderMoves(TMovePicker& picker, int depth, uint32_t key, uint32_t index) {
  const TKiller* k = KillersAt(depth);
  picker.SetKey(k[1].From, k[1].To, SecondKillerKey);
  picker.SetKey(k[0].From, k[0].To, FirstKillerKey);
  const TTEntry& entry = TransTable[index];
  if (entry.Key == key) picker.SetKey(entry.MoveFrom, entry.MoveTo, HashMoveKey);
}

bool TSearch::ExtendFloor(const TMove& move, int floor, int& childFloor) {
  if (PawnToSeventh(move.To)) {
    // Not below the deepest remaining depth the depth-indexed tables hold.
    childFloor = std::max(floor - PawnAdvanceExtension, -MaxSearchDepth);
    return true;
  }
  // The node generated its moves without finding a king capture, so the quick test applies.
  if (floor > -HalfDepth && GivesCheck(move)) {
    childFloor = floor - CheckExtension;
    ++Stat->CheckExtensions;
    return true;
  }
  childFloor = floor;
  return false;
}

bool TSearch::PollClock(int depth, int floor) {
  if (MoveDeadline.Stopped) return true;
  if (depth - floor < PollMinHeight || Depth < PollFromIteration) return false;
  if (TimeUp()) return true;
  lastMessageStep_ = TimeControl.LastReading;
  Platform().ProcessMessages();
  return false;
}

void TSearch::StepMessages() {
  if (--messageCheckCountdown_ > 0) return;
  messageCheckCountdown_ = MessageCheckNodes;
  const int64_t now = Now();
  // A clock that went back counts as a step due.
  if (now >= lastMessageStep_ && now - lastMessageStep_ < MessageStepMs) return;
  lastMessageStep_ = now;
  Platform().ProcessMessages();
}

void TSearch::RecordCutoff(int depth, const TMove& move) {
  History->Update(depth, move.From, move.To);
  if (IsQuiet(move.Kind) || (move.Kind == MoveCapture && move.Score < SecondKillerKey))
    UpdateKillers(depth, move.From, move.To);
}

void TSearch::TakePVText(int depth, const TMove& move) {
  std::string& text = PVText(depth);
  text = MoveToText(move);
  text += ' ';
  text += PVText(depth - 1);
}

// ---------------------------------------------------------------------------
// The searches
// ---------------------------------------------------------------------------

int TSearch::Search(int depth, int alpha, int beta, int floor, bool noNull, bool reduced) {
  return Search(depth, alpha, beta, floor, noNull, reduced, HashKey());
}

int TSearch::Search(int depth, int alpha, int beta, int floor, bool noNull, bool reduced, uint32_t key) {
  // Step 1. At the horizon the node's score is a quiescence search's, unless the side to move can
  // take a king: then the node is searched normally so that its generation finds the capture.
  int score;
  if (ReachedHorizon(depth, floor, score, alpha, beta, key)) return score;

  // Step 2. Count the node; a position repeated on the game or search path is a draw.
  if (!EnterNode(depth, key)) return 0;

  // Step 3. A deep enough table entry ends the node or narrows its window.
  const uint32_t index = TTIndex(key);
  if (Probe(key, index, depth, alpha, beta, score) != TProbe::Miss) return score;

  // Step 4. Endings known to be drawn score 0 without a search.
  if (IsRecognizedDraw()) return 0;

  // Step 5. Null move: when passing still fails high, a real move would too.
  if (NullMoveCutoff(depth, beta, floor, noNull, key)) return beta;

  // Step 6. Pruning flags near the horizon, each against a fresh static score: futility at heights
  // 1 and 2 (quiet moves cannot lift a hopeless score), razoring at height 3 (they are searched a
  // ply shallower).
  const int height = depth - floor;
  const bool mateWindow = IsMateScore(alpha);
  const bool futility = (height == 1 && Fut1On && !mateWindow && Depth >= Fut1FromIteration &&
                         alpha >= Eval->Evaluate(true, key) + Fut1Margin) ||
                        (height == 2 && Fut2On && !mateWindow && Depth >= Fut2FromIteration &&
                         alpha >= Eval->Evaluate(true, key) + Fut2Margin);
  const bool razor = height == RazorHeight && RazorOn && Depth >= RazorFromIteration && !mateWindow &&
                     alpha >= Eval->Evaluate(true, key) + RazorMargin;

  // Step 7. Generate the moves; a king capture among them means the move into this node was
  // illegal. The table's move and the killers are ordered first.
  int best = NoScore;
  const int alpha0 = alpha;
  TMove bestMove;
  GenerateMoves();
  if (KingCaptured) return depth + KingCaptureScore;
  TMovePicker picker;
  OrderMoves(picker, depth, key, index);
  TStalemateVerdict isStalemate;

  // Step 8. The move loop: extensions first; a move that is not extended may be pruned (futility),
  // searched with a raised floor (late-move reduction, razoring) or searched in full.
  TMove move;
  TChildKeys childKeys(key, picker, true);
  for (int i = 1; picker.Next(move); ++i) {
    if (PollClock(depth, floor)) return NoScore;
    bool childReduced = reduced;
    const uint32_t childKey = childKeys.Take();
    MakeMove(move);
    int childFloor;
    bool pruned = false;
    if (!ExtendFloor(move, floor, childFloor)) {
      if (futility && i > AlwaysSearchedMoves && IsQuiet(move.Kind)) {
        score = alpha;
        ++Stat->FutilityCutoffs;
        pruned = true;
      }
      // Once per path, so that a line is never reduced twice.
      if (LMROn && !childReduced && Depth >= LMRFromIteration && height > 1 && i > LMRUnreducedMoves) {
        ++childFloor;
        ++Stat->LMRReductions;
        childReduced = true;
      }
      if (razor && i > AlwaysSearchedMoves && IsQuiet(move.Kind) && !childReduced) {
        ++childFloor;
        ++Stat->Razorings;
      }
    }
    if (!pruned) score = -Search(depth - 1, -beta, -alpha, childFloor, false, childReduced, childKey);
    UnmakeMove();
    // Every move scoring as illegal (or mated) asks whether the node is a stalemate.
    if (score < StalemateTest && isStalemate()) score = 0;
    if (score > best) {
      best = score;
      bestMove = move;
    }
    if (best >= beta) {
      RecordCutoff(depth, move);
      break;
    }
    alpha = std::max(alpha, best);
  }

  // Step 9. Store the result and its move in the table; below a null-window node no line is shown.
  PVText(depth).clear();
  TTStore(index, key, bestMove.From, bestMove.To, depth, best, alpha0, beta);
  return best;
}

int TSearch::SearchPV(int depth, int alpha, int beta, int floor, bool noNull) {
  return SearchPV(depth, alpha, beta, floor, noNull, HashKey());
}

int TSearch::SearchPV(int depth, int alpha, int beta, int floor, bool noNull, uint32_t key) {
  // Step 1. At the horizon the node's score is a quiescence search's (as in Search).
  int score;
  if (ReachedHorizon(depth, floor, score, alpha, beta, key)) return score;

  // Step 2. Count the node; a position repeated on the game or search path is a draw.
  ++Stat->PVNodes;
  if (!EnterNode(depth, key)) return 0;

  // Step 3. The table may end the node (when allowed on the principal variation); without an entry
  // of its own, a shallower search first leaves a move in the table to search first.
  const uint32_t index = TTIndex(key);
  if (HashInPV) {
    switch (Probe(key, index, depth, alpha, beta, score)) {
      case TProbe::Exact: PVText(depth) = "[hash] "; return score;
      case TProbe::BoundCutoff: PVText(depth) = "[hash]"; return score;
      case TProbe::Miss: break;
    }
  }
  // The depth test keeps the shallower search above its floor of 0 whatever DISABLE_IID_FROM says.
  if ((!HashInPV || TransTable[index].Key != key) && PVSOn && IIDOn && DisableIIDFrom < depth && depth >= 2) {
    ++Stat->IIDSearches;
    SearchPV(depth - 2, alpha, beta, 0, false, key);
  }

  // Step 4. Endings known to be drawn score 0 without a search.
  if (IsRecognizedDraw()) return 0;

  // Step 5. Null move, when allowed on the principal variation.
  if (NullInPV && NullMoveCutoff(depth, beta, floor, noNull, key)) return beta;

  // Step 6. Generate and order the moves (no pruning flags on the principal variation).
  int best = NoScore;
  const int alpha0 = alpha;
  TMove bestMove;
  GenerateMoves();
  if (KingCaptured) return depth + KingCaptureScore;
  TMovePicker picker;
  OrderMoves(picker, depth, key, index);
  TStalemateVerdict isStalemate;

  // Step 7. The move loop: the first move with the full window, the others after a null-window
  // probe that must promise more than the best so far.
  TMove move;
  TChildKeys childKeys(key, picker, true);
  for (int i = 1; picker.Next(move); ++i) {
    if (PollClock(depth, floor)) return NoScore;
    const uint32_t childKey = childKeys.Take();
    MakeMove(move);
    int childFloor;
    ExtendFloor(move, floor, childFloor);
    if (PVSOn && i != 1 && DisablePVSFrom >= depth) {
      const int probe = -Search(depth - 1, -best - 1, -best, childFloor, false, false, childKey);
      if (best >= probe) {
        UnmakeMove();
        continue;
      }
    }
    score = -SearchPV(depth - 1, -beta, -alpha, childFloor, false, childKey);
    UnmakeMove();
    if (score < StalemateTest && isStalemate()) score = 0;
    if (score > best) {
      if (TreeDumpOn && Depth == TreeDumpIteration && depth == 1) AddTreeLine(score, depth);
      best = score;
      bestMove = move;
      TakePVText(depth, move);
    }
    if (best >= beta) {
      RecordCutoff(depth, move);
      break;
    }
    alpha = std::max(alpha, best);
  }

  // Step 8. Store the result and its move in the table; the node's line stays for its parent.
  TTStore(index, key, bestMove.From, bestMove.To, depth, best, alpha0, beta);
  return best;
}

int TSearch::Quiesce(int alpha, int beta, bool first) { return Quiesce(alpha, beta, first, HashKey()); }

bool TSearch::PollDeadline() {
  if (MoveDeadline.Stopped) return true;
  if (--deadlinePollCountdown_ > 0) return false;
  deadlinePollCountdown_ = DeadlinePollNodes;
  Platform().ProcessMessages();
  return HardLimitPassed(Now());
}

int TSearch::Quiesce(int alpha, int beta, bool first, uint32_t key) {
  // Step 1. Count the node; the static score stands in for the side to move, which need not
  // capture, so a score already at beta ends the node.
  ++Stat->Nodes;
  ++Stat->QNodes;
  if (!MoveDeadline.Active) StepMessages();
  else if (PollDeadline()) return alpha;
  deepestPly_ = std::max(deepestPly_, Ply);
  const int stand = Eval->Evaluate(true, key);
  if (stand >= beta) return beta;

  // Step 2. The captures, in the generators' order; a king capture means the move here was
  // illegal, and at the end of the game stacks the static score must do.
  GenerateCaptures();
  if (KingCaptured) return QuiesceKingCapture;
  if (MoveList.Count == 0 || Ply > LastMovePly) return stand;
  TMovePicker picker;
  TChildKeys childKeys(key, picker, false);

  // Step 3. Each capture that could still lift the score to alpha (delta pruning) is searched.
  int best = stand;
  TMove move;
  while (picker.Next(move)) {
    const uint32_t childKey = childKeys.Take();
    if (move.Kind == MoveCapture && CaptureGain(move.From, move.To, first) + stand < alpha - DeltaMargin) {
      ++Stat->DeltaCutoffs;
      continue;
    }
    MakeMove(move);
    const int score = -Quiesce(-beta, -alpha, false, childKey);
    UnmakeMove();
    best = std::max(best, score);
    if (best >= beta) return best;
    alpha = std::max(alpha, best);
  }
  return best;
}

// ---------------------------------------------------------------------------
// Root search and iterative deepening
// ---------------------------------------------------------------------------

void TSearch::ShowProgress(int depth, int i, int n, const TMove& move) {
  RootMoveNumber = i;
  RootMoveCount = n;
  RootMoveNow = move;
  TTimeControl& tc = TimeControl;
  tc.LastReading = Now();
  const int64_t seconds = SecondsBetween(tc.SearchStart, tc.LastReading);
  std::string text = "Depth " + std::to_string(depth) + ", move " + std::to_string(i) + "/" + std::to_string(n) + " " +
                     MoveToText(move) + "\r\n" + Stat->KNodesText() + " kNodes in " + FormatClock(seconds) + " ";
  if (seconds > 0) text += "\r\n" + Stat->NpsText(tc.SearchStart, tc.LastReading);
  SetInfoMemo(text + "\r\n");
}

void TSearch::ShowPV(int depth, int score) {
  LastPV = PVText(depth);
  LastScore = score;
  const TTimeControl& tc = TimeControl;
  AddAnalysisLine(std::to_string(depth) + ". " + LastPV + ScoreText(score) + "\r\n" + "   " +
                  std::to_string(Stat->Nodes) + " nodes in " + FormatClock(tc.Elapsed) + " " +
                  Stat->NpsText(tc.SearchStart, tc.LastReading));
}

int TSearch::RootSearch(int depth, int alpha, int beta) {
  // Step 1. Count the node and record its key for the repetition test below it.
  ++Stat->Nodes;
  int best = NoScore;
  const uint32_t key = HashKey();
  HashHistory[Ply] = key;
  // No room left on the game stacks for a search line.
  if (Ply > LastMovePly) return NoScore;

  // Step 2. Order the moves: the previous best move first, then the table's move, then the
  // generators' keys.
  GenerateMoves();
  TMovePicker picker;
  const TTEntry& entry = TransTable[TTIndex(key)];
  if (entry.Key == key) picker.SetKey(entry.MoveFrom, entry.MoveTo, HashMoveKey);
  picker.SetKey(RootBestMove.From, RootBestMove.To, PreviousBestKey);
  const int n = picker.Count();
  // A long mate known after the only legal move can score below the king capture that refutes an
  // illegal one, so illegal moves are not searched while a legal one exists.
  const bool skipIllegal = HasLegalMove();

  // Step 3. The move loop: on the clock, each move after the first probed with a null window and
  // searched in full only when it promises more; every improvement is shown as a line.
  TMove move;
  int searched = 0;
  for (int i = 1; picker.Next(move); ++i) {
    if (TimeUp()) {
      SearchAborted = true;
      return NoScore;
    }
    if (!RootMoveAllowed(move)) continue;
    ShowProgress(depth, i, n, move);
    MakeMove(move);
    if (skipIllegal && KingCapturable()) {
      UnmakeMove();
      continue;
    }
    const bool first = ++searched == 1;
    const int floor = InCheck() ? -1 : 0;
    int score;
    if (IsRepetition(HashKey())) {
      score = 0;
    } else {
      if (PVSOn && !first) {
        const int probe = -Search(depth - 1, -best - 1, -best, floor, false, false);
        if (best >= probe) {
          UnmakeMove();
          continue;
        }
        AddAnalysisLine(std::to_string(depth) + ". " + MoveToText(move) + " [candidate] ");
      }
      score = -SearchPV(depth - 1, -beta, -alpha, floor, false);
      if (first && score <= alpha && !TimeUp()) {
        FailLow = true;
        AddAnalysisLine("[failed low on the first move] " + MoveToText(move) + " " + ScoreText(score));
      }
    }
    UnmakeMove();
    if (score > best && !TimeUp()) {
      best = score;
      RootBestMove = move;
      TakePVText(depth, move);
      TimeControl.LastReading = Now();
      TimeControl.Elapsed = static_cast<int32_t>(SecondsBetween(TimeControl.SearchStart, TimeControl.LastReading));
      if (best > NoScore && best > alpha) ShowPV(depth, best);
    }
    if (best >= beta) {
      History->Update(depth, move.From, move.To);
      return beta;
    }
    alpha = std::max(alpha, best);
  }
  return best;
}

void TSearch::SearchFurtherLines(int depth) {
  TMoveDeadline& d = MoveDeadline;
  const TMove best = RootBestMove;
  const std::string bestLine = LastPV;
  const int bestScore = LastScore;
  d.LinesFound = {best};
  for (d.Line = 2; d.Line <= d.Lines && !d.Stopped; ++d.Line) {
    RootSearch(depth, -RootWindow, RootWindow);
    // No root move was left to search, or the search stopped before the line had one.
    if (!RootMoveAllowed(RootBestMove)) break;
    d.LinesFound.push_back(RootBestMove);
  }
  d.LinesFound.clear();
  d.Line = 1;
  RootBestMove = best;
  LastPV = bestLine;
  LastScore = bestScore;
}

void TSearch::ApplyResignationRule(int firstScore) {
  if (LastScore < RESIGN_VALUE && firstScore < RESIGN_BOARD_VAL) {
    if (++ResignCount == RESIGN_DURATION) Platform().ShowMessage("I resign");
  } else {
    ResignCount = 0;
  }
}

int TSearch::Think(int maxDepth) {
  // The search lines are made in the stack slots of the moves "Redo move" would bring back.
  TSlotAboveGuard keepRedoLine(RedoLimit - Ply);
  TTimeControl& tc = TimeControl;
  // Step 1. A first move that fails low may take its move time once more (not with a fixed time
  // per move).
  tc.FailLowReserve = tc.Mode != TimePerMove ? tc.MoveTime : 0;
  int result = 0, firstScore = 0;
  FailLow = false;
  // Step 2. Count the legal moves (at the end of the game stacks no move can be tried, not even to
  // count them); clear the analysis pane and the statistics.
  const bool room = Ply <= LastMovePly;
  const int legal = room ? CountLegalMoves() : 0;
  SetAnMemo("");
  Stat->Init();
  // Step 3. The first iteration has the full window; the clock starts.
  int alpha = -RootWindow, beta = RootWindow;
  SearchAborted = false;
  tc.SearchStart = Now();
  lastMessageStep_ = tc.SearchStart;
  messageCheckCountdown_ = MessageCheckNodes;
  rootPly_ = deepestPly_ = Ply;
  // Step 4. Iterative deepening, never deeper than the depth-indexed tables reach.
  const int lastDepth = room ? std::min(maxDepth, MaxSearchDepth) : 0;
  for (int d = 1; d <= lastDepth; ++d) {
    // Step 5. No new iteration once it could not finish in the move's time.
    tc.LastReading = Now();
    const int64_t elapsed = SecondsBetween(tc.SearchStart, tc.LastReading);
    if (MoveDeadline.Active && !IterationAffordable(tc.LastReading, d)) return result;
    if (d >= BudgetCheckFromIteration && SharesGameClock(tc.Mode) &&
        elapsed - 1 > int64_t{tc.MoveTime} * IterationBudgetPercent / 100)
      return result;
    // Step 6. Search the iteration in the aspiration window.
    Depth = d;
    HalfDepth = d / 2;
    int s = RootSearch(d, alpha, beta);
    if (IsReportableScore(s)) result = s;
    // Step 7. Outside the aspiration window: the same depth again with the full window.
    if (s >= beta || s <= alpha) {
      if (s <= alpha && !TimeUp()) {
        FailLow = true;
        AddAnalysisLine("Fail low");
      }
      s = RootSearch(d, -RootWindow, RootWindow);
      FailLow = false;
      if (IsReportableScore(s)) result = s;
    }
    // Step 8. The next window around this score, never wider than the full window, whose ends the
    // table's 16-bit scores still hold.
    alpha = std::max(s - AspirationWindow, -RootWindow);
    beta = std::min(s + AspirationWindow, RootWindow);
    if (d == 1) firstScore = s;
    if (MoveDeadline.Lines > 1) SearchFurtherLines(d);
    // Step 9. The iteration's time, which the game clock charges for the move.
    tc.LastReading = Now();
    tc.Elapsed = static_cast<int32_t>(SecondsBetween(tc.SearchStart, tc.LastReading));
    tc.LastSearchTime = tc.Elapsed;
    // Step 10. Stop on the clock (and see whether to resign), or once an only move has its score.
    if (TimeUp()) {
      ApplyResignationRule(firstScore);
      return result;
    }
    if (legal < 2 && d >= OnlyMoveIterations) return result;
  }
  return result;
}

}  // namespace morvanth
