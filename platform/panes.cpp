/*
 * Holds the pane texts and tells the platform after each change made through these functions. The
 * text is updated before PaneChanged, so a host that reads it during the call sees the new
 * content.
 */
#include "platform/panes.h"

#include "platform/platform.h"

namespace morvanth {

std::string GameMemo;
std::string InfoMemo;
int InfoMemoFontSize = 8;
std::string AnMemo;
std::string TreeMemo;
bool TreeDumpOn = false;

namespace {

void Replace(std::string& pane, const std::string& text, TPlatform::Pane which) {
  pane = text;
  Platform().PaneChanged(which);
}

}  // namespace

void SetGameMemo(const std::string& text) { Replace(GameMemo, text, TPlatform::Pane::Game); }
void SetInfoMemo(const std::string& text) { Replace(InfoMemo, text, TPlatform::Pane::Info); }
void SetAnMemo(const std::string& text) { Replace(AnMemo, text, TPlatform::Pane::Analysis); }

void AddAnalysisLine(const std::string& text) {
  AnMemo.insert(0, text + "\r\n");
  Platform().PaneChanged(TPlatform::Pane::Analysis);
}

// TreeDumpOn is not checked here, and no line end is added.
void AddTreeMemoLine(const std::string& text) {
  TreeMemo.insert(0, text);
  Platform().PaneChanged(TPlatform::Pane::Tree);
}

}  // namespace morvanth
