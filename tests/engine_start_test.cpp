#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "book/book.h"
#include "game/engine.h"
#include "position/fen.h"
#include "settings/settings_file.h"
#include "settings_support.h"

namespace morvanth {
namespace {

// Start-up in a folder where some files are folders (so that they exist and cannot be read):
// each such file gives one problem, in the order settings, books, comments; a missing file gives
// none, since it only means the built-in settings or an empty book.
TEST_F(SettingsTest, StartUpReportsFilesItCannotReadAndNotMissingOnes) {
  struct TCase {
    std::vector<std::string> unreadable;
    std::vector<std::string> expected;  // a part of each problem's text
  };
  const TCase cases[] = {
      {{}, {}},
      {{SettingsFileName}, {SettingsFileName}},
      {{DefaultMainBookName}, {"MainBook.qvb"}},
      {{DefaultGuideBookName, DefaultMainBookName}, {"GuideBook.qvb: Is a directory; cannot read books/MainBook.qvb"}},
      {{DefaultCommentsName, SettingsFileName}, {SettingsFileName, "Comments.eng"}},
  };
  for (const TCase& c : cases) {
    std::filesystem::remove_all("books");
    std::filesystem::remove_all(SettingsFileName);
    std::filesystem::create_directory("books");
    for (const std::string& name : c.unreadable) std::filesystem::create_directories(name);
    FreeSingletons();
    const std::vector<std::string> problems = StartEngine();
    ASSERT_EQ(problems.size(), c.expected.size()) << ::testing::PrintToString(c.unreadable);
    for (size_t i = 0; i < problems.size(); ++i)
      EXPECT_NE(problems[i].find(c.expected[i]), std::string::npos) << problems[i];
    // A file that could not be read does not stop the start-up.
    EXPECT_EQ(PositionToFen(), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
  }
}

}  // namespace
}  // namespace morvanth
