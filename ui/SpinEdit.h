#pragma once

#include <QAbstractSpinBox>
#include <cstdint>

namespace morvanth {

// The editors' spin edit. Its value is its text read as a whole number, or its lower limit (0 for
// one without limits) while the text is no number. A bounded one shows a typed value outside its
// range, and reports it as its value, until it loses the focus; then, and whenever the program
// sets a value, it brings the value back into its range. Emits Changed whenever its text changes.
class TSpinEdit : public QAbstractSpinBox {
  Q_OBJECT

 public:
  explicit TSpinEdit(QWidget* parent = nullptr);

  // Gives the edit limits; without a call it has none.
  void SetRange(int32_t minimum, int32_t maximum);
  int32_t Value() const;
  // Shows the value, limited to the range of a bounded edit.
  void SetValue(int32_t value);
  void stepBy(int steps) override;

 signals:
  void Changed(int32_t value);

 protected:
  QValidator::State validate(QString& input, int& pos) const override;
  StepEnabled stepEnabled() const override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  int32_t Limited(int64_t value) const;

  bool bounded = false;
  int32_t minimum = 0;
  int32_t maximum = 0;
};

}  // namespace morvanth
