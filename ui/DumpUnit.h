#pragma once

#include <QPlainTextEdit>
#include <QWidget>
#include <functional>

namespace morvanth {

// The tree-dump window: collects the lines the search writes while the dump is on. Closing or
// hiding it ends the dump and discards the text.
class TDumpForm : public QWidget {
  Q_OBJECT

 public:
  TDumpForm();

  QPlainTextEdit* TreeMemo;

  // Run when the window is closed or hidden: the host clears TreeDumpOn and its copy of the text.
  std::function<void()> OnDumpEnded = [] {};

 protected:
  void closeEvent(QCloseEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  void FormClose();
  void FormHide();
};

extern TDumpForm* DumpForm;

}  // namespace morvanth
