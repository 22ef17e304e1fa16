/*
 * Builds the window that edits the searcher's switches and margins, and keeps its layout fitted to
 * the captions. Two tables tie each control to a member of TSearch; the constructor connects the
 * controls from them and FormShow reads the fields back through them. Values thus go to the
 * searcher on a change and come back each time the window is shown. Captions, fonts and sizes take
 * a separate path, which ends in FitCaptions and, through the resize event, in the background
 * picture.
 */
#include "ui/SearchEd.h"

#include <QEvent>
#include <algorithm>
#include <climits>

#include "game/messages.h"
#include "search/search.h"
#include "ui/look.h"
#include "ui/main.h"

namespace morvanth {

TSearchEditor* SearchEditor = nullptr;

namespace {

constexpr int FormWidth = 188;
constexpr int FormHeight = 311;
constexpr int EditLeft = 112;
// Free pixels between a caption and its edit, right of the edits and right of the wide boxes.
constexpr int CaptionGap = 2;
// With the edits at 112 and 49 wide this gives 112 + 49 + 27 = 188, just the form's width.
constexpr int EditRightMargin = 27;
// The wide boxes come to the same width: 16 + 165 + 7 = 188.
constexpr int BoxRightMargin = 7;

QCheckBox* Box(QWidget* owner, const char* name, const char* caption, const QRect& place) {
  auto* box = new QCheckBox(QString::fromUtf8(caption), owner);
  box->setObjectName(name);
  box->setGeometry(place);
  return box;
}

// Spin edits without limits: any whole number is a margin.
QSpinBox* Edit(QWidget* owner, const char* name, const QRect& place) {
  auto* edit = new QSpinBox(owner);
  edit->setObjectName(name);
  edit->setGeometry(place);
  // A QSpinBox starts with the range 0 to 99 and would cut larger or negative margins to it.
  edit->setRange(INT_MIN, INT_MAX);
  return edit;
}

// Which field of the searcher each control edits.
struct TSwitchBinding {
  // Pointers to members, so the table needs no window or searcher to exist; they are applied to
  // both when used.
  QCheckBox* TSearchEditor::*Box;
  bool TSearch::*Field;
};
// A row here is enough for both directions: the constructor connects it and FormShow loads it.
const TSwitchBinding SwitchBindings[] = {
    {&TSearchEditor::PVSBox, &TSearch::PVSOn},       {&TSearchEditor::IIDBox, &TSearch::IIDOn},
    {&TSearchEditor::LMRBox, &TSearch::LMROn},       {&TSearchEditor::StaticBox, &TSearch::StaticPruning},
    {&TSearchEditor::HashPVBox, &TSearch::HashInPV}, {&TSearchEditor::Fut1Box, &TSearch::Fut1On},
    {&TSearchEditor::Fut2Box, &TSearch::Fut2On},     {&TSearchEditor::RazorBox, &TSearch::RazorOn},
};

struct TMarginBinding {
  QSpinBox* TSearchEditor::*Edit;
  int32_t TSearch::*Field;
};
const TMarginBinding MarginBindings[] = {
    {&TSearchEditor::AspEdit, &TSearch::AspirationWindow},
    {&TSearchEditor::Fut1Edit, &TSearch::Fut1Margin},
    {&TSearchEditor::Fut2Edit, &TSearch::Fut2Margin},
    {&TSearchEditor::RazorEdit, &TSearch::RazorMargin},
};

}  // namespace

TSearchEditor::TSearchEditor() {
  setObjectName("SearchEditor");
  setWindowTitle("Search Editor");
  resize(FormWidth, FormHeight);
  // Created first, so that the controls made after it lie above the picture.
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(0, 8, 177, 273);
  Image1->setScaledContents(true);
  PVSBox = Box(this, "PVSBox", "PVS", QRect(16, 16, 137, 17));
  IIDBox = Box(this, "IIDBox", "IID", QRect(16, 32, 137, 17));
  LMRBox = Box(this, "LMRBox", "LMR", QRect(16, 48, 137, 17));
  // The two long captions get the window's width: the Polish ones need it in a substitute font.
  StaticBox = Box(this, "StaticBox", "Static Pruning", QRect(16, 64, 165, 17));
  HashPVBox = Box(this, "HashPVBox", "Hash in PV", QRect(16, 80, 165, 17));
  AspLabel = new QLabel("Aspiration window", this);
  AspLabel->setObjectName("AspLabel");
  AspLabel->setGeometry(16, 160, 94, 17);
  AspEdit = Edit(this, "AspEdit", QRect(112, 160, 49, 22));
  Fut1Box = Box(this, "Fut1Box", "Futility 1", QRect(16, 184, 97, 17));
  Fut1Edit = Edit(this, "Fut1Edit", QRect(112, 184, 49, 22));
  Fut2Box = Box(this, "Fut2Box", "Futility 2", QRect(16, 208, 97, 17));
  Fut2Edit = Edit(this, "Fut2Edit", QRect(112, 208, 49, 22));
  RazorBox = Box(this, "RazorBox", "Razoring", QRect(16, 232, 97, 17));
  RazorEdit = Edit(this, "RazorEdit", QRect(112, 232, 49, 22));
  // Every change reaches the searcher at once, also in a search that is running.
  for (const TSwitchBinding& binding : SwitchBindings) {
    bool TSearch::*field = binding.Field;
    // The signal clicked comes from the user only, so setChecked in FormShow does not write back.
    // The searcher is looked up at each click and may be null.
    connect(this->*binding.Box, &QCheckBox::clicked, this, [field](bool on) {
      if (Searcher) Searcher->*field = on;
    });
  }
  for (const TMarginBinding& binding : MarginBindings) {
    int32_t TSearch::*field = binding.Field;
    // This signal also comes when FormShow sets a value; it then writes back the number just read
    // from the same field.
    connect(this->*binding.Edit, &QSpinBox::valueChanged, this, [field](int value) {
      if (Searcher) Searcher->*field = value;
    });
  }
  // Comes last because setting and fitting the captions touches the controls made above.
  FormCreate();
}

void TSearchEditor::FormCreate() {
  if (Form1) move(Form1->x() + Form1->frameGeometry().width() + 1, 1);
  LoadBackgroundImage({Image1});
  // Any other language value leaves the constructor's captions in place, without a fit at this
  // point.
  if (Language == 0) SetPolishCaptions();
  if (Language == 1) SetEnglishCaptions();
}

// Loads the fields anew at each showing, since they may have changed while the window was hidden.
// Without a searcher the controls keep what they show.
void TSearchEditor::FormShow() {
  if (!Searcher) return;
  for (const TSwitchBinding& binding : SwitchBindings) (this->*binding.Box)->setChecked(Searcher->*binding.Field);
  for (const TMarginBinding& binding : MarginBindings) (this->*binding.Edit)->setValue(Searcher->*binding.Field);
}

void TSearchEditor::FormResize() { Image1->resize(width() - 15, height() - 40); }

// Sets just the captions that differ between the languages; the short ones are the same in both.
void TSearchEditor::SetPolishCaptions() {
  AspLabel->setText(QString::fromUtf8("Okno oczekiwań"));
  StaticBox->setText(QString::fromUtf8("Przycinanie statyczne"));
  HashPVBox->setText(QString::fromUtf8("Odcięcia z TT w PV"));
  FitCaptions();
}

void TSearchEditor::SetEnglishCaptions() {
  AspLabel->setText("Aspiration window");
  StaticBox->setText("Static pruning");
  HashPVBox->setText("Hash in PV");
  FitCaptions();
}

// No caption runs under an edit or past the window, in either language or a substitute font;
// the window grows when the captions need it.
void TSearchEditor::FitCaptions() {
  const std::pair<QWidget*, QSpinBox*> marginRows[] = {
      {AspLabel, AspEdit}, {Fut1Box, Fut1Edit}, {Fut2Box, Fut2Edit}, {RazorBox, RazorEdit}};
  // The four edits share one column, so the widest caption must be known before any edit moves. A
  // caption at 16 that needs 110 pixels puts them at 16 + 110 + 2 = 128, and the form then needs
  // 128 + 49 + 27 = 204. Starting from the constant lets the column move back when the captions
  // get shorter.
  int editLeft = EditLeft;
  for (auto [caption, edit] : marginRows) {
    editLeft = std::max(editLeft, caption->x() + caption->sizeHint().width() + CaptionGap);
  }
  int formWidth = FormWidth;
  for (auto [caption, edit] : marginRows) {
    caption->resize(editLeft - CaptionGap - caption->x(), caption->height());
    edit->move(editLeft, edit->y());
    formWidth = std::max(formWidth, edit->x() + edit->width() + EditRightMargin);
  }
  for (QCheckBox* box : {PVSBox, IIDBox, LMRBox, StaticBox, HashPVBox}) {
    // The boxes only grow; a shorter caption later leaves them as wide as they are.
    box->resize(std::max(box->width(), box->sizeHint().width()), box->height());
    formWidth = std::max(formWidth, box->x() + box->width() + BoxRightMargin);
  }
  // The present width is a lower limit too, so a window the user has widened does not shrink.
  resize(std::max(width(), formWidth), height());
}

void TSearchEditor::showEvent(QShowEvent* event) {
  FormShow();
  QWidget::showEvent(event);
}

// A new font changes the size hints that the layout was computed from.
void TSearchEditor::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitCaptions();
}

void TSearchEditor::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

}  // namespace morvanth
