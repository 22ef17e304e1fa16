// The program: creates the windows and runs the message loop until the main window closes.
#include <QApplication>
#include <QMessageBox>

#include "platform/working_folder.h"
#include "ui/windows.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const morvanth::TWorkingFolder folder = morvanth::EnterWorkingFolder();
  if (!folder.Problem.empty()) QMessageBox::warning(nullptr, "Morvanth", QString::fromStdString(folder.Problem));
  if (folder.Folder.empty()) return 1;
  morvanth::CreateWindows();
  int result = application.exec();
  morvanth::DestroyWindows();
  return result;
}
