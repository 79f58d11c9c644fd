#include <QApplication>

#include "CommandLine.h"
#include "FilePaths.h"
#include "ProcessStart.h"
#include "Unit1.h"

int main(int argc, char* argv[]) {
  platform::PrepareProcess();
  AnswerTerminalOptions(argc, argv);
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillix"));
  QApplication::setDesktopFileName(QStringLiteral("quillix"));
  const auto form = StartMainWindow(platform::ProgramArguments(argc, argv));
  return QApplication::exec();
}
