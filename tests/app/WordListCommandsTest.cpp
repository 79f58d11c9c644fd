// SPDX-License-Identifier: GPL-3.0-or-later
// The word-list commands (--export, --import) of the real program, run as a terminal runs it:
// with no display at all, on real files in a folder of the test's own.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#endif

#include "document/WordListText.h"
#include "platform/system/FailureReason.h"
#include "support/DictionaryBytes.h"
#include "support/FileFixtures.h"
#include "support/PrintQString.h"

namespace {

// Messages as the program writes them, in the system's 8-bit encoding (UTF-8 but on
// Windows), a Windows terminal's line ends made plain.
QString ownLineEnds(const QByteArray& text) {
  return QString::fromLocal8Bit(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Output of one run of the program. `out` stays raw bytes because some tests feed it back in or
// compare it byte for byte, while `err` is decoded text with plain line ends.
struct Ran {
  // -1 stands for a run that did not end normally, so a crash cannot match any of the exit codes 0
  // to 3 the tests expect.
  int status = -1;
  QByteArray out;
  QString err;
};

class WordListCommandsTest : public ::testing::Test {
 protected:
  // Runs before each test on a fresh fixture, so no dictionary, list or kept copy carries over. A
  // failed ASSERT here keeps the test body from running.
  void SetUp() override {
    ASSERT_TRUE(home_.isValid());
    // The first four become the XDG folders that prepare() hands to the program, and "work"
    // becomes its working directory. A name changed here has to change there too.
    for (const char* folder : {"data", "config", "cache", "runtime", "work"})
      ASSERT_TRUE(QDir(home_.path()).mkdir(QLatin1String(folder)));
    // Qt expects the runtime folder to be open to its owner alone and may print a warning
    // otherwise. Several tests compare stderr whole, so one extra line would fail them.
    QFile::setPermissions(home("runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }

  QString home(const QString& name) const { return home_.path() + QLatin1Char('/') + name; }
  // A file of the folder the program runs in.
  QString path(const QString& name) const { return home(QStringLiteral("work/") + name); }
  // Lies below the folder that prepare() sets as XDG_DATA_HOME, so where that variable is honoured
  // only the copies made in this test are found here.
  QString copiesFolder() const { return home(QStringLiteral("data/Quillix/unsaved")); }

  // Creates the file or replaces all of its contents. The ASSERTs end only this helper, not the
  // test that called it, though the failure is still recorded.
  void write(const QString& name, const QByteArray& bytes) const {
    QFile file(path(name));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }
  // A file that cannot be opened gives "(none)" rather than empty bytes, so a failed comparison
  // tells a missing file from an empty one.
  QByteArray read(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
  }
  // The bytes of every copy kept in the unsaved folder.
  std::vector<QByteArray> keptCopies() const {
    std::vector<QByteArray> copies;
    // A folder that does not exist lists no entries, so the result is simply empty when no copy
    // was ever kept. The order is by file name, which need not be the order in which the copies
    // were made.
    for (const QString& name : QDir(copiesFolder()).entryList(QDir::Files, QDir::Name)) {
      QFile file(copiesFolder() + QLatin1Char('/') + name);
      EXPECT_TRUE(file.open(QIODevice::ReadOnly));
      copies.push_back(file.readAll());
    }
    return copies;
  }

  // The program, set up as a terminal without a display starts it.
  void prepare(QProcess& process, const QStringList& arguments) const {
    // Starts from the tester's own environment, so that the program still finds its libraries, and
    // then overrides whatever could change the result.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // QT_QPA_PLATFORM goes too, since a test runner that sets it to a displayless plugin would
    // hide a command that wrongly needs a display. LANGUAGE goes because it can outrank LC_ALL in
    // the choice of translations.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE"})
      environment.remove(QLatin1String(name));
    // Fixes both the encoding of the messages and the sort order of exports: in this locale words
    // sort by code point, which the export test relies on.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home(QStringLiteral("config")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home(QStringLiteral("cache")));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home(QStringLiteral("runtime")));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(home(QStringLiteral("work")));
    // QUILLIX_PROGRAM must be a string literal defined by the build, because QStringLiteral
    // accepts nothing else.
    process.setProgram(QStringLiteral(QUILLIX_PROGRAM));
    process.setArguments(arguments);
  }

  // Waits for a process that is already started and collects its results. Tests that need their
  // own child setup or have to act while the program runs call prepare(), start() and this; the
  // others go through quillix().
  static Ran finished(QProcess& process) {
    EXPECT_TRUE(process.waitForFinished(60000));
    // The exit code means something only after a normal exit, hence the check before it is used.
    Ran ran{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            process.readAllStandardOutput(), ownLineEnds(process.readAllStandardError())};
    return ran;
  }

  // Runs the program from start to end with `input` as its standard input.
  Ran quillix(const QStringList& arguments, const QByteArray& input = {}) const {
    QProcess process;
    prepare(process, arguments);
    process.start();
    EXPECT_TRUE(process.waitForStarted());
    process.write(input);
    // Gives the program its end of input once everything written has gone out. An import that
    // reads its list from "-" would otherwise wait until the timeout.
    process.closeWriteChannel();
    return finished(process);
  }

  // Imports a list of these bytes into `file`.
  Ran import(const QByteArray& list, const QString& file = QStringLiteral("d.udb"),
             const QStringList& more = {}) const {
    // The list has the same name each time, which is why the expected messages start with
    // "list.txt:" and a line number. A second import in the same test overwrites it.
    write(QStringLiteral("list.txt"), list);
    return quillix(QStringList{QStringLiteral("--import"), QStringLiteral("list.txt"),
                               QStringLiteral("--into"), file} +
                   more);
  }

 private:
  QTemporaryDir home_;
};

// Joins the lines and ends the last one as well, as the program's messages and exports end.
QString lines(const QStringList& lines) {
  return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// n distinct words of two characters, n at most 625, all of them low code units: a dictionary
// full of them still has checksums that fit.
std::vector<std::u16string> twoCharacterWords(std::size_t n) {
  // These 25 characters give 25 * 25 = 625 pairs. Word i takes its first character from i / 25 and
  // its second from i % 25, so word 0 is "!!" and word 26 is two double quotes. A larger n would
  // index past the end.
  const std::u16string_view characters = u"!\"#$%&'()*+,-./0123456789";
  std::vector<std::u16string> words;
  for (std::size_t i = 0; i < n; ++i)
    words.push_back({characters[i / characters.size()], characters[i % characters.size()]});
  return words;
}

// One word to a line and no priority, so an import gives each of them priority 1, stored as usage
// 24.
QByteArray listOf(const std::vector<std::u16string>& words) {
  QByteArray list;
  for (const std::u16string& word : words) list += QString::fromStdU16String(word).toUtf8() + '\n';
  return list;
}

// ---- export and import give back what they took -------------------------------------------

TEST_F(WordListCommandsTest, ExportThenImportIntoAnEmptyDictionaryGivesBackWordsAndPriorities) {
  // Covers both ends of the priority range (usage 24 is priority 1, usage 248 is priority 29), a
  // capital, letters outside ASCII, and a word that itself holds a tab.
  const std::vector<udb::Word> words = {{u"zebra", 24},       {u"\u00E9t\u00E9", 248},
                                        {u"tab\there", 96},   {u"stra\u00DFe", 136},
                                        {u"\u00C9cole", 200}, {u"apple", 32}};
  write(QStringLiteral("mine.udb"), udb::savedImage(words));

  // Without --output the list goes to standard output, and a clean export says nothing on stderr.
  const Ran exported = quillix({QStringLiteral("--export"), QStringLiteral("mine.udb")});
  ASSERT_EQ(exported.status, 0) << exported.err.toStdString();
  EXPECT_EQ(exported.err, QString());
#ifndef _WIN32
  // The window's order in this locale, where the code points decide.
  EXPECT_EQ(QString::fromUtf8(exported.out),
            lines({"apple\t2", "stra\u00DFe\t15", "tab\there\t10", "zebra\t1", "\u00C9cole\t23",
                   "\u00E9t\u00E9\t29"}));
#endif

  // The list is passed on exactly as exported, and new.udb does not exist yet, so this import has
  // to create it.
  const Ran imported = import(exported.out, QStringLiteral("new.udb"));
  ASSERT_EQ(imported.status, 0) << imported.err.toStdString();
  EXPECT_EQ(imported.err, "6 added, 0 already there, 0 refused\n");
  // Made in the list's order, with both checksums, as a save of a fresh window writes it.
  std::vector<udb::Word> inListOrder;
  for (const QString& line : QString::fromUtf8(exported.out).split('\n', Qt::SkipEmptyParts)) {
    // The last tab separates the priority, because a word may hold tabs too: "tab\there\t10" has
    // to split into "tab\there" and 10. The next statement turns the priority back into a usage,
    // priority * 8 + 16, so 10 becomes 96.
    const qsizetype tab = line.lastIndexOf('\t');
    inListOrder.push_back({line.left(tab).toStdU16String(),
                           static_cast<std::uint16_t>(line.mid(tab + 1).toInt() * 8 + 16)});
  }
  EXPECT_EQ(inListOrder.size(), words.size());
  // With the sizes equal, finding each original exactly once proves that both lists hold the same
  // words and usages in whatever order. This also covers Windows, where the order itself is not
  // checked.
  for (const udb::Word& word : words) {
    EXPECT_EQ(std::count_if(inListOrder.begin(), inListOrder.end(),
                            [&](const udb::Word& got) {
                              return got.text == word.text && got.usage == word.usage;
                            }),
              1);
  }
  // The expected bytes are built from the list's order, not from that of `words`, because an
  // import appends words as it reads them.
  EXPECT_EQ(read(QStringLiteral("new.udb")), udb::oracleImageOf(inListOrder));
  // Exports the new file again, this time to a file. Standard output must stay empty, and the text
  // must equal the first export byte for byte, which closes the round trip.
  const Ran again = quillix({QStringLiteral("--export"), QStringLiteral("new.udb"),
                             QStringLiteral("--output"), QStringLiteral("again.txt")});
  EXPECT_EQ(again.status, 0) << again.err.toStdString();
  EXPECT_EQ(again.out, QByteArray());
  EXPECT_EQ(read(QStringLiteral("again.txt")), exported.out);
}

TEST_F(WordListCommandsTest, AWordNoLineCanHoldIsLeftOutAndSaid) {
  // The file is put together by hand: its second word would break into two lines, and its third
  // starts with half a surrogate pair, which has no UTF-8 form.
  write(QStringLiteral("odd.udb"), udb::header(4096, 15, 3) + udb::entry(24, "one") +
                                       udb::entry(24, QStringLiteral("two\nlines")) +
                                       udb::entry(24, QString(QChar(0xD800)) + "x"));
  const Ran exported = quillix({QStringLiteral("--export"), QStringLiteral("odd.udb")});
  // Status 1 means that the command did its work but left something out. The word that can be a
  // line is still exported.
  EXPECT_EQ(exported.status, 1);
  EXPECT_EQ(exported.out, "one\t1\n");
  const QString why = QStringLiteral(
      ": word %1 cannot be a line of text (it holds a line break, a zero or half of a surrogate "
      "pair) and is left out.\n");
  // In the window's order, which is the locale's.
  QStringList told = exported.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  // Sorting both sides the same way makes the check independent of the locale. The numbers 2 and 3
  // are the words' places in the file, not in the exported list.
  told.sort();
  EXPECT_EQ(told,
            QStringList({"odd.udb" + why.arg(2).trimmed(), "odd.udb" + why.arg(3).trimmed()}));
}

TEST_F(WordListCommandsTest, ExportOfWhatIsNoDictionaryFailsWithTheWindowsMessage) {
  // A folder that carries a dictionary's name exists but is no regular file, so it has to fail
  // with a different reason than a missing file.
  ASSERT_TRUE(QDir(path(".")).mkdir(QStringLiteral("folder.udb")));
  // A missing file's reason is the system's own: errno's words, or on Windows its error 2's.
#ifdef _WIN32
  const int missing = 2;
#else
  const int missing = ENOENT;
#endif
  // The wording is taken from the system at run time rather than written out here, since it
  // differs between platforms.
  const QString missingReason = QString::fromStdString(platform::systemErrorText(missing, {}));
  for (const auto& [name, reason] :
       {std::pair{"folder.udb", QStringLiteral("It is not a regular file.")},
        std::pair{"missing.udb", missingReason}}) {
    const Ran exported = quillix({QStringLiteral("--export"), QLatin1String(name)});
    // Status 3 means that the command failed as a whole. Standard output must stay empty then, so
    // that a redirected export never holds half a list.
    EXPECT_EQ(exported.status, 3) << name;
    EXPECT_EQ(exported.out, QByteArray()) << name;
    EXPECT_EQ(exported.err, QStringLiteral("Cannot open file \"%1\". %2\nNothing was written.\n")
                                .arg(QLatin1String(name), reason));
  }
}

// ---- every line under the rules of the window's Add ---------------------------------------

TEST_F(WordListCommandsTest, EveryRefusalIsToldWithItsLineAndTheRestIsAdded) {
  write(QStringLiteral("d.udb"), udb::savedImage({{u"kept", 48}}));
  const QByteArray list =
      "Hello World\n"  // 1: added as helloworld, priority 1
      "{}|~ \n"        // 2: nothing left
      "\n"             // 3: blank
      "word\t0\n"      // 4: priority too low
      "word\t30\n"     // 5: too high
      "word\tfive\n"   // 6: no number
      "word\t\n"       // 7: no priority after the tab
      "KEPT\t9\n"      // 8: already there, left as it is
      "\t5\n"          // 9: no word before the tab
      " \t \n"         // 10: blank
      "a{b}c\t 12 \n"  // 11: added as abc, priority 12
      + QByteArray(wordlist::kLongestLine + 1, 'x') +
      "\n"             // 12
      "helloworld\n";  // 13: already there
  const Ran ran = import(list);
  // Refused lines make the status 1, although the other lines were added and the file was written.
  EXPECT_EQ(ran.status, 1);
  const QString priority = "The priority after the tab must be a whole number from 1 to 29.";
  const QString nothing =
      "Nothing is left of the word once spaces and { } \u00AC | ~ are taken out.";
  // The 13 lines split into 2 added (1 and 11), 2 already there (8 and 13), 7 refused, and 2 blank
  // ones (3 and 10) that are neither counted nor reported. Words already there get no message of
  // their own.
  EXPECT_EQ(ran.err,
            lines({"list.txt:2: " + nothing, "list.txt:4: " + priority, "list.txt:5: " + priority,
                   "list.txt:6: " + priority, "list.txt:7: " + priority, "list.txt:9: " + nothing,
                   "list.txt:12: The line is too long to be a word.",
                   "2 added, 2 already there, 7 refused"}));
  // New words follow the old ones in list order. "abc" has priority 12, so its usage is 12 * 8 +
  // 16 = 112, and "kept" still has its 48.
  EXPECT_EQ(read(QStringLiteral("d.udb")),
            udb::oracleImageOf({{u"kept", 48}, {u"helloworld", 24}, {u"abc", 112}}));
}

TEST_F(WordListCommandsTest, UpdateGivesWordsAlreadyThereThePriorityOfTheList) {
  // One word for each outcome of --update: "one" goes from 24 to 7 * 8 + 16 = 72; "two" has no
  // priority in the list and keeps its 48; "three" is given 6, which is the 64 it already has;
  // "four" is new and gets 40.
  write(QStringLiteral("d.udb"), udb::savedImage({{u"one", 24}, {u"two", 48}, {u"three", 64}}));
  const Ran ran = import("one\t7\ntwo\nthree\t6\nfour\t3\n", QStringLiteral("d.udb"),
                         {QStringLiteral("--update")});
  EXPECT_EQ(ran.status, 0);
  // Only "one" counts as given a new priority, since "three" is offered the value it already
  // holds.
  EXPECT_EQ(ran.err, "1 added, 3 already there (1 given the new priority), 0 refused\n");
  EXPECT_EQ(read(QStringLiteral("d.udb")),
            udb::oracleImageOf({{u"one", 72}, {u"two", 48}, {u"three", 64}, {u"four", 40}}));
}

TEST_F(WordListCommandsTest, DryRunSaysWhatWouldHappenAndWritesNothing) {
  const QByteArray before = udb::savedImage({{u"one", 24}});
  write(QStringLiteral("d.udb"), before);
  // The same list is tried on a dictionary that exists and on one that does not. "one" is already
  // there in the first and would be added to the second, which is why the two counts differ.
  for (const QString& file : {QStringLiteral("d.udb"), QStringLiteral("new.udb")}) {
    const Ran ran = import("one\t7\nx\t99\nnew\n", file,
                           {QStringLiteral("--dry-run"), QStringLiteral("--update")});
    // The refused priority 99 sets the status just as in a real import, so a dry run foretells the
    // exit code too.
    EXPECT_EQ(ran.status, 1);
    // Only the end is compared, because the message about the refused line comes before the
    // summary.
    EXPECT_TRUE(ran.err.endsWith(
        "Dry run, nothing written: " +
        QString(file == "d.udb"
                    ? "1 added, 1 already there (1 given the new priority), 1 refused\n"
                    : "2 added, 0 already there (0 given the new priority), 1 refused\n")))
        << ran.err.toStdString();
  }
  // A dry run must leave no trace: the old file keeps its bytes, the new one is not created, and
  // no copy is kept.
  EXPECT_EQ(read(QStringLiteral("d.udb")), before);
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("new.udb"))));
  EXPECT_TRUE(keptCopies().empty());
}

TEST_F(WordListCommandsTest, WhenTheRoomRunsOutTheRestIsRefusedAndCounted) {
  // 509 words of two characters leave room for one of a single letter, not for a longer one.
  std::vector<std::u16string> words = twoCharacterWords(509);
  // The header and 509 entries of 8 bytes take 10 + 4072 = 4082 of 4096 bytes. "toolong" needs 18
  // and is refused, "z" needs 6 and brings the total to 4088. "zz" would end exactly at 4096 and
  // is expected to be refused, while "y" still goes in and makes 4094.
  QByteArray list = listOf(words) + "toolong\nz\nzz\ny\nyy\n!!\nxx\n";
  const Ran ran = import(list);
  EXPECT_EQ(ran.status, 1);
  const QString room =
      "Not enough space in Dictionary to add word! Please delete one or more words and try again";
  EXPECT_EQ(ran.err,
            lines({"list.txt:510: " + room, "list.txt:512: " + room, "list.txt:514: " + room,
                   "list.txt:514: The dictionary is full: the words after this one that it does "
                   "not hold already are refused without a message.",
                   "511 added, 1 already there, 4 refused"}));
  words.push_back(u"z");
  words.push_back(u"y");
  EXPECT_EQ(read(QStringLiteral("d.udb")), udb::oracleImage(words));
}

TEST_F(WordListCommandsTest, AHundredThousandLinesAreRefusedForRoomQuicklyInBoundedMemory) {
#if defined(_WIN32) || defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "limits the child's data with POSIX's limit, which the sanitizer outgrows";
#else
  std::vector<udb::Word> words;
  // 510 words take 10 + 510 * 8 = 4090 bytes, so the dictionary counts as full from the first line
  // of the list on.
  for (const std::u16string& text : twoCharacterWords(510)) words.push_back({text, 24});
  const QByteArray full = udb::savedImage(words);
  write(QStringLiteral("d.udb"), full);
  QByteArray list;
  // The number at the end makes each word distinct, so none can be passed over as a repeat of an
  // earlier one.
  for (int i = 0; i < 100000; ++i)
    list += "a-word-long-enough-that-keeping-the-lines-would-cost-megabytes-" +
            QByteArray::number(i) + "\t3\n";
  write(QStringLiteral("list.txt"), list);
  QProcess process;
  prepare(process, {QStringLiteral("--import"), QStringLiteral("list.txt"),
                    QStringLiteral("--into"), QStringLiteral("d.udb")});
  // The program needs about 2 MB of data of its own; the lines would take 17 MB more.
  process.setChildProcessModifier([] {
    // Runs in the child between fork and exec, and the limit outlives the exec. Both the soft and
    // the hard limit are 8 MiB, so a program that kept all the lines would run out of memory and
    // not reach its summary.
    const rlimit data{8 << 20, 8 << 20};
    setrlimit(RLIMIT_DATA, &data);
  });
  const auto start = std::chrono::steady_clock::now();
  process.start();
  const Ran ran = finished(process);
  // The time includes starting the process, so the bound is generous. It is there to catch work
  // that grows far faster than the number of lines.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(ran.status, 1);
  const QString room =
      "Not enough space in Dictionary to add word! Please delete one or more words and try again";
  // The first refusal and the closing message are all that is told. The other 99999 lines show
  // only in the count.
  EXPECT_EQ(ran.err, lines({"list.txt:1: " + room,
                            "list.txt:1: The dictionary is full: the words after this one that it "
                            "does not hold already are refused without a message.",
                            "0 added, 0 already there, 100000 refused"}));
  EXPECT_EQ(read(QStringLiteral("d.udb")), full);
#endif
}

// ---- what the input is --------------------------------------------------------------------

struct InputCase {
  // Also ends the name of the generated test, so it may hold only letters and digits and must be
  // unique.
  const char* name;
  QByteArray list;
  int status;
  const char* err;
  // Give these words priority 1 or none in the list, because the expected image is built from the
  // texts alone.
  std::vector<std::u16string> words;  // in d.udb afterwards; nothing: left as it was
};

// GoogleTest finds this by its argument type and prints the case's name in messages instead of the
// raw bytes of the struct.
void PrintTo(const InputCase& c, std::ostream* out) { *out << c.name; }

class WordListInputTest : public WordListCommandsTest,
                          public ::testing::WithParamInterface<InputCase> {};

TEST_P(WordListInputTest, IsReadAsTextOrRefusedWhole) {
  const InputCase& c = GetParam();
  const QByteArray before = udb::savedImage({{u"old", 24}});
  write(QStringLiteral("d.udb"), before);
  const Ran ran = import(c.list);
  EXPECT_EQ(ran.status, c.status);
  EXPECT_EQ(ran.err, QString::fromUtf8(c.err));
  std::vector<std::u16string> words = {u"old"};
  words.insert(words.end(), c.words.begin(), c.words.end());
  // After status 3 the file must hold its old bytes, even if good lines came before the bad one.
  // Otherwise the case's words follow "old", and the empty list leaves "old" alone.
  EXPECT_EQ(read(QStringLiteral("d.udb")), c.status == 3 ? before : udb::oracleImage(words));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, WordListInputTest,
    ::testing::Values(
        InputCase{"CrLfAndByteOrderMark",
                  "\xEF\xBB\xBFone\r\ntwo\t1\r\n\r\nthree",
                  0,
                  "3 added, 0 already there, 0 refused\n",
                  {u"one", u"two", u"three"}},
        InputCase{"InvalidUtf8",
                  "one\ntwo\nth\xFF"
                  "ree\nfour\n",
                  3,
                  "list.txt:3: The line is not UTF-8 text.\nNothing was written.\n",
                  {}},
        InputCase{"Overlong",
                  "one\n\xC0\xAF\n",
                  3,
                  "list.txt:2: The line is not UTF-8 text.\nNothing was written.\n",
                  {}},
        InputCase{"Surrogate",
                  "\xED\xA0\x80\n",
                  3,
                  "list.txt:1: The line is not UTF-8 text.\nNothing was written.\n",
                  {}},
        InputCase{"CutShortAtTheEnd",
                  "one\ntw\xC3",
                  3,
                  "list.txt:2: The line is not UTF-8 text.\nNothing was written.\n",
                  {}},
        InputCase{"ZeroByteInText",
                  QByteArrayLiteral("one\ntwo\nthree\0four\n") + QByteArray(5000, 'x'),
                  3,
                  "list.txt:3: The line holds a zero byte: this is neither a list of words nor a "
                  "dictionary.\nNothing was written.\n",
                  {}},
        InputCase{"ZeroByteFarOn",
                  QByteArray(5000, 'x') + QByteArrayLiteral("\n\0"),
                  3,
                  "list.txt:1: Not enough space in Dictionary to add word! Please delete one or "
                  "more words and try again\n"
                  "list.txt:2: The line holds a zero byte: this is neither a list of words nor a "
                  "dictionary.\nNothing was written.\n",
                  {}},
        InputCase{"BinaryData",
                  udb::header(1, 2, 3) + udb::entry(24, "ab") + "\x01\x02",
                  3,
                  "list.txt:1: The line holds a zero byte: this is neither a list of words nor a "
                  "dictionary.\nNothing was written.\n",
                  {}},
        InputCase{"EmptyList", "", 0, "0 added, 0 already there, 0 refused\n", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WordListCommandsTest, AnotherDictionaryIsMergedWordForWord) {
  write(QStringLiteral("d.udb"), udb::savedImage({{u"shared", 24}, {u"mine", 40}}));
  // Its words enter as loading takes them: capitals and spaces stay, usages rounded.
  write(QStringLiteral("other.udb"),
        udb::savedImage({{u"London", 100}, {u"shared", 200}, {u"two words", 300}}));
  // The order matters, as the second run starts from the file the first one wrote. Without
  // --update "London" and "two words" are added and "shared" keeps its 24. With it all three are
  // there, and only "shared" changes, to 200.
  for (const QStringList& more : {QStringList{}, QStringList{QStringLiteral("--update")}}) {
    const Ran ran = quillix(QStringList{QStringLiteral("--import"), QStringLiteral("other.udb"),
                                        QStringLiteral("--into"), QStringLiteral("d.udb")} +
                            more);
    EXPECT_EQ(ran.status, 0);
    EXPECT_EQ(ran.err, more.isEmpty()
                           ? "2 added, 1 already there, 0 refused\n"
                           : "0 added, 3 already there (1 given the new priority), 0 refused\n");
  }
  // Usage 100 is stored as 96 and 300 as 248, the highest allowed. Since the comparison uses the
  // rounded values, the second run does not count those two as changed.
  EXPECT_EQ(
      read(QStringLiteral("d.udb")),
      udb::oracleImageOf({{u"shared", 200}, {u"mine", 40}, {u"London", 96}, {u"two words", 248}}));
}

// Here "-" names standard input. The dictionary does not exist beforehand and is created with
// priority 4 as usage 4 * 8 + 16 = 48.
TEST_F(WordListCommandsTest, AListFromStandardInput) {
  const Ran ran = quillix({QStringLiteral("--import"), QStringLiteral("-"),
                           QStringLiteral("--into"), QStringLiteral("d.udb")},
                          "piped\t4\n");
  EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
  EXPECT_EQ(read(QStringLiteral("d.udb")), udb::oracleImageOf({{u"piped", 48}}));
}

TEST_F(WordListCommandsTest, ChecksumsThatDoNotFitWriteNothing) {
  // Eighty words of nine characters sum to more than 65535, though they have room.
  QByteArray list;
  // Each word is "wordsof", a letter and a digit from 0 to 3, so all 80 differ. They need only 10
  // + 80 * 22 = 1770 bytes, but "wordsof" alone sums to 772, and 80 * (772 + 97) = 69520 is
  // already too much for 16 bits.
  for (int i = 0; i < 80; ++i)
    list += "wordsof" + QByteArray(1, static_cast<char>('a' + i % 26)) +
            QByteArray::number(i / 26) + "\n";
  const Ran ran = import(list);
  EXPECT_EQ(ran.status, 3);
  EXPECT_EQ(ran.err,
            "Unable to calculate Priority Checksum Please try deleting one or more words from the "
            "dictionary, if this fails please send a copy of the dictionary and details of this "
            "error to the contact address in the help file\nNothing was written.\n");
  // The checksums are worked out before anything is written, so a failure must not leave even an
  // empty file behind.
  EXPECT_FALSE(QFile::exists(path(QStringLiteral("d.udb"))));
}

// ---- the file written, and what it replaces -----------------------------------------------

TEST_F(WordListCommandsTest, TheReplacedVersionIsKeptAsACopy) {
#ifdef _WIN32
  GTEST_SKIP() << "the user's data folder comes from the registry there, shared by every test";
#endif
  const QByteArray before = udb::savedImage({{u"old", 24}});
  write(QStringLiteral("d.udb"), before);
  EXPECT_EQ(import("new\n").status, 0);
  EXPECT_EQ(read(QStringLiteral("d.udb")), udb::oracleImage({u"old", u"new"}));
  // The copy must hold the exact bytes of the replaced file, not a dictionary encoded anew from
  // its words.
  EXPECT_EQ(keptCopies(), std::vector<QByteArray>{before});
  // Nothing changes: nothing is written, nothing kept.
  EXPECT_EQ(import("new\n").err, "0 added, 1 already there, 0 refused\n");
  // Still the one copy from the first import.
  EXPECT_EQ(keptCopies().size(), 1u);
}

TEST_F(WordListCommandsTest, TheListAndTheDictionaryAreNeverTheSameFile) {
  const QByteArray before = udb::savedImage({{u"old", 24}});
  write(QStringLiteral("d.udb"), before);
  // Another spelling of the same path, so comparing the two arguments as text would not be enough.
  std::vector<QStringList> refused = {{"--import", "d.udb", "--into", "./d.udb"}};
#ifndef _WIN32
  // On Unix this makes a symbolic link, which has to be followed to see that both names lead to
  // one file. The export is tried as well, since its text would overwrite the dictionary it reads.
  ASSERT_TRUE(QFile::link(path(QStringLiteral("d.udb")), path(QStringLiteral("link.udb"))));
  refused.push_back({"--import", "link.udb", "--into", "d.udb"});
  refused.push_back({"--export", "d.udb", "--output", "link.udb"});
#endif
  for (const QStringList& arguments : refused) {
    const Ran ran = quillix(arguments);
    // Status 2 is for a command line that cannot be carried out as given, which is also why the
    // message ends by pointing to --help.
    EXPECT_EQ(ran.status, 2) << arguments.join(' ').toStdString();
    EXPECT_TRUE(ran.err.endsWith("Try 'quillix --help' for more information.\n"))
        << ran.err.toStdString();
  }
  EXPECT_EQ(read(QStringLiteral("d.udb")), before);
}

TEST_F(WordListCommandsTest, AReadOnlyDictionaryIsReportedAndLeftAsItWas) {
#ifdef _WIN32
  GTEST_SKIP() << "locks a folder with mode bits and runs as another user";
#else
  ASSERT_TRUE(QDir(path(".")).mkdir(QStringLiteral("locked")));
  const QByteArray before = udb::savedImage({{u"old", 24}});
  write(QStringLiteral("locked/d.udb"), before);
  write(QStringLiteral("list.txt"), "new\n");
  // The child may run as a different user than the one who made this file. It has to be able to
  // read the list, or the import would fail for the wrong reason.
  fixtures::openToEveryone(path(QStringLiteral("list.txt")).toStdString());
  // The file may be read but not written, so the import gets as far as saving and fails only
  // there.
  ASSERT_TRUE(fixtures::lockInItsFolder(path(QStringLiteral("locked/d.udb")).toStdString(), 0444));
  QProcess process;
  prepare(process, {QStringLiteral("--import"), QStringLiteral("list.txt"),
                    QStringLiteral("--into"), QStringLiteral("locked/d.udb")});
  // Root may write anything: the import runs as a user whom the modes bind.
  process.setChildProcessModifier([] {
    // The order is needed: once setuid has given up root, the process may no longer change its
    // groups. If a step fails, _exit ends the child without running the exit handlers it inherited
    // from the test program, and 99 cannot be taken for the expected 3.
    if (fixtures::runningAsRoot() &&
        (::setgroups(0, nullptr) != 0 || ::setgid(fixtures::unprivilegedGroup()) != 0 ||
         ::setuid(fixtures::unprivilegedUser()) != 0))
      ::_exit(99);
  });
  process.start();
  const Ran ran = finished(process);
  EXPECT_EQ(ran.status, 3);
  EXPECT_EQ(ran.err,
            "Cannot save file \"locked/d.udb\". Permission denied\nNothing was written.\n");
  // A failed save must leave the old file whole, not cut short or partly replaced.
  EXPECT_EQ(read(QStringLiteral("locked/d.udb")), before);
#endif
}

TEST_F(WordListCommandsTest, WhatAnotherProgramWroteMeanwhileIsKeptAsACopy) {
#ifdef _WIN32
  GTEST_SKIP() << "the list comes through a FIFO";
#else
  const QByteArray before = udb::savedImage({{u"old", 24}});
  const QByteArray theirs = udb::savedImage({{u"theirs", 24}});
  write(QStringLiteral("d.udb"), before);
  // A FIFO lets the test hold the program at a known point: after it has read the dictionary and
  // before it has its list.
  ASSERT_TRUE(fixtures::makeFifo(path(QStringLiteral("list")).toStdString()));
  QProcess process;
  prepare(process, {QStringLiteral("--import"), QStringLiteral("list"), QStringLiteral("--into"),
                    QStringLiteral("d.udb")});
  process.start();
  // The list is opened once the dictionary is read: then another program writes it.
  int fifo = -1;
  for (int tries = 0; fifo < 0 && tries < 2000; ++tries) {
    // Opening a FIFO for writing with O_NONBLOCK fails as long as nobody has it open for reading.
    // Success therefore tells that the program has reached its list. The loop gives up after 2000
    // tries of 10 ms, about 20 seconds.
    fifo = ::open(path(QStringLiteral("list")).toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
    if (fifo < 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ASSERT_GE(fifo, 0);
  // Has to come before the list is sent, because the program can finish its import as soon as it
  // has the list and its end.
  write(QStringLiteral("d.udb"), theirs);
  // Closing the FIFO afterwards is what ends the list; until then the program would wait for more
  // lines.
  ASSERT_EQ(::write(fifo, "new\n", 4), 4);
  ::close(fifo);
  const Ran ran = finished(process);
  EXPECT_EQ(ran.status, 0) << ran.err.toStdString();
  // The result is built on the version read at the start, so "theirs" is not merged into it and
  // survives only as a copy.
  EXPECT_EQ(read(QStringLiteral("d.udb")), udb::oracleImage({u"old", u"new"}));
  std::vector<QByteArray> copies = keptCopies();
  // Both sides are sorted because the names of the copies, and with them their order, are not part
  // of what is tested.
  std::sort(copies.begin(), copies.end());
  std::vector<QByteArray> expected = {before, theirs};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(copies, expected);
#endif
}

}  // namespace
