#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace morvanth::fuzz {

// A failed check ends the run, and libFuzzer keeps the input that caused it.
inline void Check(bool ok) {
  if (!ok) std::abort();
}

// Once per process: a scratch working folder filled with the shipped data (plus the generated
// books when the seed script built them), the engine started there with a fixed seed, and the
// fuzz host installed. Every target calls it first.
void StartOnce();

// Back to a fresh game with the shipped settings, the default time control and the engine
// active, so that each input starts from the same state.
void ResetGame();

// The input as text.
std::string Text(const uint8_t* data, size_t size);

// The input split into lines (at "\n"), at most `maxLines` of them.
std::vector<std::string> Lines(const uint8_t* data, size_t size, size_t maxLines);

// Makes and takes back every generated move of the position, aborting when the position is
// inconsistent after one; each position reached is evaluated.
void PlayEveryMove();

// Replaces the file (relative to the working folder) by the input's bytes.
void WriteInputFile(const std::string& name, const uint8_t* data, size_t size);

}  // namespace morvanth::fuzz
