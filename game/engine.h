#pragma once

#include <string>
#include <vector>

namespace morvanth {

// The engine's start-up, shared by the window and the console program: seeds the random
// generator, sets the personality to its defaults, loads or creates "rand.dat" in the working
// folder, creates the engine singletons, reads morvanth.ini, loads the books and the comments,
// resets the game and sets up the start position. Returns why a file could not be read, one text
// per file, in that order; empty when all went well. A missing settings file, book or comments
// file is no fault (the built-in settings, an empty book) and gives no text.
[[nodiscard]] std::vector<std::string> StartEngine();
// Frees the engine singletons.
void StopEngine();

// Creates the singletons in their fixed order without touching files or the position.
void CreateSingletons();
void FreeSingletons();

}  // namespace morvanth
