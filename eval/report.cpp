/*
 * Turns the evaluation of the current position into text. The summary runs a full evaluation and
 * prints the totals it leaves in Eval. The piece texts call the term methods again, piece by
 * piece, and print each term with some of its parts. Those calls write to the same totals, so a
 * guard saves them first and puts them back once the text is built.
 */
#include "eval/report.h"

#include <cstring>
#include <iterator>

#include "eval/eval.h"
#include "eval/side.h"
#include "eval/weights.h"

namespace morvanth {

namespace {

using std::to_string;

// Indexed directly by EndgameClass(), so the order here must match its numbers, 0 to 8.
constexpr const char* EndgameClassTexts[9] = {
    "", "(pawns)", "(bishops)", "(opposite bishops)", "knights", "(bishop vs knight)", "(KRPKR)", "", "(rook endgame)"};

std::string AttackLine(const char* side, int32_t attackers, int32_t pressure, int32_t weight) {
  const int32_t value = TEval::AttackValue(attackers, pressure);
  return std::string(" ") + side + " attackers: " + to_string(attackers) + " pressure: " + to_string(pressure) +
         " attack value: " + to_string(value) + " * " + to_string(weight) + "% = " + to_string(value * weight / 100);
}

// The weight is a percentage and the integer division drops the fraction: mobility 37 at 80%
// prints 29 (2960 / 100).
std::string MobilityLine(const char* side, int32_t mobility, int32_t weight) {
  return std::string(" ") + side + " mobility: " + to_string(weight) + "% of " + to_string(mobility) + " = " +
         to_string(mobility * weight / 100);
}

// " (m " and the material value, with one more blank below 100.
std::string MaterialPart(int32_t value) { return " (m " + to_string(value) + (value < 100 ? " " : ""); }
// MaterialPart opens a bracket that this part leaves open; the line builders close it.
std::string TablePart(int32_t value) { return " t " + to_string(value); }

// The piece terms change the running totals as a side effect; the report restores them so the
// summary's numbers stay those of its own evaluation.
class TScratchGuard {
 public:
  // Copies the members through the pointer tables below, so it must be constructed before anything
  // changes them.
  explicit TScratchGuard(TEval& eval) : eval_(eval) {
    for (size_t i = 0; i < std::size(Totals); ++i) totals_[i] = eval.*Totals[i];
    for (size_t i = 0; i < std::size(Flags); ++i) flags_[i] = eval.*Flags[i];
    std::memcpy(pawns_, eval.PawnsOnFile, sizeof pawns_);
  }
  ~TScratchGuard() {
    for (size_t i = 0; i < std::size(Totals); ++i) eval_.*Totals[i] = totals_[i];
    for (size_t i = 0; i < std::size(Flags); ++i) eval_.*Flags[i] = flags_[i];
    std::memcpy(eval_.PawnsOnFile, pawns_, sizeof pawns_);
  }

 private:
  // A total that a term method changes must be listed here, or the piece texts would leave it
  // altered. The runners belong here because PassedPawnValue lowers them.
  static constexpr int32_t TEval::*Totals[] = {&TEval::WhiteAttackers, &TEval::BlackAttackers, &TEval::WhitePressure,
                                               &TEval::BlackPressure,  &TEval::WhiteMobility,  &TEval::BlackMobility,
                                               &TEval::WhiteThreats,   &TEval::BlackThreats,   &TEval::WhiteBlockages,
                                               &TEval::BlackBlockages, &TEval::WhiteRunner,    &TEval::BlackRunner};
  static constexpr bool TEval::*Flags[] = {&TEval::EndgameRulesOn, &TEval::WhiteRookContact, &TEval::BlackRookContact};
  TEval& eval_;
  int32_t totals_[std::size(Totals)];
  bool flags_[std::size(Flags)];
  // Both memcpy calls take their size from this array, so its dimensions must match those of
  // PawnsOnFile.
  int32_t pawns_[10][2];
};

// The leading number is PawnTerm, seen from the pawn's own side. It already contains the "weak"
// and "free" values but not "rel", which PawnPlacement computes separately. Storm and centre
// values are in the term without being printed, so the parts need not add up to it.
template <int C>
std::string PawnLine(TEval& e, int sq) {
  using S = TSide<C>;
  const int32_t term = e.PawnTerm<C>(sq);
  std::string line = to_string(term) + (term < 100 ? " " : "") + MaterialPart(e.PawnBaseValue(sq)) +
                     TablePart(PawnTable.At(C, sq)) + " ";
  // Asks the predicate, not the value, because a weak pawn's value can come to 0 and should still
  // be shown.
  if (e.IsWeakPawn<C>(sq)) line += "weak " + to_string(e.WeakPawnValue<C>(sq)) + " ";
  if (e.IsPassedPawn<C>(sq)) line += "free " + to_string(e.PassedPawnValue<C>(sq)) + " ";
  // Called once and kept, since each call adds the pawn's threats to the running total again.
  if (const int32_t placement = e.PawnPlacement<C>(sq); placement != 0) {
    // Sq mirrors the rank for Black, so a black pawn on g6 matches G3 here.
    const bool fianchetto = S::Sq(sq) == G3 || S::Sq(sq) == B3;
    line += "rel " + to_string(placement) + (fianchetto ? "(f)" : "") + " ";
  }
  return line + ")";
}

template <int C>
std::string PieceLine(TEval& e, int type, int sq) {
  using S = TSide<C>;
  switch (type) {
    case Pawn: return PawnLine<C>(e, sq);
    case Knight:
      return to_string(e.KnightTerm<C>(sq)) + MaterialPart(e.N_VALUE) + TablePart(KnightTable.At(C, sq)) +
             (e.KnightOutpostBonus<C>(sq) > 0 ? " outpost" : "") + " )";
    case Bishop:
      return to_string(e.BishopTerm<C>(sq)) + MaterialPart(e.B_VALUE) + TablePart(BishopTable.At(C, sq)) + " )";
    case Rook:
      return to_string(e.RookTerm<C>(sq)) + MaterialPart(e.R_VALUE) + TablePart(RookTable.At(C, sq)) + " )" +
             (e.PawnsOn(C, FileOf(sq)) == 0 ? " (file) " : "");
    // The table part comes from the opening table in every phase; "d" is the closeness to the
    // enemy king times Q_DIST_K.
    case Queen:
      return to_string(e.QueenTerm<C>(sq)) + MaterialPart(e.Q_VALUE) + TablePart(QueenOpeningTable.At(C, sq)) + " d " +
             to_string(e.Closeness[sq][S::EnemyKingSquare()] * e.Q_DIST_K) + " )";
    default: return to_string(e.KingTerm<C>(sq));
  }
}

template <int C>
std::string PiecesText() {
  using S = TSide<C>;
  TEval& e = *Eval;
  // Must precede the recount and the reset below, so that it saves the values from before them. It
  // restores them when the function returns.
  const TScratchGuard guard(e);
  e.CountPawnsOnFile();
  e.RookContact<C>() = false;
  std::string text = C == White ? "WHITE:\r\n\r\n" : "BLACK:\r\n\r\n";
  for (int n = 1; n <= 16; ++n) {
    const TPieceEntry& p = Position.Piece(S::Sign * n);
    if (p.Square == NoSquare) continue;
    // The letter follows the piece's type, not its number; the blank at index 0 lines up pawn to
    // king with 1 to 6.
    text += std::string(1, " PNBRQK"[p.PieceType]) + SquareNames[p.Square] + " " +
            PieceLine<C>(e, p.PieceType, p.Square) + "\r\n";
  }
  return text;
}

// The report calls the game an endgame once both sides together keep at most this much piece
// material (a rook and two minors each).
constexpr int EndgamePhaseMaterial = 8;

}  // namespace

std::string EvalSummaryText() {
  TEval& e = *Eval;
  // Has to run before the totals are read below, as they are its by-products.
  const int32_t result = e.Evaluate(false);
  const int material = PieceMaterial(White) + PieceMaterial(Black);
  const std::string phase = material <= EndgamePhaseMaterial
                                ? std::string("endgame ") + EndgameClassTexts[e.EndgameClass()]
                                : std::string("middle game ");
  const char* eol = "\r\n";
  return std::string(Position.SideToMove == White ? "Program plays White" : "Program plays Black") +
         "; result = " + to_string(result) + eol + " Game phase : " + phase + eol + " Material adjustments " +
         to_string(e.MaterialAdjustments()) + eol +
         AttackLine("White", e.WhiteAttackers, e.WhitePressure, WhiteAttackWeight) + eol +
         AttackLine("Black", e.BlackAttackers, e.BlackPressure, BlackAttackWeight) + eol +
         MobilityLine("White", e.WhiteMobility, WhiteMobilityWeight) + eol +
         MobilityLine("Black", e.BlackMobility, BlackMobilityWeight) + eol +
         " White threats: " + to_string(e.WhiteThreats) + eol + " Black threats: " + to_string(e.BlackThreats) + eol +
         " White blockages: " + to_string(e.WhiteBlockages) + eol + " Black blockages: " + to_string(e.BlackBlockages);
}

std::string WhitePiecesText() { return PiecesText<White>(); }
std::string BlackPiecesText() { return PiecesText<Black>(); }

}  // namespace morvanth
