#pragma once

#include <QStringList>
#include <memory>

class TForm1;

// Answers --help and --version on the terminal and ends the program, before the application
// object that needs a display is made; returns for anything else, leaving it to
// StartMainWindow.
void AnswerInformationOptions(int argc, char* argv[]);

// Makes and shows the main window as the program starts, then hands it the files that the
// command line names ("quillix [FILE]") exactly as a drop would. Qt's own options have been
// taken out by the application object already.
std::unique_ptr<TForm1> StartMainWindow(const QStringList& arguments);
