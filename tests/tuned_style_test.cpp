// The shipped "Tuned" playing style: every line it holds takes effect, and "Restore original"
// afterwards gives the built-in values of what it restores.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "eval/parameters.h"
#include "settings/settings_file.h"
#include "settings_support.h"

namespace morvanth {
namespace {

std::string WithoutEndBlanks(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

// The setting lines of a style file: neither comments nor its STYLE_NAME line.
std::vector<std::string> StyleSettingLines(const std::string& fileName) {
  std::ifstream in(fileName, std::ios::binary);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    line = WithoutEndBlanks(line);
    if (line.empty() || line[0] == ';' || line.find("STYLE_NAME") != std::string::npos) continue;
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> WrittenLines() {
  std::vector<std::string> lines = SettingsFileLines();
  std::transform(lines.begin(), lines.end(), lines.begin(), WithoutEndBlanks);
  return lines;
}

// The written lines up to the search's heading: what "Restore original" covers and leaves alone
// outside the search.
std::vector<std::string> LinesBeforeTheSearch(const std::vector<std::string>& lines) {
  return {lines.begin(), std::find(lines.begin(), lines.end(), "; Search parameters:")};
}

class TunedStyleTest : public SettingsTest {};

TEST_F(TunedStyleTest, EveryLineTakesEffectAndRestoreOriginalGivesTheBuiltInValues) {
  CopyShipped("style");
  const std::vector<std::string> fresh = WrittenLines();
  ASSERT_EQ(RestoreDefaults(), "");
  const std::vector<std::string> restoredFresh = WrittenLines();
  Restart();
  const TPlayingStyle* tuned = FindPlayingStyle("tuned");
  ASSERT_NE(tuned, nullptr);
  EXPECT_EQ(tuned, &PlayingStyles[std::size(PlayingStyles) - 1]);  // the last item of its menu
  ASSERT_EQ(ApplyPlayingStyle(*tuned), "");
  EXPECT_EQ(PlayingStyleTick, tuned);
  const std::vector<std::string> styled = WrittenLines();
  EXPECT_NE(styled, fresh);
  const std::vector<std::string> style = StyleSettingLines("style/tuned.ini");
  ASSERT_FALSE(style.empty());
  for (const std::string& line : style) EXPECT_NE(std::find(styled.begin(), styled.end(), line), styled.end()) << line;

  ASSERT_EQ(RestoreDefaults(), "");
  for (const TEvalParameter& p : EvalParameters()) EXPECT_EQ(GetParameter(p, *Eval), p.Default) << p.Name;
  const std::vector<std::string> restored = WrittenLines();
  EXPECT_EQ(LinesBeforeTheSearch(restored), LinesBeforeTheSearch(restoredFresh));
  // The search's settings are not among what "Restore original" puts back: they stay the style's.
  EXPECT_EQ(std::vector<std::string>(restored.begin() + LinesBeforeTheSearch(restored).size(), restored.end()),
            std::vector<std::string>(styled.begin() + LinesBeforeTheSearch(styled).size(), styled.end()));
}

TEST_F(TunedStyleTest, AStyleLineNamesIt) {
  ApplySettingsLine("STYLE_NAME tuned");
  EXPECT_EQ(PlayingStyleTick, FindPlayingStyle("Tuned"));
  ApplySettingsLine("STYLE_NAME smart");
  EXPECT_EQ(PlayingStyleTick, FindPlayingStyle("Smart"));
}

}  // namespace
}  // namespace morvanth
