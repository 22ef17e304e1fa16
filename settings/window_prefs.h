#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace morvanth {

// The window's own preferences beside the display settings: its zoom, the marks of the squares a
// selected piece may go to, and the sounds. Each is written to the settings file only when it
// differs from its default, so that a file written at the defaults keeps its old lines and a file
// without these keys means the defaults.
struct TWindowPrefs {
  int32_t Zoom = 100;  // percent of the base size, or FitZoom
  bool MoveMarks = true;
  bool Sounds = true;
  // The engine's lines in the analysis pane in short algebraic notation, scores from White's side.
  bool AnalysisSan = false;

  bool operator==(const TWindowPrefs&) const = default;
};

// The zoom that follows the main window's size instead of setting it.
constexpr int32_t FitZoom = 0;
constexpr int32_t MinZoom = 100;
constexpr int32_t MaxZoom = 200;

extern TWindowPrefs WindowPrefs;

constexpr const char* ZoomKey = "ZOOM";
constexpr const char* MoveMarksKey = "MOVE_MARKS";
constexpr const char* SoundsKey = "SOUNDS";
constexpr const char* AnalysisSanKey = "ANALYSIS_SAN";

// Takes the preference a settings line names ("ZOOM 150", "MOVE_MARKS OFF", "SOUNDS ON"); a zoom
// outside FitZoom and MinZoom..MaxZoom is ignored.
void ApplyWindowPrefLine(const std::string& line);
// The lines of the preferences that differ from their defaults, without line ends.
std::vector<std::string> WindowPrefLines();

}  // namespace morvanth
