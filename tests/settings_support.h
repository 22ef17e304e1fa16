#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "book/book_styles.h"
#include "eval/weights.h"
#include "game/engine.h"
#include "game/messages.h"
#include "game/record.h"
#include "platform/platform.h"
#include "settings/display.h"
#include "settings/styles.h"
#include "test_support.h"

namespace morvanth {

// Counts the host's full redraws.
class TRedrawCounter : public TPlatform {
 public:
  void RefreshBoard() override { ++Redraws; }
  int Redraws = 0;
};

// Fresh singletons and start-up settings, working in an empty temporary folder (the settings
// file and the style and layout folders are named relative to it).
class SettingsTest : public EngineTest {
 protected:
  void SetUp() override {
    FreeSingletons();
    EngineTest::SetUp();
    ResetStartupSettings();
    previousFolder = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    SetPlatform(&host);
  }
  void TearDown() override {
    SetPlatform(nullptr);
    std::filesystem::current_path(previousFolder);
    FreeSingletons();
    ResetStartupSettings();
  }

  // A new start: fresh singletons and start-up settings, the working folder kept.
  static void Restart() {
    FreeSingletons();
    CreateSingletons();
    ResetStartupSettings();
  }

  // The settings kept outside the singletons, back to their start-up values.
  static void ResetStartupSettings() {
    Display = TDisplaySettings{};
    Notation = 1;
    Language = 0;
    PlayingStyleTick = nullptr;
    BookStyleTick = FindBookStyle("Normal");
    OutOfBookCount = 0;
    RestorePersonalityDefaults();
  }

  void WriteText(const std::string& name, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(dir.File(name)).parent_path());
    std::ofstream(dir.File(name), std::ios::binary) << text;
  }
  std::string ReadText(const std::string& name) const {
    std::ifstream in(dir.File(name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // Copies a folder of the shipped data (style, graf) into the working folder.
  void CopyShipped(const std::string& folder) {
    std::filesystem::copy(std::filesystem::path(MORVANTH_SOURCE_DIR) / "data" / folder, dir.Path() / folder);
  }

  TempDir dir;
  TRedrawCounter host;
  std::filesystem::path previousFolder;
};

}  // namespace morvanth
