#pragma once

#include <filesystem>
#include <string>

namespace morvanth {

// Where the program keeps its files (morvanth.ini, rand.dat, books/, style/, graf/).
//
// The rule: a program that finds ../share/morvanth beside its binary is installed. An installed
// program works in the user's data folder, $XDG_DATA_HOME/morvanth (by default
// ~/.local/share/morvanth); every start copies into it the files of share/morvanth it lacks and
// never replaces a file the user has. It never writes into the installed tree. Any other program
// (a build tree, a copy somewhere) works in its current folder, as it always has.

// The installed data beside `programFile` (its folder's ../share/morvanth), or the empty path
// when there is none.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& programFile);

// The user's data folder for Morvanth from the XDG rule: $XDG_DATA_HOME/morvanth when that
// variable is an absolute path, otherwise $HOME/.local/share/morvanth. Either text may be null;
// the empty path when neither gives a folder.
std::filesystem::path UserDataFolder(const char* xdgDataHome, const char* home);

// Copies every file of `from` that `to` lacks, keeping the folder structure; files already in
// `to` stay as they are. A copy appears whole or not at all, and is writable by its owner.
// Goes on past a failed file; returns the first problem, or the empty text.
[[nodiscard]] std::string FillUserFolder(const std::filesystem::path& from, const std::filesystem::path& to);

// The outcome of choosing the working folder.
struct TWorkingFolder {
  std::filesystem::path Folder;  // where the program now works; empty when it could not get there
  std::string Problem;           // what went wrong (the program may still run), empty when nothing did
};

// Applies the rule for the program file `programFile`: an installed program fills and enters its
// user data folder, any other stays in its current folder.
TWorkingFolder EnterWorkingFolder(const std::filesystem::path& programFile, const char* xdgDataHome, const char* home);
// The same for the running program, with its environment.
TWorkingFolder EnterWorkingFolder();

}  // namespace morvanth
