// The main window's "Settings" menu and layouts: styles, book styles, "Save current",
// "Restore original", and the pictures of the four windows with a background.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTest>
#include <memory>

#include "book/book.h"
#include "book/book_styles.h"
#include "eval/eval.h"
#include "position/movetext.h"
#include "tests/ui/ui_test_support.h"
#include "ui/BookUnit.h"
#include "ui/DebugWindow.h"
#include "ui/EvalEditor.h"
#include "ui/SearchEd.h"
#include "ui/main.h"
#include "ui/windows.h"

using namespace morvanth;

class SettingsMenuTest : public QObject {
  Q_OBJECT

  std::unique_ptr<TWorkingFolder> folder;

  // The three texts of the evaluation report of the position on the board.
  static QStringList Report() {
    // EvalButtClick toggles the window, so an open one is closed first; the second call then
    // always opens it with a newly made report.
    if (DebugForm->isVisible()) Form1->EvalButtClick();
    Form1->EvalButtClick();
    return {DebugForm->GeneralMemo->toPlainText(), DebugForm->WhiteMemo->toPlainText(),
            DebugForm->BlackMemo->toPlainText()};
  }
  static QStringList SettingsLines() {
    // The relative name is looked up in the scratch folder. A missing file gives an empty list, so
    // a check for a line in it fails.
    QFile file("morvanth.ini");
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromLatin1(file.readAll()).split("\r\n");
  }

 private slots:
  void init() {
    folder = std::make_unique<TWorkingFolder>();
    CreateWindows();
  }
  void cleanup() {
    DestroyWindows();
    folder.reset();
    // This counter is global and outlives the windows; "Bookoff1" leaves it at 100, which would
    // carry over into the next test.
    OutOfBookCount = 0;
  }

  // A file the window cannot read is named in a message box, as a failed save is: the settings
  // file at start (once the window is up), a layout file when it is chosen.
  void unreadableFilesAreShown() {
    DestroyWindows();
    QVERIFY(QDir().mkdir("morvanth.ini"));
    QStringList shown;
    CloseNextMessageBoxes(shown);
    CreateWindows();
    QTRY_COMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains("morvanth.ini"), qPrintable(shown[0]));
    QVERIFY(QFile::remove("graf/wood.txt") && QDir().mkdir("graf/wood.txt"));
    CloseNextMessageBoxes(shown);
    Form1->Item("Wood1")->trigger();
    QTRY_COMPARE(shown.size(), 2);
    QVERIFY2(shown[1].contains("graf/wood.txt"), qPrintable(shown[1]));
  }

  void gambitSavedIsTheGuideBookOfTheNextStart() {
    Form1->Item("Gambit1")->trigger();
    QVERIFY(Form1->Item("Gambit1")->isChecked() && !Form1->Item("Normal1")->isChecked());
    QCOMPARE(Book->FileName(GuideBook), std::string("books/Gambit.qvb"));
    Form1->Item("Savecurrent1")->trigger();
    QVERIFY(SettingsLines().contains(" GUIDE_BOOK_NAME <books/Gambit.qvb>"));
    // Creating the windows again in the same folder stands for the next program start: the style
    // can now only come from the saved settings file.
    DestroyWindows();
    CreateWindows();
    QVERIFY(Form1->Item("Gambit1")->isChecked());
    QCOMPARE(Book->FileName(GuideBook), std::string("books/Gambit.qvb"));
  }

  void bookOffThenAStyleConsultsTheBooksAgain() {
    Form1->Item("Bookoff1")->trigger();
    QCOMPARE(OutOfBookCount, 100);
    QVERIFY(Form1->Item("Bookoff1")->isChecked());
    Form1->Item("Solid1")->trigger();
    QCOMPARE(OutOfBookCount, 0);
  }

  void bookStyleRefreshesTheOpenBookEditor() {
    Form1->Item("BookEditor1")->trigger();
    BookEditor->Item("Guidebook1")->trigger();
    Book->ClearBook(GuideBook);
    QCOMPARE(Book->AddMove(GuideBook, PositionToText(), "e2e4"), std::string());
    BookEditor->RefreshView();
    QCOMPARE(BookEditor->BookGrid->item(0, 0)->text(), QString("e2e4"));
    QFile::remove("books/Fighter.qvb");
    // The added move is not saved: the question comes first, and the move is discarded.
    bool asked = false;
    AnswerNextModal([&asked](QWidget* box) {
      auto* question = qobject_cast<QMessageBox*>(box);
      for (QAbstractButton* button : question ? question->buttons() : QList<QAbstractButton*>())
        if (question->buttonRole(button) == QMessageBox::DestructiveRole) asked = true, button->click();
      if (!asked) box->close();
    });
    Form1->Item("Fighter1")->trigger();  // no such file: an empty guide book
    QVERIFY(asked);
    QVERIFY(BookEditor->BookGrid->item(0, 0)->text().isEmpty());
  }

  void playingStyleTicksItsItem() {
    Form1->Item("Pessimist1")->trigger();
    QVERIFY(Form1->Item("Pessimist1")->isChecked());
    Form1->Item("Smart1")->trigger();
    QVERIFY(Form1->Item("Smart1")->isChecked() && !Form1->Item("Pessimist1")->isChecked());
  }

  void restoreOriginalGivesTheReportOfAFreshStart() {
    const QStringList fresh = Report();
    Form1->Item("Smart1")->trigger();
    Form1->Item("EvalEditor1")->trigger();
    EvalForm->TrackBar("ProgMobBar")->setValue(60);
    EvalForm->CheckBox("OutpostCheckBox")->click();
    // The knight's value goes from 325 to 400 here. Restoring must undo this in the running
    // evaluation, seen in the report, and in the settings file, which gets 325 back.
    EvalForm->SpinEdit("KnightValEdit")->SetValue(400);
    QVERIFY(Report() != fresh);
    Form1->Item("Restoreoriginal1")->trigger();
    QCOMPARE(Report(), fresh);
    QVERIFY(SettingsLines().contains(" N_VALUE 325"));
  }

  void layoutChangesThePicturesOfAllFourWindows() {
    Form1->Item("Wood1")->trigger();
    const QImage wood = QPixmap("graf/wood.bmp").toImage();
    // Without this check a picture that failed to load would let the comparisons below pass with
    // null images on both sides.
    QVERIFY(!wood.isNull());
    for (QLabel* image : {Form1->Image1, BookEditor->Image1, SearchEditor->Image1, EvalForm->Image1}) {
      QCOMPARE(image->pixmap().toImage(), wood);
    }
  }

  void failedSaveOfTheSettingsIsReported() {
    // The folder was filled without a settings file, so the name is free, and a directory of that
    // name makes opening the file for writing fail.
    QVERIFY(QDir().mkdir("morvanth.ini"));  // a folder where the file should go
    QStringList shown;
    CloseNextMessageBoxes(shown);
    Form1->Item("Savecurrent1")->trigger();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown[0].contains("morvanth.ini"), qPrintable(shown[0]));
  }
};

QTEST_MAIN(SettingsMenuTest)
#include "settingsmenu_test.moc"
