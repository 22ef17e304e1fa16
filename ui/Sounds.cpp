#include "ui/Sounds.h"

#include <QFile>
#include <QSoundEffect>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "game/gameflow.h"
#include "platform/panes.h"
#include "position/movegen.h"
#include "position/position.h"
#include "settings/window_prefs.h"

namespace morvanth {

namespace {

constexpr int SampleRate = 22050;
constexpr double Volume = 0.5;
// The type size of the small messages; after a move anything larger is a game-end message.
constexpr int SmallMessageSize = 8;
// Moves closer together than this make no sound.
constexpr qint64 MinMillisecondsBetween = 250;

// One tone of a sound: its pitch, start and length in seconds.
struct TTone {
  double Hertz;
  double Start;
  double Length;
};
struct TSoundShape {
  const char* File;
  std::initializer_list<TTone> Tones;
};
// In the order of TSounds::TSound: a short knock, a double knock, a high call, a falling chord.
const TSoundShape Shapes[] = {
    {"move.wav", {{660, 0, 0.06}}},
    {"capture.wav", {{520, 0, 0.06}, {390, 0.07, 0.08}}},
    {"check.wav", {{990, 0, 0.09}, {1320, 0.1, 0.12}}},
    {"gameend.wav", {{784, 0, 0.18}, {659, 0.16, 0.18}, {523, 0.32, 0.35}}},
};

// 16-bit mono samples: each tone a sine that fades out, the tones added up.
QByteArray Samples(const TSoundShape& shape) {
  double end = 0;
  for (const TTone& tone : shape.Tones) end = std::max(end, tone.Start + tone.Length);
  std::vector<double> mix(size_t(end * SampleRate) + 1, 0.0);
  for (const TTone& tone : shape.Tones) {
    const size_t first = size_t(tone.Start * SampleRate);
    const size_t count = size_t(tone.Length * SampleRate);
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
      const double t = double(i) / SampleRate;
      const double fade = std::exp(-5.0 * t / tone.Length);
      mix[first + i] += std::sin(2 * M_PI * tone.Hertz * t) * fade;
    }
  }
  QByteArray data(int(mix.size() * 2), 0);
  for (size_t i = 0; i < mix.size(); ++i) {
    const auto value = qint16(std::clamp(mix[i] * 0.45, -1.0, 1.0) * 32767);
    qToLittleEndian(value, data.data() + 2 * i);
  }
  return data;
}

QByteArray Wave(const QByteArray& samples) {
  QByteArray header(44, 0);
  char* h = header.data();
  auto put32 = [h](int at, quint32 v) { qToLittleEndian(v, h + at); };
  auto put16 = [h](int at, quint16 v) { qToLittleEndian(v, h + at); };
  memcpy(h, "RIFF", 4);
  put32(4, quint32(36 + samples.size()));
  memcpy(h + 8, "WAVEfmt ", 8);
  put32(16, 16);
  put16(20, 1);  // PCM
  put16(22, 1);  // mono
  put32(24, SampleRate);
  put32(28, SampleRate * 2);
  put16(32, 2);
  put16(34, 16);
  memcpy(h + 36, "data", 4);
  put32(40, quint32(samples.size()));
  return header + samples;
}

bool IsCapture(const TMove& move) {
  return move.Kind == MoveCapture || move.Kind == MoveCapturePromotion || move.Kind == MoveEnPassant;
}

}  // namespace

TSounds::TSounds(QObject* owner) : QObject(owner) {
  setObjectName("Sounds");
  for (size_t i = 0; i < std::size(Shapes); ++i) {
    const QString file = folder.filePath(Shapes[i].File);
    QFile out(file);
    if (!folder.isValid() || !out.open(QIODevice::WriteOnly)) continue;
    out.write(Wave(Samples(Shapes[i])));
    out.close();
    effects[i] = new QSoundEffect(this);
    effects[i]->setSource(QUrl::fromLocalFile(file));
    effects[i]->setVolume(Volume);
  }
  lastPly = Ply;
}

void TSounds::AfterRefresh() {
  const bool newMove = Ply == lastPly + 1;
  lastPly = Ply;
  if (!newMove || Thinking) return;
  // Game-end messages are the ones shown in large type right after a move.
  if (InfoMemoFontSize > SmallMessageSize) Play(TSound::GameEnd);
  else if (InCheck()) Play(TSound::Check);
  else if (IsCapture(MoveHistory[Ply])) Play(TSound::Capture);
  else Play(TSound::Move);
}

void TSounds::Play(TSound sound) {
  lastChosen = sound;
  const bool tooSoon = sinceLast.isValid() && sinceLast.elapsed() < MinMillisecondsBetween;
  sinceLast.start();
  if (!WindowPrefs.Sounds || tooSoon) return;
  ++played;
  if (QSoundEffect* effect = effects[int(sound)]) effect->play();
}

}  // namespace morvanth
