#pragma once

#include <QPlainTextEdit>
#include <QWidget>

namespace morvanth {

// The debug window: the three texts of the evaluation report, filled by the main window's
// "Evaluation details". It has no handlers of its own.
class TDebugForm : public QWidget {
  Q_OBJECT

 public:
  TDebugForm();

  QPlainTextEdit* GeneralMemo;
  QPlainTextEdit* WhiteMemo;
  QPlainTextEdit* BlackMemo;
};

extern TDebugForm* DebugForm;

}  // namespace morvanth
