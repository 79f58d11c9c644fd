// SPDX-License-Identifier: GPL-3.0-or-later
// The window's file commands against a hostile disk: read errors, memory that runs out,
// special files, other owners and locked folders. Nothing the user had is lost or replaced by
// what is not a dictionary, nothing blocks, and every failure is reported. Steps that need
// their own limits or user run in a child process, which reports what its window showed.
#ifndef _WIN32
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QAction>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <ostream>
#include <random>
#include <string>

#include "support/FileFixtures.h"
#include "support/WindowTest.h"

namespace fs = std::filesystem;

namespace {

using fixtures::RunAs;

// Why a case cannot run on Windows.
constexpr char kNoFaultShim[] =
    "the fault shim is a preloaded library, which Windows does not load";
constexpr char kNoModeBits[] = "Windows has no mode bit that takes reading away";

// Sixty three-letter words at priority 1: the first 200 bytes of the file hold 19 of them.
QByteArray sixtyWords() {
  std::vector<udb::Word> words;
  for (int i = 0; i < 60; ++i) {
    words.push_back(
        {{u'w', static_cast<char16_t>(u'0' + i / 10), static_cast<char16_t>(u'0' + i % 10)}, 24});
  }
  return udb::savedImage(words);
}

const QByteArray kTwoWords = udb::savedImage({{u"alpha", 24}, {u"beta", 24}});
const QByteArray kThreeWords = udb::savedImage({{u"alpha", 24}, {u"beta", 24}, {u"gamma", 24}});

// What the window showed after a step, as a child process reports it.
struct Shown {
  QString title;
  QString status;
  int rows = -1;
  int words = -1;
  int dialogs = -1;    // file dialogs asked for
  QStringList errors;  // texts of the error boxes
};

class FileSafetyTest : public WindowTest {
 protected:
  void TearDown() override {
    for (const char* name :
         {"FAULTSHIM_PATH", "FAULTSHIM_READ", "FAULTSHIM_SYNC", "FAULTSHIM_RENAME"})
      qunsetenv(name);
    WindowTest::TearDown();
  }

  void open(const QString& path) {
    dialogAnswers.push_back(path);
    action("Open1")->trigger();
  }

  void saveAs(const QString& path) {
    dialogAnswers.push_back(path);
    action("SaveAs1")->trigger();
  }

  Shown now() const {
    Shown shown{shownTitle(),
                shownStatus(),
                rowCount(),
                static_cast<int>(form->document().words().count()),
                static_cast<int>(dialogRequests.size()),
                {}};
    for (const auto& [kind, text] : messages)
      if (kind == platform::MessageKind::kError) shown.errors << text;
    return shown;
  }

  // Runs `step` in a child process and answers what its window showed afterwards.
  Shown inChild(const std::function<void()>& step, RunAs as) {
    const auto report = fixtures::runInChild(
        [&] {
          step();
          const Shown shown = now();
          return QStringList{shown.title, shown.status, QString::number(shown.rows),
                             QString::number(shown.words), QString::number(shown.dialogs)}
              .join('\n')
              .append('\n')
              .append(shown.errors.join('\n'))
              .toStdString();
        },
        as);
    if (!report) return {};
    QStringList lines = QString::fromStdString(*report).split('\n');
    Shown shown{lines.value(0),         lines.value(1),         lines.value(2).toInt(),
                lines.value(3).toInt(), lines.value(4).toInt(), lines.mid(5)};
    shown.errors.removeAll(QString());
    return shown;
  }

  fs::path fsPath(const QString& path) const { return platform::toFileSystemPath(path); }
};

// ---- reading: only the end of the file means "cut short" ------------------------------------

// Why this build cannot cap its address space, or nullptr.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kNoAddressLimit = "an address-space limit cannot be set under ASan";
#elif defined(_WIN32)
constexpr const char* kNoAddressLimit = "Windows has no limit on a process's address space";
#else
constexpr const char* kNoAddressLimit = nullptr;
#endif

#ifndef _WIN32

// Grows the stack by a few megabytes; it keeps that size, so a later address-space cap does
// not stop it from growing.
[[gnu::noinline]] void growStack() {
  volatile char reserve[4 << 20];
  for (std::size_t i = 0; i < sizeof reserve; i += 4096) reserve[i] = 0;
}

// Leaves the child about `spare` bytes to allocate: its address space is capped where it is,
// the free memory already inside it is taken up, and `spare` bytes of that are given back.
void leaveMemory(std::size_t spare) {
  growStack();
  std::vector<void*> blocks;
  blocks.reserve(std::size_t{1} << 22);
  std::ifstream statm("/proc/self/statm");
  rlim_t pages = 0;
  statm >> pages;
  const rlim_t limit = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
  const rlimit capped{limit, limit};
  setrlimit(RLIMIT_AS, &capped);
  for (std::size_t size : {65536, 1024, 64}) {
    while (blocks.size() < blocks.capacity()) {
      void* block = std::malloc(size);
      if (block == nullptr) break;
      blocks.push_back(block);
    }
  }
  for (std::size_t i = 0; i < blocks.size() && spare >= 65536; ++i, spare -= 65536)
    std::free(blocks[i]);  // the first blocks taken are the large ones
}
#else
void leaveMemory(std::size_t) { ADD_FAILURE() << kNoAddressLimit; }
#endif

struct ReadCase {
  const char* name;
  RunAs as;
  bool needsAddressLimit;
  void (*prepare)(const QString& path);  // spoils the sixty-word file
  void (*fault)();                       // in the child, before the Open
  const char* error;                     // %1 the file; empty when the load succeeds
  int rows;
  const char* notOnWindows = nullptr;  // why the case cannot run there
};

void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }

void untouched(const QString&) {}
void noFault() {}

void cutShortAt200(const QString& path) { QFile::resize(path, 200); }

void failReadsAt200() {
  qputenv("FAULTSHIM_PATH", "dict.udb");
  qputenv("FAULTSHIM_READ", "5@200");  // EIO
}

void takeAwayReading(const QString& path) { QFile::setPermissions(path, {}); }

// Far too many words to hold: each of 1024 entries claims 65,536 distinct units (sparse).
void hungryForWords(const QString& path) {
  QFile file(path);
  constexpr qint64 kEntry = 4 + 2 * 65536;
  const char header[10] = {0, 0x10, 0, 0, 0, 0, 15, 0, 0x00, 0x04};
  bool written = file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                 file.resize(10 + 1024 * kEntry) &&
                 file.write(header, sizeof header) == sizeof header;
  for (qint64 i = 0; i < 1024; ++i) {
    const char entry[6] = {24,
                           0,
                           char(0xFF),
                           char(0xFF),
                           static_cast<char>(i & 0xFF),
                           static_cast<char>(0x40 + (i >> 8))};
    written =
        written && file.seek(10 + i * kEntry) && file.write(entry, sizeof entry) == sizeof entry;
  }
  ASSERT_TRUE(written);
}

// 65,535 distinct two-unit words: a few megabytes as words, ten times that as rows. Their units
// are CJK ideographs, inside the Basic Multilingual Plane and clear of the surrogates.
void hungryForRows(const QString& path) {
  QByteArray file = udb::header(4096, 15, 65535);
  for (unsigned i = 0; i < 65535; ++i)
    file += udb::entry(24, QString(QChar(0x4E00 + i / 256)) + QChar(0x4E00 + i % 256));
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(out.write(file), file.size());
}

void leaveMemoryFor64MiB() { leaveMemory(std::size_t{64} << 20); }
void leaveMemoryFor16MiB() { leaveMemory(std::size_t{16} << 20); }

class FileSafetyReadTest : public FileSafetyTest, public ::testing::WithParamInterface<ReadCase> {};

// After a failed load the list is empty, the count is the previous one, one message names the
// file and the reason, and the next Save asks for a name instead of writing over the file.
TEST_P(FileSafetyReadTest, OnlyTheEndOfTheFileCutsItShort) {
  const ReadCase& c = GetParam();
  if (c.needsAddressLimit && kNoAddressLimit) GTEST_SKIP() << kNoAddressLimit;
#ifdef _WIN32
  if (c.notOnWindows) GTEST_SKIP() << c.notOnWindows;
#endif
  writeFile(tempPath("first.udb"), kTwoWords);
  open(tempPath("first.udb"));
  ASSERT_EQ(shownStatus(), "Loaded 2 words");
  const QString path = tempPath("dict.udb");
  writeFile(path, sixtyWords());
  c.prepare(path);
  fixtures::openToEveryone(fsPath(dir.path()));
  const QByteArray before = readFile(path);

  const Shown shown = inChild(
      [&] {
        dialogRequests.clear();
        c.fault();
        open(path);
        qunsetenv("FAULTSHIM_READ");
        action("Save1")->trigger();  // a dialog, if one is shown, is cancelled
      },
      c.as);

  const bool fails = *c.error != '\0';
  EXPECT_EQ(shown.errors, fails ? QStringList{QString(c.error).arg(asShown(path))} : QStringList{});
  EXPECT_EQ(shown.rows, c.rows);
  EXPECT_EQ(shown.words, c.rows);
  EXPECT_EQ(shown.status, fails ? "Loaded 2 words" : "File Saved, 19 words");
  EXPECT_EQ(shown.dialogs, fails ? 2 : 1) << "the Save after a failed load asks for a name";
  if (fails) {
    EXPECT_EQ(readFile(path), before);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Read, FileSafetyReadTest,
    ::testing::Values(
        ReadCase{"CutShortAt200Bytes", RunAs::kThisUser, false, cutShortAt200, noFault, "", 19},
        ReadCase{"ReadErrorAt200Bytes", RunAs::kThisUser, false, untouched, failReadsAt200,
                 "Cannot read file \"%1\". Input/output error", 0, kNoFaultShim},
        ReadCase{"NoReadPermissionAsNobody", RunAs::kUnprivileged, false, takeAwayReading, noFault,
                 "Cannot open file \"%1\". Permission denied", 0, kNoModeBits},
        ReadCase{"TooManyWordsForMemory", RunAs::kThisUser, true, hungryForWords,
                 leaveMemoryFor64MiB,
                 "Cannot load file \"%1\". There is not enough memory to hold its words.", 0},
        ReadCase{"TooManyRowsForMemory", RunAs::kThisUser, true, hungryForRows, leaveMemoryFor16MiB,
                 "Cannot load file \"%1\". There is not enough memory to hold its words.", 0}),
    [](const auto& info) { return std::string(info.param.name); });

// A gigabyte that begins with 64 MiB of random bytes, the rest left sparse.
void writeRandomGigabyte(const QString& path) {
  std::mt19937_64 random(7);
  std::vector<std::uint64_t> block(std::size_t{1} << 20);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (int i = 0; i < 8; ++i) {
    for (std::uint64_t& word : block) word = random();
    const auto bytes = static_cast<qint64>(block.size() * sizeof(std::uint64_t));
    ASSERT_EQ(file.write(reinterpret_cast<const char*>(block.data()), bytes), bytes);
  }
  ASSERT_TRUE(file.resize(qint64{1} << 30));
}

// No dictionary is that long: it is refused before it is read, at once and within the memory
// that a real dictionary takes (where this build can cap it), and named.
TEST_F(FileSafetyTest, AFileLongerThanAnyDictionaryIsRefusedBeforeItIsRead) {
  writeFile(tempPath("first.udb"), kTwoWords);
  open(tempPath("first.udb"));
  const QString path = tempPath("random.udb");
  writeRandomGigabyte(path);
  const auto started = std::chrono::steady_clock::now();
  const Shown shown = inChild(
      [&] {
        if (!kNoAddressLimit) leaveMemoryFor16MiB();
        open(path);
      },
      RunAs::kThisUser);
  // Loosely: reading the file would take seconds; the child's own start takes some too.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
  EXPECT_EQ(shown.errors,
            QStringList{"Cannot open file \"" + asShown(path) + "\". It is not a T9 dictionary."});
  EXPECT_EQ(shown.rows, 0);
  EXPECT_EQ(shown.status, "Loaded 2 words");
  EXPECT_EQ(shown.title, "Quillix - * random.udb");
}

// ---- special files: refused at once, by Open and by Save As, and left as they were ----------

class FileSafetySpecialTest : public FileSafetyTest,
                              public ::testing::WithParamInterface<fixtures::SpecialFile> {};

TEST_P(FileSafetySpecialTest, OpenAndSaveAsRefuseItAtOnceAndNameIt) {
  if (GetParam().needsRoot && !fixtures::runningAsRoot()) GTEST_SKIP() << "only root makes devices";
  const QString path = tempPath("x.udb");
  ASSERT_TRUE(GetParam().make(fsPath(path)));
  const fs::file_type type = fs::status(fsPath(path)).type();
  const QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::System);
#ifndef _WIN32
  alarm(10);  // a command that blocks ends the test as a failure (elsewhere CTest's timeout)
#endif

  open(path);
  EXPECT_EQ(now().errors,
            QStringList{"Cannot open file \"" + asShown(path) + "\". It is not a regular file."});
  EXPECT_EQ(now().rows, 0);

  typeText("alpha");
  const QString title = shownTitle();
  saveAs(path);
#ifndef _WIN32
  alarm(0);
#endif
  EXPECT_EQ(now().errors.value(1),
            "Cannot save file \"" + asShown(path) + "\". It is not a regular file.");
  EXPECT_EQ(shownTitle(), title);
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 1 word");
  EXPECT_EQ(fs::status(fsPath(path)).type(), type);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::System), entries);
}

INSTANTIATE_TEST_SUITE_P(Special, FileSafetySpecialTest,
                         ::testing::ValuesIn(fixtures::specialFiles()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- owner, group and mode survive a save ---------------------------------------------------

class FileSafetyOwnerTest : public FileSafetyTest,
                            public ::testing::WithParamInterface<fixtures::Ownership> {};

TEST_P(FileSafetyOwnerTest, SaveKeepsOwnerGroupAndEveryModeBit) {
#ifdef _WIN32
  GTEST_SKIP() << "owners and mode bits are POSIX's";
#else
  const fixtures::Ownership& c = GetParam();
  if (c.needsRoot && !fixtures::runningAsRoot()) GTEST_SKIP() << "needs root to set up";
  const QString path = tempPath("x.udb");
  writeFile(path, kTwoWords);
  const uid_t user = c.needsRoot ? c.user : geteuid();
  const gid_t group = c.needsRoot ? c.group : getegid();
  ASSERT_EQ(chown(fsPath(path).c_str(), user, group), 0);
  ASSERT_EQ(chmod(fsPath(path).c_str(), c.mode), 0);
  open(path);
  typeText("gamma");

  action("Save1")->trigger();

  EXPECT_EQ(now().errors, QStringList{});
  EXPECT_EQ(shownTitle(), "Quillix - x.udb");
  EXPECT_EQ(shownStatus(), "File Saved, 3 words");
  EXPECT_EQ(readFile(path), kThreeWords);
  struct stat after {};
  ASSERT_EQ(stat(fsPath(path).c_str(), &after), 0);
  EXPECT_EQ(after.st_uid, user);
  EXPECT_EQ(after.st_gid, group);
  EXPECT_EQ(after.st_mode & 07777, c.mode);
#endif
}

INSTANTIATE_TEST_SUITE_P(Owners, FileSafetyOwnerTest, ::testing::ValuesIn(fixtures::ownerships()),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- a writable file in a folder the user cannot write --------------------------------------

constexpr auto kUnlimited = std::numeric_limits<std::uint64_t>::max();

struct InPlaceCase {
  const char* name;
  mode_t fileMode;
  std::uint64_t sizeLimit;  // the largest file the saver may write, as on a nearly full disk
  const char* error;        // %1 the file; empty when the save succeeds
};

void PrintTo(const InPlaceCase& c, std::ostream* out) { *out << c.name; }

class FileSafetyInPlaceTest : public FileSafetyTest,
                              public ::testing::WithParamInterface<InPlaceCase> {};

// The file belongs to the saving user, who may not add a file to its folder; as root the save
// runs as nobody.
TEST_P(FileSafetyInPlaceTest, SaveWritesTheFileItselfOrNothing) {
#ifdef _WIN32
  GTEST_SKIP() << "locks a folder with mode bits and saves in a child with a size limit";
#else
  const InPlaceCase& c = GetParam();
  QDir(dir.path()).mkdir("locked");
  const QString path = tempPath("locked/x.udb");
  writeFile(path, kTwoWords);
  open(path);
  typeText("gamma");
  ASSERT_TRUE(fixtures::lockInItsFolder(fsPath(path), c.fileMode));
  struct stat before {};
  ASSERT_EQ(stat(fsPath(path).c_str(), &before), 0);

  const Shown shown = inChild(
      [&] {
        const rlim_t bytes = c.sizeLimit == kUnlimited ? RLIM_INFINITY : c.sizeLimit;
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::signal(SIGXFSZ, SIG_IGN);  // going past the limit then fails with EFBIG
        action("Save1")->trigger();
      },
      RunAs::kUnprivileged);

  const bool saves = *c.error == '\0';
  EXPECT_EQ(shown.errors, saves ? QStringList{} : QStringList{QString(c.error).arg(asShown(path))});
  EXPECT_EQ(shown.title, saves ? "Quillix - x.udb" : "Quillix - * x.udb");
  EXPECT_EQ(shown.status, saves ? "File Saved, 3 words" : "Unsaved Changes... 3 words");
  EXPECT_EQ(readFile(path), saves ? kThreeWords : kTwoWords);
  struct stat after {};
  ASSERT_EQ(stat(fsPath(path).c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_mode, before.st_mode);
  EXPECT_EQ(
      QDir(tempPath("locked")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
      QStringList{"x.udb"});
#endif
}

INSTANTIATE_TEST_SUITE_P(
    InPlace, FileSafetyInPlaceTest,
    ::testing::Values(
        InPlaceCase{"WritableFile", 0644, kUnlimited, ""},
        InPlaceCase{"ReadOnlyFile", 0444, kUnlimited, "Cannot save file \"%1\". Permission denied"},
        InPlaceCase{"DiskTooSmall", 0644, 1000,
                    "Cannot save file \"%1\". Only 1000 of 4096 bytes could be written; the disk "
                    "may be full."}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- a flush or a rename that fails is a failed save ----------------------------------------

struct CommitCase {
  const char* name;
  const char* variable;  // the fault shim's switch
};

void PrintTo(const CommitCase& c, std::ostream* out) { *out << c.name; }

class FileSafetyCommitTest : public FileSafetyTest,
                             public ::testing::WithParamInterface<CommitCase> {};

TEST_P(FileSafetyCommitTest, IsReportedAndChangesNothing) {
#ifdef _WIN32
  GTEST_SKIP() << kNoFaultShim;
#endif
  const QString path = tempPath("x.udb");
  writeFile(path, kTwoWords);
  open(path);
  typeText("gamma");
  const QString title = shownTitle();
  // The new content has no name until it is complete, so every file of the folder is hit.
  qputenv("FAULTSHIM_PATH", QFile::encodeName(dir.path()));
  qputenv(GetParam().variable, "5");  // EIO

  action("Save1")->trigger();

  EXPECT_EQ(now().errors,
            QStringList{"Cannot save file \"" + asShown(path) + "\". Input/output error"});
  EXPECT_EQ(shownTitle(), title);
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 3 words");
  EXPECT_EQ(openFileName(), path);
  EXPECT_EQ(readFile(path), kTwoWords);
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"x.udb"});
}

INSTANTIATE_TEST_SUITE_P(Commit, FileSafetyCommitTest,
                         ::testing::Values(CommitCase{"Flush", "FAULTSHIM_SYNC"},
                                           CommitCase{"Rename", "FAULTSHIM_RENAME"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
