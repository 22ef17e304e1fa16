#pragma once

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <cstdint>
#include <string>

namespace morvanth {

// The book editor: the entries of the main board's position in the selected book (main or
// guide), with their frequencies and marks, and the position's comment. Its buttons mark, delete
// and revive moves; its menus feed moves from the board, save the book and run the random-line
// tools. Works on the global Book and drives the game through the main window's commands.
class TBookEditor : public QMainWindow {
  Q_OBJECT

 public:
  TBookEditor();

  // 1 main book, 0 guide book; changed only by "Main book" and "Guide book".
  int SelectedBook;
  // The counter label's number: the main book's entries at start, plus every entry the book
  // store has created since, less one for each click of the delete button.
  int32_t MoveCounter = 0;
  std::string CounterSuffix;

  QLabel* Image1;
  QLabel* Label1;
  QTableWidget* BookGrid;
  QLineEdit* MoveEd;
  QPushButton* BadMoveButt;
  QPushButton* DubiousMoveButt;
  QPushButton* normalMoveButt;
  QPushButton* FineMoveButt;
  QPushButton* GreatMoveButt;
  QPushButton* DeleteMoveButt;
  QPushButton* Button1;
  QPushButton* Button2;
  QPushButton* Button3;
  QPlainTextEdit* CommentMemo;
  QPushButton* Button4;
  QPushButton* Button5;

  // A menu item by its name ("FeedFromBoard1", "Guidebook1"); null for an unknown name.
  QAction* Item(const QString& name) const { return findChild<QAction*>(name); }

  void RefreshView();
  void SetPolishCaptions();
  void SetEnglishCaptions();
  void ApplyLanguage();
  // Unticks "Feed from board" and hides the window; the main window's item does the rest.
  void CloseEditor();

  // --- handlers ---
  void BookGridMouseDown(int row);
  void BookGridDblClick();
  void MarkButtonClick(int32_t mark);
  void DeleteMoveButtClick();
  void Button1Click();
  void Button2Click();
  void Button4Click();
  void Button5Click();
  void Savenow1Click();
  void FeedFromBoard1Click();
  void SelectBook(int book);
  void Randomleaf1Click();
  void FindShortLine();
  void FindLongLine();
  void Checkalternatives1Click();
  void Missingreply1Click();
  int32_t RandomLineTest();
  void Longbooktest1Click();
  // The long book test's searches: random line tests until one scores unbalanced, at most a
  // hundred; returns how many lines were searched.
  int SearchRandomLines();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildComponents();
  void BuildMenus();
  void FormCreate();
  void FormResize();
  void SetCaptions(bool polish);
  void FitButtonRow();
  // Random lines until one is shorter or longer than the limit, at most a thousand.
  void FindLine(bool (*found)(int32_t length));
  // Adds the entries the book store has created since the last look to MoveCounter.
  void CountNewEntries();

  int32_t entriesCounted = 0;
};

extern TBookEditor* BookEditor;

}  // namespace morvanth
