// The program: creates the windows and runs the message loop until the main window closes.
#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

#include "platform/working_folder.h"
#include "ui/GameFiles.h"
#include "ui/windows.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  // A file named on the command line is relative to the folder the program was started in.
  const QStringList arguments = application.arguments();
  const QString file = arguments.size() > 1 ? QFileInfo(arguments[1]).absoluteFilePath() : QString();
  const morvanth::TWorkingFolder folder = morvanth::EnterWorkingFolder();
  if (!folder.Problem.empty()) QMessageBox::warning(nullptr, "Morvanth", QString::fromStdString(folder.Problem));
  if (folder.Folder.empty()) return 1;
  morvanth::CreateWindows();
  if (!file.isEmpty()) morvanth::OpenFileArgument(file);
  int result = application.exec();
  morvanth::DestroyWindows();
  return result;
}
