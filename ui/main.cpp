#include "ui/main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QColorDialog>
#include <QMenuBar>
#include <QMessageBox>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <vector>

#include "book/book.h"
#include "book/book_styles.h"
#include "eval/report.h"
#include "eval/weights.h"
#include "game/commands.h"
#include "game/engine.h"
#include "game/gameflow.h"
#include "game/messages.h"
#include "game/timecontrol.h"
#include "platform/panes.h"
#include "platform/random.h"
#include "platform/regular_file.h"
#include "position/hashkeys.h"
#include "position/movetext.h"
#include "position/position.h"
#include "search/stat.h"
#include "settings/settings_file.h"
#include "settings/styles.h"
#include "ui/BookUnit.h"
#include "ui/DebugWindow.h"
#include "ui/DumpUnit.h"
#include "ui/EvalEditor.h"
#include "ui/GameFiles.h"
#include "ui/MessageFit.h"
#include "ui/PlayItems.h"
#include "ui/PromUnit.h"
#include "ui/ReviewCommands.h"
#include "ui/SearchEd.h"
#include "ui/Sounds.h"
#include "ui/UnsavedWork.h"
#include "ui/WindowItems.h"
#include "ui/WindowPlace.h"
#include "ui/Zoom.h"
#include "ui/look.h"
#include "ui/names.h"

namespace morvanth {

// Set at the start of the constructor and cleared by the destructor, so it is null when no main
// window exists.
TForm1* Form1 = nullptr;

namespace {

constexpr int SmallMessagePoints = 8;

// The setting behind each colour item, in the order of the "Colors" submenu.
int32_t TDisplaySettings::*const ColourSettings[] = {
    &TDisplaySettings::LightSquares,  &TDisplaySettings::DarkSquares,     &TDisplaySettings::WhitePieces,
    &TDisplaySettings::BlackPieces,   &TDisplaySettings::BoardBgColor,    &TDisplaySettings::LightFontColor,
    &TDisplaySettings::DarkFontColor, &TDisplaySettings::WindowFontColor, &TDisplaySettings::WindowColor,
};

// The names and clocks: each label's designed place, its type size and the clock bevel whose
// column it stands in.
struct TClockLabelPlace {
  // Label and Column are pointers to members, so the one table serves both to create the labels
  // and to find them again through `this->*` when they are placed.
  QLabel* TForm1::*Label;
  const char* Name;
  QPoint Place;
  int Pixels;
  QFrame* TForm1::*Column;
};
const TClockLabelPlace ClockLabelPlaces[] = {
    {&TForm1::WPName, "WPName", {416, 56}, 13, &TForm1::WhiteClockBevel},
    {&TForm1::BPName, "BPName", {504, 56}, 13, &TForm1::BlackClockBevel},
    {&TForm1::WTime, "WTime", {408, 88}, 16, &TForm1::WhiteClockBevel},
    {&TForm1::BTime, "BTime", {512, 88}, 16, &TForm1::BlackClockBevel},
    {&TForm1::WMoveTime, "WMoveTime", {408, 112}, 16, &TForm1::WhiteClockBevel},
    {&TForm1::BmoveTime, "BmoveTime", {512, 112}, 16, &TForm1::BlackClockBevel},
};
// Free pixels between a clock text and its bevel's border.
constexpr int ClockMargin = 1;

// A label that reports a change of its font once it has measured the new font itself.
class TClockLabel : public QLabel {
 public:
  using QLabel::QLabel;
  // Empty until BuildComponents has made all six labels; changeEvent does nothing extra before
  // that.
  std::function<void()> FontChanged;

 protected:
  void changeEvent(QEvent* event) override {
    // The base class goes first so that the label's size hint already reflects the new font when
    // FontChanged measures it.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && FontChanged) FontChanged();
  }
};

TClockLabel* ClockLabel(QWidget* owner, const TClockLabelPlace& entry) {
  auto* label = new TClockLabel(owner);
  label->setObjectName(entry.Name);
  QFont font = label->font();
  font.setBold(true);
  font.setPixelSize(entry.Pixels);
  label->setFont(font);
  // Lets the bevel and the background picture show through behind the text.
  label->setAttribute(Qt::WA_TranslucentBackground);
  label->move(entry.Place);
  return label;
}

QFrame* Bevel(QWidget* owner, const char* name, const QRect& place, QFrame::Shadow shadow) {
  auto* bevel = new QFrame(owner);
  bevel->setObjectName(name);
  bevel->setGeometry(place);
  bevel->setFrameStyle(QFrame::Panel | shadow);
  bevel->setLineWidth(1);
  return bevel;
}

QPlainTextEdit* TextPane(QWidget* owner, const char* name, const QRect& place) {
  auto* pane = new QPlainTextEdit(owner);
  pane->setObjectName(name);
  pane->setGeometry(place);
  pane->setReadOnly(true);
  pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return pane;
}

void SetTextColour(QWidget* widget, int32_t colour) {
  QPalette palette = widget->palette();
  palette.setColor(QPalette::WindowText, FromWindowsColour(colour));
  widget->setPalette(palette);
}

}  // namespace

TForm1::TForm1() {
  Form1 = this;
  setObjectName("Form1");
  setWindowTitle("Morvanth 1.03");
  QApplication::setFont(StandardFont());
  BuildComponents();
  BuildMenus();
  BuildToolBar();
  ReviewCommands = new TReviewCommands(this, Item("Game1")->menu());
  resize(FormWidth, FormHeight);
  previousPlatform = &Platform();
  SetPlatform(this);
  FormCreate();
}

TForm1::~TForm1() {
  // The core's objects are freed while this window is still the registered platform, so a call
  // back from them still finds a live window.
  FormDestroy();
  SetPlatform(previousPlatform == this ? nullptr : previousPlatform);
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildComponents() {
  auto* client = new QWidget(this);
  client->setObjectName("ClientArea");
  setCentralWidget(client);

  Image1 = new QLabel(client);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 0, 577, 545);
  Image1->setScaledContents(true);

  ToolBar1 = new QToolBar(client);
  ToolBar1->setObjectName("ToolBar1");
  ToolBar1->setGeometry(0, 0, FormWidth, 29);
  ToolBar1->setIconSize(QSize(20, 20));
  ToolBar1->setMovable(false);
  // The bar keeps its own background: dark icons would vanish on a dark layout's picture.
  ToolBar1->setAutoFillBackground(true);

  BoardGrid = new TBoardView(client);
  BoardGrid->setGeometry(24, 48, 353, 353);
  BoardGrid->IsInverted = [this] { return Item("Invert1")->isChecked(); };
  BoardGrid->IsBusy = [this] { return GameBusy(); };
  connect(BoardGrid, &TBoardView::MoveTried, this, &TForm1::UserMove);

  Bevel1 = Bevel(client, "Bevel1", QRect(392, 48, 177, 97), QFrame::Raised);
  WhiteClockBevel = Bevel(client, "WhiteClockBevel", QRect(400, 80, 73, 57), QFrame::Raised);
  BlackClockBevel = Bevel(client, "BlackClockBevel", QRect(488, 80, 74, 57), QFrame::Sunken);
  std::vector<TClockLabel*> clockLabels;
  for (const TClockLabelPlace& entry : ClockLabelPlaces) {
    clockLabels.push_back(ClockLabel(client, entry));
    this->*entry.Label = clockLabels.back();
  }
  // The final font comes when the window is shown, or later when the system's fonts change.
  for (TClockLabel* label : clockLabels) label->FontChanged = [this] { PlaceClockLabels(); };
  WPName->setText("White");
  BPName->setText("Black");
  for (QLabel* clock : {WTime, BTime, WMoveTime, BmoveTime}) clock->setText("00:00");
  PlaceClockLabels();

  // In the gap between the clocks' frame and the game pane.
  EngineOffMark = new QLabel(client);
  EngineOffMark->setObjectName("EngineOffMark");
  EngineOffMark->setGeometry(392, 146, 177, 13);
  EngineOffMark->setAlignment(Qt::AlignCenter);
  EngineOffMark->setAttribute(Qt::WA_TranslucentBackground);
  QFont markFont = EngineOffMark->font();
  markFont.setBold(true);
  EngineOffMark->setFont(markFont);
  EngineOffMark->hide();

  GameMemo = TextPane(client, "GameMemo", QRect(392, 160, 177, 241));
  AnMemo = TextPane(client, "AnMemo", QRect(24, 424, 353, 105));
  InfoMemo = TextPane(client, "InfoMemo", QRect(392, 424, 177, 65));

  ColorDialog = new QColorDialog(this);
  ColorDialog->setObjectName("ColorDialog");
  ColorDialog->setOption(QColorDialog::DontUseNativeDialog);

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(1000);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
}

void TForm1::FormCreate() {
  const std::vector<std::string> problems = StartEngine();
  StopFlag = false;
  BoardGrid->FillBoardView(QString::fromStdString(PositionToText()));
  SetAnMemo("");
  SetGameMemo("");
  SetInfoMemo("");
  LoadBackgroundImages();  // only the main window's picture: the other windows come later
  ApplyPaneColours();
  ApplyLanguage();
  Timer1->start();
  move(1, 1);
  update();
  // What start-up could not read is shown as a failed save is, once the window is up.
  for (const std::string& problem : problems) QTimer::singleShot(0, this, [this, problem] { ShowFailure(problem); });
}

void TForm1::FormDestroy() { FreeSingletons(); }

void TForm1::RefreshBoard() {
  TBoardLook look = CurrentBoardLook();
  BoardGrid->FillBoardView(QString::fromStdString(PositionToText()));
  if (Item("Invert1")->isChecked()) BoardGrid->InvertPieceStruct();
  if (Ply > 0)
    BoardGrid->SetLastMove(QString::fromLatin1(SquareNames[MoveHistory[Ply].From]),
                           QString::fromLatin1(SquareNames[MoveHistory[Ply].To]));
  ShowEngineState();
  RefreshBookEditor();
  if (WindowItems) WindowItems->Sounds->AfterRefresh();
  BoardGrid->SetLook(ZoomedLook(look, ZoomFactor()));
  BoardGrid->resize(Zoomed(look.BoardSize), Zoomed(look.BoardSize));
  BoardGrid->repaint();
  ShowClockLabels();
  ApplyPaneColours();
  ShowStyleTicks();
  PlayItems->ShowStrengthTick();
}

void TForm1::ShowStyleTicks() {
  // A null tick in the core means that no style is chosen; every item of that submenu is then
  // unticked.
  const std::pair<const char*, const char*> ticks[] = {
      {"Bookstyle1", BookStyleTick ? BookStyleTick->Name : nullptr},
      {"Playingstyle1", PlayingStyleTick ? PlayingStyleTick->Name : nullptr}};
  for (auto [menuName, styleName] : ticks) {
    for (QAction* item : Item(menuName)->menu()->actions()) {
      item->setChecked(styleName && item->property(StyleNameProperty).toString() == styleName);
    }
  }
}

void TForm1::ApplyPaneColours() {
  for (QPlainTextEdit* pane : {AnMemo, GameMemo, InfoMemo}) {
    QPalette palette = pane->palette();
    palette.setColor(QPalette::Base, FromWindowsColour(Display.WindowColor));
    palette.setColor(QPalette::Text, FromWindowsColour(Display.WindowFontColor));
    pane->setPalette(palette);
  }
}

QString TForm1::PaneText(const std::string& text) { return QString::fromStdString(text).replace("\r\n", "\n"); }

void TForm1::SetInfoFontSize(int points) {
  QFont font = InfoMemo->font();
  font.setPointSizeF(points * ZoomFactor());
  InfoMemo->setFont(font);
}

// The qualified name is needed: inside the class the bare name means this method, which would call
// itself without end.
void TForm1::ShowGameMessage(const std::string& text) { morvanth::ShowGameMessage(text); }

void TForm1::AddAnalysisLine(const std::string& text) { morvanth::AddAnalysisLine(text); }

void TForm1::LoadBackgroundImages() {
  LoadBackgroundImage({Image1, BookEditor ? BookEditor->Image1 : nullptr, SearchEditor ? SearchEditor->Image1 : nullptr,
                       EvalForm ? EvalForm->Image1 : nullptr});
}

// Clicks, timer ticks and painting are handled inside this call, so any handler may run before it
// returns to the search.
void TForm1::ProcessMessages() { QCoreApplication::processEvents(); }

void TForm1::ShowMessage(const std::string& text) { QMessageBox::information(this, windowTitle(), PaneText(text)); }

void TForm1::PaneChanged(Pane pane) {
  switch (pane) {
    case Pane::Game:
      ShowPaneText(GameMemo, morvanth::GameMemo);
      GameMemo->verticalScrollBar()->setValue(GameMemo->verticalScrollBar()->maximum());
      break;
    case Pane::Info:
      SetInfoFontSize(InfoMemoFontSize);
      ShowPaneText(InfoMemo, morvanth::InfoMemo);
      if (InfoMemoFontSize > SmallMessagePoints) ShrinkToFit(InfoMemo, SmallMessagePoints * ZoomFactor());
      // Messages such as "Saving book..." must be seen before the work they announce.
      InfoMemo->repaint();
      break;
    case Pane::Analysis: ShowPaneText(AnMemo, morvanth::AnMemo); break;
    case Pane::Tree:
      if (DumpForm) ShowPaneText(DumpForm->TreeMemo, morvanth::TreeMemo);
      break;
  }
}

// Painted with the next pending messages: the book tools play thousands of moves in a row, and
// painting the game pane after each of them took most of their time.
void TForm1::ShowPaneText(QPlainTextEdit* pane, const std::string& text) {
  pane->setPlainText(PaneText(text));
  pane->update();
}

void TForm1::RefreshClocks() { ShowClockLabels(); }

void TForm1::ShowClockLabels() {
  // Only the value 1 means White; any other value is shown as Black's clock running.
  bool whiteRuns = ClockSide == 1;
  for (QLabel* clock : {WTime, BTime}) SetTextColour(clock, Display.DarkFontColor);
  for (QLabel* clock : {WMoveTime, BmoveTime}) SetTextColour(clock, Display.LightFontColor);
  SetTextColour(WPName, whiteRuns ? Display.DarkFontColor : Display.LightFontColor);
  SetTextColour(BPName, whiteRuns ? Display.LightFontColor : Display.DarkFontColor);
  WhiteClockBevel->setFrameShadow(whiteRuns ? QFrame::Raised : QFrame::Sunken);
  BlackClockBevel->setFrameShadow(whiteRuns ? QFrame::Sunken : QFrame::Raised);
  const std::pair<QLabel*, int32_t> clocks[] = {
      {WMoveTime, WhiteMoveClock}, {WTime, WhiteGameClock}, {BmoveTime, BlackMoveClock}, {BTime, BlackGameClock}};
  for (auto [label, seconds] : clocks) label->setText(QString::fromStdString(FormatClock(seconds)));
  // Comes after the texts and not before, since each label is placed by the width of its new text.
  PlaceClockLabels();
}

// Each name and clock is as wide as its text and stays inside its bevel's column: a wider
// substitute font moves it left from its designed place rather than over the border, and a text
// wider than the column is centred on it.
void TForm1::PlaceClockLabels() {
  for (const TClockLabelPlace& entry : ClockLabelPlaces) {
    QLabel* label = this->*entry.Label;
    label->adjustSize();
    const QFrame* column = this->*entry.Column;
    const QPoint place = Zoomed(entry.Place);
    const int inset = column->frameWidth() + Zoomed(ClockMargin);
    const int left = column->x() + inset;
    const int right = column->x() + column->width() - inset;  // first pixel past the free room
    int x = std::min(place.x(), right - label->width());
    if (x < left) x = column->x() + (column->width() - label->width()) / 2;
    label->move(x, place.y());
  }
}

void TForm1::ShowEngineState() {
  GameFiles->ShowGameTitle();
  EngineOffMark->setText(QString::fromStdString(Messages.EngineOff));
  SetTextColour(EngineOffMark, Display.DarkFontColor);
  EngineOffMark->setVisible(StopFlag);
}

void TForm1::Timer1Timer() {
  ClockTick();
  ShowClockLabels();
  // The engine can be stopped without a redraw (a "stop" typed or sent): the marks follow.
  ShowEngineState();
}

int TForm1::ChoosePromotion() {
  PromForm->Chosen = false;
  const QRect square = BoardGrid->SquareRect(BoardGrid->TriedTarget());
  PlaceBeside(PromForm, QRect(BoardGrid->mapToGlobal(square.topLeft()), square.size()), this);
  PromForm->show();
  PromForm->raise();
  while (!PromForm->Chosen && PromForm->isVisible()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  return PromForm->Chosen ? PromForm->ChosenPiece : 0;
}

bool TForm1::GameBusy() const { return Thinking; }

void TForm1::UserMove(const QString& moveText) {
  morvanth::UserMove(moveText.toStdString());
  PlayItems->EndMoveNow();
}

void TForm1::RunCommand(const std::string& text) {
  ExecuteCommand(text);
  // Tested only after the command has returned, since the command text itself may ask to quit.
  if (QuitRequested) QApplication::quit();
}

void TForm1::ApplyLanguage() {
  // 0 is Polish and 1 English; any other value leaves the captions as they are.
  if (Language == 0) SetPolishCaptions();
  if (Language == 1) SetEnglishCaptions();
}

void TForm1::Polish1Click() {
  SetPolishCaptions();
  if (EvalForm) EvalForm->SetPolishCaptions();
  if (BookEditor) BookEditor->SetPolishCaptions();
  if (SearchEditor) SearchEditor->SetPolishCaptions();
}

void TForm1::English1Click() {
  SetEnglishCaptions();
  if (EvalForm) EvalForm->SetEnglishCaptions();
  if (BookEditor) BookEditor->SetEnglishCaptions();
  if (SearchEditor) SearchEditor->SetEnglishCaptions();
}

void TForm1::SetMessageTexts(bool polish) { polish ? SetPolishMessages() : SetEnglishMessages(); }

void TForm1::InfoButtClick() { ShowMessage(Messages.About); }

// While the book editor is open the board belongs to the editor: a new game leaves the engine
// stopped even when Think had woken it.
void TForm1::New1Click() {
  if (GameBusy()) return;
  NewGame();
  if (BookEditorOpen()) StopFlag = true;
}

void TForm1::Deactivate1Click() {
  Deactivate();
  ShowEngineState();
}
void TForm1::hink1Click() {
  ThinkNow();
  PlayItems->EndMoveNow();
}
void TForm1::BackAllButtClick() { StepBackAll(); }
void TForm1::BackButtClick() { StepBack(); }
void TForm1::FwdButtClick() { StepForward(); }
void TForm1::FwdAllButtClick() { StepForwardAll(); }
void TForm1::Savecurrent1Click() { ShowFailure(WriteSettingsFile(SettingsFileName)); }
void TForm1::Genspeed1Click() { Genspeed(); }

void TForm1::Restoreoriginal1Click() {
  std::string error = RestoreDefaults();
  // The board is redrawn before the error is shown, because the message box holds this method
  // until the user closes it.
  RefreshBoard();
  ShowFailure(error);
}

bool TForm1::BookEditorOpen() const { return BookEditor && Item("BookEditor1")->isChecked(); }

void TForm1::RefreshBookEditor() {
  if (BookEditorOpen()) BookEditor->RefreshView();
}

void TForm1::ShowFailure(const std::string& error) {
  // An empty text means success, so callers can pass on the result of a save without testing it.
  if (!error.empty()) ShowMessage(error);
}

void TForm1::TimingItemClick(QAction* item, const char* command) {
  // Ticks the item even when the call comes from Quit1Click or FormClose and not from a click on
  // it.
  item->setChecked(true);
  RunCommand(command);
}

void TForm1::LayoutItemClick(QAction* item) {
  if (const TLayout* layout = FindLayout(item->property(StyleNameProperty).toString().toStdString())) {
    // A missing layout file changes nothing and says nothing, as a missing style file.
    ShowFailure(ErrorUnlessMissing(layout->FileName, ApplyLayout(*layout)));
    LoadBackgroundImages();
  }
}

void TForm1::BookStyleItemClick(QAction* item) {
  if (!SettleUnsavedBookWork(this)) return ShowStyleTicks();
  if (const TBookStyle* style = FindBookStyle(item->property(StyleNameProperty).toString().toStdString())) {
    ShowFailure(SetBookStyle(*style));
  }
  ShowStyleTicks();
  RefreshBookEditor();
}

void TForm1::PlayingStyleItemClick(QAction* item) {
  if (const TPlayingStyle* style = FindPlayingStyle(item->property(StyleNameProperty).toString().toStdString())) {
    ShowFailure(ErrorUnlessMissing(style->FileName, ApplyPlayingStyle(*style)));
  }
  ShowStyleTicks();
}

void TForm1::Quit1Click() {
  if (!SettleUnsavedBookWork(this)) return;
  unsavedWorkSettled_ = true;
  TimingItemClick(Item("N1sec1"), "st 1");
  QApplication::quit();
}

void TForm1::Invert1Click() { Item("Invert1")->toggle(); }

void TForm1::AnalyzeButtClick() {
  bool show = !AnMemo->isVisible();
  AnMemo->setVisible(show);
  InfoMemo->setVisible(show);
  resize(width(), Zoomed(show ? FormHeight : HeightWithoutAnalysis));
}

void TForm1::ColourItemClick(int item) {
  // The item number indexes ColourSettings directly and must be 0 to 8; item 4, for example, edits
  // BoardBgColor. The reference writes straight into Display, and a cancelled dialog returns
  // before that.
  int32_t& setting = Display.*ColourSettings[item];
  ColorDialog->setCurrentColor(FromWindowsColour(setting));
  if (ColorDialog->exec() != QDialog::Accepted) return;
  setting = ToWindowsColour(ColorDialog->selectedColor());
  RefreshBoard();
}

void TForm1::Playername1Click() {
  NameDialog->Confirmed = false;
  NameDialog->show();
  while (NameDialog->isVisible()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  // Closing the dialog without confirming keeps the old name.
  if (NameDialog->Confirmed) PlayerName = NameDialog->EnteredName.toStdString();
  GameFiles->ShowGameTitle();
}

void TForm1::SearchEditor1Click() { SearchEditor->show(); }

void TForm1::EvalEditor1Click() {
  EvalForm->show();
  EvalForm->raise();
}

// Opening stops the engine so that the board holds still while the user edits the book; closing
// also ends feeding moves from the board.
void TForm1::BookEditor1Click() {
  QAction* item = Item("BookEditor1");
  if (BookEditor->isVisible()) {
    item->setChecked(false);
    BookEditor->CloseEditor();
    return;
  }
  item->setChecked(true);
  RunCommand("stop");
  ShowEngineState();
  BookEditor->show();
}

void TForm1::Dumptree1Click() {
  TreeDumpOn = true;
  DumpForm->show();
}

void TForm1::EvalButtClick() {
  if (GameBusy()) return;
  // The button works as a switch: with the window open, a click only hides it and computes
  // nothing.
  if (DebugForm->isVisible()) {
    DebugForm->hide();
    return;
  }
  AssignSideWeights();
  std::string summary = EvalSummaryText();
  DebugForm->GeneralMemo->setPlainText(PaneText(summary));
  DebugForm->WhiteMemo->setPlainText(PaneText(WhitePiecesText()));
  DebugForm->BlackMemo->setPlainText(PaneText(BlackPiecesText()));
  DebugForm->show();
}

void TForm1::Statistics1Click() {
  if (Stat) SetAnMemo(Stat->ReportText());
}

// The picture covers the client area below the menu bar; Qt's window size holds no frame, so no
// allowance for one ("width less 10, height less 50" with a frame) is needed.
void TForm1::FormResize() { Image1->resize(centralWidget()->size()); }

void TForm1::FormClose() { TimingItemClick(Item("N1sec1"), "st 1"); }

void TForm1::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FormResize();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!unsavedWorkSettled_ && !SettleUnsavedBookWork(this)) return event->ignore();
  unsavedWorkSettled_ = true;
  FormClose();
  event->accept();
  QApplication::quit();
}

}  // namespace morvanth
