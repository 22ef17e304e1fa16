/*
 * Keeps the window's preferences and turns them into settings lines and back. Reading changes just
 * what a line names and leaves the other values alone; writing skips those at their defaults.
 */
#include "settings/window_prefs.h"

#include "settings/settings_file.h"

namespace morvanth {

TWindowPrefs WindowPrefs;

namespace {

bool Contains(const std::string& line, const std::string& text) { return line.find(text) != std::string::npos; }

void ApplySwitch(const std::string& line, const std::string& key, bool& value) {
  if (Contains(line, key + " ON")) value = true;
  // Tried last, so OFF wins when a line holds both; a key without either word changes nothing.
  if (Contains(line, key + " OFF")) value = false;
}

std::string SwitchLine(const char* key, bool on) { return std::string(" ") + key + (on ? " ON" : " OFF"); }

}  // namespace

void ApplyWindowPrefLine(const std::string& line) {
  if (int32_t zoom = 0; Contains(line, ZoomKey) && SettingsNumber(line, zoom)) {
    // ZOOM 0 and ZOOM 150 are taken; ZOOM 50 or ZOOM 250 keeps the previous zoom.
    if (zoom == FitZoom || (zoom >= MinZoom && zoom <= MaxZoom)) WindowPrefs.Zoom = zoom;
  }
  ApplySwitch(line, MoveMarksKey, WindowPrefs.MoveMarks);
  ApplySwitch(line, SoundsKey, WindowPrefs.Sounds);
  ApplySwitch(line, AnalysisSanKey, WindowPrefs.AnalysisSan);
}

std::vector<std::string> WindowPrefLines() {
  // A fresh object supplies the start values, so changing one in the struct also changes which
  // lines are written.
  const TWindowPrefs defaults;
  std::vector<std::string> lines;
  if (WindowPrefs.Zoom != defaults.Zoom)
    lines.push_back(std::string(" ") + ZoomKey + " " + std::to_string(WindowPrefs.Zoom));
  if (WindowPrefs.MoveMarks != defaults.MoveMarks) lines.push_back(SwitchLine(MoveMarksKey, WindowPrefs.MoveMarks));
  if (WindowPrefs.Sounds != defaults.Sounds) lines.push_back(SwitchLine(SoundsKey, WindowPrefs.Sounds));
  if (WindowPrefs.AnalysisSan != defaults.AnalysisSan)
    lines.push_back(SwitchLine(AnalysisSanKey, WindowPrefs.AnalysisSan));
  return lines;
}

}  // namespace morvanth
