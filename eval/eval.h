#pragma once

#include <cstddef>
#include <cstdint>

#include "position/hashkeys.h"
#include "position/position.h"

namespace morvanth {

// The largest static score either way: short of the search's marks for a possible stalemate
// (-9000), a king capture and a mate (beyond 9900), which a position's score must never pass
// for, or a side far behind would rather leave its king in check. Huge parameters (a settings
// file may hold any number) or a board full of promoted queens would go beyond it.
constexpr int32_t MaxStaticScore = 8999;

// From this much piece material on (five units: a queen and a rook, or the like) a side still plays
// the middle game: it can attack the enemy king, its rooks connect and its pawns storm.
constexpr int AttackingMaterial = 5;

// One slot of the evaluation's score caches: the full key and the cached score.
struct TCacheEntry {
  uint32_t Key;
  int16_t Score;
};

// The static evaluation: its tunable parameters and switches (named by their settings keys), the
// geometry tables the terms look up, the score cache and the pawn-structure cache, and the running
// totals of the last uncached evaluation. One instance lives for the whole run (global `Eval`);
// "Restore original" replaces it by a fresh one, which also empties both caches.
//
// Every term is computed in White's terms; the colour templates (C = White or Black) give the
// same term for the other colour on mirrored squares. A term's result is from its own side's
// view: Evaluate adds White's and subtracts Black's. Terms read `Position` and never change it.
class TEval {
 public:
  // Sets the default parameters and builds the geometry tables. The object is always created with
  // new, whose storage arrives zeroed (calloc): the caches and scratch fields start at zero, and
  // the 32 MB of cache pages are only touched as the search uses them.
  TEval();
  static void* operator new(std::size_t size);
  static void operator delete(void* p);

  // The score of Position from the side to move's view, a multiple of EVAL_GRAIN. With useCache
  // a matching EvalCache slot answers at once and leaves the scratch totals alone; otherwise the
  // totals, PawnsOnFile and the cache slot are rewritten. Never allocates.
  int32_t Evaluate(bool useCache);
  // The same for a caller that already holds the position's HashKey (the search does at its nodes).
  int32_t Evaluate(bool useCache, uint32_t key);
  // Requests the score-cache slot of a key from memory ahead of an evaluation that will need it.
  void PrefetchCacheSlot(uint32_t key) const { __builtin_prefetch(&EvalCache[HashIndex(key)]); }

  // 0 for 0 or 1 attackers; pressure x1, x2, x4, x8 for 2, 3, 4, 5 or more attackers.
  static int32_t AttackValue(int32_t attackers, int32_t pressure);
  // Bishop pair, rook pair and the optional pawn-count correction; White's view.
  int32_t MaterialAdjustments() const;
  // The twenty attack patterns; White's view. Reads PawnsOnFile.
  int32_t CombinationBonus() const;
  // Clears and refills PawnsOnFile and the square sets below it from the piece list.
  void CountPawnsOnFile();
  int32_t PawnsOn(int colour, int file) const { return PawnsOnFile[file + 1][colour]; }

  // --- Pawn structure (cached pass) ---
  int32_t EvaluatePawnStructure();
  int32_t EvaluatePawnStructure(uint32_t pawnKey);  // with the position's PawnHashKey already known
  template <int C>
  int32_t PawnTerm(int sq);
  int32_t PawnBaseValue(int sq) const;
  template <int C>
  bool IsPassedPawn(int sq) const;
  template <int C>
  int32_t PassedPawnValue(int sq);
  template <int C>
  bool IsWeakPawn(int sq) const;
  template <int C>
  int32_t WeakPawnValue(int sq) const;
  template <int C>
  int32_t Shelter(int kingSq) const;
  int32_t DoubledPawns() const;
  // P_RUNNING for the side whose fastest runner is at least two moves quicker (pawn endings).
  int32_t PawnRace() const;
  // The uncached pawn-placement patterns of one pawn (adds to the side's threats).
  template <int C>
  int32_t PawnPlacement(int sq);
  // The same for all pawns of colour C (PawnSquares).
  template <int C>
  int32_t PawnPlacements();

  // --- Pieces: each returns the piece's own value and adds to the scratch totals ---
  template <int C>
  int32_t KnightTerm(int sq);
  template <int C>
  int32_t BishopTerm(int sq);
  template <int C>
  int32_t RookTerm(int sq);
  template <int C>
  int32_t QueenTerm(int sq);
  template <int C>
  int32_t KingTerm(int sq);
  template <int C>
  int32_t KnightOutpostBonus(int sq) const;
  // Can one move of an enemy pawn attack a piece of colour C on sq?
  template <int C>
  bool IsPawnAttackable(int sq) const;
  // The king-zone ray scan from sq along step; adds weight to the side's pressure for every zone
  // square it reaches and returns whether it reached one.
  template <int C>
  bool ZoneRayScan(int sq, int step, int32_t weight);
  // The zone squares on the ray from sq along step up to the board's edge (eval/zone_scan.h): none
  // means the king-zone ray scan of that ray finds nothing.
  template <int C>
  inline uint64_t ZoneAhead(int sq, int step) const;
  // ZoneRayScan, skipped for a ray that never meets the zone (what the piece terms call).
  template <int C>
  inline bool ZoneRayHit(int sq, int step, int32_t weight);

  // --- Endgame rules ---
  int EndgameClass() const;
  bool IsDrawishEnding(int32_t total) const;
  // The rook endings that stay drawn although C is ahead (pawn on the rook's file's 7th rank).
  template <int C>
  bool RookEndingSetUp() const;
  // Bishop and rook pawn whose queening corner the bishop does not control, enemy king in front.
  template <int C>
  bool BishopPawnSetUp(int32_t total) const;
  // Class scaling and the draw rules; total is White's view.
  int32_t ApplyEndgameRules(int32_t total) const;

  // --- Geometry, built once ---
  // 7 - |file difference| - |rank difference| of two 0x88 squares.
  int32_t Closeness[128][128];
  // [square][king square]: the king's neighbours plus the three squares two ranks above
  // (ZoneUp) or below (ZoneDown) it.
  uint8_t ZoneUp[128][128];
  uint8_t ZoneDown[128][128];
  // The same zones as sets of squares (bit 8 * rank + file), one per king square: a scan tells at
  // once whether its ray meets the zone at all, and where its last zone square lies.
  uint64_t ZoneUpSet[128];
  uint64_t ZoneDownSet[128];
  // --- Caches: direct replacement, indexed by HashIndex ---
  TCacheEntry EvalCache[HashSize];
  TCacheEntry PawnCache[HashSize];

  // --- Scratch of one evaluation call ---
  bool EndgameRulesOn;
  int32_t WhiteAttackers, BlackAttackers;
  int32_t WhitePressure, BlackPressure;
  int32_t WhiteMobility, BlackMobility;
  int32_t WhiteThreats, BlackThreats;
  int32_t WhiteBlockages, BlackBlockages;
  int32_t WhiteRunner, BlackRunner;  // fewest moves to promote of an unstoppable passer; 9 = none
  bool WhiteRookContact, BlackRookContact;

  // --- Integer parameters (defaults and editor ranges: eval/parameters.h) ---
  int32_t Q_VALUE, P_VALUE_N, R_VALUE, P_VALUE_DE, B_VALUE, P_VALUE_AH, N_VALUE, EVAL_GRAIN, TEMPO,
      IMBALANCE_CORRECTION, P_DOUBLE, P_PROTECTS_K, P_WEAK, P_DESERTED_K, P_BLOCKED_DE, P_RUNNING, KNIGHT_MOB_UNIT,
      KNIGHT_TRAPPED, KNIGHT_HINDERS_C, KNIGHT_UNSAFE, B_PAIR, B_TRAP_A7, B_PINS, B_TRAP_A6, B_NO_FIANCH, B_CENT_MISS,
      B_UNSAFE, R_OPEN, R_PRESS_K, R_HALF, R_PAIR, Q_DIST_K, Q_EARLY, K_UNCASTLED, K_COLOR_WEAK, K_BLOCK_R, N_ATTACKS_K,
      B_ATTACKS_K, R_ATTACKS_K, Q_ATTACKS_K;

  // --- Switches, 0 off and 1 on ("ADVANCED PAWN STRUCT" and "SCALE MATERIAL" in the settings) ---
  uint8_t COMBINATIONS, OUTPOSTS, ADVANCED_PAWN_STRUCT, SCALE_MATERIAL;

  // Pawns per file and colour, [file + 1][colour], with an empty file either side of the board;
  // filled by every evaluation that misses the cache.
  int32_t PawnsOnFile[10][2];
  // The squares of each colour's pieces, of its pawns and the squares its pawns attack, [colour],
  // as square sets (see SquareBit); filled with PawnsOnFile.
  uint64_t PieceSquares[2];
  uint64_t PawnSquares[2];
  uint64_t PawnAttacks[2];
  // The pieces promoted from pawns that are on the board, [colour]: bit i for the piece numbered
  // 9 + i (White) or -16 + i (Black).
  uint8_t PromotedPieces[2];

  // The colour's scratch totals.
  template <int C>
  int32_t& Attackers() {
    return C == White ? WhiteAttackers : BlackAttackers;
  }
  template <int C>
  int32_t& Pressure() {
    return C == White ? WhitePressure : BlackPressure;
  }
  template <int C>
  int32_t& Mobility() {
    return C == White ? WhiteMobility : BlackMobility;
  }
  template <int C>
  int32_t& Threats() {
    return C == White ? WhiteThreats : BlackThreats;
  }
  template <int C>
  int32_t& Blockages() {
    return C == White ? WhiteBlockages : BlackBlockages;
  }
  template <int C>
  int32_t& Runner() {
    return C == White ? WhiteRunner : BlackRunner;
  }
  template <int C>
  bool& RookContact() {
    return C == White ? WhiteRookContact : BlackRookContact;
  }

  // Clears the scratch totals, as every uncached evaluation does before its terms run; a term
  // called on its own (the term tests do) starts from the same state.
  void ResetScratch();

 private:
  // The term of piece `number`, a piece of `kind` while it is on the board.
  template <int C>
  int32_t PieceTerm(int number, int kind);
  // The terms of all pieces of colour C.
  template <int C>
  int32_t PieceTerms();
  template <int C>
  int32_t PawnStorm(int sq) const;
  template <int C>
  int32_t CentrePattern(int sq) const;
  template <int C>
  int32_t SpoiledFianchetto(int sq) const;
  // Adds the threats of pawns of colour C on the enemy pieces among `attacked`.
  template <int C>
  void AddPawnThreats(uint64_t attacked);
  // The placement pattern of a pawn on one of the pattern squares.
  template <int C>
  int32_t PlacementPattern(int sq) const;
  template <int C>
  bool KnightScan(int sq);
  template <int C>
  int32_t BishopRay(int sq, int step);
  template <int C>
  int32_t BishopSquareValue(int sq, int32_t v);
  template <int C>
  int32_t RookRay(int sq, int step);
  template <int C>
  bool IsRookShutIn(int sq) const;
  template <int C>
  int32_t ScaleRookEnding(int32_t total) const;
  template <int C>
  bool LoneMinorCannotWin(int32_t total) const;
  template <int C>
  bool RookPawnsAgainstCorneredKing() const;
  template <int C>
  bool WrongBishopPawns(int32_t total) const;
};

// The program's evaluation, created at start-up (see the engine singletons).
extern TEval* Eval;

// Neither side threatens the other king any more (the pawn terms' endgame test).
inline bool BothSidesLow() { return PieceMaterial(White) < ShelterMaterial && PieceMaterial(Black) < ShelterMaterial; }

}  // namespace morvanth
