#pragma once

#include <QDialog>
#include <vector>

#include "game/pgn_index.h"

class QListWidget;

namespace morvanth {

// The list of the games of a PGN text, one line each ("White – Black, result, event, date"), to
// pick the one to open. Modal; the first game starts selected, a double click chooses.
class TGameChooser : public QDialog {
  Q_OBJECT

 public:
  TGameChooser(QWidget* parent, const std::vector<TPgnSummary>& games);

  // The index of the chosen game, or -1 when the user cancelled.
  static int ChooseGame(QWidget* parent, const std::vector<TPgnSummary>& games);

  QListWidget* GameList;
};

}  // namespace morvanth
