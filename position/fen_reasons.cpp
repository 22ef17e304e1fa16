/*
 * Builds the one-line English reason for a rejected position and later turns that finished
 * sentence into Polish. Both directions read one constant table whose rows pair a fault with its
 * two texts. Going to English, the row is found by fault and the detail is put in place of the
 * mark. Going to Polish, only the sentence is available, so each English text is tried as a
 * pattern, and the detail it yields is put into the same row's Polish text.
 */
#include "position/fen_reasons.h"

#include <string_view>

namespace morvanth {

namespace {

// "{}" marks where the detail goes.
constexpr std::string_view DetailMark = "{}";

struct TFenReasonText {
  TFenFault Fault;
  const char* English;
  const char* Polish;
};
// The English text is also the search key for the translation, so no two rows may match the same
// sentence. Both texts of a row need the mark or neither, or the detail is lost or left blank.
constexpr TFenReasonText FenReasonTexts[] = {
    {TFenFault::RankShort, "rank {} does not have 8 squares", "rząd {} nie ma 8 pól"},
    {TFenFault::TooManyRanks, "more than 8 ranks", "więcej niż 8 rzędów"},
    {TFenFault::RankLong, "rank {} has more than 8 squares", "rząd {} ma więcej niż 8 pól"},
    {TFenFault::UnknownCharacter, "unknown character '{}' in the placement", "nieznany znak '{}' w układzie bierek"},
    {TFenFault::NotEightRanks, "the placement does not describe 8 ranks of 8 squares",
     "układ bierek nie opisuje 8 rzędów po 8 pól"},
    {TFenFault::WhiteTooManyPieces, "White has more than 16 pieces", "Białe mają więcej niż 16 bierek"},
    {TFenFault::BlackTooManyPieces, "Black has more than 16 pieces", "Czarne mają więcej niż 16 bierek"},
    {TFenFault::WhiteTooManyPromoted, "White has more promoted pieces than missing pawns",
     "Białe mają więcej figur z promocji niż brakujących pionów"},
    {TFenFault::BlackTooManyPromoted, "Black has more promoted pieces than missing pawns",
     "Czarne mają więcej figur z promocji niż brakujących pionów"},
    {TFenFault::UnknownCastlingLetter, "unknown castling letter '{}'", "nieznana litera roszady '{}'"},
    {TFenFault::CastlingWithoutPieces, "castling right {} without its king and rook at home",
     "prawo do roszady {} bez króla i wieży na ich polach wyjściowych"},
    {TFenFault::MalformedEnPassant, "malformed en-passant square '{}'", "błędne pole bicia w przelocie '{}'"},
    {TFenFault::EnPassantWithoutDoubleStep, "en-passant square {} cannot follow a double step",
     "pole bicia w przelocie {} nie może wynikać z ruchu piona o dwa pola"},
    {TFenFault::FieldCount, "a FEN has 4 to 6 fields, this one has {}", "FEN ma od 4 do 6 pól, ten ma {}"},
    {TFenFault::WhiteKingCount, "White must have exactly one king", "Białe muszą mieć dokładnie jednego króla"},
    {TFenFault::BlackKingCount, "Black must have exactly one king", "Czarne muszą mieć dokładnie jednego króla"},
    {TFenFault::PawnOnBackRank, "a pawn stands on {}", "pion stoi na polu {}"},
    {TFenFault::SideToMove, "the side to move must be w or b, not '{}'",
     "strona na ruchu musi być w lub b, a nie '{}'"},
    {TFenFault::HalfmoveClock, "the halfmove clock must be a number from 0 to 127",
     "licznik półruchów musi być liczbą od 0 do 127"},
    {TFenFault::MoveNumber, "the move number must be a number from 1 to 9999",
     "numer ruchu musi być liczbą od 1 do 9999"},
    {TFenFault::OtherSideInCheck, "the side not to move is in check", "strona, która nie ma ruchu, jest szachowana"},
};

std::string WithDetail(std::string_view text, const std::string& detail) {
  const size_t mark = text.find(DetailMark);
  // Without a mark the detail is ignored, so callers may pass an empty one.
  if (mark == std::string_view::npos) return std::string(text);
  return std::string(text.substr(0, mark)) + detail + std::string(text.substr(mark + DetailMark.size()));
}

// Whether the reason is the English text with some detail in its place; the detail is kept.
bool Matches(std::string_view english, std::string_view reason, std::string& detail) {
  const size_t mark = english.find(DetailMark);
  if (mark == std::string_view::npos) return reason == english;
  const std::string_view head = english.substr(0, mark), tail = english.substr(mark + DetailMark.size());
  // The length test keeps head and tail from overlapping and the subtraction below from wrapping.
  // It also demands a detail of at least one character.
  if (reason.size() <= head.size() + tail.size() || !reason.starts_with(head) || !reason.ends_with(tail)) return false;
  // For "rank 3 has more than 8 squares" the head has 5 characters, the tail 24 and the reason 30,
  // leaving the single character "3".
  detail = reason.substr(head.size(), reason.size() - head.size() - tail.size());
  return true;
}

}  // namespace

std::string FenReason(TFenFault fault, const std::string& detail) {
  for (const TFenReasonText& row : FenReasonTexts)
    if (row.Fault == fault) return WithDetail(row.English, detail);
  // Reached only by a fault without a row. SetPositionFromFen returns empty text for success, so
  // every fault needs its row.
  return "";
}

std::string PolishFenReason(const std::string& reason) {
  std::string detail;
  // The first matching row wins; `detail` is written only by a row with a mark that matches.
  for (const TFenReasonText& row : FenReasonTexts)
    if (Matches(row.English, reason, detail)) return WithDetail(row.Polish, detail);
  return reason;
}

}  // namespace morvanth
