/*
 * Gives the engine tests a repeatable start, a FEN setter, a consistency check returned as text,
 * and a temporary folder that cleans up after itself.
 */
#include "test_support.h"

#include <random>

#include "game/engine.h"
#include "platform/random.h"
#include "position/consistency.h"
#include "position/fen.h"
#include "position/hashkeys.h"
#include "position/position.h"

namespace morvanth {

namespace {
// Every make and unmake of every test checks the position, in Release builds too.
[[maybe_unused]] const bool positionsChecked = (CheckPositionAfterMoves = true);
}  // namespace

void EngineTest::SetUp() {
  // Seeded before the table is filled, so that the same keys are drawn in each test.
  SetRandomSeed(20261215);
  FillRandomTable();
  StartEngineWithoutFiles();
}

void EngineTest::SetFen(const std::string& fen) {
  std::string error = SetPositionFromFen(fen);
  // A failed ASSERT returns from SetFen only; the calling test runs on.
  ASSERT_EQ(error, "") << fen;
}

std::string CheckPosition() {
  const char* fault = PositionInconsistency();
  return fault ? fault : "";
}

TempDir::TempDir() {
  std::random_device rd;
  path_ = std::filesystem::temp_directory_path() / ("morvanth-test-" + std::to_string(rd()));
  std::filesystem::create_directories(path_);
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure without throwing, which in a destructor would
  // end the program.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

}  // namespace morvanth
