/*
 * Builds the book editor window in code, lists the selected book's entries for the current
 * position, and turns clicks into calls on Book and commands to Form1. The handlers that mark,
 * delete or reset a move take it from the text of MoveEd, not from the grid's selection, and then
 * call RefreshView. RefreshView reads the position afresh, refills the grid and puts the first
 * listed move back into MoveEd. The tools that play random lines do nothing while Thinking is set,
 * and RandomLineTest sets that flag around its own search. Captions are assigned by object name,
 * so components and menus must exist before a language is applied.
 */
#include "ui/BookUnit.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenuBar>
#include <QStringDecoder>
#include <QStringEncoder>

#include "book/book.h"
#include "book/book_marks.h"
#include "game/gameflow.h"
#include "game/messages.h"
#include "platform/platform.h"
#include "position/movetext.h"
#include "search/search.h"
#include "settings/display.h"
#include "ui/MenuItems.h"
#include "ui/look.h"
#include "ui/main.h"

namespace morvanth {

// Starts null, and the constructor does not assign it; whoever creates the editor has to.
TBookEditor* BookEditor = nullptr;

namespace {

constexpr int FormWidth = 197;
constexpr int FormHeight = 593;
constexpr int GridColumns = 3;
// Also the limit of what RefreshView shows: with 15 entries in a position the first 12 are listed,
// and the grid has no scroll bars to reach the rest.
constexpr int GridRows = 12;
constexpr int ColumnWidth = 48;
constexpr int RowHeight = 18;
constexpr int LineAttempts = 1000;
constexpr int MissingReplyAttempts = 100;
// The explanatory texts shown before the long test spell out this count and TestDepth, so a change
// to either number needs the same change in both texts.
constexpr int LongTestIterations = 100;
constexpr int TestDepth = 8;
// Room around a button's text, between the buttons of the "Frequency = 10" row and right of it.
constexpr int ButtonPadding = 6;
constexpr int ButtonGap = 1;
constexpr int RowRightMargin = 8;
// Lines shorter than this are "short", longer than LongLine "long".
constexpr int32_t ShortLine = 20;
constexpr int32_t LongLine = 30;

// The comment file keeps the interface's single-byte code page and CR LF line breaks; the text
// box works with LF alone, and older files may hold LF alone too.
constexpr const char* CommentCodePage = "windows-1250";

QString FromCommentBytes(const std::string& bytes) {
  QStringDecoder decode(CommentCodePage);
  // The decoder is invalid when Qt does not know the code page; Latin-1 then still gives one
  // character for each byte.
  QString text = decode.isValid() ? decode(QByteArray::fromStdString(bytes)) : QString::fromLatin1(bytes);
  return text.replace("\r\n", "\n");
}

std::string ToCommentBytes(QString text) {
  // Existing CR LF pairs are reduced to LF first. Without that step "a\r\nb" would become
  // "a\r\r\nb", because the second replacement puts a CR before every LF.
  text.replace("\r\n", "\n").replace('\n', "\r\n");
  QStringEncoder encode(CommentCodePage);
  if (!encode.isValid()) return text.toLatin1().toStdString();
  QByteArray bytes = encode(text);
  return bytes.toStdString();
}

// Scores between these limits in size makes a random line unbalanced for the long book test.
bool IsUnbalanced(int32_t score) { return (score > 50 && score < 1000) || (score < -50 && score > -1000); }

// The mark buttons, left to right, and the code each sets.
struct TMarkButton {
  // Pointer to the member that will hold the button, so that one loop in BuildComponents can
  // create all the mark buttons and still fill the named fields.
  QPushButton* TBookEditor::*Button;
  const char* Name;
  const char* Caption;
  int Left;
  BookMark Mark;
};
const TMarkButton MarkButtons[] = {
    {&TBookEditor::BadMoveButt, "BadMoveButt", "?", 64, BadMark},
    {&TBookEditor::DubiousMoveButt, "DubiousMoveButt", "?!", 84, DubiousMark},
    {&TBookEditor::normalMoveButt, "normalMoveButt", "", 104, NoMark},
    {&TBookEditor::FineMoveButt, "FineMoveButt", "!?", 124, FineMark},
    {&TBookEditor::GreatMoveButt, "GreatMoveButt", "!", 144, GreatMark},
};

// The caption sets; a null component is the window's caption.
struct TCaption {
  const char* Component;
  const char* Polish;
  const char* English;
};
// The first strings must match the object names given in BuildComponents and BuildMenus letter for
// letter, "est1" and "est2" included. SetCaptions uses the object it finds without a null check,
// so a row for a name that was never built would crash. The texts are UTF-8.
const TCaption Captions[] = {
    {nullptr, "Edytor debiutów", "Book editor"},
    {"Options1", "Opcje", "Options"},
    {"Button1", "Częstość = 10", "Frequency = 10"},
    {"FeedFromBoard1", "Czytaj z planszy", "Feed from board"},
    {"Savenow1", "Zapisz teraz", "Save now"},
    {"Edit1", "Edytuj", "Edit"},
    {"Mainbook1", "główną książkę", "Main book"},
    {"Guidebook1", "książkę repertuarową", "Guide book"},
    {"est2", "Test", "Test"},
    {"est1", "Testuj losowy wariant", "Test the book!"},
    {"Findshortlines1", "Krótki wariant", "Short line"},
    {"Find1", "Znajdź", "Find"},
    {"Longline1", "Długi wariant", "Long line"},
    {"Longbooktest1", "Długi test książki", "Long book test"},
    {"Missingreply1", "Lukę w wariancie", "Missing reply"},
    {"Checkalternatives1", "Ruchy z odpowiedzią", "Moves with continuation"},
    {"Randomleaf1", "Losowy liść", "Random leaf"},
};
constexpr const char* PolishSuffix = " ruchów z 100.000";
constexpr const char* EnglishSuffix = " moves out of 100.000";

constexpr const char* PolishLongTestText =
    "Program zacznie przeszukiwać losowo wybrane\r\npozycje  końcowe wariantów na  głębokość 8 \r\naby "
    "sprawdzić, czy nie są one zbyt niezrówno-\r\nważone. Wykrycie takiego przypadku kończy\r\ntest. W "
    "przeciwnym wypadku trwa on 100 iteracji";
constexpr const char* EnglishLongTestText =
    "Program will search random leaf positions\r\nat  depth  8  to see  if  the  result  is\r\nunbalanced.  If  "
    "so, test  is terminated.\r\nIf not, it will run for 100 iterations.";
constexpr const char* TestCompletedText = "Test completed";

QPushButton* Button(QWidget* owner, const char* name, const char* caption, const QRect& place, bool bold) {
  auto* button = new QPushButton(QString::fromUtf8(caption), owner);
  button->setObjectName(name);
  button->setGeometry(place);
  if (bold) {
    QFont font = button->font();
    font.setBold(true);
    button->setFont(font);
  }
  return button;
}

// The fixed width of 20 matches the spacing of the left edges: 64, 84, 104, 124, 144 and finally
// 164 for the delete button, so the buttons touch without overlapping.
QPushButton* FlatButton(QWidget* owner, const char* name, const char* caption, int left) {
  QPushButton* button = Button(owner, name, caption, QRect(left, 304, 20, 22), true);
  button->setFlat(true);
  return button;
}

// Changes a copy of the widget's own palette, so its other colours stay; Base is the background
// role of text and item views.
void SetBaseColour(QWidget* widget, int32_t colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Base, FromWindowsColour(colour));
  widget->setPalette(palette);
}

}  // namespace

TBookEditor::TBookEditor() : SelectedBook(MainBook) {
  setObjectName("BookEditor");
  BuildComponents();
  BuildMenus();
  // The designed size is set before FormCreate, because FitButtonRow may widen the window there
  // and a later resize would undo it.
  resize(FormWidth, FormHeight);
  FormCreate();
}

void TBookEditor::BuildComponents() {
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  setCentralWidget(client);

  // Qt draws later siblings above earlier ones, so the picture is created first to stay behind the
  // other components.
  Image1 = new QLabel(client);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 8, 185, 529);
  Image1->setScaledContents(true);

  Label1 = new QLabel(client);
  Label1->setObjectName("Label1");
  Label1->setAttribute(Qt::WA_TranslucentBackground);
  Label1->move(16, 16);

  BookGrid = new QTableWidget(GridRows, GridColumns, client);
  BookGrid->setObjectName("BookGrid");
  BookGrid->setGeometry(8, 40, 168, 241);
  BookGrid->horizontalHeader()->hide();
  BookGrid->verticalHeader()->hide();
  BookGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  BookGrid->setSelectionMode(QAbstractItemView::SingleSelection);
  BookGrid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  BookGrid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The frequency column must hold "deleted" in whatever font the system gives.
  int frequencyWidth = std::max(ColumnWidth, BookGrid->fontMetrics().horizontalAdvance("deleted") + 10);
  for (int column = 0; column < GridColumns; ++column) {
    BookGrid->setColumnWidth(column, column == 1 ? frequencyWidth : ColumnWidth);
  }
  for (int row = 0; row < GridRows; ++row) {
    BookGrid->setRowHeight(row, RowHeight);
    // Every cell gets an item here, since QTableWidget returns null for a cell without one, and
    // RefreshView and BookGridMouseDown use the items unchecked.
    for (int column = 0; column < GridColumns; ++column) BookGrid->setItem(row, column, new QTableWidgetItem);
  }
  // The column is dropped: a press on the frequency or the mark picks the row's move just as well.
  connect(BookGrid, &QTableWidget::cellPressed, this, [this](int row, int) { BookGridMouseDown(row); });
  connect(BookGrid, &QTableWidget::cellDoubleClicked, this, [this] { BookGridDblClick(); });

  MoveEd = new QLineEdit(client);
  MoveEd->setObjectName("MoveEd");
  MoveEd->setGeometry(8, 304, 57, 21);
  for (const TMarkButton& entry : MarkButtons) {
    QPushButton* button = FlatButton(client, entry.Name, entry.Caption, entry.Left);
    this->*entry.Button = button;
    BookMark mark = entry.Mark;
    connect(button, &QPushButton::clicked, this, [this, mark] { MarkButtonClick(mark); });
  }
  DeleteMoveButt = FlatButton(client, "DeleteMoveButt", "X", 164);
  QPalette red = DeleteMoveButt->palette();
  red.setColor(QPalette::ButtonText, Qt::red);
  DeleteMoveButt->setPalette(red);
  connect(DeleteMoveButt, &QPushButton::clicked, this, &TBookEditor::DeleteMoveButtClick);

  // The row is laid out again for each caption set (FitButtonRow).
  Button1 = Button(client, "Button1", "Frequency = 10", QRect(8, 328, 95, 22), true);
  Button2 = Button(client, "Button2", "BLANK", QRect(104, 328, 41, 22), false);
  Button3 = Button(client, "Button3", "FINAL", QRect(147, 328, 38, 22), false);
  connect(Button1, &QPushButton::clicked, this, &TBookEditor::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TBookEditor::Button2Click);
  // FINAL is stored as a mark like the others, so it shares their handler.
  connect(Button3, &QPushButton::clicked, this, [this] { MarkButtonClick(FinalMark); });

  CommentMemo = new QPlainTextEdit(client);
  CommentMemo->setObjectName("CommentMemo");
  CommentMemo->setGeometry(8, 368, 169, 137);
  Button4 = Button(client, "Button4", "Accept comment ", QRect(8, 504, 105, 25), false);
  Button5 = Button(client, "Button5", "Save", QRect(112, 504, 67, 25), false);
  connect(Button4, &QPushButton::clicked, this, &TBookEditor::Button4Click);
  connect(Button5, &QPushButton::clicked, this, &TBookEditor::Button5Click);
}

void TBookEditor::BuildMenus() {
  QMenu* options = AddSubmenu(this, nullptr, "Options1");
  AddMenuItem(options, "FeedFromBoard1", [this] { FeedFromBoard1Click(); })->setCheckable(true);
  AddMenuItem(options, "Savenow1", [this] { Savenow1Click(); });
  QMenu* edit = AddSubmenu(this, options, "Edit1");
  auto* books = new QActionGroup(this);
  // The action group is exclusive by default, so ticking one book's item unticks the other.
  for (auto [name, book] : {std::pair{"Mainbook1", MainBook}, std::pair{"Guidebook1", GuideBook}}) {
    QAction* item = AddMenuItem(edit, name, [this, book] { SelectBook(book); });
    item->setCheckable(true);
    item->setChecked(book == SelectedBook);
    books->addAction(item);
  }

  QMenu* find = AddSubmenu(this, nullptr, "Find1");
  AddMenuItem(find, "Randomleaf1", [this] { Randomleaf1Click(); });
  AddMenuItem(find, "Findshortlines1", [this] { FindShortLine(); });
  AddMenuItem(find, "Longline1", [this] { FindLongLine(); });
  AddMenuItem(find, "Checkalternatives1", [this] { Checkalternatives1Click(); });
  AddMenuItem(find, "Missingreply1", [this] { Missingreply1Click(); });

  QMenu* test = AddSubmenu(this, nullptr, "est2");
  AddMenuItem(test, "est1", [this] { RandomLineTest(); });
  AddMenuItem(test, "Longbooktest1", [this] { Longbooktest1Click(); });
}

void TBookEditor::FormCreate() {
  // The counter starts from the main book whatever book is selected. Both numbers are taken before
  // ApplyLanguage, which writes MoveCounter into the label.
  MoveCounter = Book ? Book->Count(MainBook) : 0;
  entriesCounted = Book ? Book->EntriesAdded : 0;
  ApplyLanguage();
  if (Form1) move(Form1->x() + Form1->frameGeometry().width() + 1, 1);
  LoadBackgroundImage({Image1});
}

void TBookEditor::FormResize() { Image1->resize(width() - 10, height() - 60); }

void TBookEditor::CountNewEntries() {
  if (!Book) return;
  // Adds only the growth since the last look: with 5 entries counted and EntriesAdded now 8, the
  // counter rises by 3. Storing the new total afterwards keeps a second call from adding them
  // again.
  MoveCounter += Book->EntriesAdded - entriesCounted;
  entriesCounted = Book->EntriesAdded;
}

// Rebuilds the whole view from the book and the current position, and does nothing without a book.
// The memo is overwritten with the stored comment, so text typed there must be accepted through
// Button4Click before a refresh if it is to be kept.
void TBookEditor::RefreshView() {
  if (!Book) return;
  CountNewEntries();
  const std::string position = PositionToText();
  CommentMemo->setPlainText(FromCommentBytes(Book->GetComment(position)));
  SetBaseColour(BookGrid, Display.WindowColor);
  SetBaseColour(CommentMemo, Display.WindowColor);
  Label1->setText(QString::number(MoveCounter) + QString::fromUtf8(CounterSuffix));
  Label1->adjustSize();
  MoveEd->clear();
  // All rows are blanked first, as the new position may have fewer entries than the last one.
  for (int row = 0; row < GridRows; ++row) {
    for (int column = 0; column < GridColumns; ++column) BookGrid->item(row, column)->setText("");
  }
  std::vector<TBookRecord> entries = Book->ListMoves(SelectedBook, position);
  for (int row = 0; row < GridRows && row < int(entries.size()); ++row) {
    std::array<std::string, 3> cells = BookGridRow(entries[row]);
    for (int column = 0; column < GridColumns; ++column) {
      BookGrid->item(row, column)->setText(QString::fromStdString(cells[column]));
    }
  }
  // Makes the first listed move the target of the buttons; with no entries the cell is blank and
  // so is MoveEd. After marking the third row's move, for example, the next click on a button
  // applies to the first row unless a row is pressed again.
  MoveEd->setText(BookGrid->item(0, 0)->text());
}

void TBookEditor::BookGridMouseDown(int row) { MoveEd->setText(BookGrid->item(row, 0)->text()); }

// Plays the move in MoveEd, which the first press of the double click has already set through
// BookGridMouseDown. RefreshView comes last because it must list the position after the move.
void TBookEditor::BookGridDblClick() {
  Form1->RunCommand("stop");
  Form1->RunCommand(MoveEd->text().toStdString());
  Form1->RefreshBoard();
  RefreshView();
}

void TBookEditor::MarkButtonClick(int32_t mark) {
  Book->SetMark(SelectedBook, PositionToText(), MoveEd->text().toStdString(), mark);
  RefreshView();
}

void TBookEditor::DeleteMoveButtClick() {
  Book->DeleteMove(SelectedBook, PositionToText(), MoveEd->text().toStdString());
  // Lowered before RefreshView, which writes the number into the label.
  --MoveCounter;
  RefreshView();
}

void TBookEditor::Button1Click() {
  Book->ResetFrequency(SelectedBook, PositionToText(), MoveEd->text().toStdString());
  RefreshView();
}

void TBookEditor::Button2Click() {
  // A full book refuses the entry and says so.
  const std::string error = Book->AddMove(SelectedBook, PositionToText(), FillMove);
  RefreshView();
  Form1->ShowFailure(error);
}

// Stores the memo's text for the current position in the book. Button5Click takes nothing from the
// memo, so a comment has to be accepted here before it can be saved there.
void TBookEditor::Button4Click() {
  Form1->ShowFailure(Book->SetComment(PositionToText(), ToCommentBytes(CommentMemo->toPlainText())));
}

void TBookEditor::Button5Click() { Form1->ShowFailure(Book->SaveComments()); }

void TBookEditor::Savenow1Click() {
  ShowGameMessage(Messages.SavingBook);
  // Saves the selected book alone; the other one must be selected and saved separately.
  std::string error = Book->SaveBook(SelectedBook);
  // The old file is kept when the save fails; "Book saved" would be a false report then.
  ShowGameMessage(error.empty() ? Messages.BookSaved : "");
  Form1->ShowFailure(error);
}

void TBookEditor::FeedFromBoard1Click() {
  bool ticked = Item("FeedFromBoard1")->isChecked();
  // The value is a book number or -1 for no feed. The guide book is 0, so "feeding" has to be
  // tested as >= 0, as SelectBook does, and not as nonzero.
  FeedFromBoardBook = ticked ? SelectedBook : -1;
  if (ticked) Form1->RunCommand("stop");
}

void TBookEditor::SelectBook(int book) {
  SelectedBook = book;
  Item(book == MainBook ? "Mainbook1" : "Guidebook1")->setChecked(true);
  // A running feed follows the selection to the new book; one that is off stays off.
  if (FeedFromBoardBook >= 0) FeedFromBoardBook = book;
  RefreshView();
}

void TBookEditor::Randomleaf1Click() {
  if (!Thinking) Book->PlayRandomLine();
}

// Plays up to LineAttempts random lines and stops at the first whose length passes the test,
// leaving that line's end on the board. The attempt number appears in MoveEd as progress until
// RefreshView replaces it with a book move. If no line passes, the method returns without a
// message.
void TBookEditor::FindLine(bool (*found)(int32_t length)) {
  if (Thinking) return;
  for (int attempt = 1; attempt <= LineAttempts; ++attempt) {
    Book->PlayRandomLine();
    MoveEd->setText(QString::number(attempt));
    // Lets the window repaint the attempt number, which would otherwise wait until the loop ends.
    Platform().ProcessMessages();
    if (found(Book->LineLength)) {
      Form1->RefreshBoard();
      RefreshView();
      Form1->RunCommand("stop");
      return;
    }
  }
}

void TBookEditor::FindShortLine() {
  // Both limits are exclusive: a length of 19 is short and 31 is long, while 20 to 30 are neither.
  // FindLine takes a plain function pointer, so these lambdas may use constants but capture
  // nothing.
  FindLine([](int32_t length) { return length < ShortLine; });
}

void TBookEditor::FindLongLine() {
  FindLine([](int32_t length) { return length > LongLine; });
}

void TBookEditor::Checkalternatives1Click() {
  std::string moves = Book->MovesWithContinuation(SelectedBook);
  // An empty list shows no message box.
  if (!moves.empty()) Platform().ShowMessage(moves);
}

void TBookEditor::Missingreply1Click() {
  if (Thinking) return;
  for (int attempt = 1; attempt <= MissingReplyAttempts; ++attempt) {
    Book->PlayRandomLine();
    MoveEd->setText(QString::number(attempt));
    Platform().ProcessMessages();
    // Always asks the main book, whereas Checkalternatives1Click asks the selected one. The first
    // line end with a non-empty list stops the search and shows that list.
    std::string moves = Book->MovesWithContinuation(MainBook);
    if (!moves.empty()) {
      Platform().ShowMessage(moves);
      return;
    }
  }
}

int32_t TBookEditor::RandomLineTest() {
  // A search already running owns the position; a second one on top of it would corrupt it.
  if (Thinking) return 0;
  Book->PlayRandomLine();
  Form1->RunCommand("sd " + std::to_string(TestDepth));
  // The search lets the window handle messages; the flag keeps their commands off the position.
  Thinking = true;
  int32_t score = Searcher->Think(TestDepth);
  // Cleared as soon as the search returns: the random-line tools all test this flag and would stay
  // disabled if it remained set.
  Thinking = false;
  Form1->RefreshBoard();
  RefreshView();
  Form1->RunCommand("stop");
  return score;
}

int TBookEditor::SearchRandomLines() {
  for (int iteration = 1; iteration <= LongTestIterations; ++iteration) {
    // The limits are exclusive and apply to either side: 51 or -999 ends the test, while 50, 1000
    // and 0 let it go on.
    if (IsUnbalanced(RandomLineTest())) {
      // The unbalanced end position stays on the board.
      QApplication::beep();
      return iteration;
    }
  }
  // The same number comes back when the hundredth line itself is unbalanced, so the result counts
  // lines searched and does not tell whether one was found.
  return LongTestIterations;
}

void TBookEditor::Longbooktest1Click() {
  if (Thinking) return;
  // The language setting decides, not the caption set last chosen from the menu.
  Platform().ShowMessage(Language == 0 ? PolishLongTestText : EnglishLongTestText);
  SearchRandomLines();
  Form1->RunCommand("stop");
  // Shown after either outcome; an unbalanced line is told apart by the beep and the position left
  // on the board.
  Platform().ShowMessage(TestCompletedText);
}

void TBookEditor::CloseEditor() {
  Item("FeedFromBoard1")->setChecked(false);
  // Qt's setChecked does not send the triggered signal, so the feed is ended here directly and not
  // left to the menu handler.
  FeedFromBoardBook = -1;
  hide();
}

void TBookEditor::SetCaptions(bool polish) {
  for (const TCaption& caption : Captions) {
    QString text = QString::fromUtf8(polish ? caption.Polish : caption.English);
    if (caption.Component) {
      findChild<QObject*>(caption.Component)->setProperty("text", text);
    } else {
      setWindowTitle(text);
    }
  }
  // The suffix is kept in a member because RefreshView rebuilds the label with it later.
  CounterSuffix = polish ? PolishSuffix : EnglishSuffix;
  Label1->setText(QString::number(MoveCounter) + QString::fromUtf8(CounterSuffix));
  Label1->adjustSize();
  // Comes after the loop, since the widths depend on the captions just set.
  FitButtonRow();
}

// "Frequency = 10" in bold needs more than its designed 95 pixels in most fonts: each button of
// the row gets at least its text's width, the next one moves right, and the window widens when
// the row would leave it.
void TBookEditor::FitButtonRow() {
  // Only the first button's left edge is fixed. At its designed width of 95 it covers 8 to 102, so
  // the next starts at 104; if its text needs 120, it ends at 127 and the next starts at 129.
  int left = Button1->x();
  const std::pair<QPushButton*, int> row[] = {{Button1, 95}, {Button2, 41}, {Button3, 38}};
  for (auto [button, designedWidth] : row) {
    const int needed = button->fontMetrics().horizontalAdvance(button->text()) + ButtonPadding;
    button->setGeometry(left, button->y(), std::max(designedWidth, needed), button->height());
    left = button->geometry().right() + 1 + ButtonGap;
  }
  // Never narrows the window, so a width gained for one language stays after a switch to a shorter
  // caption set.
  resize(std::max(width(), Button3->geometry().right() + 1 + RowRightMargin), height());
}

void TBookEditor::SetPolishCaptions() { SetCaptions(true); }
void TBookEditor::SetEnglishCaptions() { SetCaptions(false); }

// 0 is Polish and 1 English; any other value leaves the captions as they are.
void TBookEditor::ApplyLanguage() {
  if (Language == 0) SetPolishCaptions();
  if (Language == 1) SetEnglishCaptions();
}

void TBookEditor::showEvent(QShowEvent* event) {
  // The position or the book may have changed while the window was hidden, so each showing starts
  // with fresh contents.
  RefreshView();
  QMainWindow::showEvent(event);
}

void TBookEditor::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

// The window's own close button closes the editor as the main window's item does, so the item's
// tick and the feed never outlive the window.
void TBookEditor::closeEvent(QCloseEvent* event) {
  event->accept();
  CloseEditor();
  if (Form1) Form1->Item("BookEditor1")->setChecked(false);
}

}  // namespace morvanth
