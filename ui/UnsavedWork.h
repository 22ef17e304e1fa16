#pragma once

class QWidget;

namespace morvanth {

// Nothing is saved at exit and choosing a book style reloads the books, so before either the
// user is asked, when the books or comments hold unsaved changes, whether to save them first:
// Save, Discard or Cancel, in the language setting. True when the caller may go on (nothing
// unsaved, saved, or discarded); false after Cancel or a failed save, which is reported.
bool SettleUnsavedBookWork(QWidget* parent);

}  // namespace morvanth
