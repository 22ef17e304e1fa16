/*
 * Lets the user lay out a position and turns it into a FEN for a new game. The array of 64 cells
 * is the master copy of the pieces: palette presses, Clear and LoadFen change it, and ShowBoard
 * then redraws the board widget from it. Side to move, castling and en passant live only in their
 * controls until Fen gathers them. Ok passes that FEN on and closes the dialog only when no error
 * comes back.
 */
#include "ui/BoardEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "game/messages.h"
#include "position/fen.h"
#include "ui/BoardView.h"
#include "ui/GameFiles.h"
#include "ui/WindowItems.h"
#include "ui/Zoom.h"
#include "ui/look.h"
#include "ui/main.h"

namespace morvanth {

namespace {

constexpr char FileLetters[] = "abcdefgh";
constexpr int BaseBoardSize = 353;
constexpr int PaletteIconPixels = 30;
constexpr QChar Empty = ' ';
// The palette: White's pieces, Black's pieces, and the empty square.
constexpr char PaletteLetters[] = "KQRBNPkqrbnp ";
// The castling rights in FEN order, as the check boxes hold them.
constexpr char CastlingLetters[] = "KQkq";

// Name is the object name of the widget that bears the caption, so it must match a setObjectName
// call exactly, including case: CastlingK and Castlingk are different boxes.
struct TEditorCaption {
  const char* Name;
  const char* Polish;
  const char* English;
};
const TEditorCaption EditorCaptions[] = {
    {"BoardEditor", "Ustaw pozycję", "Set up position"},
    {"ClearButton", "Wyczyść", "Clear"},
    {"StartButton", "Pozycja początkowa", "Start position"},
    {"WhiteToMove", "Ruch białych", "White to move"},
    {"BlackToMove", "Ruch czarnych", "Black to move"},
    {"CastlingK", "Białe O-O", "White O-O"},
    {"CastlingQ", "Białe O-O-O", "White O-O-O"},
    {"Castlingk", "Czarne O-O", "Black O-O"},
    {"Castlingq", "Czarne O-O-O", "Black O-O-O"},
    {"EnPassantLabel", "Bicie w przelocie", "En passant"},
    {"PaletteHint", "Prawy przycisk myszy zdejmuje figurę.", "The right mouse button takes a piece away."},
    {"OkButton", "OK", "OK"},
    {"CancelButton", "Anuluj", "Cancel"},
};

// Turns a square name into an index of the cell array, counted from a8 along each row: a8 gives 0,
// e4 gives 4 * 8 + 4 = 36 and h1 gives 63. Text that names no square, such as the empty string for
// a press beside the cells, gives -1.
int SquareIndex(const QString& square) {
  if (square.size() != 2) return -1;
  const int file = square[0].unicode() - 'a';
  const int row = '8' - square[1].unicode();
  return file >= 0 && file < 8 && row >= 0 && row < 8 ? row * 8 + file : -1;
}

// A palette picture: Black's pieces solid in black; White's in the chess font's outline glyph,
// or filled white by the symbol fallback, which draws its own edge.
QIcon PaletteIcon(QChar letter, const TPieceFont& font) {
  if (letter == Empty) return {};
  const int size = Zoomed(PaletteIconPixels);
  // The font's own pixel size belongs to the board, so only its family is kept and the glyph is
  // sized to the icon.
  const TPieceFont scaled{font.ChessFamily, size};
  if (letter.isLower()) return PieceGlyphPixmap(PieceLetterGlyph(letter), Qt::black, size, scaled);
  if (ChessFontInstalled(font.ChessFamily)) return PieceGlyphPixmap(letter.toLower(), Qt::black, size, scaled);
  return PieceGlyphPixmap(PieceLetterGlyph(letter), Qt::white, size, scaled);
}

}  // namespace

TBoardEditor::TBoardEditor(TForm1* form) : QDialog(form), form(form) {
  setObjectName("BoardEditor");
  Board = new TBoardView(this);
  Board->setObjectName("EditorBoard");
  Board->IsBusy = [] { return true; };  // presses edit the board here, they make no moves
  Board->SetLook(ZoomedLook(CurrentBoardLook(), ZoomFactor()));
  Board->setFixedSize(Zoomed(QSize(BaseBoardSize, BaseBoardSize)));
  // The filter takes only presses. Releases still reach the board's own handler, which ignores
  // them because IsBusy above answers true.
  Board->installEventFilter(this);

  auto* side = new QVBoxLayout;
  side->addWidget(BuildPalette());
  auto* hint = new QLabel(this);
  hint->setObjectName("PaletteHint");
  hint->setWordWrap(true);
  side->addWidget(hint);
  WhiteToMove = new QRadioButton(this);
  WhiteToMove->setObjectName("WhiteToMove");
  BlackToMove = new QRadioButton(this);
  BlackToMove->setObjectName("BlackToMove");
  side->addWidget(WhiteToMove);
  side->addWidget(BlackToMove);
  for (int i = 0; i < 4; ++i) {
    Castling[i] = new QCheckBox(this);
    Castling[i]->setObjectName(QString("Castling") + CastlingLetters[i]);
    side->addWidget(Castling[i]);
  }
  auto* enPassantRow = new QHBoxLayout;
  auto* enPassantLabel = new QLabel(this);
  enPassantLabel->setObjectName("EnPassantLabel");
  EnPassant = new QComboBox(this);
  EnPassant->setObjectName("EnPassant");
  EnPassant->addItem("-");
  // Rank 6 holds the squares passed by Black's double steps, rank 3 those passed by White's. After
  // the "-" at index 0, a6 to h6 take 1 to 8 and a3 to h3 take 9 to 16.
  for (const char rank : {'6', '3'}) {
    for (const char file : std::string_view(FileLetters)) EnPassant->addItem(QString(QChar(file)) + QChar(rank));
  }
  enPassantRow->addWidget(enPassantLabel);
  enPassantRow->addWidget(EnPassant);
  side->addLayout(enPassantRow);
  auto* setups = new QHBoxLayout;
  ClearButton = new QPushButton(this);
  ClearButton->setObjectName("ClearButton");
  StartButton = new QPushButton(this);
  StartButton->setObjectName("StartButton");
  setups->addWidget(ClearButton);
  setups->addWidget(StartButton);
  side->addLayout(setups);
  Reason = new QLabel(this);
  Reason->setObjectName("Reason");
  Reason->setWordWrap(true);
  Reason->setStyleSheet("color: #b00000");
  // The stretch gives the reason the spare height, so a long message has room to wrap and the
  // buttons stay at the bottom.
  side->addWidget(Reason, 1);
  auto* answers = new QHBoxLayout;
  OkButton = new QPushButton(this);
  OkButton->setObjectName("OkButton");
  OkButton->setDefault(true);
  CancelButton = new QPushButton(this);
  CancelButton->setObjectName("CancelButton");
  answers->addStretch();
  answers->addWidget(OkButton);
  answers->addWidget(CancelButton);
  side->addLayout(answers);

  auto* layout = new QHBoxLayout(this);
  layout->addWidget(Board, 0, Qt::AlignTop);
  layout->addLayout(side);

  connect(ClearButton, &QPushButton::clicked, this, &TBoardEditor::Clear);
  connect(StartButton, &QPushButton::clicked, this, &TBoardEditor::StartPosition);
  connect(OkButton, &QPushButton::clicked, this, &TBoardEditor::Ok);
  connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
  // Needs the board and all the position controls to exist, since it sets each of them; it also
  // gives the cells their first contents.
  LoadFen(StartFen);
  // Comes after the widgets are built because captions are assigned by searching the dialog's
  // children.
  SetCaptions(form->WindowItems->PolishShown());
}

QWidget* TBoardEditor::BuildPalette() {
  auto* box = new QWidget(this);
  box->setObjectName("Palette");
  auto* grid = new QGridLayout(box);
  grid->setContentsMargins(0, 0, 0, 0);
  palette = new QButtonGroup(this);
  palette->setExclusive(true);
  const TPieceFont font = CurrentBoardLook().Font;
  for (int i = 0; PaletteLetters[i]; ++i) {
    const QChar letter(PaletteLetters[i]);
    auto* button = new QToolButton(box);
    button->setObjectName(letter == Empty ? QString("PaletteEmpty") : QString("Palette") + letter);
    button->setCheckable(true);
    button->setIcon(PaletteIcon(letter, font));
    button->setIconSize(Zoomed(QSize(PaletteIconPixels, PaletteIconPixels)));
    if (letter == Empty) button->setText(QString::fromUtf8("\u2715"));
    palette->addButton(button);
    // Six pieces fill each row: K has i = 0 and goes to row 0, column 0, while k has i = 6 and
    // goes to row 1, column 0. The empty square has i = 12, which would fall on K's place, so it
    // gets column 6 of its own.
    grid->addWidget(button, letter == Empty ? 0 : (letter.isUpper() ? 0 : 1), letter == Empty ? 6 : i % 6);
    connect(button, &QToolButton::clicked, this, [this, letter] { ChoosePiece(letter); });
  }
  // Checks the button of the initial piece, so that palette and chosen agree from the start; the
  // buttons must already be in place to be found.
  ChoosePiece(chosen);
  return box;
}

void TBoardEditor::SetCaptions(bool polish) {
  for (const TEditorCaption& row : EditorCaptions) {
    const QString text = QString::fromUtf8(polish ? row.Polish : row.English);
    // findChild looks only below the dialog, never at the dialog itself, so the window title needs
    // its own case.
    if (objectName() == row.Name) {
      setWindowTitle(text);
    } else if (auto* button = findChild<QAbstractButton*>(row.Name)) {
      button->setText(text);
    } else if (auto* label = findChild<QLabel*>(row.Name)) {
      label->setText(text);
    }
  }
}

// Also usable without a click: the button is looked up by name and checked, and the exclusive
// group unchecks the previous one.
void TBoardEditor::ChoosePiece(QChar letter) {
  chosen = letter;
  const QString name = letter == Empty ? QString("PaletteEmpty") : QString("Palette") + letter;
  if (auto* button = findChild<QToolButton*>(name)) button->setChecked(true);
}

void TBoardEditor::PressSquare(const QString& square, Qt::MouseButton button) {
  const int index = SquareIndex(square);
  if (index < 0) return;
  QChar& cell = cells[index];
  if (button == Qt::RightButton) cell = Empty;
  else if (button == Qt::LeftButton) cell = cell == chosen ? Empty : chosen;
  Reason->clear();
  ShowBoard();
}

// Keeps the side to move and the chosen palette piece; only pieces, castling rights and the
// en-passant square are reset.
void TBoardEditor::Clear() {
  std::fill(std::begin(cells), std::end(cells), Empty);
  for (QCheckBox* box : Castling) box->setChecked(false);
  EnPassant->setCurrentIndex(0);
  Reason->clear();
  ShowBoard();
}

void TBoardEditor::StartPosition() { LoadFen(StartFen); }

// Missing fields are harmless, because value() returns an empty string past the end of the list:
// White is then to move, no right is checked and en passant is "-".
void TBoardEditor::LoadFen(const QString& fen) {
  const QStringList fields = fen.simplified().split(' ');
  std::fill(std::begin(cells), std::end(cells), Empty);
  int index = 0;
  for (QChar c : fields.value(0)) {
    // A digit skips cells already emptied above. In "4k3/8" the king lands on index 4, the 3 moves
    // on to 8, and the slash needs no step because the next row starts right there. The bound on
    // 64 keeps overlong text from writing past the array.
    if (c.isDigit()) index += c.digitValue();
    else if (c != '/' && index < 64) cells[index++] = c;
  }
  (fields.value(1) == "b" ? BlackToMove : WhiteToMove)->setChecked(true);
  for (int i = 0; i < 4; ++i) Castling[i]->setChecked(fields.value(2).contains(QChar(CastlingLetters[i])));
  // findText returns -1 for a square that is not in the list, which max turns into the "-" entry.
  EnPassant->setCurrentIndex(std::max(0, EnPassant->findText(fields.value(3))));
  Reason->clear();
  ShowBoard();
}

QString TBoardEditor::Placement() const {
  QString placement;
  for (int row = 0; row < 8; ++row) {
    int empty = 0;
    for (int file = 0; file < 8; ++file) {
      const QChar cell = cells[row * 8 + file];
      if (cell == Empty) {
        ++empty;
        continue;
      }
      // A run of empty cells is written when a piece ends it, or after the loop when the row does:
      // a lone king on e8 gives "4k3", and a bare row gives "8".
      if (empty) placement += QString::number(empty);
      empty = 0;
      placement += cell;
    }
    if (empty) placement += QString::number(empty);
    if (row < 7) placement += '/';
  }
  return placement;
}

// No check is made here, so rights or an en-passant square that do not fit the pieces go into the
// text as set; StartFromPosition decides whether to accept it.
QString TBoardEditor::Fen() const {
  QString castling;
  for (int i = 0; i < 4; ++i)
    if (Castling[i]->isChecked()) castling += CastlingLetters[i];
  return Placement() + (BlackToMove->isChecked() ? " b " : " w ") + (castling.isEmpty() ? "-" : castling) + ' ' +
         EnPassant->currentText() + " 0 1";
}

void TBoardEditor::ShowBoard() { Board->FillBoardView(Placement()); }

void TBoardEditor::Ok() {
  // On an error the cells and controls stay as they are, so the user can correct the position and
  // press OK again.
  const std::string error = form->GameFiles->StartFromPosition(Fen());
  if (error.empty()) return accept();
  Reason->setText(QString::fromStdString(Messages.NotAPosition + "\n" + error));
}

bool TBoardEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Board || event->type() != QEvent::MouseButtonPress) return QDialog::eventFilter(watched, event);
  auto* press = static_cast<QMouseEvent*>(event);
  PressSquare(Board->SquareAt(press->position().toPoint()), press->button());
  // Swallows the press even when it hit no square, so the board's own move handling never sees it.
  return true;
}

}  // namespace morvanth
