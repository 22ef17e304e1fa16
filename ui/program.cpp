// The program: creates the windows and runs the message loop until the main window closes.
#include <QApplication>

#include "ui/GameFiles.h"
#include "ui/windows.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  morvanth::CreateWindows();
  morvanth::OpenFileArgument(application.arguments());
  int result = application.exec();
  morvanth::DestroyWindows();
  return result;
}
