/*
 * Finds styles and layouts by name, applies their files and keeps the two menu ticks. Control can
 * run both ways: applying a playing style calls the settings reader, and the reader calls back
 * into the tick functions when it meets a STYLE_NAME or guide book line.
 */
#include "settings/styles.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "settings/settings_file.h"

namespace morvanth {

const TPlayingStyle* PlayingStyleTick = nullptr;
const TBookStyle* BookStyleTick = FindBookStyle("Normal");

namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) {
    // std::tolower is undefined for negative values other than EOF, hence the casts.
    return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
  });
}

// An item of a style table by its caption or its file's stem.
template <class Item, size_t N>
const Item* FindByNameOrStem(const Item (&items)[N], std::string_view name) {
  for (const Item& item : items) {
    // "graf/yellow.txt" has the stem "yellow", so that word finds the layout as well as "Yellow
    // water" does.
    const std::string stem = std::filesystem::path(item.FileName).stem().string();
    if (SameIgnoringCase(name, item.Name) || SameIgnoringCase(name, stem)) return &item;
  }
  return nullptr;
}

}  // namespace

const TPlayingStyle* FindPlayingStyle(std::string_view name) { return FindByNameOrStem(PlayingStyles, name); }

const TLayout* FindLayout(std::string_view name) { return FindByNameOrStem(Layouts, name); }

const TBookStyle* FindBookStyleIgnoringCase(std::string_view name) {
  for (const TBookStyle& style : BookStyles)
    if (SameIgnoringCase(name, style.Name)) return &style;
  return nullptr;
}

std::string ApplyPlayingStyle(const TPlayingStyle& style) {
  // Ticked before the read, so a STYLE_NAME line in the file can still move the tick.
  PlayingStyleTick = &style;
  return ReadSettingsFile(style.FileName);
}

std::string ApplyLayout(const TLayout& layout) { return ReadSettingsFile(layout.FileName); }

std::string SetBookStyle(const TBookStyle& style) {
  BookStyleTick = &style;
  return SelectBookStyle(style);
}

void TickBookStyleOfGuideBook(std::string_view fileName) {
  for (const TBookStyle& style : BookStyles)
    if (style.GuideBookFile && fileName == style.GuideBookFile) BookStyleTick = &style;
}

// The loop has no early exit: a line with both "objective" and "smart" ticks Smart, the later
// entry. A style without a word cannot be ticked from a line.
void TickPlayingStyleNamedIn(std::string_view line) {
  for (const TPlayingStyle& style : PlayingStyles)
    if (style.StyleNameWord && line.find(style.StyleNameWord) != std::string_view::npos) PlayingStyleTick = &style;
}

}  // namespace morvanth
