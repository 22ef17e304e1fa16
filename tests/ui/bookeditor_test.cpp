// The book editor, opened from the main window as the user opens it.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "book/book.h"
#include "game/gameflow.h"
#include "game/messages.h"
#include "game/timecontrol.h"
#include "position/movegen.h"
#include "position/movetext.h"
#include "position/position.h"
#include "tests/ui/ui_test_support.h"
#include "ui/BookUnit.h"
#include "ui/EvalEditor.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

namespace {

// Enters the line into the book move by move from the start position, then starts a new game.
void AddBookLine(int book, std::initializer_list<const char*> moves) {
  // Stops the engine so that the moves below are not answered by moves of its own.
  Form1->RunCommand("stop");
  Form1->RunCommand("new");
  for (const char* move : moves) {
    // An entry belongs to the position before its move, so it is added first and the move is
    // played after it. An empty string means that the book took the move.
    QCOMPARE(Book->AddMove(book, PositionToText(), move), std::string());
    Form1->RunCommand(move);
  }
  // Returns to the start position; the refresh then makes an open editor show the entries found
  // there, which the tests read straight afterwards.
  Form1->RunCommand("new");
  Form1->RefreshBoard();
}

// The opening moves of both sides' pieces without a capture or a check: twenty plies.
const std::initializer_list<const char*> TwentyPlies = {"g1f3", "g8f6", "b1c3", "b8c6", "e2e3", "e7e6", "d2d3",
                                                        "d7d6", "b2b3", "b7b6", "g2g3", "g7g6", "a2a3", "a7a6",
                                                        "h2h3", "h7h6", "c1b2", "c8b7", "f1g2", "f8g7"};

// Answers the next message box with the button of the caption, keeping the box's text.
void AnswerNextBox(const QString& button, QStringList& shown) {
  // The lambda runs later, inside the dialog's own event loop. It holds the caption by value and
  // the list by reference, so the caller's list must live until the box has closed.
  AnswerNextModal([button, &shown](QWidget* widget) {
    auto* box = qobject_cast<QMessageBox*>(widget);
    // Some other dialog is closed unanswered; left open, it would keep the test waiting. The list
    // stays as it was, which the caller's size check then shows.
    if (!box) {
      widget->close();
      return;
    }
    shown << box->text();
    for (QAbstractButton* b : box->buttons()) {
      if (b->text() == button) {
        b->click();
        return;
      }
    }
    // No button has this caption. The text is already in the list, and closing the box lets the
    // test go on to its checks.
    box->close();
  });
}

}  // namespace

// Tests the book editor against the global Book, the main window and the book files on disk.
// Entries come in through the editor's buttons, moves fed from the board or direct AddMove calls,
// and the grid shows those of the position on the main board. After a direct change to the book or
// the game the view has to be refreshed before its cells are read.
class BookEditorTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWorkingFolder> folder;

  // Column 0 is the move, 1 its frequency and 2 its mark. Unused rows hold items with empty text.
  QString Cell(int row, int column) const { return BookEditor->BookGrid->item(row, column)->text(); }
  // The first row that shows the move. With an empty text it finds the first unused row, which
  // equals the number of rows in use.
  int RowOf(const QString& move) const {
    for (int row = 0; row < BookEditor->BookGrid->rowCount(); ++row)
      if (Cell(row, 0) == move) return row;
    return -1;
  }
  // Chooses an entry as the user does. The move must be in the grid, since RowOf's -1 names no
  // item.
  void Select(const QString& move) {
    QTest::mouseClick(BookEditor->BookGrid->viewport(), Qt::LeftButton, {}, RowCentre(RowOf(move)));
    // The editor's buttons act on the move in MoveEd, so the click must have put it there.
    QCOMPARE(BookEditor->MoveEd->text(), move);
  }
  // visualItemRect is measured in the viewport, so the clicks are sent to the viewport and not to
  // the grid.
  QPoint RowCentre(int row) const {
    return BookEditor->BookGrid->visualItemRect(BookEditor->BookGrid->item(row, 0)).center();
  }
  // The main book's choice in the position on the board, asked often enough to see every move.
  QSet<QString> Choices() const {
    QSet<QString> choices;
    // The choice varies from call to call, so a set is collected; a position with nothing to
    // choose gives the single text "NONE".
    for (int i = 0; i < 200; ++i) choices << QString::fromStdString(Book->ChooseMove(MainBook));
    return choices;
  }

  // A FILL entry and a comment, not saved; the files on disk hold neither.
  void MakeUnsavedWork() {
    // init removed the folder, and a save can only succeed where it exists.
    QDir().mkpath("books");
    Book->SetFileName(MainBook, "books/main.qvb");
    Book->SetCommentsFileName("books/notes.eng");
    // Button2 puts the FILL entry into the main book.
    BookEditor->Button2->click();
    BookEditor->CommentMemo->setPlainText("a note");
    // Button4 takes the memo's text into the book; from here on two files, the book and the
    // comments, wait to be saved.
    BookEditor->Button4->click();
  }

 private slots:
  // The order matters: the books folder has a relative name, so the working folder comes first,
  // and the old books go before the windows are created.
  void init() {
    folder = std::make_unique<TWorkingFolder>();
    QDir("books").removeRecursively();  // every test brings its own entries
    CreateWindows();
    Form1->Item("BookEditor1")->trigger();
  }
  // The windows go before the folder they work in. The globals below outlive both and are put back
  // by hand.
  void cleanup() {
    DestroyWindows();
    folder.reset();
    Language = 0;
    Thinking = false;
    FeedFromBoardBook = -1;
  }

  void openingTicksStopsAndClosingUnticksFeed() {
    QVERIFY(BookEditor->isVisible());
    QVERIFY(Form1->Item("BookEditor1")->isChecked());
    // Opening the editor also stops the engine, so moves made on the board are not answered.
    QVERIFY(StopFlag);
    BookEditor->Item("FeedFromBoard1")->trigger();
    QCOMPARE(FeedFromBoardBook, MainBook);
    // The same button closes an open editor and opens a closed one.
    Form1->Item("BookButt")->trigger();
    QVERIFY(!BookEditor->isVisible());
    QVERIFY(!Form1->Item("BookEditor1")->isChecked());
    QVERIFY(!BookEditor->Item("FeedFromBoard1")->isChecked());
    // -1 means that no book is being fed; a closed editor must not go on collecting moves.
    QCOMPARE(FeedFromBoardBook, -1);
    Form1->Item("BookButt")->trigger();
    QVERIFY(BookEditor->isVisible() && Form1->Item("BookEditor1")->isChecked());
    BookEditor->close();  // its own close button closes it the same way
    QVERIFY(!Form1->Item("BookEditor1")->isChecked());
  }

  void newGameKeepsTheEngineStoppedWhileTheEditorIsOpen() {
    // A search of one ply keeps the engine's answer short.
    Form1->RunCommand("sd 1");
    Form1->RunCommand("go");  // the engine plays White's move and stays awake
    QVERIFY(!StopFlag);
    QCOMPARE(Ply, 1);
    Form1->Item("New1")->trigger();
    QCOMPARE(Ply, 0);
    // The "go" above had cleared StopFlag, so it is New that set it again, because the editor is
    // open.
    QVERIFY(StopFlag);
    DragOnBoard("e2", "e4");
    QCOMPARE(Ply, 1);                    // no answer from the engine
    Form1->Item("BookButt")->trigger();  // closed: New leaves the engine as it is
    // Cleared by hand so that the last check can tell whether New sets it without the editor.
    StopFlag = false;
    Form1->Item("NewGameButt")->trigger();
    QVERIFY(!StopFlag);
  }

  void positionWithoutEntriesShowsNothing() {
    // The comment belongs to the start position, so it must be gone from the memo after 1.e4.
    QCOMPARE(Book->SetComment(PositionToText(), "start"), std::string());
    Form1->RunCommand("e2e4");
    Form1->RefreshBoard();
    for (int row = 0; row < 12; ++row)
      for (int column = 0; column < 3; ++column) QVERIFY(Cell(row, column).isEmpty());
    QVERIFY(BookEditor->MoveEd->text().isEmpty());
    QVERIFY(BookEditor->CommentMemo->toPlainText().isEmpty());
    // A comment is not counted as a move.
    QCOMPARE(BookEditor->Label1->text(), QString("0 ruchów z 100.000"));
  }

  void badMarkKeepsTheEngineFromTheMoveAndNormalClearsIt() {
    AddBookLine(MainBook, {"e2e4"});
    QCOMPARE(Cell(0, 0), QString("e2e4"));
    QCOMPARE(BookEditor->MoveEd->text(), QString("e2e4"));
    BookEditor->BadMoveButt->click();
    QCOMPARE(Cell(0, 2), QString("?"));
    // The marked move stays in the grid but is no longer chosen, and as the only entry it leaves
    // nothing to play.
    QCOMPARE(Choices(), QSet<QString>{"NONE"});
    BookEditor->normalMoveButt->click();
    QVERIFY(Cell(0, 2).isEmpty());
    QCOMPARE(Choices(), QSet<QString>{"e2e4"});
  }

  void markButtonsShowTheirTexts() {
    AddBookLine(MainBook, {"e2e4"});
    const std::pair<QPushButton*, const char*> marks[] = {{BookEditor->DubiousMoveButt, "?!"},
                                                          {BookEditor->FineMoveButt, "!?"},
                                                          {BookEditor->GreatMoveButt, "!"},
                                                          {BookEditor->Button3, "END"}};
    // The buttons are pressed one after another on the same move, so each mark must replace the
    // one before.
    for (auto [button, text] : marks) {
      button->click();
      QCOMPARE(Cell(0, 2), QString(text));
    }
  }

  void deletedMoveShowsDeletedAndFrequencyTenRevivesIt() {
    AddBookLine(MainBook, {"e2e4"});
    AddBookLine(MainBook, {"d2d4"});
    QCOMPARE(BookEditor->MoveCounter, 2);
    Select("e2e4");
    BookEditor->DeleteMoveButt->click();
    // A deleted entry keeps its row, with "deleted" in place of its frequency, which is why it can
    // be selected and revived.
    QCOMPARE(Cell(RowOf("e2e4"), 1), QString("deleted"));
    QCOMPARE(BookEditor->MoveCounter, 1);
    QCOMPARE(Choices(), QSet<QString>{"d2d4"});
    // Selected again because Button1 works on whatever move MoveEd holds at that time.
    Select("e2e4");
    BookEditor->Button1->click();
    QCOMPARE(Cell(RowOf("e2e4"), 1), QString("10"));
    QCOMPARE(Choices(), (QSet<QString>{"d2d4", "e2e4"}));
    BookEditor->MoveEd->setText("a2a4");  // not in the book: no entry changes, the counter still drops
    BookEditor->DeleteMoveButt->click();
    // The counter went 2, 1 and now 0, and the revival in between did not raise it. It is
    // therefore no count of the entries: both are still listed below.
    QCOMPARE(BookEditor->MoveCounter, 0);
    QCOMPARE(Book->ListMoves(MainBook, PositionToText()).size(), size_t(2));
  }

  void blankTwiceGivesAFillRowOfEleven() {
    BookEditor->Button2->click();
    QCOMPARE(Cell(0, 0), QString("FILL"));
    QCOMPARE(Cell(0, 1), QString("10"));
    // The second press raises the existing entry from 10 to 11 and adds no second row.
    BookEditor->Button2->click();
    QCOMPARE(Cell(0, 1), QString("11"));
    // The first empty row is row 1, so exactly one row is in use.
    QCOMPARE(RowOf(""), 1);
    QCOMPARE(BookEditor->MoveCounter, 1);
  }

  void guideBookTakesTheFedMovesAndItsOwnSave() {
    // Two different names show which of the books a save writes.
    Book->SetFileName(MainBook, "main.qvb");
    Book->SetFileName(GuideBook, "guide.qvb");
    BookEditor->Item("Guidebook1")->trigger();
    // Choosing one book unticks the other.
    QVERIFY(!BookEditor->Item("Mainbook1")->isChecked());
    BookEditor->Item("FeedFromBoard1")->trigger();
    DragOnBoard("e2", "e4");
    QCOMPARE(Ply, 1);  // fed, and the engine stays silent
    // The fed move belongs to the start position, so the game has to return there before the grid
    // can show it.
    Form1->RunCommand("new");
    Form1->RefreshBoard();
    QCOMPARE(Cell(0, 0), QString("e2e4"));
    QVERIFY(Book->ListMoves(MainBook, PositionToText()).empty());
    QCOMPARE(BookEditor->MoveCounter, 1);
    BookEditor->Item("Savenow1")->trigger();
    // The exact size of a guide book with one entry; a change to the file's layout shows here.
    QCOMPARE(QFile("guide.qvb").size(), qint64(92));
    QVERIFY(!QFile::exists("main.qvb"));
    QCOMPARE(Form1->InfoMemo->toPlainText(), QString("Książka zapisana"));
    // Back on the main book, the same position has no entries.
    BookEditor->Item("Mainbook1")->trigger();
    QVERIFY(Cell(0, 0).isEmpty());
  }

  // Goes through the three answers, Cancel in both languages. Only saving may create the files and
  // empty the list of unsaved work; after Discard the list is still filled.
  void quitAsksToSaveUnsavedWorkInTheLanguageSetting() {
    struct Case {
      int Language;
      const char* Button;
      // True when the answer must leave both files on disk with nothing unsaved.
      bool Saved;
    };
    for (const Case& c :
         {Case{1, "Cancel", false}, Case{0, "Anuluj", false}, Case{1, "Discard", false}, Case{0, "Zapisz", true}}) {
      // Removed in each round, so that a file found afterwards was written in that round.
      QFile::remove("books/main.qvb");
      QFile::remove("books/notes.eng");
      MakeUnsavedWork();
      // Set directly and not through the menu, because the box has to follow this setting.
      Language = c.Language;
      QStringList shown;
      AnswerNextBox(c.Button, shown);
      Form1->Item("Quit1")->trigger();
      QCOMPARE(shown.size(), 1);
      // One box speaks for both files and names each of them.
      QVERIFY2(shown[0].contains("books/main.qvb") && shown[0].contains("books/notes.eng"), qPrintable(shown[0]));
      QCOMPARE(QFile::exists("books/main.qvb"), c.Saved);
      QCOMPARE(QFile::exists("books/notes.eng"), c.Saved);
      QCOMPARE(Book->UnsavedFiles().empty(), c.Saved);
      // Unsaved or missing, the files read back without a fault.
      QCOMPARE(Book->LoadBook(MainBook), std::string());
      QCOMPARE(Book->LoadComments(), std::string());
    }
  }

  void closingTheWindowWithUnsavedWorkCanBeCancelled() {
    MakeUnsavedWork();
    QStringList shown;
    AnswerNextBox("Anuluj", shown);
    // close() returns false when the window refuses to close, as it must after "Anuluj".
    QVERIFY(!Form1->close());
    QCOMPARE(shown.size(), 1);
    QVERIFY(Form1->isVisible());
    QCOMPARE(Book->UnsavedFiles().size(), size_t(2));
  }

  void aBookStyleReloadsTheBooksOnlyAfterAsking() {
    MakeUnsavedWork();
    // The position's key, kept to look up the same entries after each answer.
    const std::string key = PositionToText();
    QStringList shown;
    AnswerNextBox("Anuluj", shown);
    // A change of style reads the books again, which would lose the FILL entry; cancelled, the
    // entry must still be there.
    Form1->BookStyleItemClick(Form1->Item("Solid1"));
    QCOMPARE(shown.size(), 1);
    QVERIFY(!Book->ListMoves(MainBook, key).empty());
    // The same style is chosen again, now with the work given up: the entry is gone and no file
    // was written.
    AnswerNextBox("Odrzuć", shown);
    Form1->BookStyleItemClick(Form1->Item("Solid1"));
    QCOMPARE(shown.size(), 2);
    QVERIFY(Book->ListMoves(MainBook, key).empty());
    QVERIFY(!QFile::exists("books/main.qvb"));
  }

  void failedSaveIsReportedInsteadOfBookSaved() {
    // The folder does not exist, so the file cannot be written.
    Book->SetFileName(MainBook, "no-such-folder/main.qvb");
    QStringList shown;
    CloseNextMessageBoxes(shown);
    BookEditor->Item("Savenow1")->trigger();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains("main.qvb"), qPrintable(shown[0]));
    QVERIFY(Form1->InfoMemo->toPlainText() != "Książka zapisana");
  }

  void commentIsAcceptedAndShownAgain() {
    // Polish letters show that the text survives the way into the book and back.
    BookEditor->CommentMemo->setPlainText("Zażółć gęślą jaźń");
    BookEditor->Button4->click();
    // Leaving the position and coming back makes the memo take its text from the book, not from
    // what was typed.
    Form1->RunCommand("e2e4");
    Form1->RefreshBoard();
    QVERIFY(BookEditor->CommentMemo->toPlainText().isEmpty());
    Form1->RunCommand("new");
    Form1->RefreshBoard();
    QCOMPARE(BookEditor->CommentMemo->toPlainText(), QString("Zażółć gęślą jaźń"));
  }

  void commentLinesAreSavedWithCrLfAndReadWithEither() {
    QDir().mkpath("books");
    BookEditor->CommentMemo->setPlainText("first line\nsecond line");
    BookEditor->Button4->click();
    // Button5 writes the comments to disk.
    BookEditor->Button5->click();
    QFile saved("books/Comments.eng");
    // Opened without the Text flag, which on Windows would turn CR LF into LF and hide what is
    // being checked.
    QVERIFY(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    QVERIFY(bytes.contains("first line\r\nsecond line"));
    // With a CR before the LF this sequence cannot occur, so a bare LF is ruled out.
    QVERIFY(!bytes.contains("line\nsecond"));
    // Either line end in a stored comment must show as the same two lines.
    for (const char* stored : {"one\r\ntwo", "one\ntwo"}) {
      QCOMPARE(Book->SetComment(PositionToText(), stored), std::string());
      BookEditor->RefreshView();
      QCOMPARE(BookEditor->CommentMemo->toPlainText(), QString("one\ntwo"));
    }
  }

  void moreThanTwelveEntriesShowTheFirstTwelve() {
    // Fills MoveList for the start position. Its moves are read from index 1, and of the 20 legal
    // ones the loop takes 14.
    GenerateMoves();
    for (int i = 1; i <= 14; ++i)
      QCOMPARE(Book->AddMove(MainBook, PositionToText(), MoveToText(MoveList.Moves[i])), std::string());
    BookEditor->RefreshView();
    // The book lists 14 entries; the grid must show the first 12 of them in the same order.
    const std::vector<TBookRecord> entries = Book->ListMoves(MainBook, PositionToText());
    QCOMPARE(BookEditor->BookGrid->rowCount(), 12);
    for (int row = 0; row < 12; ++row)
      QCOMPARE(Cell(row, 0), QString::fromStdString(std::string(MoveText(entries[row]))));
  }

  void doubleClickPlaysTheMoveOnTheMainBoard() {
    AddBookLine(MainBook, {"e2e4"});
    AddBookLine(MainBook, {"d2d4"});
    // Worked out once, before the clicks, so that both land on the same row.
    const QPoint row = RowCentre(RowOf("d2d4"));
    QTest::mouseClick(BookEditor->BookGrid->viewport(), Qt::LeftButton, {}, row);
    QTest::mouseDClick(BookEditor->BookGrid->viewport(), Qt::LeftButton, {}, row);
    QCOMPARE(Ply, 1);
    // MoveHistory is read from index 1, the first move of the game.
    QCOMPARE(QString::fromStdString(MoveToText(MoveHistory[1])), QString("d2d4"));
    // d4 is column 3 and row 4, counting rows down from the eighth rank.
    QCOMPARE(Form1->BoardGrid->CellText(3, 4), QString("o"));  // a pawn on d4
    QVERIFY(BookEditor->MoveEd->text().isEmpty());             // no entries after 1.d4
  }

  // The book's only line has twenty plies, which is not short enough, so the search ends by its
  // limit and leaves the number of attempts in MoveEd.
  void shortLineOnABookOfLongLinesGivesUpAfterAThousand() {
    AddBookLine(MainBook, TwentyPlies);
    BookEditor->Item("Findshortlines1")->trigger();
    QCOMPARE(BookEditor->MoveEd->text(), QString("1000"));
    // The line of the last attempt stays on the board.
    QCOMPARE(Ply, 20);
    QCOMPARE(Book->LineLength, 20);
  }

  void longLineIsFoundAtTheFirstAttempt() {
    // The twenty plies and the eleven added here make a line of 31.
    std::vector<const char*> line(TwentyPlies);
    for (const char* move : {"e1g1", "e8g8", "d1d2", "d8d7", "a1d1", "a8d8", "f1e1", "f8e8", "c3e2", "c6e7", "f3h4"})
      line.push_back(move);
    Form1->RunCommand("stop");
    for (const char* move : line) {
      QCOMPARE(Book->AddMove(MainBook, PositionToText(), move), std::string());
      Form1->RunCommand(move);
    }
    // Read before the new game: it shows that each move of the line was legal and played.
    QCOMPARE(Ply, 31);
    Form1->RunCommand("new");
    BookEditor->Item("Longline1")->trigger();
    // The game was empty again, so these 31 plies were played by the search itself.
    QCOMPARE(Ply, 31);
    QVERIFY(BookEditor->MoveEd->text().isEmpty());  // the view shows the end position: no entries
  }

  void longBookTestStopsAtAnUnbalancedLine() {
    // After 3.Nxe5? Black wins the knight for a pawn.
    AddBookLine(MainBook, {"e2e4", "e7e5", "g1f3", "b8c6", "f3e5"});
    // The only line ends with a knight lost for a pawn, so the first one tried is already
    // unbalanced and the search returns 1.
    QCOMPARE(BookEditor->SearchRandomLines(), 1);
    // The position found stays on the board, with its depth limit set and the engine stopped.
    QCOMPARE(Ply, 5);
    QCOMPARE(TimeControl.DepthLimit, 8);
    QVERIFY(StopFlag);
  }

  void longBookTestTellsWhatItDoesAndWhenItEnds() {
    AddBookLine(MainBook, {"e2e4", "e7e5", "g1f3", "b8c6", "f3e5"});
    QStringList shown;
    // Two boxes are expected, one that explains the test and one at its end; both must be provided
    // for before the trigger, which shows them.
    CloseNextMessageBoxes(shown, 2);
    BookEditor->Item("Longbooktest1")->trigger();
    QCOMPARE(shown.size(), 2);
    QVERIFY(shown[0].startsWith("Program zacznie przeszukiwać"));
    QCOMPARE(shown[1], QString("Test completed"));
  }

  void longBookTestSpeaksTheLanguageSettingNotTheLastCaptionSet() {
    AddBookLine(MainBook, {"e2e4", "e7e5", "g1f3", "b8c6", "f3e5"});  // one unbalanced line ends it
    Language = 1;
    // The captions turn Polish while Language says English, so the box's text shows which of the
    // two it follows.
    Form1->Item("Polish1")->trigger();
    QStringList shown;
    CloseNextMessageBoxes(shown, 2);
    BookEditor->Item("Longbooktest1")->trigger();
    QCOMPARE(shown.size(), 2);
    QVERIFY2(shown[0].startsWith("Program will search random leaf positions"), qPrintable(shown[0]));
  }

  void languageSwitchChangesTheOpenEditorsAtOnce() {
    // The evaluation editor is opened too, so that one switch must reach two open windows.
    EvalForm->show();
    QCOMPARE(BookEditor->windowTitle(), QString("Edytor debiutów"));
    Form1->Item("English1")->trigger();
    QCOMPARE(BookEditor->windowTitle(), QString("Book editor"));
    QCOMPARE(BookEditor->Button1->text(), QString("Frequency = 10"));
    QCOMPARE(BookEditor->Item("est1")->text(), QString("Test the book!"));
    // The label is put together from a number and a text, so it has to be rebuilt in the new
    // language.
    QCOMPARE(BookEditor->Label1->text(), QString("0 moves out of 100.000"));
    QCOMPARE(EvalForm->Label("OppoLabel")->text(), QString("Opponent"));
    QVERIFY(EvalForm->windowTitle().startsWith("Morvanth - Evaluation function editor"));
    Form1->Item("Polish1")->trigger();
    QCOMPARE(BookEditor->Item("Guidebook1")->text(), QString("książkę repertuarową"));
    QCOMPARE(EvalForm->CheckBox("CombinationCheckBox")->text(), QString("Kombinacje"));
  }
};

QTEST_MAIN(BookEditorTest)
#include "bookeditor_test.moc"
