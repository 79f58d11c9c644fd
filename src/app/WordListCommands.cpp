// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WordListCommands.h"

#include <QCollator>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <istream>
#include <string>
#include <system_error>
#include <vector>

#include "app/DictionaryMessages.h"
#include "app/FileErrorText.h"
#include "app/WordListModel.h"
#include "app/unsaved/UnsavedCopies.h"
#include "document/DictionaryDocument.h"
#include "document/WordImport.h"
#include "document/WordListText.h"
#include "platform/files/FilePaths.h"
#include "platform/system/InputFile.h"
#include "platform/system/ProcessStart.h"
#include "platform/system/RegularFileReader.h"
#include "platform/system/SaveFile.h"
#include "platform/system/StandardOutput.h"
#include "storage/FileError.h"

namespace wordlists {

namespace {

// The names carry no dashes, as QCommandLineOption expects them. describeOptions, usageError and
// run share them, so an option cannot be declared under one spelling and asked for under another.
const QString kExport = QStringLiteral("export");
const QString kOutput = QStringLiteral("output");
const QString kImport = QStringLiteral("import");
const QString kInto = QStringLiteral("into");
const QString kUpdate = QStringLiteral("update");
const QString kDryRun = QStringLiteral("dry-run");

// A dictionary is a few kilobytes; one kept as the version an import replaces is no longer.
constexpr std::size_t kLongestKeptFile = std::size_t{1} << 20;

// Messages go to standard error, which keeps them out of a list that is exported to standard
// output.
void say(const QString& line) {
  platform::writeTerminalText(stderr, (line + QLatin1Char('\n')).toStdString());
}

// A window message on one line.
QString oneLine(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral(" ")); }

// Answers the exit status, so that a caller can tell the reason and leave in one statement.
int failed(const QString& why) {
  say(why);
  say(QCoreApplication::translate("CommandLine", "Nothing was written."));
  return kNothingWritten;
}

int failedWith(const storage::FileError& error) { return failed(errorText(error)); }

std::filesystem::path pathOf(const QString& name) { return platform::toFileSystemPath(name); }

// Looks at the name itself and follows no link, so a link that leads nowhere counts as taken. A
// status that cannot be found out is not `not_found` either, and counts as taken too.
bool nameTaken(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::symlink_status(path, error).type() !=
         std::filesystem::file_type::not_found;
}

// Compares the files rather than the spelling of their names, so two paths to one file match.
// Where the comparison fails, as when neither file exists, the answer is false and no exception is
// thrown.
bool sameFile(const QString& first, const QString& second) {
  std::error_code error;
  return std::filesystem::equivalent(pathOf(first), pathOf(second), error);
}

// ---- export --------------------------------------------------------------------------------

// The positions of the words in the order the window's list shows them when it opens.
std::vector<std::size_t> windowOrder(const t9::WordList& words) {
  // The window's own row model does the ordering, with a collator for the user's locale, so the
  // order of an exported list can differ from one locale to another.
  const QCollator collator{QLocale()};
  WordListModel rows;
  rows.reset(&words, collator);
  std::vector<std::size_t> order;
  order.reserve(words.count());
  for (int row = 0; row < rows.rowCount(); ++row) order.push_back(rows.positionOf(row));
  return order;
}

// The lines of the words in the window's order; a word that no line can hold is told of.
std::string listOfWords(const QString& file, const t9::WordList& words, bool& leftOut) {
  std::string list;
  for (std::size_t position : windowOrder(words)) {
    if (auto line = wordlist::listLineOf(words.at(position))) {
      list += *line;
      continue;
    }
    // Positions count from 0 and the message from 1: the word at position 0 is told as word 1.
    say(QCoreApplication::translate(
            "CommandLine",
            "%1: word %2 cannot be a line of text (it holds a line break, a zero or half of a "
            "surrogate pair) and is left out.")
            .arg(file)
            .arg(position + 1));
    // The export goes on without the word, but exportTo then ends with kSomeRefused instead of
    // success.
    leftOut = true;
  }
  return list;
}

// Answers the exit status of a failure; nothing once the list is written whole.
std::optional<int> writeList(const QString& output, const std::string& list) {
  // No --output means an empty name here, and that selects standard output.
  if (output.isEmpty()) {
    if (platform::writeStandardOutput(list)) return std::nullopt;
    // EIO stands in where the failed write left errno at zero, so that the message still has a
    // reason to give.
    return failed(
        QCoreApplication::translate("CommandLine", "Cannot write the list to standard output. %1")
            .arg(reasonText(platform::systemFailure(errno ? errno : EIO))));
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(list.data());
  if (auto failure = platform::saveFileContents(pathOf(output), {bytes, list.size()}))
    return failedWith(storage::fileFailure(storage::FileAction::kSave, pathOf(output),
                                           platform::ownFailure(*failure)));
  return std::nullopt;
}

// The whole list is made in memory before any of it is written, so a dictionary that cannot be
// loaded leaves an existing output file as it was.
int exportTo(const QString& file, const QString& output) {
  DictionaryDocument document;
  if (auto failure = document.load(pathOf(file))) return failedWith(*failure);
  bool leftOut = false;
  const std::string list = listOfWords(file, document.words(), leftOut);
  // Inside this condition `failed` is the status and hides the function of that name; import does
  // the same.
  if (const std::optional<int> failed = writeList(output, list)) return *failed;
  return leftOut ? kSomeRefused : EXIT_SUCCESS;
}

// ---- import --------------------------------------------------------------------------------

QString refusalText(WordImport::Refusal refusal) {
  switch (refusal) {
    case WordImport::Refusal::kNoWord:
      return QCoreApplication::translate(
          "CommandLine",
          "Nothing is left of the word once spaces and { } \u00AC | ~ are taken out.");
    case WordImport::Refusal::kNoRoom:
      // The window shows this text in a message box with line breaks; here it has to follow its
      // place on the same line.
      return oneLine(noRoomForWordText());
    case WordImport::Refusal::kPriority:
      return QCoreApplication::translate(
          "CommandLine", "The priority after the tab must be a whole number from 1 to 29.");
    case WordImport::Refusal::kTooLong:
      return QCoreApplication::translate("CommandLine", "The line is too long to be a word.");
  }
  // Reached only by a value outside the enumeration. As the switch has no default, a compiler can
  // warn when a new refusal has no text.
  return {};
}

// Tells each refusal with its place; once the dictionary is full, the refusals for room that
// follow are only counted.
class RefusalReport {
 public:
  // The name is copied but the import is only referred to, so the import must outlive the report.
  RefusalReport(const QString& list, const WordImport& import) : list_(list), import_(import) {}

  void operator()(InputKind kind, std::size_t number, WordImport::Refusal refusal) {
    const bool forRoom = refusal == WordImport::Refusal::kNoRoom;
    // Only refusals for room fall silent. A bad priority or an overlong line is still told after
    // the dictionary is full.
    if (forRoom && toldFull_) return;
    const QString place =
        kind == InputKind::kList
            ? QStringLiteral("%1:%2").arg(list_).arg(number)
            : QCoreApplication::translate("CommandLine", "%1, word %2").arg(list_).arg(number);
    // Both texts are put in by one call, so a percent sign and digit within the place are not
    // taken for a marker to fill.
    say(QStringLiteral("%1: %2").arg(place, refusalText(refusal)));
    // One word can be refused for room while the import is not yet full. Such refusals are told
    // one by one, and the closing message waits until full() holds.
    if (forRoom && import_.full()) {
      toldFull_ = true;
      say(QCoreApplication::translate(
              "CommandLine",
              "%1: The dictionary is full: the words after this one that it does not hold "
              "already are refused without a message.")
              .arg(place));
    }
  }

 private:
  QString list_;
  const WordImport& import_;
  bool toldFull_ = false;
};

QString faultText(const QString& list, const InputFault& fault) {
  switch (fault.kind) {
    case InputFault::Kind::kZeroByte:
      return QCoreApplication::translate(
                 "CommandLine",
                 "%1:%2: The line holds a zero byte: this is neither a list of words nor a "
                 "dictionary.")
          .arg(list)
          .arg(fault.line);
    case InputFault::Kind::kInvalidText:
      return QCoreApplication::translate("CommandLine", "%1:%2: The line is not UTF-8 text.")
          .arg(list)
          .arg(fault.line);
  }
  return {};
}

// The updated words are a part of those already there, not a further group. With 3 added, 5
// already there, 2 of them updated and 1 refused, the line reads "3 added, 5 already there (2
// given the new priority), 1 refused", which accounts for 9 words and not 11.
QString summary(const WordImport::Counts& counts, bool update, bool dryRun) {
  QString summary =
      update ? QCoreApplication::translate(
                   "CommandLine",
                   "%1 added, %2 already there (%3 given the new priority), %4 "
                   "refused")
                   .arg(counts.added)
                   .arg(counts.alreadyThere)
                   .arg(counts.updated)
                   .arg(counts.refused)
             : QCoreApplication::translate("CommandLine", "%1 added, %2 already there, %3 refused")
                   .arg(counts.added)
                   .arg(counts.alreadyThere)
                   .arg(counts.refused);
  return dryRun ? QCoreApplication::translate("CommandLine", "Dry run, nothing written: %1")
                      .arg(summary)
                : summary;
}

// What another program wrote to the dictionary meanwhile, and the version an import
// replaces, go where the window keeps what it discards.
bool keepCopy(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  // An empty answer from unsaved::keep becomes false. The signature is the one that
  // keepOtherVersionsWith is given, so the document and write share this function.
  return !unsaved::keep(file, bytes).isEmpty();
}

// run fills this by position, so the order of the members matters: two texts and two flags stand
// side by side, and swapping either pair would still compile.
struct ImportOptions {
  QString list;
  QString into;
  bool update;
  bool dryRun;
};

// Reads the list (or the other dictionary) into `import`; answers the exit status of a failure.
std::optional<int> readInput(const QString& list, WordImport& import) {
  platform::InputFile input(pathOf(list));
  if (input.openFailure())
    return failedWith(
        storage::fileFailure(storage::FileAction::kOpen, pathOf(list), *input.openFailure()));
  std::istream in(&input);
  // Words may already have entered the import when a fault turns up. They never reach the disk,
  // since the caller leaves before it writes.
  const std::optional<InputFault> fault = importInput(in, import, RefusalReport(list, import));
  // To the stream, a read that breaks off looks like the end of the input, so the buffer itself
  // has to be asked. It is asked before the fault is looked at, because a line cut short by the
  // failure could be the cause of that fault.
  if (input.readFailure())
    return failedWith(
        storage::fileFailure(storage::FileAction::kRead, pathOf(list), *input.readFailure()));
  if (fault) return failed(faultText(list, *fault));
  return std::nullopt;
}

// Saves as the window's Save does, the replaced version kept first; answers the exit status
// of a failure.
std::optional<int> write(DictionaryDocument& document, const std::filesystem::path& file,
                         const std::optional<std::vector<std::uint8_t>>& replaced) {
  // The checksums come first: when they are refused, neither a copy nor the dictionary is written.
  if (!document.stampChecksums()) return failed(oneLine(checksumsRefusedText()));
  // There is nothing to keep when the earlier content was not read, as for a dictionary that is
  // being made.
  if (replaced) keepCopy(file, *replaced);
  if (auto failure = document.save(file)) return failedWith(*failure);
  return std::nullopt;
}

// The document is changed in memory only, and the file is written once at the end, after the whole
// input has been read. A failure while reading therefore leaves the dictionary on disk untouched.
int import(const ImportOptions& options) {
  const std::filesystem::path file = pathOf(options.into);
  // Asked before anything is written, because the answer decides twice: whether a failed load ends
  // the import, and whether an unchanged dictionary is written all the same.
  const bool existed = nameTaken(file);
  // Read ahead of the save, which puts the new version in the place of these bytes.
  const std::optional<std::vector<std::uint8_t>> replaced =
      platform::RegularFileReader(file, kLongestKeptFile).wholeContent();
  DictionaryDocument document;
  document.keepOtherVersionsWith(keepCopy);
  // A file that is not there yet is made; the load still marks it as known to be missing.
  if (auto failure = document.load(file); failure && existed) return failedWith(*failure);
  WordImport import(document, options.update);
  if (const std::optional<int> failed = readInput(options.list, import)) return *failed;

  const WordImport::Counts& counts = import.tally();
  // Words already there count only when their priority was updated: 0 added, 40 already there and
  // 0 updated is no change.
  const bool changed = counts.added + counts.updated > 0;
  // An existing dictionary that gains nothing is not rewritten. A missing one is made even when no
  // word was added, unless this is a dry run.
  if (!options.dryRun && (changed || !existed)) {
    if (const std::optional<int> failed = write(document, file, replaced)) return *failed;
  }
  // Told only after the write has succeeded, so the counts never follow a message that nothing was
  // written.
  say(summary(counts, options.update, options.dryRun));
  // One refused word is enough for kSomeRefused, though the others were added. A dry run answers
  // by the same rule, so its status foretells that of the words in the real run.
  return counts.refused > 0 ? kSomeRefused : EXIT_SUCCESS;
}

}  // namespace

// Must run before the command line is parsed, as the parser knows only options that were added to
// it. An option given a value name, such as FILE or LIST, takes a value; --update and --dry-run
// have none and are plain flags.
void describeOptions(QCommandLineParser& parser) {
  const QString file = QStringLiteral("FILE");
  const QString list = QStringLiteral("LIST");
  parser.addOption(QCommandLineOption(
      kExport,
      QCoreApplication::translate(
          "CommandLine",
          "Writes the words of the dictionary FILE as a list: one word per line, a tab and its "
          "priority, in UTF-8."),
      file));
  parser.addOption(
      QCommandLineOption(kOutput,
                         QCoreApplication::translate(
                             "CommandLine", "Writes the list to LIST instead of standard output."),
                         list));
  parser.addOption(QCommandLineOption(
      kImport,
      QCoreApplication::translate(
          "CommandLine",
          "Adds the words of LIST (a list of words, or another dictionary; - for standard input) "
          "to the dictionary that --into names, as Add does."),
      list));
  parser.addOption(QCommandLineOption(
      kInto,
      QCoreApplication::translate(
          "CommandLine", "The dictionary FILE that --import adds to; made when it does not exist."),
      file));
  parser.addOption(QCommandLineOption(
      kUpdate,
      QCoreApplication::translate(
          "CommandLine",
          "Words already in the dictionary take the priority that the input gives them.")));
  parser.addOption(QCommandLineOption(
      kDryRun, QCoreApplication::translate("CommandLine",
                                           "Says what --import would do, and writes nothing.")));
}

// Answers the first rule that the options break, or an empty text when they break none. The order
// matters, since later checks build on the earlier ones.
QString usageError(const QCommandLineParser& parser) {
  const bool exporting = parser.isSet(kExport);
  const bool importing = parser.isSet(kImport);
  if (exporting && importing)
    return QCoreApplication::translate("CommandLine",
                                       "--export and --import cannot be given together.");
  // This also catches the import options beside --export: "--export a.udb --into b.udb" is refused
  // here.
  if (!importing && (parser.isSet(kInto) || parser.isSet(kUpdate) || parser.isSet(kDryRun)))
    return QCoreApplication::translate("CommandLine",
                                       "--into, --update and --dry-run go with --import.");
  if (!exporting && parser.isSet(kOutput))
    return QCoreApplication::translate("CommandLine", "--output goes with --export.");
  // Without a list command a file to open may be named, so the rule on positional arguments must
  // not be reached. Past this line exactly one of the two commands is set.
  if (!exporting && !importing) return {};
  if (!parser.positionalArguments().isEmpty())
    return QCoreApplication::translate("CommandLine",
                                       "No file to open can be named with --export or --import.");
  if (importing && !parser.isSet(kInto))
    return QCoreApplication::translate("CommandLine", "--import needs --into FILE.");
  // --into is known to be set by now. A dictionary that is still to be made cannot be the same
  // file as an existing list, so it passes.
  if (importing && sameFile(parser.value(kImport), parser.value(kInto)))
    return QCoreApplication::translate("CommandLine",
                                       "The list and the dictionary are the same file.");
  // Without --output the list goes to standard output and there is no second name to compare.
  if (exporting && parser.isSet(kOutput) && sameFile(parser.value(kExport), parser.value(kOutput)))
    return QCoreApplication::translate("CommandLine",
                                       "The list would replace the dictionary it is made from.");
  return {};
}

// Nothing comes back when neither command was given, which differs from any exit status, 0
// included. Export would win if both were set, a pair that usageError refuses.
std::optional<int> run(const QCommandLineParser& parser) {
  if (parser.isSet(kExport)) return exportTo(parser.value(kExport), parser.value(kOutput));
  if (parser.isSet(kImport))
    return import(
        {parser.value(kImport), parser.value(kInto), parser.isSet(kUpdate), parser.isSet(kDryRun)});
  return std::nullopt;
}

}  // namespace wordlists
