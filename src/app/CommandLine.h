// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>
#include <memory>

class MainWindow;

// Answers --help, --help-all and --version, runs the word-list commands (--export, --import),
// and refuses unknown options or missing values (exit status 2), on the terminal and before
// the application object that needs a display is made; returns when the arguments are for the
// window.
void answerTerminalOptions(int argc, char* argv[]);

// Makes and shows the main window as the program starts, then opens the file that the command
// line names ("quillix [FILE]"; any further names are ignored) as Open opens a chosen file.
// Qt's own options have been taken out by the application object already.
std::unique_ptr<MainWindow> startMainWindow(const QStringList& arguments);
