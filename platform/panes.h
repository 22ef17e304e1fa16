#pragma once

#include <string>

namespace morvanth {

// The texts of the main window's panes, kept in the core so that the search and the game flow can
// write them without a window; every change is announced through Platform().PaneChanged.
extern std::string GameMemo;  // the game record
extern std::string InfoMemo;  // short messages and the search's progress
extern int InfoMemoFontSize;  // 8 for progress and stepping messages, 16 for game-end messages
extern std::string AnMemo;    // the engine's analysis, newest line first
extern std::string TreeMemo;  // the tree-dump window's lines, newest first
extern bool TreeDumpOn;       // while set the search writes tree lines into TreeMemo

void SetGameMemo(const std::string& text);
void SetInfoMemo(const std::string& text);
void SetAnMemo(const std::string& text);
// Puts a line on top of AnMemo: the text, "\r\n", then the old text.
void AddAnalysisLine(const std::string& text);
// Puts a line on top of TreeMemo (the line carries its own line end).
void AddTreeMemoLine(const std::string& text);

}  // namespace morvanth
