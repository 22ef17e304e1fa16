/*
 * Rewrites the analysis pane from the global text AnMemo whenever the user has switched the
 * notation on. A change of the pane's widget and the menu action both lead to ShowPane, which
 * translates line by line and puts the result back into form->AnMemo, leaving the global text as
 * it was.
 */
#include "ui/AnalysisNotation.h"

#include <QAction>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <sstream>

#include "game/analysis_san.h"
#include "platform/panes.h"
#include "settings/window_prefs.h"
#include "ui/main.h"

namespace morvanth {

TAnalysisNotation::TAnalysisNotation(TForm1* form, QMenu* viewMenu) : QObject(form), form(form) {
  setObjectName("AnalysisNotation");
  AnalysisSan1 = viewMenu->addAction("Analysis in SAN");
  AnalysisSan1->setObjectName("AnalysisSan1");
  AnalysisSan1->setCheckable(true);
  connect(AnalysisSan1, &QAction::triggered, this, [this](bool on) {
    WindowPrefs.AnalysisSan = on;
    if (on) ShowPane();
    else this->form->PaneChanged(TPlatform::Pane::Analysis);  // the search's own text again
  });
  connect(form->AnMemo, &QPlainTextEdit::textChanged, this, [this] {
    // setPlainText in ShowPane emits textChanged again, so without this test the refresh would
    // call itself endlessly.
    if (!showing_) ShowPane();
  });
}

void TAnalysisNotation::SetCaptions(bool polish) {
  AnalysisSan1->setText(polish ? QString::fromUtf8("Analiza w notacji SAN") : "Analysis in SAN");
  AnalysisSan1->setChecked(WindowPrefs.AnalysisSan);
}

void TAnalysisNotation::ShowPane() {
  // Done before the preference test, so an emptied pane drops the old translations even while the
  // notation is off.
  if (AnMemo.empty()) converted_.clear();
  if (!WindowPrefs.AnalysisSan) return;
  std::string shown;
  size_t start = 0;
  while (start < AnMemo.size()) {
    size_t end = AnMemo.find("\r\n", start);
    if (end == std::string::npos) end = AnMemo.size();
    const std::string line = AnMemo.substr(start, end - start);
    auto known = converted_.find(line);
    if (known == converted_.end()) known = converted_.emplace(line, AnalysisLineInSan(line)).first;
    shown += known->second + "\n";
    // Steps over the two characters of "\r\n"; after an unterminated last line it lands past the
    // end, which stops the loop.
    start = end + 2;
  }
  showing_ = true;
  const int scroll = form->AnMemo->verticalScrollBar()->value();
  form->AnMemo->setPlainText(QString::fromStdString(shown));
  form->AnMemo->verticalScrollBar()->setValue(scroll);
  showing_ = false;
}

}  // namespace morvanth
