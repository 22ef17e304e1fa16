#include "ui/windows.h"

#include "platform/panes.h"
#include "ui/BookUnit.h"
#include "ui/DebugWindow.h"
#include "ui/DumpUnit.h"
#include "ui/EvalEditor.h"
#include "ui/PromUnit.h"
#include "ui/SearchEd.h"
#include "ui/WindowItems.h"
#include "ui/main.h"
#include "ui/names.h"

namespace morvanth {

void CreateWindows() {
  new TForm1;
  PromForm = new TPromForm;
  BookEditor = new TBookEditor;
  NameDialog = new TNameDialog;
  EvalForm = new TEvalForm;
  DebugForm = new TDebugForm;
  SearchEditor = new TSearchEditor;
  DumpForm = new TDumpForm;
  DumpForm->OnDumpEnded = [] {
    TreeDumpOn = false;
    TreeMemo.clear();
  };
  Form1->WindowItems->Apply();
  Form1->show();
}

// Takes the pointer by reference so that the global itself becomes null.
template <typename T>
void Free(T*& window) {
  delete window;
  window = nullptr;
}

void DestroyWindows() {
  Free(DumpForm);
  Free(SearchEditor);
  Free(DebugForm);
  Free(EvalForm);
  Free(NameDialog);
  Free(BookEditor);
  Free(PromForm);
  Free(Form1);
}

}  // namespace morvanth
