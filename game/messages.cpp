#include "game/messages.h"

namespace morvanth {

uint8_t Language = 0;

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
};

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
};

TMessageTexts Messages = EnglishMessages;

void SetPolishMessages() { Messages = PolishMessages; }
void SetEnglishMessages() { Messages = EnglishMessages; }

void SetLanguageMessages() {
  if (Language == 0) SetPolishMessages();
  if (Language == 1) SetEnglishMessages();
}

}  // namespace morvanth
