/*
 * Asks Book which files hold unsaved changes and, when there are some, shows one modal question
 * that lists them. The answer becomes a go or no-go for the caller, and only the Save button makes
 * Book write anything. The texts come from one of two fixed tables, chosen by language.
 */
#include "ui/UnsavedWork.h"

#include <QMessageBox>
#include <QPushButton>

#include "book/book.h"
#include "settings/interface_choices.h"

namespace morvanth {

namespace {

struct TUnsavedTexts {
  const char* Title;
  const char* Question;  // followed by the files, one a line
  const char* Save;
  const char* Discard;
  const char* Cancel;
  const char* NotSaved;  // followed by the reason
};

constexpr TUnsavedTexts PolishTexts = {
    "Niezapisane zmiany",
    "Zmiany w tych plikach nie zostały zapisane. Zapisać je teraz?",
    "Zapisz",
    "Odrzuć",
    "Anuluj",
    "Nie udało się zapisać:",
};
constexpr TUnsavedTexts EnglishTexts = {
    "Unsaved changes",
    "The changes to these files have not been saved. Save them now?",
    "Save",
    "Discard",
    "Cancel",
    "The changes could not be saved:",
};

// Language is read at each call, so a question follows the setting of that moment: 0 picks Polish,
// any other value English.
const TUnsavedTexts& Texts() { return Language == 0 ? PolishTexts : EnglishTexts; }

}  // namespace

bool SettleUnsavedBookWork(QWidget* parent) {
  const std::vector<std::string> files = Book->UnsavedFiles();
  if (files.empty()) return true;
  const TUnsavedTexts& t = Texts();
  QString question = QString::fromUtf8(t.Question) + "\n";
  for (const std::string& file : files) question += "\n" + QString::fromStdString(file);
  QMessageBox box(QMessageBox::Question, QString::fromUtf8(t.Title), question, QMessageBox::NoButton, parent);
  QPushButton* save = box.addButton(QString::fromUtf8(t.Save), QMessageBox::AcceptRole);
  QPushButton* discard = box.addButton(QString::fromUtf8(t.Discard), QMessageBox::DestructiveRole);
  QPushButton* cancel = box.addButton(QString::fromUtf8(t.Cancel), QMessageBox::RejectRole);
  box.setDefaultButton(save);
  box.setEscapeButton(cancel);
  box.exec();
  // Discard only lets the caller go on; Book is not told of it here. Esc or closing the box counts
  // as Cancel through the escape button, and so returns false.
  if (box.clickedButton() == discard) return true;
  if (box.clickedButton() != save) return false;
  // An empty string means success; any other text is the reason shown to the user.
  const std::string error = Book->SaveUnsaved();
  if (error.empty()) return true;
  QMessageBox::warning(parent, QString::fromUtf8(t.Title),
                       QString::fromUtf8(t.NotSaved) + "\n" + QString::fromStdString(error));
  return false;
}

}  // namespace morvanth
