// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "app/MainWindow.h"
#include "app/Translations.h"
#include "app/WordListCommands.h"
#include "platform/system/ProcessStart.h"
#include "platform/widgets/CommandGuard.h"

namespace {

// Usage errors end the program with this status, apart from a run that ends normally (0).
constexpr int kUsageError = 2;

// The options that Qt's application object takes out of the arguments itself. The check
// made before that object exists must let them through, with the values they take.
struct QtOption {
  const char* name;
  bool takesValue;
};
constexpr QtOption kQtOptions[] = {{"platform", true},        {"platformpluginpath", true},
                                   {"platformtheme", true},   {"plugin", true},
                                   {"qwindowgeometry", true}, {"qwindowicon", true},
                                   {"qwindowtitle", true},    {"session", true},
                                   {"display", true},         {"geometry", true},
                                   {"style", true},           {"stylesheet", true},
                                   {"qmljsdebugger", true},   {"reverse", false},
                                   {"widgetcount", false}};

void describeQtOptions(QCommandLineParser& parser) {
  for (const QtOption& qt : kQtOptions) {
    QCommandLineOption option(QString::fromLatin1(qt.name));
    if (qt.takesValue) option.setValueName(QStringLiteral("value"));
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }
}

// --help-all is taken as well, hidden: the Qt options it would add are no concern of a user.
void describeHelpOptions(QCommandLineParser& parser) {
  QStringList names{QStringLiteral("h"), QStringLiteral("help")};
#ifdef Q_OS_WIN
  names.prepend(QStringLiteral("?"));
#endif
  parser.addOption(QCommandLineOption(
      names, QCoreApplication::translate("CommandLine", "Displays this help and exits.")));
  QCommandLineOption all(QStringLiteral("help-all"));
  all.setFlags(QCommandLineOption::HiddenFromHelp);
  parser.addOption(all);
}

void describeOptions(QCommandLineParser& parser) {
  // --version prints the version that the About box shows.
  QCoreApplication::setApplicationVersion(QStringLiteral(QUILLIX_VERSION));
  parser.setApplicationDescription(QCoreApplication::translate(
      "CommandLine", "Editor for the T9 user dictionary (mst9.udb) of Windows CE smartphones."));
  // Qt's options are words after one dash (-platform offscreen).
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  describeHelpOptions(parser);
  parser.addVersionOption();
  describeQtOptions(parser);
  wordlists::describeOptions(parser);
  parser.addPositionalArgument(
      QStringLiteral("FILE"),
      QCoreApplication::translate("CommandLine", "The dictionary to open, whatever its name."),
      QStringLiteral("[FILE]"));
}

[[noreturn]] void refuseArguments(const QString& error) {
  const QString hint =
      QCoreApplication::translate("CommandLine", "Try 'quillix --help' for more information.");
  platform::writeTerminalText(stderr,
                              QStringLiteral("quillix: %1\n%2\n").arg(error, hint).toStdString());
  std::exit(kUsageError);
}

// Qt's own answer is a message box in a windowed program on Windows unless it sees a console;
// a pipe or a file gets the text too.
[[noreturn]] void answer(const QString& text) {
  platform::writeTerminalText(stdout, text.toStdString());
  std::fflush(stdout);
  std::exit(EXIT_SUCCESS);
}

// Answers the named files as full paths, in the order given.
QStringList parseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  describeOptions(parser);
  if (!parser.parse(arguments)) refuseArguments(parser.errorText());

  // A name typed in a terminal is relative to its folder.
  QStringList files;
  for (const QString& name : parser.positionalArguments())
    files << QFileInfo(name).absoluteFilePath();
  return files;
}

}  // namespace

void answerTerminalOptions(int argc, char* argv[]) {
  // A plain core application needs no display, so these answers reach any terminal.
  const platform::TerminalStreams terminal;
  const QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("Quillix"));
  installTranslations(QLocale::system());
  QCommandLineParser parser;
  describeOptions(parser);
  if (!parser.parse(QCoreApplication::arguments())) refuseArguments(parser.errorText());
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
    answer(parser.helpText());
  if (parser.isSet(QStringLiteral("version")))
    answer(QCoreApplication::applicationName() + QLatin1Char(' ') +
           QCoreApplication::applicationVersion() + QLatin1Char('\n'));
  if (const QString error = wordlists::usageError(parser); !error.isEmpty()) refuseArguments(error);
  if (const std::optional<int> status = wordlists::run(parser)) {
    std::fflush(stderr);
    std::exit(*status);
  }
}

std::unique_ptr<MainWindow> startMainWindow(const QStringList& arguments) {
  const QStringList files = parseCommandLine(arguments);
  auto form = std::make_unique<MainWindow>();
  form->show();
  if (!files.isEmpty()) {
    MainWindow* window = form.get();
    platform::runGuarded([window, &files] { window->openChosenFile(files.first()); });
  }
  return form;
}
