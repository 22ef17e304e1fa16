#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QWidget>

#include "eval/parameters.h"
#include "ui/SpinEdit.h"

namespace morvanth {

// The evaluation editor: a track bar, spin edit or check box for each parameter of the
// evaluation's descriptor table that names a control, and the six personality percentages. Every
// control writes its parameter as soon as it changes; the window keeps no values of its own.
// Controls are found by their names ("ProgAttBar", "PawnValEdit", "ScaleMatCheckBox").
class TEvalForm : public QWidget {
  Q_OBJECT

 public:
  TEvalForm();

  QLabel* Image1;

  TSpinEdit* SpinEdit(const char* name) const { return findChild<TSpinEdit*>(name); }
  QSlider* TrackBar(const char* name) const { return findChild<QSlider*>(name); }
  QCheckBox* CheckBox(const char* name) const { return findChild<QCheckBox*>(name); }
  // The display-only number beside a track bar ("ProgAttEdit", "Natt").
  QLineEdit* ValueEdit(const char* name) const { return findChild<QLineEdit*>(name); }
  QLabel* Label(const char* name) const { return findChild<QLabel*>(name); }

  void SetPolishCaptions();
  void SetEnglishCaptions();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  void FormResize();
  void BuildFrames();
  void BuildTrackBars();
  void BuildSpinEdits();
  void BuildCheckBoxes();
  void SetCaptions(bool polish);
  // Shows the parameter's value on its control, which stores it back as the control holds it
  // (limited to a bounded control's range).
  void LoadControl(const TEvalParameter& parameter);
};

extern TEvalForm* EvalForm;

}  // namespace morvanth
