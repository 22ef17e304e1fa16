// The sounds of the moves: which sound a move gets, the switch that silences them, and silence
// for moves faster than a person follows. The tests run without an audio device, so they also
// show that playing then fails quietly.
#include "ui/Sounds.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <memory>

#include "position/position.h"
#include "settings/settings_file.h"
#include "settings/window_prefs.h"
#include "tests/ui/ui_test_support.h"
#include "ui/GameFiles.h"
#include "ui/WindowItems.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

using TSound = TSounds::TSound;
// Lets the enum be a column of test data; it has to stand at global scope, ahead of the addColumn
// and QFETCH calls that use the type.
Q_DECLARE_METATYPE(TSounds::TSound)

class SoundsTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWindowsInFolder> windows;

  static TSounds* Sounds() { return Form1->WindowItems->Sounds; }

 private slots:
  // Runs before each data row as well as each test, so every row starts with new windows and a
  // play count of 0.
  void init() { windows = std::make_unique<TWindowsInFolder>(); }
  void cleanup() { windows.reset(); }

  // Qt Test finds this table by its name, the test's name plus _data, and runs the test once for
  // each row.
  void eachMoveGetsItsSound_data() {
    QTest::addColumn<QString>("fen");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<TSound>("sound");
    QTest::newRow("move") << "4k3/8/8/8/8/8/4P3/4K3 w - - 0 1"
                          << "e2"
                          << "e4" << TSound::Move;
    QTest::newRow("capture") << "4k3/8/8/3p4/4P3/8/8/4K3 w - - 0 1"
                             << "e4"
                             << "d5" << TSound::Capture;
    // The target square d6 is empty here, so a capture cannot be told from the target square
    // alone.
    QTest::newRow("en passant") << "4k3/8/8/3pP3/8/8/8/4K3 w - d6 0 1"
                                << "e5"
                                << "d6" << TSound::Capture;
    QTest::newRow("check") << "4k3/8/8/8/8/8/8/R3K3 w - - 0 1"
                           << "a1"
                           << "a8" << TSound::Check;
    // The rook takes on a8 and attacks the king on e8: check wins over capture.
    QTest::newRow("capture with check") << "r3k3/8/8/8/8/8/8/R3K3 w - - 0 1"
                                        << "a1"
                                        << "a8" << TSound::Check;
    // Mate is also a check, yet the end of the game wins.
    QTest::newRow("mate") << "k7/8/1K6/8/8/8/8/7R w - - 0 1"
                          << "h1"
                          << "h8" << TSound::GameEnd;
    // The queen on f7 takes g8, g7 and h7 from the king without attacking h8, so the game ends
    // with no check given.
    QTest::newRow("stalemate") << "7k/8/6K1/8/8/8/8/5Q2 w - - 0 1"
                               << "f1"
                               << "f7" << TSound::GameEnd;
  }
  void eachMoveGetsItsSound() {
    QFETCH(QString, fen);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(TSound, sound);
    QVERIFY(Form1->GameFiles->SetPositionText(fen));
    // A reply by the engine would raise Ply to 2 and replace the last chosen sound.
    Form1->Item("Deactivate1")->trigger();
    const int played = Sounds()->Played();
    DragOnBoard(from.toLatin1().constData(), to.toLatin1().constData());
    QCOMPARE(Ply, 1);
    QCOMPARE(Sounds()->LastChosen(), sound);
    QCOMPARE(Sounds()->Played(), played + 1);
  }

  void undoIsSilentAndRedoSoundsTheMoveAgain() {
    Form1->Item("Deactivate1")->trigger();
    DragOnBoard("e2", "e4");
    const int played = Sounds()->Played();
    // The pauses keep the rule for fast moves out of the test: the undo must be silent for its own
    // sake, and the redo must come late enough to be heard.
    QTest::qWait(300);
    Form1->Item("BackButt")->trigger();
    QCOMPARE(Sounds()->Played(), played);
    QTest::qWait(300);
    Form1->Item("FwdButt")->trigger();
    QCOMPARE(Sounds()->Played(), played + 1);
  }

  void movesFasterThanAPersonFollowsAreSilent() {
    Form1->Item("Deactivate1")->trigger();
    DragOnBoard("e2", "e4");
    // The count is taken after the first move, which may sound; the next two follow at once and
    // must leave it unchanged, until a pause of 300 ms lets a move sound again.
    const int played = Sounds()->Played();
    DragOnBoard("e7", "e5");
    DragOnBoard("g1", "f3");
    QCOMPARE(Sounds()->Played(), played);
    QTest::qWait(300);
    DragOnBoard("b8", "c6");
    QCOMPARE(Sounds()->Played(), played + 1);
  }

  void theSwitchSilencesAndIsKept() {
    Form1->Item("Sounds1")->trigger();
    QVERIFY(!WindowPrefs.Sounds);
    Form1->Item("Deactivate1")->trigger();
    DragOnBoard("e2", "e4");
    // The windows are new, so 0 means that nothing has played since they were created.
    QCOMPARE(Sounds()->Played(), 0);
    Form1->Item("Savecurrent1")->trigger();
    QFile file(SettingsFileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file is opened without text mode, so the line ending is compared byte for byte.
    QVERIFY(file.readAll().contains(" SOUNDS OFF\r\n"));
  }
};

QTEST_MAIN(SoundsTest)
#include "sounds_test.moc"
