/*
 * Builds a window of sliders, spin edits and check boxes from static tables and ties each to an
 * evaluation parameter by matching its object name with the descriptor table. Showing the window
 * pushes the values of Eval through the controls, and the change signals that serve the user also
 * write them back through Store. The constructor creates the components first and sets the
 * captions last, because captions are applied to components found by name. Setting a caption also
 * refits its label into the surrounding frame, by wrapping or by slightly smaller type.
 */
#include "ui/EvalEditor.h"

#include <QFrame>
#include <cassert>

#include "game/messages.h"
#include "settings/window_prefs.h"
#include "ui/PieceGlyphs.h"
#include "ui/Zoom.h"
#include "ui/look.h"

namespace morvanth {

// Starts null, and the constructor does not set it, so code that creates the window has to assign
// it.
TEvalForm* EvalForm = nullptr;

namespace {

// This size and the places in the tables below are unscaled pixels; FitInFrame scales the frames
// with Zoomed before it compares them with live labels.
constexpr int FormWidth = 803;
constexpr int FormHeight = 607;
constexpr int PersonalityTick = 25;
constexpr int SpinWidth = 46;
constexpr int ControlHeight = 21;
constexpr int HeadingGlyphPixels = 32;  // the chess font's 24 points
constexpr int RowGlyphPixels = 24;
constexpr int FrameMargin = 3;

// A track bar and the number edit that shows its position. Listed in the order FormShow loads
// them; ranges and parameters come from the evaluation's descriptor table.
struct TTrackBarPlace {
  // Must equal the ControlName of a descriptor table entry, because ParameterOf finds the
  // parameter by it. The edit's name needs no entry there.
  const char* Bar;
  const char* Edit;
  QRect BarPlace;
  QRect EditPlace;
  // Affects only the spacing of the marks under the bar; the arrow keys move by LineStep, and
  // BuildTrackBars gives all bars the same page step.
  int TickEvery;
  int LineStep;
};
const TTrackBarPlace TrackBarPlaces[] = {
    {"ProgShieldBar", "ProgShieldEdit", {216, 42, 193, 30}, {168, 46, 41, 21}, PersonalityTick, 1},
    {"OppoShieldBar", "OppoShieldEdit", {528, 42, 193, 30}, {728, 46, 41, 21}, PersonalityTick, 1},
    {"ProgAttBar", "ProgAttEdit", {216, 74, 193, 30}, {168, 78, 41, 21}, PersonalityTick, 20},
    {"OppoAttBar", "OppoAttEdit", {528, 74, 193, 30}, {728, 78, 41, 21}, PersonalityTick, 1},
    {"ProgMobBar", "ProgMobEdit", {216, 106, 193, 30}, {168, 110, 41, 21}, PersonalityTick, 1},
    {"OppoMobBar", "OppoMobEdit", {528, 106, 193, 30}, {728, 110, 41, 21}, PersonalityTick, 1},
    {"KnightAttBar", "Natt", {640, 398, 89, 24}, {736, 400, 33, 21}, 1, 1},
    {"BishAttBar", "BAtt", {640, 422, 89, 24}, {736, 424, 33, 21}, 1, 1},
    {"RookAttBar", "RAtt", {640, 446, 89, 24}, {736, 448, 33, 21}, 1, 1},
    {"QueenAttBar", "Qatt", {640, 470, 89, 24}, {736, 472, 33, 21}, 1, 1},
};

// A spin edit and the label to its right, in the order FormShow loads them.
struct TSpinEditPlace {
  const char* Edit;
  int X, Y;
  const char* Label;
  int LabelX;
};
// A new row needs an Edit name known to the descriptor table and a Label name listed in Captions.
// The label is created empty, so without a caption row it would stay blank.
const TSpinEditPlace SpinEditPlaces[] = {
    {"PawnValEdit", 168, 184, "PawnValLabel", 216},
    {"RookPawnValEdit", 168, 232, "RookPawnValLabel", 216},
    {"CentPawnValEdit", 168, 208, "CentPawnValLabel", 216},
    {"DoubledEdit", 168, 256, "DoublePawnValLabel", 216},
    {"WeakPawnEdit", 168, 280, "WeakPawnValLabel", 216},
    {"BlockedDEEd", 168, 304, "BlockedDELab", 216},
    {"KnightValEdit", 376, 184, "KnightValLabel", 424},
    {"BishValEdit", 376, 376, "BishValLabel", 424},
    {"RookValEdit", 168, 376, "RookValLabel", 216},
    {"QueenValEdit", 616, 184, "QueenValLabel", 664},
    {"BishPairEdit", 376, 400, "BishPairValLabel", 424},
    {"BishPinEdit", 376, 424, "BishPinLabel", 424},
    {"BUnstableEd", 376, 448, "BUnstableLabel", 424},
    {"CentColWeakEd", 376, 496, "BMissLabel", 424},
    {"KColorWeakEd", 376, 520, "KColWeakLab", 424},
    {"NoFianchEd", 376, 472, "SpoilFianchLabel", 424},
    {"RookPairEdit", 168, 472, "RookPairLabel", 216},
    {"RookOpenEdit", 168, 400, "RookOpenLabel", 216},
    {"RookHalfEdit", 168, 424, "RookHalfLabel", 216},
    {"RookKingEdit", 168, 448, "RookPressKingLabel", 216},
    {"BlockedRookEd", 168, 496, "RBlockedLabel", 216},
    {"KQDistEdit", 616, 208, "QKDistLabel", 664},
    {"QEarlyEdit", 616, 232, "QEarlyLabel", 664},
    {"KnightMobEdit", 376, 208, "KnightMobLabel", 424},
    {"NUnstableEd", 376, 232, "NUnstableLabel", 424},
    {"NBlockPEd", 376, 256, "NBlockPLabel", 424},
    {"WoodEdit", 24, 400, "ImbalanceLabel", 72},
    {"GrainEdit", 24, 376, "GrainLabel", 72},
};

// The check boxes of the left column, in the order FormShow loads them.
struct TCheckBoxPlace {
  const char* Box;
  int Y;
  // Null leaves the box without a tool tip. The hints are not part of the caption sets, so a
  // change of language does not touch them.
  const char* Hint;
};
const TCheckBoxPlace CheckBoxPlaces[] = {
    {"ScaleMatCheckBox", 184, "Program scales material values against the number of remaining pawns"},
    {"OutpostCheckBox", 208, nullptr},
    {"CombinationCheckBox", 232, "Program recognizes certain attack patterns at the expense of speed"},
};

// The lowered frames around the personality group and the eight blocks below it.
const QRect Frames[] = {
    {16, 8, 768, 144},   {16, 176, 128, 160},  {152, 176, 200, 160}, {368, 176, 200, 160}, {584, 176, 200, 160},
    {16, 368, 128, 184}, {152, 368, 200, 184}, {368, 368, 200, 184}, {584, 368, 200, 184},
};

// Bold titles of the personality group.
struct TTitle {
  const char* Name;
  const char* Text;
  QPoint Place;
};
const TTitle Titles[] = {
    {"ProgLabel", "Program", {272, 16}},          {"OppoLabel", "Opponent", {600, 16}},
    {"PawnShieldLabel", "Pawn shield", {24, 48}}, {"KingPressLabel", "King pressure", {24, 80}},
    {"MobilityLabel", "Mobility", {24, 112}},
};

// Chess-font glyphs: the headings of the six blocks and the four attackers' rows.
struct TGlyphLabel {
  const char* Name;
  // A letter of the chess font. BuildFrames treats p, n, b, r, q and k as outline glyphs and draws
  // the others in black whichever font is installed.
  char Glyph;
  QPoint Place;
  int Pixels;
};
const TGlyphLabel GlyphLabels[] = {
    {"PawnGlyph", 'p', {312, 168}, HeadingGlyphPixels},   {"KnightGlyph", 'n', {528, 168}, HeadingGlyphPixels},
    {"QueenGlyph", 'q', {744, 168}, HeadingGlyphPixels},  {"RookGlyph", 'r', {312, 352}, HeadingGlyphPixels},
    {"BishopGlyph", 'b', {528, 352}, HeadingGlyphPixels}, {"KingGlyph", 'k', {744, 352}, HeadingGlyphPixels},
    {"KnightAttGlyph", 'm', {604, 398}, RowGlyphPixels},  {"BishAttGlyph", 'v', {604, 422}, RowGlyphPixels},
    {"RookAttGlyph", 't', {604, 446}, RowGlyphPixels},    {"QueenAttGlyph", 'w', {604, 470}, RowGlyphPixels},
};

// The caption sets; a null component is the window's own caption.
struct TCaption {
  const char* Component;
  const char* Polish;
  const char* English;
};
// Each component named here must exist before SetCaptions runs, since the result of the lookup is
// used without a check. Text for a label may hold line breaks.
const TCaption Captions[] = {
    {nullptr, "Morvanth - Edytor funkcji oceniającej - UWAGA: wybór głupich parametrów prowadzi do głupiej gry",
     "Morvanth - Evaluation function editor - WARNING: using silly parameters leads to a silly game"},
    {"OppoLabel", "Przeciwnik", "Opponent"},
    {"PawnShieldLabel", "Osłona pionowa", "Pawn shield"},
    {"KingPressLabel", "Nacisk na króla", "King pressure"},
    {"MobilityLabel", "Ruchliwość", "Mobility"},
    {"PawnValLabel", "Zwykły pion", "Base value"},
    {"CentPawnValLabel", "Pion centralny", "Central pawn"},
    {"RookPawnValLabel", "Pion skrajny", "Rook pawn"},
    {"DoublePawnValLabel", "Zdwojone piony", "Doubled"},
    {"WeakPawnValLabel", "Słaby pion", "Weak"},
    {"RookValLabel", "Wartość", "Base value"},
    {"RookOpenLabel", "Otwarta linia", "Open file"},
    {"RookHalfLabel", "Półotwarta linia", "Half-open file"},
    {"RookPressKingLabel", "Celuje w króla", "Oppo's king file"},
    {"RookPairLabel", "Dwie wieże", "Rook pair"},
    {"BishValLabel", "Wartość", "Base value"},
    {"BishPairValLabel", "Para gońców", "Bishop pair"},
    {"BishPinLabel", "Związanie", "Pin bonus"},
    {"KnightValLabel", "Wartość", "Base value"},
    {"KnightMobLabel", "Dostępne pole", "Mobility unit"},
    {"QueenValLabel", "Wartość", "Base value"},
    {"QKDistLabel", "Dystans do króla", "King distance"},
    {"QEarlyLabel", "Wczesne rozwinięcie", "Early developement"},
    {"AttackLabel", "atakowany przez", "attacks"},
    {"GrainLabel", "Ziarnistość", "Grain"},
    {"ImbalanceLabel", "Modyfikator\r\nwartości\r\nfigur", "Scale material"},
    {"ScaleMatCheckBox", "Skaluj materiał", "Scale material"},
    {"OutpostCheckBox", "Placówki", "Outposts"},
    {"CombinationCheckBox", "Kombinacje", "Combinations"},
    {"NUnstableLabel", "Niestabilny", "Unstable position"},
    {"BUnstableLabel", "Niestabliny", "Unstable position"},
    {"BMissLabel", "Słabość koloru (centrum)", "Center color weak"},
    {"RBlockedLabel", "Blokowana przez króla", "Blocked by king"},
    {"NBlockPLabel", "Blokuje piona c", "Blocking c pawn"},
    {"BlockedDELab", "Zablokowany na D2 / E2", "Blocked on D2 / E2"},
    {"KColWeakLab", "Słabość koloru (król)", "King color weak"},
    {"SpoilFianchLabel", "Zepsute fianchetto", "Spoiled fianchetto"},
};

// Precondition: the descriptor table has an entry with this object name, which only the assert
// checks. The signal handlers keep the returned reference, so the table has to outlive the window.
// With two entries of one name the later one would win, as the loop does not stop at a match.
const TEvalParameter& ParameterOf(const QObject* control) {
  const TEvalParameter* found = nullptr;
  for (const TEvalParameter& p : EvalParameters()) {
    if (p.ControlName && control->objectName() == p.ControlName) found = &p;
  }
  assert(found && "every control of the editor has its parameter in the descriptor table");
  return *found;
}

// Parameter changes reach the evaluation at once; the evaluation object may have been replaced
// ("Restore original") since the window was built, so it is looked up on every change.
void Store(const TEvalParameter& parameter, int32_t value) {
  // Without an evaluation the change is dropped, though the control goes on showing it.
  if (Eval) SetParameter(parameter, *Eval, value);
}

// The name is what lets SetCaptions find the label later, and the owner deletes it. The bold font
// is set before adjustSize, so that the measured width is that of the bold text.
QLabel* TextLabel(QWidget* owner, const char* name, const char* text, QPoint place, bool bold) {
  auto* label = new QLabel(QString::fromUtf8(text), owner);
  label->setObjectName(name);
  label->setAttribute(Qt::WA_TranslucentBackground);
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  label->move(place);
  label->adjustSize();
  return label;
}

// The caption next below `label` in its column, if any.
const QLabel* CaptionBelow(const QLabel* label) {
  // A column is an exact match of x, and the nearest larger y wins whatever the order of creation.
  // For PawnValLabel at (216, 187) the candidates include RookPawnValLabel at y 235 and
  // CentPawnValLabel at y 211, so the latter is returned. The search is not limited to one frame:
  // below BlockedDELab it finds RookValLabel in the next block.
  const QLabel* below = nullptr;
  for (const QLabel* other : label->parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
    if (other == label || other->x() != label->x() || other->y() <= label->y()) continue;
    if (!below || other->y() < below->y()) below = other;
  }
  return below;
}

// Changes the font only. Callers that depend on the new width must call adjustSize afterwards.
void SetTypePixels(QLabel* label, int pixels) {
  QFont font = label->font();
  font.setPixelSize(pixels);
  label->setFont(font);
}

void WrapInto(QLabel* label, int room) {
  label->setWordWrap(true);
  // Fixing the width to the room leaves adjustSize only the height to choose, so the label grows
  // downwards as lines are added.
  label->setFixedWidth(room);
  label->adjustSize();
}

// Undoes WrapInto. A fixed width is a minimum and a maximum at once, so both limits are lifted;
// otherwise adjustSize would be held to the old width.
void Unwrap(QLabel* label) {
  label->setWordWrap(false);
  label->setMinimumWidth(0);
  label->setMaximumWidth(QWIDGETSIZE_MAX);
  label->adjustSize();
}

// The window's type for a caption that was made smaller to stay on one line.
void RestoreType(QLabel* label) {
  // A label that was never shrunk has no such property, which reads as false, so its font is left
  // alone.
  if (!label->property("fitShrunk").toBool()) return;
  // Needs a window font that is set in pixels, because pixelSize() gives -1 for a font set in
  // points.
  SetTypePixels(label, label->parentWidget()->font().pixelSize());
  label->setProperty("fitShrunk", false);
}

// A wrapped caption that would run into the one below it takes the largest smaller type, down to
// a tenth less, at which it stays on one line; a text that fits no such size stays wrapped.
void ShrinkToOneLine(QLabel* label, int room) {
  const int natural = label->font().pixelSize();
  // The label comes here with its width fixed to the room. Unless that is lifted first, the width
  // test below would succeed for every text.
  Unwrap(label);
  // The product keeps the limit of nine tenths in whole numbers. From 20 pixels it tries 19 and
  // 18, as 180 >= 180, and stops at 17. From 13 it tries only 12, and from 9 nothing, since 80 <
  // 81.
  for (int pixels = natural - 1; pixels > 0 && pixels * 10 >= natural * 9; --pixels) {
    SetTypePixels(label, pixels);
    label->adjustSize();
    if (label->width() <= room) {
      // Leaves a mark for RestoreType, so that the next fitting starts again from the window's
      // type instead of shrinking further.
      label->setProperty("fitShrunk", true);
      return;
    }
  }
  // No size was narrow enough, so the loop's last attempt is undone and the text wraps at its
  // natural size, even if it then reaches the caption below.
  SetTypePixels(label, natural);
  WrapInto(label, room);
}

// A label ends inside its frame: a text too long for one line there wraps.
void FitInFrame(QLabel* label) {
  // Earlier shrinking and wrapping are undone before anything is measured. Otherwise a short
  // caption would inherit the small type or fixed width of a long one after a change of language.
  RestoreType(label);
  Unwrap(label);
  for (const QRect& baseFrame : Frames) {
    const QRect frame = Zoomed(baseFrame);
    // The room runs from the label's left edge to just inside the frame. Unscaled, PawnValLabel at
    // x 216 lies in the frame from 152 to 351 and gets 351 - 3 - 216 = 132 pixels.
    int room = frame.right() - Zoomed(FrameMargin) - label->x();
    // The label's top left corner decides which frame it belongs to. The frames do not overlap, so
    // at most one applies, and a label outside them all just stays on one line.
    if (!frame.contains(label->pos()) || label->width() <= room) continue;
    WrapInto(label, room);
    const QLabel* below = CaptionBelow(label);
    // bottom() is the label's last pixel row, so an equal value already means that the two
    // captions share a row.
    if (below && label->geometry().bottom() >= below->y()) ShrinkToOneLine(label, room);
  }
}

}  // namespace

TEvalForm::TEvalForm() {
  setObjectName("EvalForm");
  resize(FormWidth, FormHeight);
  // Created first, so that it lies at the bottom of the stacking order and the controls made later
  // appear on top of it.
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setGeometry(8, 8, 785, 569);
  Image1->setScaledContents(true);
  BuildFrames();
  BuildTrackBars();
  BuildSpinEdits();
  BuildCheckBoxes();
  // Has to come after the builders: it sets the captions, and these need all the named labels and
  // check boxes to exist.
  FormCreate();
}

void TEvalForm::BuildFrames() {
  for (const QRect& place : Frames) {
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    frame->setGeometry(place);
  }
  for (const TTitle& title : Titles) TextLabel(this, title.Name, title.Text, title.Place, true);
  TextLabel(this, "AttackLabel", "attacks", {600, 376}, false);
  // The chess font draws outline glyphs in black; the symbol fallback fills them white instead.
  bool chessFont = ChessFontInstalled("Chess Merida");
  for (const TGlyphLabel& glyph : GlyphLabels) {
    auto* label = new QLabel(this);
    label->setObjectName(glyph.Name);
    // The capital-sized headings use outline letters and the attackers' rows use m, v, t and w.
    // Only the outlines depend on the font: white when the chess font is missing, black otherwise.
    bool outline = QString("pnbrqk").contains(glyph.Glyph);
    QColor colour = outline && !chessFont ? Qt::white : Qt::black;
    // Drawn for the largest zoom, so that the glyph stays sharp when the window is scaled.
    label->setPixmap(
        PieceGlyphPixmap(QChar(glyph.Glyph), colour, glyph.Pixels, {"Chess Merida", glyph.Pixels}, MaxZoom / 100.0));
    // Fits the oversized pixmap to the label's rectangle, so a later change of the label's size
    // rescales the glyph too.
    label->setScaledContents(true);
    label->setGeometry(QRect(glyph.Place, QSize(glyph.Pixels, glyph.Pixels)));
  }
}

void TEvalForm::BuildTrackBars() {
  for (const TTrackBarPlace& place : TrackBarPlaces) {
    auto* bar = new QSlider(Qt::Horizontal, this);
    bar->setObjectName(place.Bar);
    bar->setGeometry(place.BarPlace);
    auto* edit = new QLineEdit(this);
    edit->setObjectName(place.Edit);
    edit->setGeometry(place.EditPlace);
    // Works only after setObjectName, because the name is the key of the lookup.
    const TEvalParameter& parameter = ParameterOf(bar);
    // The range is set before the signal is connected. A range without 0 moves the new slider's
    // value, and that change must not be stored into the evaluation.
    bar->setRange(parameter.Min, parameter.Max);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setTickInterval(place.TickEvery);
    bar->setSingleStep(place.LineStep);
    bar->setPageStep(2);
    connect(bar, &QSlider::valueChanged, this, [edit, &parameter](int position) {
      edit->setText(QString::number(position));
      Store(parameter, position);
    });
  }
}

void TEvalForm::BuildSpinEdits() {
  for (const TSpinEditPlace& place : SpinEditPlaces) {
    auto* edit = new TSpinEdit(this);
    edit->setObjectName(place.Edit);
    edit->setGeometry(place.X, place.Y, SpinWidth, ControlHeight);
    const TEvalParameter& parameter = ParameterOf(edit);
    // A parameter that is not bounded gets no range here, so its value is not limited to Min and
    // Max.
    if (parameter.Bounded) edit->SetRange(parameter.Min, parameter.Max);
    connect(edit, &TSpinEdit::Changed, this, [&parameter](int32_t value) { Store(parameter, value); });
    // Starts empty and gets its text from SetCaptions. The 3 pixels bring the text nearer the
    // middle of the 21 pixel high edit: for an edit at y 184 the label is at 187.
    TextLabel(this, place.Label, "", {place.LabelX, place.Y + 3}, false);
  }
}

void TEvalForm::BuildCheckBoxes() {
  for (const TCheckBoxPlace& place : CheckBoxPlaces) {
    auto* box = new QCheckBox(this);
    box->setObjectName(place.Box);
    box->setGeometry(24, place.Y, 112, 17);
    box->setAttribute(Qt::WA_TranslucentBackground);
    if (place.Hint) box->setToolTip(place.Hint);
    const TEvalParameter& parameter = ParameterOf(box);
    connect(box, &QCheckBox::toggled, this, [&parameter](bool on) { Store(parameter, on ? 1 : 0); });
  }
}

void TEvalForm::FormCreate() {
  move(1, 1);
  LoadBackgroundImage({Image1});
  // Only 0 and 1 have a caption set. With another value the labels of the spin edits would keep
  // the empty text they were built with.
  if (Language == 0) SetPolishCaptions();
  if (Language == 1) SetEnglishCaptions();
}

// The typed lookups tell the kind of control: a name belongs to one control, so the other two
// searches return null. What is stored back is the control's value, not the one read, so a check
// box turns a stored 5 into 1.
void TEvalForm::LoadControl(const TEvalParameter& parameter) {
  if (!Eval) return;
  int32_t value = GetParameter(parameter, *Eval);
  const char* name = parameter.ControlName;
  if (QSlider* bar = TrackBar(name)) {
    bar->setValue(value);
    // setValue is silent when the bar's position does not change. If the bar stands at its maximum
    // and the parameter lies above it, only this signal brings the number edit and the evaluation
    // to the limited value. After a real change it is a repeat that stores the same value.
    emit bar->valueChanged(bar->value());
  } else if (TSpinEdit* edit = SpinEdit(name)) {
    edit->SetValue(value);
    emit edit->Changed(edit->Value());
  } else if (QCheckBox* box = CheckBox(name)) {
    box->setChecked(value != 0);
    emit box->toggled(box->isChecked());
  }
}

// Showing the window can alter the evaluation, because each value passes through its control and
// comes back limited to what the control can hold.
void TEvalForm::FormShow() {
  if (!Eval) return;
  for (const TTrackBarPlace& place : TrackBarPlaces) {
    // A personality bar's edit first shows the value as it stands, then the bar limits it.
    ValueEdit(place.Edit)->setText(QString::number(GetParameter(ParameterOf(TrackBar(place.Bar)), *Eval)));
    LoadControl(ParameterOf(TrackBar(place.Bar)));
  }
  for (const TSpinEditPlace& place : SpinEditPlaces) LoadControl(ParameterOf(SpinEdit(place.Edit)));
  for (const TCheckBoxPlace& place : CheckBoxPlaces) LoadControl(ParameterOf(CheckBox(place.Box)));
}

// Keeps a fixed margin around the picture: at the initial 803 by 607 it becomes 783 by 567.
void TEvalForm::FormResize() { Image1->resize(width() - 20, height() - 40); }

void TEvalForm::SetCaptions(bool polish) {
  for (const TCaption& caption : Captions) {
    QString text = QString::fromUtf8(polish ? caption.Polish : caption.English).replace("\r\n", "\n");
    if (!caption.Component) {
      setWindowTitle(text);
      continue;
    }
    QWidget* component = findChild<QWidget*>(caption.Component);
    // Labels and check boxes both have a "text" property, so one call serves both without knowing
    // the type.
    component->setProperty("text", text);
    // The cast gives null for a check box, which keeps its fixed size and is not fitted.
    if (auto* label = qobject_cast<QLabel*>(component)) FitInFrame(label);
  }
  // A title alike in both languages is sized here too: its type grows with the zoom a little
  // faster than its scaled place.
  for (const TTitle& title : Titles) findChild<QLabel*>(title.Name)->adjustSize();
}

void TEvalForm::SetPolishCaptions() { SetCaptions(true); }
void TEvalForm::SetEnglishCaptions() { SetCaptions(false); }

void TEvalForm::showEvent(QShowEvent* event) {
  // A show event can also come when a minimised window is restored, and the controls are then
  // reloaded as well.
  FormShow();
  QWidget::showEvent(event);
}

void TEvalForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

}  // namespace morvanth
