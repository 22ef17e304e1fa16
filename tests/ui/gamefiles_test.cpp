// The game files, the clipboard items and the board marks of the main window.
#include "ui/GameFiles.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <memory>

#include "game/game_tags.h"
#include "game/gameflow.h"
#include "game/messages.h"
#include "game/pgn.h"
#include "position/fen.h"
#include "position/position.h"
#include "settings/interface_choices.h"
#include "settings/settings_file.h"
#include "tests/ui/ui_test_support.h"
#include "ui/GameChooser.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

// Drives the main window as a user would, through menu items, clicks, the clipboard and dialogs,
// then reads the outcome from the shared game state (Ply, RedoLimit, the FEN, the PGN) and from
// the widgets. The tests share no windows: init builds a fresh working folder and windows, and
// cleanup takes them down and resets the two globals that outlive them. A modal dialog or message
// box blocks the call that opens it, so its answer is arranged first, by AnswerNextModal or
// CloseNextMessageBoxes, and the action is triggered afterwards. The board's marks are judged by
// the colours of pixels in a picture grabbed from the board widget.
class GameFilesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWorkingFolder> folder;

  TGameFiles* Files() const { return Form1->GameFiles; }
  QString File(const char* name) const { return folder->Path() + "/" + name; }
  // Has to return void, because QVERIFY leaves the function with a bare return when it fails. The
  // file is not opened in text mode, so line ends reach the disk as the test spells them.
  void WriteFile(const char* name, const char* text) {
    QFile file(File(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
  }
  // Plays moves through the board with the engine switched off.
  void PlayMoves(std::initializer_list<const char*> moves) {
    Form1->Item("Deactivate1")->trigger();
    // Splits a move such as "e2e4" after two characters: the copy holds "e2" and `move + 2` points
    // at "e4". The temporary string lives until the call has returned, which keeps its c_str()
    // valid for that long.
    for (const char* move : moves) DragOnBoard(std::string(move, 2).c_str(), move + 2);
  }
  std::string Fen() const { return PositionToFen(); }
  // The colour drawn where a square's frame goes, a little inside its cell.
  QColor FrameColour(const char* square) const {
    // Grabbing renders the widget at this moment, so the picture shows the current state without
    // waiting for a paint event. The square is found by name through SquareRect, which keeps the
    // lookup right on an inverted board too.
    const QImage image = Form1->BoardGrid->grab().toImage();
    return image.pixelColor(Form1->BoardGrid->SquareRect(square).topLeft() + QPoint(3, 3));
  }
  // Looks six pixels in, where FrameColour looks three: past the frame, but still in the corner
  // away from the piece. That is why e5 can be compared with the plain dark colour while a pawn
  // stands on it and a frame surrounds it.
  QColor SquareColour(const char* square) const {
    const QImage image = Form1->BoardGrid->grab().toImage();
    return image.pixelColor(Form1->BoardGrid->SquareRect(square).topLeft() + QPoint(6, 6));
  }

  // The next game chooser picks the second game; `lines` gets the listing it offered.
  static void ChooseSecondGame(QStringList& lines) {
    // Call this before opening the file, since the chooser blocks the opening call. The handler
    // keeps a reference to `lines`, so the caller's list must live until the chooser has closed.
    // Rows count from 0, which makes row 1 the second game.
    AnswerNextModal([&lines](QWidget* dialog) {
      auto* chooser = qobject_cast<TGameChooser*>(dialog);
      QVERIFY(chooser);
      for (int i = 0; i < chooser->GameList->count(); ++i) lines << chooser->GameList->item(i)->text();
      chooser->GameList->setCurrentRow(1);
      chooser->accept();
    });
  }

 private slots:
  // The folder comes before the windows, because they read their settings from it while being
  // created. English is chosen because most tests compare message texts word for word.
  void init() {
    folder = std::make_unique<TWorkingFolder>();
    CreateWindows();
    Form1->Item("English1")->trigger();
  }
  // Windows go first, while their folder still exists. PlayerName and GameFolder are globals that
  // tests here change, and a value left behind would show up in the next test's title or save
  // dialog.
  void cleanup() {
    DestroyWindows();
    folder.reset();
    PlayerName = DefaultPlayerName;
    GameFolder.clear();
  }

  void savedGameOpensAsTheSameGame() {
    PlayMoves({"e2e4", "e7e5", "g1f3", "b8c6", "f1b5"});
    const std::string pgn = GamePgn();
    const std::string fen = Fen();
    QVERIFY(Files()->SaveGameTo(File("game.pgn")));
    // Starting a new game first empties the board, so the comparisons after opening can only
    // succeed with what the file brought back.
    Form1->Item("New1")->trigger();
    QCOMPARE(Ply, 0);
    QVERIFY(Files()->OpenGameFrom(File("game.pgn")));
    QCOMPARE(Fen(), fen);
    QCOMPARE(GamePgn(), pgn);
    QCOMPARE(Form1->GameMemo->toPlainText(), QString("1.e4 e5 2.Nf3 Nc6 3.Bb5 "));
    // The stepping buttons walk through the opened game.
    Form1->Item("BackAllButt")->trigger();
    // Going back to the start must not shorten the opened game: all five half-moves have to be
    // there for the way forward to end at the same FEN.
    QCOMPARE(Ply, 0);
    Form1->Item("FwdAllButt")->trigger();
    QCOMPARE(Fen(), fen);
  }

  void saveThroughTheDialogRemembersTheFolder() {
    PlayMoves({"d2d4"});
    // The subfolder must exist before the dialog is accepted, since a file dialog does not create
    // the folder of a typed name.
    QDir().mkpath(File("games"));
    AnswerNextModal([this](QWidget* dialog) {
      auto* files = qobject_cast<QFileDialog*>(dialog);
      QVERIFY(files);
      files->findChild<QLineEdit*>("fileNameEdit")->setText(File("games/mine"));  // ".pgn" is added
      // Queued, so that the dialog is accepted from its own event loop after this handler has
      // returned. Calling by name also gets round accept() being protected in QFileDialog.
      QMetaObject::invokeMethod(files, "accept", Qt::QueuedConnection);
    });
    Form1->Item("SaveGame1")->trigger();
    QVERIFY(QFile::exists(File("games/mine.pgn")));
    QCOMPARE(QString::fromStdString(GameFolder), File("games"));
    // Expects the folder to be on disk already, without a separate command to save the settings,
    // and as the last line of the file.
    QVERIFY(SettingsFileLines().back() == " GAME_FOLDER <" + File("games").toStdString() + ">");
  }

  void failedSaveKeepsTheOldFileAndSaysWhy() {
    WriteFile("target.pgn", "old content");
    // The link's target is a relative name, which the system resolves from the folder holding the
    // link, here the test's own.
    QFile::link("target.pgn", File("kept.pgn"));  // a link is not written through
    QStringList shown;
    CloseNextMessageBoxes(shown);
    QVERIFY(!Files()->SaveGameTo(File("kept.pgn")));
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown[0].startsWith("The game could not be saved:"));
    // Reads the link's target rather than the link: had the save followed the link, this is the
    // file whose content would have changed.
    QFile kept(File("target.pgn"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), QByteArray("old content"));
  }

  void aFileOfSeveralGamesOffersAChoice() {
    WriteFile(
        "two.pgn",
        "[Event \"Club\"]\n[Date \"2026.01.02\"]\n[White \"Ann\"]\n[Black \"Bob\"]\n[Result \"1-0\"]\n\n1.e4 1-0\n\n"
        "[Event \"Cup\"]\n[White \"Cid\"]\n[Black \"Dee\"]\n[Result \"0-1\"]\n\n1.d4 Nf6 0-1\n");
    // The listing gives players, result, event and date, and leaves out a missing tag with its
    // comma: the second game has no Date, so its line ends at "Cup". Ply tells which game was
    // loaded, as 1.d4 Nf6 makes two half-moves and the first game has only one.
    QStringList lines;
    ChooseSecondGame(lines);
    QVERIFY(Files()->OpenGameFrom(File("two.pgn")));
    QCOMPARE(lines, QStringList({"Ann \u2013 Bob, 1-0, Club, 2026.01.02", "Cid \u2013 Dee, 0-1, Cup"}));
    QCOMPARE(Ply, 2);
    QCOMPARE(Form1->windowTitle(), QString("Morvanth 1.03 \u2013 Cid \u2013 Dee"));
    // Cancelling the choice keeps the game.
    AnswerNextModal([](QWidget* dialog) { qobject_cast<QDialog*>(dialog)->reject(); });
    QVERIFY(!Files()->OpenGameFrom(File("two.pgn")));
    QCOMPARE(Ply, 2);
  }

  void aGameWithAnOpenVariationIsMarkedAndTheGamesAfterItOffered() {
    // The 10000 opening brackets are never closed, so the first game has no proper end. The tag
    // section after it must still start a new game. Without a Result tag or end mark the first
    // game is listed with "?", while the second takes its "*" from the end of its moves.
    const QByteArray text = "[White \"Ann\"]\n[Black \"Bob\"]\n\n1.e4 " + QByteArray(10000, '(') +
                            "\n\n[White \"Cid\"]\n[Black \"Dee\"]\n\n1.d4 *\n";
    WriteFile("broken.pgn", text.constData());
    // Language is a global set directly here, not through the menu, so the old value is kept and
    // put back after the loop. 0 gives the Polish note and 1 the English one.
    const uint8_t language = Language;
    for (const auto& [chosen, note] : {std::pair{0, QString(" (nie udało się odczytać w całości)")},
                                       std::pair{1, QString(" (could not be read whole)")}}) {
      Language = chosen;
      QStringList lines;
      ChooseSecondGame(lines);
      QVERIFY(Files()->OpenGameFrom(File("broken.pgn")));
      QCOMPARE(lines, QStringList({"Ann \u2013 Bob, ?" + note, "Cid \u2013 Dee, *"}));
      QCOMPARE(Ply, 1);
    }
    Language = language;
  }

  void anIllegalMoveKeepsTheMovesBeforeItAndSaysWhich() {
    PlayMoves({"c2c4"});
    // The king on e1 cannot reach e3 in one move, so reading stops after 2...Nf6, at four
    // half-moves. Opening still counts as a success, and the 1.c4 played before is replaced.
    WriteFile("bad.pgn", "[White \"Ann\"]\n[Black \"Bob\"]\n\n1.e4 e5 2.Nf3 Nf6 3.Ke3 Nc6 *\n");
    QStringList shown;
    CloseNextMessageBoxes(shown);
    QVERIFY(Files()->OpenGameFrom(File("bad.pgn")));
    QCOMPARE(shown, QStringList({"Move 3. Ke3 is illegal; the moves before it were read."}));
    QCOMPARE(Ply, 4);
    QCOMPARE(Form1->GameMemo->toPlainText(), QString("1.e4 e5 2.Nf3 Nf6 "));
  }

  void anUnreadableFileKeepsTheGameInPlay() {
    PlayMoves({"c2c4"});
    WriteFile("nogame.pgn", "{just a comment}\n");
    WriteFile("badfen.pgn", "[SetUp \"1\"]\n[FEN \"8/8/8/8 w - - 0 1\"]\n\n1.e4 *\n");
    // Three ways to fail: a text with a comment but no game, a FEN with four ranks instead of
    // eight, and a file that was not written at all. Each must give exactly one message and leave
    // 1.c4 on the board and in the move list.
    for (const char* name : {"nogame.pgn", "badfen.pgn", "missing.pgn"}) {
      QStringList shown;
      CloseNextMessageBoxes(shown);
      QVERIFY(!Files()->OpenGameFrom(File(name)));
      QCOMPARE(shown.size(), 1);
      QVERIFY2(shown[0].startsWith("The game could not be opened:"), qPrintable(shown[0]));
      QCOMPARE(Ply, 1);
      QCOMPARE(Form1->GameMemo->toPlainText(), QString("1.c4"));
    }
  }

  void pasteAPositionThenAMalformedOne() {
    PlayMoves({"e2e4"});
    // Black to move and move number 30 differ from the values of a new game, so the comparison
    // also shows that these fields are taken over and not reset.
    const char* fen = "4k3/8/8/8/8/8/4P3/4K3 b - - 0 30";
    QApplication::clipboard()->setText(fen);
    Form1->Item("PastePosition1")->trigger();
    QCOMPARE(Fen(), std::string(fen));
    // The moves of the old game do not belong to the pasted position, so there must be nothing
    // left to step forward to.
    QCOMPARE(RedoLimit, 0);
    // Cells count from 0, columns from the a-file and rows from the top: column 4 is the e-file
    // and row 6 is rank 8 - 6 = 2.
    QVERIFY(!Form1->BoardGrid->CellText(4, 6).isEmpty());  // e2
    QVERIFY(Form1->BoardGrid->CellText(4, 4).isEmpty());   // e4
    for (const char* text : {"4k3/8/8/8/8/8/4P3/4K3 x - - 0 30", "", "hello"}) {
      QApplication::clipboard()->setText(text);
      QStringList shown;
      CloseNextMessageBoxes(shown);
      Form1->Item("PastePosition1")->trigger();
      QCOMPARE(shown.size(), 1);
      QVERIFY2(shown[0].startsWith("The text is no valid FEN position:\n"), qPrintable(shown[0]));
      QCOMPARE(Fen(), std::string(fen));
    }
    Form1->Item("CopyPosition1")->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString(fen));
  }

  // A refused paste names its fault in the window's language, under the head of the message texts.
  void pastedPositionFaultsInBothLanguages() {
    struct TPasteCase {
      const char* Text;
      const char* English;
      const char* Polish;
    };
    // One fault for each kind of check: a wrong letter in a field, a wrong number of fields, and a
    // number out of range, where 0 lies just below the lowest allowed move number.
    const TPasteCase cases[] = {
        {"4k3/8/8/8/8/8/4P3/4K3 x - - 0 30", "the side to move must be w or b, not 'x'",
         "strona na ruchu musi być w lub b, a nie 'x'"},
        {"hello", "a FEN has 4 to 6 fields, this one has 1", "FEN ma od 4 do 6 pól, ten ma 1"},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 0", "the move number must be a number from 1 to 9999",
         "numer ruchu musi być liczbą od 1 do 9999"},
    };
    for (const bool polish : {false, true}) {
      Form1->Item(polish ? "Polish1" : "English1")->trigger();
      // Read only after the language has been switched, because Messages holds the texts of the
      // current language.
      const QString head = QString::fromStdString(Messages.NotAPosition);
      for (const TPasteCase& c : cases) {
        QApplication::clipboard()->setText(c.Text);
        QStringList shown;
        CloseNextMessageBoxes(shown);
        Form1->Item("PastePosition1")->trigger();
        // value(0) gives an empty string when no box appeared, so the comparison fails cleanly
        // instead of reading past the end of the list.
        QCOMPARE(shown.value(0), head + "\n" + QString::fromUtf8(polish ? c.Polish : c.English));
      }
    }
  }

  void copyAndPasteAGame() {
    PlayMoves({"e2e4", "c7c5"});
    Form1->Item("CopyGame1")->trigger();
    const QString pgn = QApplication::clipboard()->text();
    QVERIFY(pgn.contains("1. e4 c5 *"));
    Form1->Item("New1")->trigger();
    Form1->Item("PasteGame1")->trigger();
    QCOMPARE(Ply, 2);
    // The first text has only a comment, and the second fails at its first word, which is taken
    // for move 1. RedoLimit is checked beside Ply because a refused paste must not cut off the
    // moves of the current game either.
    const struct {
      const char* text;
      const char* reason;
    } refused[] = {{"{no moves at all}", "The text holds no game."}, {"hello world", "Move 1. hello cannot be read"}};
    for (const auto& paste : refused) {
      QApplication::clipboard()->setText(paste.text);
      QStringList shown;
      CloseNextMessageBoxes(shown);
      Form1->Item("PasteGame1")->trigger();
      QCOMPARE(shown, QStringList({QString("The game could not be opened:\n") + paste.reason}));
      QCOMPARE(Ply, 2);
      QCOMPARE(RedoLimit, 2);
    }
  }

  void aFenFileOpensAsAPosition() {
    WriteFile("start.fen", "8/8/8/8/8/5k2/8/4K2R w K - 0 1\n");
    // Goes through the function for a file named at program start, not through the menu. The
    // file's final line end must not disturb the reading of the FEN.
    OpenFileArgument(File("start.fen"));
    QCOMPARE(Fen(), std::string("8/8/8/8/8/5k2/8/4K2R w K - 0 1"));
  }

  void lastMoveFrameFollowsMovesUndoAndInvert() {
    TBoardView* board = Form1->BoardGrid;
    QCOMPARE(board->LastMoveFrom(), QString());
    PlayMoves({"e2e4", "e7e5"});
    QCOMPARE(board->LastMoveFrom() + board->LastMoveTo(), QString("e7e5"));
    const TBoardLook& look = board->Look();
    // e5 and e7 are dark squares, framed in a colour lighter than the light squares; d5 is light
    // and unmarked.
    QCOMPARE(SquareColour("e5"), look.DarkSquares);
    const QColor darkFrame = FrameColour("e5");
    // The frame goes beyond the opposite square colour: lighter than the light squares on a dark
    // square, and below, darker than the dark squares on a light one. It therefore stands out from
    // its own square and from its neighbours.
    QVERIFY(darkFrame.lightness() > look.LightSquares.lightness());
    QCOMPARE(FrameColour("e7"), darkFrame);
    QCOMPARE(FrameColour("d5"), look.LightSquares);
    Form1->Item("BackButt")->trigger();
    QCOMPARE(board->LastMoveFrom() + board->LastMoveTo(), QString("e2e4"));
    QCOMPARE(FrameColour("e5"), look.DarkSquares);
    const QColor lightFrame = FrameColour("e4");  // e4 is light
    QVERIFY(lightFrame.lightness() < look.DarkSquares.lightness());
    Form1->Item("InvertButt")->trigger();
    // Inverting turns the board by half: e4 is normally column 4, row 4, and becomes column 7 - 4
    // = 3, row 7 - 4 = 3. The frame must move along with the square.
    QCOMPARE(board->SquareRect("e4"), board->CellRect(3, 3));
    QCOMPARE(FrameColour("e4"), lightFrame);
    QCOMPARE(FrameColour("d5"), look.LightSquares);
    // Another layout, other frames.
    Form1->Item("Wood1")->trigger();
    QVERIFY(FrameColour("e4") != lightFrame);
    // Look() is asked again because the new layout has brought its own square colours.
    QVERIFY(FrameColour("e4") != board->Look().LightSquares);
    Form1->Item("BackButt")->trigger();
    QCOMPARE(board->LastMoveFrom(), QString());
    Form1->Item("FwdButt")->trigger();
    QCOMPARE(board->LastMoveTo(), QString("e4"));
    Form1->Item("New1")->trigger();
    QCOMPARE(board->LastMoveTo(), QString());
  }

  void selectionFrameAppearsAndIsCancelled() {
    TBoardView* board = Form1->BoardGrid;
    Form1->Item("Deactivate1")->trigger();
    const QPoint e2 = BoardSquarePoint("e2");
    QTest::mouseClick(board, Qt::LeftButton, {}, e2);
    QCOMPARE(board->SelectedSquare(), QString("e2"));
    QCOMPARE(FrameColour("e2"), board->Look().BlackPieces);  // e2 is light
    // A press on a square the pawn cannot reach takes the selection away at once; the pawn's
    // square flashes shortly as the try is refused, then shows plain again.
    QTest::mousePress(board, Qt::LeftButton, {}, BoardSquarePoint("e5"));
    QCOMPARE(board->SelectedSquare(), QString());
    QCOMPARE(board->RefusedSquare(), QString("e2"));
    QVERIFY(FrameColour("e2") != board->Look().BlackPieces);
    // Keeps handling events while it waits, so the flash can run out. A plain comparison would
    // still see the flash colour.
    QTRY_COMPARE(FrameColour("e2"), board->Look().LightSquares);
    QTest::mouseRelease(board, Qt::LeftButton, {}, BoardSquarePoint("e5"));
    QVERIFY(!board->ClickPending());
    QCOMPARE(Ply, 0);
    // Two clicks still make a move, and the frame goes with it.
    QTest::mouseClick(board, Qt::LeftButton, {}, e2);
    QTest::mouseClick(board, Qt::LeftButton, {}, BoardSquarePoint("e4"));
    QCOMPARE(Ply, 1);
    QCOMPARE(board->SelectedSquare(), QString());
  }

  void titleNamesThePlayersOnceNamed() {
    // The title is rebuilt by RefreshBoard from globals, so the changes below show only after a
    // call to it. With the default player name there is nobody to name, and the program's title
    // stands alone.
    StopFlag = false;
    Form1->RefreshBoard();
    QCOMPARE(Form1->windowTitle(), QString("Morvanth 1.03"));
    PlayerName = "Ann";
    Form1->RefreshBoard();
    ProgramColour = Black;
    Form1->RefreshBoard();
    // The engine's name is the program's: it is not written twice.
    QCOMPARE(Form1->windowTitle(), QString("Ann \u2013 Morvanth 1.03"));
    // Names in the game's tags take the place of the player and the engine. The program's title
    // then goes in front, since neither player stands for it any more.
    GameTags.White = "Bo";
    GameTags.Black = "Cy";
    Form1->RefreshBoard();
    QCOMPARE(Form1->windowTitle(), QString("Morvanth 1.03 \u2013 Bo \u2013 Cy"));
    GameTags = TGameTags();
    PlayerName = "";  // an empty name is no name
    Form1->RefreshBoard();
    QCOMPARE(Form1->windowTitle(), QString("Morvanth 1.03"));
  }
};

// The class is declared in a source file, so the moc output included below must be compiled here
// to define what Q_OBJECT declares.
QTEST_MAIN(GameFilesTest)
#include "gamefiles_test.moc"
