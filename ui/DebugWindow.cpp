/*
 * Builds the window for three read-only report texts, with a wide pane on top and two side by side
 * below, filled from outside through its public members.
 */
#include "ui/DebugWindow.h"

namespace morvanth {

TDebugForm* DebugForm = nullptr;

namespace {

QPlainTextEdit* ReportPane(QWidget* owner, const char* name, const QRect& place) {
  auto* pane = new QPlainTextEdit(owner);
  pane->setObjectName(name);
  pane->setGeometry(place);
  pane->setReadOnly(true);
  QFont font("Courier New");
  // The style hint makes Qt choose another typewriter face where Courier New is not installed.
  font.setStyleHint(QFont::TypeWriter);
  font.setPixelSize(12);
  pane->setFont(font);
  return pane;
}

}  // namespace

TDebugForm::TDebugForm() {
  setObjectName("DebugForm");
  setWindowTitle("DebugForm");
  resize(516, 593);
  GeneralMemo = ReportPane(this, "GeneralMemo", QRect(16, 16, 481, 177));
  WhiteMemo = ReportPane(this, "WhiteMemo", QRect(16, 208, 241, 345));
  BlackMemo = ReportPane(this, "BlackMemo", QRect(272, 208, 225, 345));
}

}  // namespace morvanth
