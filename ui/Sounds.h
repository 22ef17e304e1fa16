#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTemporaryDir>

class QSoundEffect;

namespace morvanth {

// Short sounds for a move, a capture, a check and the end of a game, made by the program itself
// (sine tones written as WAV files into a temporary folder) and played with Qt Multimedia. Without
// an audio device they fail without a word. A move that follows the last sound faster than a
// person could follow, as when the engine plays itself, stays silent.
class TSounds : public QObject {
  Q_OBJECT

 public:
  enum class TSound { Move, Capture, Check, GameEnd };

  explicit TSounds(QObject* owner);

  // After a redraw of the board: the sound of the move just played, when one was played since
  // the last call and sounds are on.
  void AfterRefresh();
  // The sound chosen for the last move, whether played or not, and how many sounds were played.
  TSound LastChosen() const { return lastChosen; }
  int Played() const { return played; }

 private:
  void Play(TSound sound);

  QTemporaryDir folder;
  QSoundEffect* effects[4] = {};
  QElapsedTimer sinceLast;
  int lastPly = 0;
  TSound lastChosen = TSound::Move;
  int played = 0;
};

}  // namespace morvanth
