// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>

#include "app/CommandLine.h"
#include "app/MainWindow.h"
#include "app/Translations.h"
#include "platform/files/FilePaths.h"
#include "platform/system/ProcessStart.h"

// Prepares the process and handles terminal options before QApplication exists, then runs the
// window's event loop.
int main(int argc, char* argv[]) {
  platform::prepareProcess();
  answerTerminalOptions(argc, argv);
  QApplication application(argc, argv);
  // AppDataLocation includes this name, so changing it moves the unsaved copies' folder.
  QApplication::setApplicationName(QStringLiteral("Quillix"));
  QApplication::setDesktopFileName(QStringLiteral("quillix"));
  installTranslations(QLocale::system());
  // Stays in scope until exec() returns, and leaves it before the application.
  const auto form = startMainWindow(platform::programArguments(argc, argv));
  return QApplication::exec();
}
