#pragma once

#include <QObject>
#include <string>
#include <unordered_map>

class QAction;
class QMenu;

namespace morvanth {

class TForm1;

// "Analysis in SAN" at the end of the "Viev" menu (the window preference ANALYSIS_SAN): the
// analysis pane then shows the engine's lines in short algebraic notation with scores from
// White's side. Each line is converted once, as it arrives, while the search stands at its root;
// the pane's own text (and what the console and the protocols print) stays the search's.
class TAnalysisNotation : public QObject {
  Q_OBJECT

 public:
  TAnalysisNotation(TForm1* form, QMenu* viewMenu);

  QAction* AnalysisSan1;
  void SetCaptions(bool polish);
  // Shows the pane again in the chosen notation.
  void ShowPane();

 private:
  TForm1* form;
  bool showing_ = false;
  std::unordered_map<std::string, std::string> converted_;  // line as the search wrote it -> shown
};

}  // namespace morvanth
