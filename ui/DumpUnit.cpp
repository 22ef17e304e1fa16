/*
 * Keeps a read-only, unwrapped text pane for the tree lines and signals through OnDumpEnded when
 * the window goes away.
 */
#include "ui/DumpUnit.h"

#include <QCloseEvent>

namespace morvanth {

TDumpForm* DumpForm = nullptr;

TDumpForm::TDumpForm() {
  setObjectName("DumpForm");
  setWindowTitle("DumpForm");
  resize(655, 375);
  TreeMemo = new QPlainTextEdit(this);
  TreeMemo->setObjectName("TreeMemo");
  TreeMemo->setGeometry(8, 16, 633, 329);
  TreeMemo->setReadOnly(true);
  TreeMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
  TreeMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  TreeMemo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TDumpForm::FormClose() {
  TreeMemo->clear();
  OnDumpEnded();
}

void TDumpForm::FormHide() {
  OnDumpEnded();
  TreeMemo->clear();
}

// Accepting the close makes Qt hide a visible window, so FormHide follows and OnDumpEnded runs
// twice; the callback must bear that.
void TDumpForm::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TDumpForm::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  FormHide();
}

}  // namespace morvanth
