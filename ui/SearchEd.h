#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QSpinBox>
#include <QWidget>

namespace morvanth {

// The search editor: switches the search techniques on and off and sets their margins. Every
// control writes its field of the searcher at once; the window keeps no values of its own.
class TSearchEditor : public QWidget {
  Q_OBJECT

 public:
  TSearchEditor();

  QLabel* Image1;
  QCheckBox* PVSBox;
  QCheckBox* IIDBox;
  QCheckBox* LMRBox;
  QCheckBox* StaticBox;
  QCheckBox* HashPVBox;
  QLabel* AspLabel;
  QSpinBox* AspEdit;
  QCheckBox* Fut1Box;
  QSpinBox* Fut1Edit;
  QCheckBox* Fut2Box;
  QSpinBox* Fut2Edit;
  QCheckBox* RazorBox;
  QSpinBox* RazorEdit;

  void SetPolishCaptions();
  void SetEnglishCaptions();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void FormCreate();
  void FormShow();
  void FormResize();
  // Widens the captions to their texts and moves the margin edits right of the longest one.
  void FitCaptions();
};

extern TSearchEditor* SearchEditor;

}  // namespace morvanth
