#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace morvanth {

// The settings file in the working folder, read at start-up and written by "Save current" and
// "Restore original".
constexpr const char* SettingsFileName = "morvanth.ini";

// The largest settings-format file that is read (the shipped ones hold a few kilobytes).
constexpr uintmax_t MaxSettingsFileBytes = 1 << 20;

// The folder of the game file the window opened or saved last, under the key GAME_FOLDER; empty
// until one is known. Read and written with the other settings.
extern std::string GameFolder;
constexpr const char* GameFolderKey = "GAME_FOLDER";
// Keeps a folder as GameFolder unless its name cannot stand in a settings line (a ">" or a line
// end in it); such a folder is not remembered.
void RememberGameFolder(const std::string& folder);

// The characters after the first "<" of the line up to the next ">" (or the line's end); the
// empty text when the line has no "<".
std::string TextValue(std::string_view line);

// The line's number as FirstNumber finds it, when that run is a valid signed 32-bit decimal
// integer (at most one leading minus sign, at least one digit, in range). False otherwise, and
// `value` is left alone: a key whose number is missing or malformed changes nothing.
bool SettingsNumber(const std::string& line, int32_t& value);

// The keys a line names, as ApplySettingsLine sees them (with "FILE_END" and GAME_FOLDER, which
// make a line set nothing or the folder alone).
std::vector<std::string_view> KeysNamedIn(std::string_view line);

// Applies every key that occurs in the line (case-sensitive substring), in the order of the
// display/book keys, the evaluation's table and the search's table; a line can set several
// settings. Lines shorter than two characters, comment lines (";") and lines holding "FILE_END"
// change nothing.
void ApplySettingsLine(const std::string& line);

// Applies a settings-format file line by line (leading blanks and control characters removed),
// then asks the host for its full redraw, also when the file is missing. Returns the empty text,
// or why the file could not be read; a file that is no regular file or larger than
// MaxSettingsFileBytes is not read at all.
[[nodiscard]] std::string ReadSettingsFile(const std::string& fileName);

// Every line the settings file holds for the current values, without line ends: the lines of the
// file's fixed layout, then the GAME_FOLDER line when a folder is known, then the window
// preferences that differ from their defaults (settings/window_prefs.h). A text value that its
// line could not carry, because reading the line back would give another value or set other
// settings (a ">" or a line end in it, or the name of a key), is written empty; each such value
// is described in `refused` when given.
std::vector<std::string> SettingsFileLines(std::vector<std::string>* refused = nullptr);

// Writes SettingsFileLines with CR LF line ends, replacing the file atomically and durably (see
// ReplaceFile). Returns the empty text, the reason of the failure, or which values were refused
// (the file then holds the others).
[[nodiscard]] std::string WriteSettingsFile(const std::string& fileName);

// "Restore original": a fresh evaluation with its built-in parameters, the display's built-in
// font, sizes, picture and colours (the board background kept), "books/MainBook.qvb" as the guide
// book's file (not reloaded), the built-in resignation rule and personality; then writes
// morvanth.ini. Notation, language, the main book's name, the search switches and margins and
// the menu ticks stay as they are. Returns WriteSettingsFile's result.
[[nodiscard]] std::string RestoreDefaults();

}  // namespace morvanth
