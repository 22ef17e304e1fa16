#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace morvanth {

// Starts the engine once per test with a fixed random table and seed, the start position set up.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  // Sets a FEN and fails the test when it is refused.
  void SetFen(const std::string& fen);
};

// Checks that the board cells agree with the piece list and that the counters agree with the
// pieces; returns a description of the first disagreement, or the empty text.
std::string CheckPosition();

// A fresh empty folder under the system's temporary folder, removed when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& Path() const { return path_; }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace morvanth
