/*
 * Holds the program's message texts as two full tables, one Polish and one English, and keeps the
 * table in use as a copy in Messages. The set functions overwrite that copy whole, so code that
 * reads Messages gets the new language at its next read, while texts already shown stay as they
 * are.
 */
#include "game/messages.h"

namespace morvanth {

// The texts fill TMessageTexts by position, in the order its fields are declared. As the fields
// are all strings, a swapped or left-out entry still compiles and shifts the texts after it, so a
// new field needs its text at the same place in both tables.
const TMessageTexts PolishMessages = {
    "Morvanth 1.03\r\nnapisał zespół Morvanth\r\nmorvanth@example.org",
    "Remis\r\npezez powtórzenie",
    "Remis\r\nzasada 50 posunięć",
    "Remis\r\nniewystarczający materiał",
    "Mat",
    "Pat",
    "Zapisywanie książki...",
    "Książka zapisana",
    "Cofanie",
    "Przywracanie",
    "Koniec partii",
    "Początek partii",
    "Partia za długa:\r\nbrak miejsca na dalsze ruchy",
    "Zapisz partię",
    "Otwórz partię",
    "Wybierz partię",
    "Pliki PGN (*.pgn);;Wszystkie pliki (*)",
    "Nie udało się zapisać partii:",
    "Nie udało się otworzyć partii:",
    "Tekst nie jest poprawną pozycją FEN:",
    "Tekst nie zawiera żadnej partii.",
    "Ruch",
    "wczytano ruchy przed nim.",
    "nie mieści się, partia jest za długa",
    "jest nieczytelny",
    "jest niedozwolony",
    "jest niejednoznaczny",
    "Szukaj w:",
    "Nazwa pliku:",
    "Pliki typu:",
    "Otwórz",
    "Zapisz",
    "Anuluj",
    "Białe poddały się",
    "Czarne poddały się",
    "Remis za zgodą",
    "Remis odrzucony",
    "Podpowiedź:",
    "Brak podpowiedzi",
    "program nie gra",
};

// Some entries are parts that PgnMoveFault joins with its own spaces, as in "Move" + " " + "3.
// Nf3" + " " + "is illegal", so they carry none at their ends.
const TMessageTexts EnglishMessages = {
    "Morvanth 1.03\r\na chess program by the Morvanth team\r\nmorvanth@example.org",
    "Draw\r\nby repetition",
    "Draw\r\n50 move rule",
    "Draw\r\ninsufficient material",
    "Checkmate!",
    "Stalemate!",
    "Saving book...",
    "Book saved",
    "Taking back",
    "Replaying",
    "Go to end",
    "Go to start",
    "Game too long:\r\nno room for more moves",
    "Save game",
    "Open game",
    "Choose a game",
    "PGN files (*.pgn);;All files (*)",
    "The game could not be saved:",
    "The game could not be opened:",
    "The text is no valid FEN position:",
    "The text holds no game.",
    "Move",
    "the moves before it were read.",
    "does not fit, the game is too long",
    "cannot be read",
    "is illegal",
    "is ambiguous",
    "Look in:",
    "File name:",
    "Files of type:",
    "Open",
    "Save",
    "Cancel",
    "White resigns",
    "Black resigns",
    "Draw agreed",
    "Draw declined",
    "Hint:",
    "No hint",
    "engine off",
};

TMessageTexts Messages = EnglishMessages;

// Assigning replaces the strings themselves: a character pointer taken from Messages earlier must
// not be used afterwards.
void SetPolishMessages() { Messages = PolishMessages; }
void SetEnglishMessages() { Messages = EnglishMessages; }

void SetLanguageMessages() {
  if (Language == 0) SetPolishMessages();
  if (Language == 1) SetEnglishMessages();
}

}  // namespace morvanth
