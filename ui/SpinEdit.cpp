#include "ui/SpinEdit.h"

#include <QLineEdit>
#include <algorithm>
#include <climits>

namespace morvanth {

namespace {

// The text as a signed 32-bit number; false for anything else (empty text, a lone "-", a run
// with a minus sign inside, a value out of range).
bool ReadNumber(const QString& text, int32_t& value) {
  bool ok = false;
  qlonglong number = text.trimmed().toLongLong(&ok);
  if (!ok || number < INT32_MIN || number > INT32_MAX) return false;
  value = static_cast<int32_t>(number);
  return true;
}

}  // namespace

TSpinEdit::TSpinEdit(QWidget* parent) : QAbstractSpinBox(parent) {
  lineEdit()->setText("0");
  connect(lineEdit(), &QLineEdit::textChanged, this, [this] { emit Changed(Value()); });
}

void TSpinEdit::SetRange(int32_t low, int32_t high) {
  bounded = true;
  minimum = low;
  maximum = high;
}

int32_t TSpinEdit::Value() const {
  int32_t value = 0;
  return ReadNumber(lineEdit()->text(), value) ? value : minimum;
}

int32_t TSpinEdit::Limited(int64_t value) const {
  if (bounded) return static_cast<int32_t>(std::clamp<int64_t>(value, minimum, maximum));
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

void TSpinEdit::SetValue(int32_t value) {
  QString text = QString::number(Limited(value));
  if (text != lineEdit()->text()) lineEdit()->setText(text);
}

void TSpinEdit::stepBy(int steps) { SetValue(Limited(int64_t{Value()} + steps)); }

QValidator::State TSpinEdit::validate(QString& input, int&) const {
  for (QChar c : input) {
    if (!c.isDigit() && c != '-') return QValidator::Invalid;
  }
  return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled TSpinEdit::stepEnabled() const {
  if (!bounded) return StepUpEnabled | StepDownEnabled;
  StepEnabled enabled = StepNone;
  if (Value() < maximum) enabled |= StepUpEnabled;
  if (Value() > minimum) enabled |= StepDownEnabled;
  return enabled;
}

void TSpinEdit::focusOutEvent(QFocusEvent* event) {
  // Only a number outside the range is corrected; a text that is no number stays as typed.
  if (bounded && Limited(Value()) != Value()) SetValue(Value());
  QAbstractSpinBox::focusOutEvent(event);
}

}  // namespace morvanth
