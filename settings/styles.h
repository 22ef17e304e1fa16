#pragma once

#include <string>
#include <string_view>

#include "book/book_styles.h"

namespace morvanth {

// A playing style: a settings-format file of the `style` folder that sets many evaluation
// settings at once. `StyleNameWord`, when set, is the word of a STYLE_NAME line that ticks it.
struct TPlayingStyle {
  const char* Name;
  const char* FileName;
  const char* StyleNameWord;
};

inline constexpr TPlayingStyle PlayingStyles[] = {
    {"Objective", "style/objective.ini", "objective"},
    {"Pessimist", "style/pessimist.ini", nullptr},
    {"Smart", "style/smart.ini", "smart"},
    {"Tuned", "style/tuned.ini", "tuned"},
};

// A board layout: a settings-format file of the `graf` folder with colours and a background
// picture. Layouts carry no tick.
struct TLayout {
  const char* Name;
  const char* FileName;
};

inline constexpr TLayout Layouts[] = {
    {"Yellow water", "graf/yellow.txt"}, {"Glacier", "graf/glacier.txt"}, {"Wood", "graf/wood.txt"},
    {"Tundra", "graf/tundra.txt"},       {"Subdued", "graf/subdued.txt"},
};

// The ticked items of the two radio groups of the "Settings" menu, which the window shows: the
// last choice of the running program. No playing style is ticked at start; "Normal" is the
// ticked book style until a choice or a GUIDE_BOOK_NAME line names another.
extern const TPlayingStyle* PlayingStyleTick;
extern const TBookStyle* BookStyleTick;

// The style or layout whose name or file stem ("smart", "yellow") equals `name`, ignoring case;
// null when there is none.
const TPlayingStyle* FindPlayingStyle(std::string_view name);
const TLayout* FindLayout(std::string_view name);
// The book style of that name ("gambit", "book off"), ignoring case; null when there is none.
const TBookStyle* FindBookStyleIgnoringCase(std::string_view name);

// Ticks the style and applies its file (a missing file changes no setting, the tick stays).
// Returns ReadSettingsFile's result.
[[nodiscard]] std::string ApplyPlayingStyle(const TPlayingStyle& style);
// Applies the layout's file; the window then reloads its background pictures.
[[nodiscard]] std::string ApplyLayout(const TLayout& layout);
// Ticks the book style; a style with a file makes it the guide book's file and reads both books
// again, "Book off" keeps the books and switches them off (SelectBookStyle). Returns the empty
// text or why a book could not be read.
[[nodiscard]] std::string SetBookStyle(const TBookStyle& style);

// The settings reader's ticks: the book style whose guide book file is exactly `fileName`, and
// the playing style whose STYLE_NAME word occurs in `line`. Other texts leave the ticks alone.
void TickBookStyleOfGuideBook(std::string_view fileName);
void TickPlayingStyleNamedIn(std::string_view line);

}  // namespace morvanth
