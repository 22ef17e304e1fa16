#pragma once

namespace morvanth {

// The engine's start-up, shared by the window, the console program and the tests: seeds the
// random generator, initialises the piece colours, loads or creates "rand.dat" in the working
// folder, creates the engine singletons, reads morvanth.ini, loads the books and the comments and sets up the start
// position.
void StartEngine();
// Frees the engine singletons.
void StopEngine();

// Creates the singletons in their fixed order without touching files or the position.
void CreateSingletons();
void FreeSingletons();

}  // namespace morvanth
