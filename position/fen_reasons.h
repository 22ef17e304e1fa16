#pragma once

#include <string>

namespace morvanth {

// Why a text is no position. The console and the English window show the English text; the
// Polish window turns it into Polish with PolishFenReason.
enum class TFenFault {
  RankShort,
  TooManyRanks,
  RankLong,
  UnknownCharacter,
  NotEightRanks,
  WhiteTooManyPieces,
  BlackTooManyPieces,
  WhiteTooManyPromoted,
  BlackTooManyPromoted,
  UnknownCastlingLetter,
  CastlingWithoutPieces,
  MalformedEnPassant,
  EnPassantWithoutDoubleStep,
  FieldCount,
  WhiteKingCount,
  BlackKingCount,
  PawnOnBackRank,
  SideToMove,
  HalfmoveClock,
  MoveNumber,
  OtherSideInCheck,
};

// The English reason, with `detail` (the rank, square, letter or count it names) in its place.
std::string FenReason(TFenFault fault, const std::string& detail = "");
// The Polish text of an English reason; any other text is returned as it is.
std::string PolishFenReason(const std::string& reason);

}  // namespace morvanth
