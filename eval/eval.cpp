#include "eval/eval.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include "eval/parameters.h"
#include "eval/side.h"
#include "eval/square_sets.h"
#include "eval/weights.h"
#include "platform/large_pages.h"

namespace morvanth {

TEval* Eval = nullptr;

namespace {

bool IsKingZoneStep(int diff, bool up) {
  switch (diff) {
    case 1:
    case -1:
    case 15:
    case -15:
    case 16:
    case -16:
    case 17:
    case -17: return true;
    case 31:
    case 32:
    case 33: return up;
    case -31:
    case -32:
    case -33: return !up;
    default: return false;
  }
}

}  // namespace

TEval::TEval() {
  std::memset(ZoneUpSet, 0, sizeof ZoneUpSet);
  std::memset(ZoneDownSet, 0, sizeof ZoneDownSet);
  for (int a = 0; a < 128; ++a) {
    for (int b = 0; b < 128; ++b) {
      Closeness[a][b] = 7 - std::abs(FileOf(a) - FileOf(b)) - std::abs(RankOf(a) - RankOf(b));
      // [square][king square], only for on-board pairs whose difference is a zone step.
      const bool onBoard = IsOnBoard(a) && IsOnBoard(b);
      ZoneUp[a][b] = onBoard && IsKingZoneStep(a - b, true);
      ZoneDown[a][b] = onBoard && IsKingZoneStep(a - b, false);
      if (ZoneUp[a][b]) ZoneUpSet[b] |= SquareBit(a);
      if (ZoneDown[a][b]) ZoneDownSet[b] |= SquareBit(a);
    }
  }
  for (const TEvalParameter& p : EvalParameters())
    if (!p.Personality) SetParameter(p, *this, p.Default);
}

void* TEval::operator new(std::size_t size) {
  void* p = std::calloc(1, size);
  if (!p) throw std::bad_alloc();
  AdviseLargePages(p, size);
  return p;
}

void TEval::operator delete(void* p) { std::free(p); }

void TEval::ResetScratch() {
  WhiteAttackers = BlackAttackers = WhitePressure = BlackPressure = 0;
  WhiteMobility = BlackMobility = WhiteThreats = BlackThreats = 0;
  WhiteBlockages = BlackBlockages = 0;
  WhiteRookContact = BlackRookContact = false;
  EndgameRulesOn = true;
}

int32_t TEval::AttackValue(int32_t attackers, int32_t pressure) {
  switch (attackers) {
    case 0:
    case 1: return 0;
    case 2: return pressure;
    case 3: return 2 * pressure;
    case 4: return 4 * pressure;
    default: return 8 * pressure;
  }
}

void TEval::CountPawnsOnFile() {
  std::memset(PawnsOnFile, 0, sizeof PawnsOnFile);
  for (int colour : {Black, White}) {
    // Numbers 1 to 8 are never pawns, and a captured piece's square has no bit.
    const TPieceEntry* pieces = &Position.Piece(colour == White ? 1 : -8);
    uint64_t occupied = 0, pawns = 0;
    for (int i = 0; i < 8; ++i) occupied |= SquareBits.Bits[static_cast<uint8_t>(pieces[i].Square)];
    const TPieceEntry* pawnNumbers = &Position.Piece(colour == White ? 9 : -16);
    uint8_t promoted = 0;
    for (int i = 0; i < 8; ++i) {
      const int sq = static_cast<uint8_t>(pawnNumbers[i].Square);
      if (sq == NoSquare) continue;
      occupied |= SquareBits.Bits[sq];
      if (pawnNumbers[i].PieceType != Pawn) {
        promoted |= static_cast<uint8_t>(1 << i);
        continue;
      }
      ++PawnsOnFile[FileOf(sq) + 1][colour];
      pawns |= SquareBits.Bits[sq];
    }
    PieceSquares[colour] = occupied;
    PawnSquares[colour] = pawns;
    PawnAttacks[colour] = colour == White ? PawnAttacksOf<White>(pawns) : PawnAttacksOf<Black>(pawns);
    PromotedPieces[colour] = promoted;
  }
}

int32_t TEval::MaterialAdjustments() const {
  const int8_t* b = Position.Board;
  int32_t v = 0;
  if (b[WhiteBishops] >= 2) v += B_PAIR;
  if (b[BlackBishops] >= 2) v -= B_PAIR;
  // Knights gain and rooks lose value as pawns remain (closed positions favour knights).
  if (SCALE_MATERIAL) {
    v += IMBALANCE_CORRECTION * b[WhiteKnights] * b[WhitePawns];
    v -= IMBALANCE_CORRECTION * b[BlackKnights] * b[BlackPawns];
    v -= 2 * IMBALANCE_CORRECTION * b[WhiteRooks] * b[WhitePawns];
    v += 2 * IMBALANCE_CORRECTION * b[BlackRooks] * b[BlackPawns];
  }
  if (b[WhiteRooks] >= 2) v += R_PAIR;
  if (b[BlackRooks] >= 2) v -= R_PAIR;
  return v;
}

// Pieces 1 to 8 of either colour keep the kind they start as (a set-up numbers them so too), so
// their terms are called without looking at the kind; 9 to 16 hold pawns (whose placement terms
// are taken for all of them at once) and what they promoted to (PromotedPieces).
constexpr int StartKinds[9] = {NoPiece, King, Queen, Rook, Rook, Bishop, Bishop, Knight, Knight};

template <int C>
[[gnu::always_inline]] inline int32_t TEval::PieceTerm(int number, int kind) {
  const int sq = Position.Piece(number).Square;
  if (sq == NoSquare) return 0;
  assert(kind == Position.Piece(number).PieceType);
  switch (kind) {
    case Knight: return KnightTerm<C>(sq);
    case Bishop: return BishopTerm<C>(sq);
    case Rook: return RookTerm<C>(sq);
    case Queen: return QueenTerm<C>(sq);
    case King: return KingTerm<C>(sq);
    default: return 0;
  }
}

// Own rooks see each other's contact flags in piece-list order (ascending numbers): White's rooks
// 3 and 4 before its promoted ones, Black's promoted ones (-16..-9) before -4 and -3. No other term
// depends on the order.
template <int C>
int32_t TEval::PieceTerms() {
  constexpr int sign = TSide<C>::Sign;
  int32_t v = 0;
  const auto pawnNumbers = [&] {
    v += PawnPlacements<C>();
    for (unsigned set = PromotedPieces[C]; set != 0; set &= set - 1) {
      const int n = (C == White ? 9 : -16) + std::countr_zero(set);
      v += PieceTerm<C>(n, Position.Piece(n).PieceType);
    }
  };
  const auto startNumbers = [&]<int... N>(std::integer_sequence<int, N...>) {
    ((v += PieceTerm<C>(sign * N, StartKinds[N])), ...);
  };
  if (C == White) {
    startNumbers(std::integer_sequence<int, 1, 2, 3, 4, 5, 6, 7, 8>{});
    pawnNumbers();
  } else {
    pawnNumbers();
    startNumbers(std::integer_sequence<int, 8, 7, 6, 5, 4, 3, 2, 1>{});
  }
  return v;
}

int32_t TEval::Evaluate(bool useCache) { return Evaluate(useCache, HashKey()); }

int32_t TEval::Evaluate(bool useCache, uint32_t key) {
  assert(key == HashKey());
  // Step 1. The score cache answers repeated positions with one comparison. Both cache slots lie
  // far apart in memory, so the pawn slot is requested while the score slot is on its way.
  TCacheEntry& slot = EvalCache[HashIndex(key)];
  if (useCache && slot.Key == key) return slot.Score;
  const uint32_t pawnKey = PawnHashKey();
  __builtin_prefetch(&PawnCache[HashIndex(pawnKey)]);

  // Step 2. Fresh scratch totals, and the pawns per file and the square sets every term reads.
  ResetScratch();
  CountPawnsOnFile();

  // Step 3. Material corrections (bishop and rook pairs, pawn-count scaling) and the side to
  // move's tempo.
  int32_t total = MaterialAdjustments();
  total += Position.SideToMove == White ? TEMPO : -TEMPO;

  // Step 4. One term per piece, in piece-list order; each also adds to its side's attack,
  // mobility, threat and blockage totals.
  total += PieceTerms<White>();
  total -= PieceTerms<Black>();

  // Step 5. The (separately cached) pawn-structure pass comes after the piece terms, when its
  // cache slot has had their time to arrive; it reads and writes nothing the piece terms use.
  total += EvaluatePawnStructure(pawnKey);

  // Step 6. The totals the piece terms gathered, weighted by the personality percentages.
  total += AttackValue(WhiteAttackers, WhitePressure) * WhiteAttackWeight / 100;
  total -= AttackValue(BlackAttackers, BlackPressure) * BlackAttackWeight / 100;
  total += WhiteMobility * WhiteMobilityWeight / 100;
  total -= BlackMobility * BlackMobilityWeight / 100;
  total += WhiteThreats - BlackThreats + WhiteBlockages - BlackBlockages;

  // Step 7. Attack patterns and, unless a king term found the opponent still able to attack, the
  // endgame scaling and draw rules.
  if (COMBINATIONS) total += CombinationBonus();
  if (EndgameRulesOn) total = ApplyEndgameRules(total);

  // Step 8. The side to move's view, held to the static range, cut toward zero to the grain; a
  // grain below 1 (only a settings file can bring one) rounds like 1 rather than dividing by zero.
  if (Position.SideToMove == Black) total = -total;
  total = std::clamp(total, -MaxStaticScore, MaxStaticScore);
  const int32_t grain = EVAL_GRAIN < 1 ? 1 : EVAL_GRAIN;
  const int32_t score = total / grain * grain;
  slot = {key, static_cast<int16_t>(score)};
  return score;
}

}  // namespace morvanth
