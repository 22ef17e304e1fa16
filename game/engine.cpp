#include "game/engine.h"

#include "book/book.h"
#include "eval/eval.h"
#include "platform/random.h"
#include "position/hashkeys.h"
#include "position/history.h"
#include "position/position.h"
#include "search/search.h"
#include "search/stat.h"
#include "settings/settings_file.h"

namespace morvanth {

void CreateSingletons() {
  if (!Stat) Stat = new TStat;
  if (!History) History = new THistory;
  if (!Eval) Eval = new TEval;
  if (!Book) Book = new TBook;
  if (!Searcher) Searcher = new TSearch;
}

void FreeSingletons() {
  delete Searcher;
  Searcher = nullptr;
  delete Book;
  Book = nullptr;
  delete Eval;
  Eval = nullptr;
  delete History;
  History = nullptr;
  delete Stat;
  Stat = nullptr;
}

void StartEngine() {
  Randomize();
  InitPieceColours();
  InitRandomTable();
  CreateSingletons();
  ReadSettingsFile(SettingsFileName);
  Book->LoadBothBooks();
  Book->LoadComments();
  SetStartPosition();
}

void StopEngine() { FreeSingletons(); }

}  // namespace morvanth
