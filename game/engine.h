#pragma once

#include <string>
#include <vector>

namespace morvanth {

// The engine's start-up, shared by the window and the console program: seeds the random
// generator, loads or creates "rand.dat" in the working folder, then StartEngineWithoutFiles,
// then reads morvanth.ini and loads the books and the comments. Returns why a file could not be
// read, one text per file, in that order; empty when all went well. A missing settings file, book
// or comments file is no fault (the built-in settings, an empty book) and gives no text.
[[nodiscard]] std::vector<std::string> StartEngine();
// The part of the start-up that reads no file, on the random table already in place: the
// personality's defaults, the engine singletons, a new game at the start position. The tests
// start so, with a fixed table.
void StartEngineWithoutFiles();
// Frees the engine singletons.
void StopEngine();

// Creates the singletons in their fixed order without touching files or the position.
void CreateSingletons();
void FreeSingletons();

}  // namespace morvanth
