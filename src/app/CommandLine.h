#pragma once

#include <QStringList>
#include <memory>

class TForm1;

// Makes and shows the main window as the program starts, then hands it the files that the
// command line names ("quillix [FILE]") exactly as a drop would. --help and --version print
// to the terminal and end the program before any window is made; Qt's own options have been
// taken out by the application object already.
std::unique_ptr<TForm1> StartMainWindow(const QStringList& arguments);
