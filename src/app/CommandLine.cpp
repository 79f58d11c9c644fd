#include "CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include "CommandGuard.h"
#include "Unit1.h"

namespace {

void DescribeOptions(QCommandLineParser& parser) {
  // --version prints the version that the About box shows.
  QCoreApplication::setApplicationVersion(QStringLiteral(QUILLIX_VERSION));
  parser.setApplicationDescription(
      QStringLiteral("Editor for the T9 user dictionary (mst9.udb) of Windows CE smartphones."));
  parser.addHelpOption();
  parser.addVersionOption();
  parser.addPositionalArgument(QStringLiteral("FILE"),
                               QStringLiteral("The dictionary to open (a .udb file)."),
                               QStringLiteral("[FILE]"));
}

// Answers the named files as full paths, in the order given.
QStringList ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  DescribeOptions(parser);
  parser.process(arguments);

  // A drop hands over full paths; a name typed in a terminal is relative to its folder.
  QStringList files;
  for (const QString& name : parser.positionalArguments())
    files << QFileInfo(name).absoluteFilePath();
  return files;
}

}  // namespace

void AnswerInformationOptions(int argc, char* argv[]) {
  // A plain core application needs no display, so these work from any terminal. Qt's own
  // options (-platform ...) are unknown here; the window's parser deals with them later.
  const QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Quillix"));
  QCommandLineParser parser;
  DescribeOptions(parser);
  if (!parser.parse(QCoreApplication::arguments())) return;
  if (parser.isSet(QStringLiteral("help"))) parser.showHelp();
  if (parser.isSet(QStringLiteral("version"))) parser.showVersion();
}

std::unique_ptr<TForm1> StartMainWindow(const QStringList& arguments) {
  const QStringList files = ParseCommandLine(arguments);
  auto form = std::make_unique<TForm1>();
  form->show();
  if (!files.isEmpty()) {
    TForm1* window = form.get();
    platform::RunGuarded([window, &files] { window->OpenDroppedFiles(files); });
  }
  return form;
}
