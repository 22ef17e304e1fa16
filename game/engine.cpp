/*
 * Builds and frees the engine's global objects. StartEngine fills the random table before the
 * first position is set. It reads files last, so that the settings override the personality
 * defaults and Book exists to load into.
 */
#include "game/engine.h"

#include "book/book.h"
#include "eval/eval.h"
#include "eval/weights.h"
#include "game/gameflow.h"
#include "platform/random.h"
#include "platform/regular_file.h"
#include "position/hashkeys.h"
#include "position/history.h"
#include "position/position.h"
#include "search/search.h"
#include "search/stat.h"
#include "settings/settings_file.h"

namespace morvanth {

// A singleton that already exists is kept, so a second call changes nothing.
void CreateSingletons() {
  if (!Stat) Stat = new TStat;
  if (!History) History = new THistory;
  if (!Eval) Eval = new TEval;
  if (!Book) Book = new TBook;
  if (!Searcher) Searcher = new TSearch;
}

// Deletes in reverse order of creation; the null pointers let CreateSingletons build anew.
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

void StartEngineWithoutFiles() {
  RestorePersonalityDefaults();
  CreateSingletons();
  NewGameReset();
  SetStartPosition();
}

std::vector<std::string> StartEngine() {
  Randomize();
  InitRandomTable();
  StartEngineWithoutFiles();
  std::vector<std::string> problems;
  // A missing settings file means the built-in settings, without a message.
  const std::string settings = ErrorUnlessMissing(SettingsFileName, ReadSettingsFile(SettingsFileName));
  // All three texts are ready before the loop starts, so one failed read does not stop the others.
  for (const std::string& problem : {settings, Book->LoadBothBooks(), Book->LoadComments()})
    if (!problem.empty()) problems.push_back(problem);
  return problems;
}

void StopEngine() { FreeSingletons(); }

}  // namespace morvanth
