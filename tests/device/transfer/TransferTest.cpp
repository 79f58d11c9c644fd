// SPDX-License-Identifier: GPL-3.0-or-later
// Phone transfers through the real window against the simulated phone.
#ifndef _WIN32
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTest>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "DeviceWindowTest.h"
#include "core/DictionaryFile.h"
#include "support/FileFixtures.h"

namespace {

using platform::MessageKind;
using Messages = std::vector<std::pair<MessageKind, QString>>;
using reports::Box;
using Reports = std::vector<reports::Report>;

// Expected both when the phone refuses the connection and when it never answers, so the two
// failures look the same to the user.
const QString kConnectionFailure = QStringLiteral(
    "Failed to connect to Smartphone\r\nPlease check your connection or attach your Smartphone "
    "if you have not done so already");
const QString kNotConnected = QStringLiteral("Connection to Smartphone Failed");
// Goes into a report as the status panel's text behind the box, while "Transfer complete!" is the
// box's own text.
const QString kSent = QStringLiteral("Dictionary updated on Smartphone");

#ifdef _WIN32
// Steps that need such a limit skip there with this reason.
constexpr char kNoLimits[] = "Windows has no limit on a process's file sizes or address space";
#endif

// A phone dictionary, written independently of the program's own encoder.
QByteArray phone(const std::vector<udb::Word>& words) { return udb::oracleImageOf(words); }

#ifndef _WIN32
// Limits the size of every file this process writes, for as long as it lives; a write beyond
// fails with EFBIG instead of ending the process.
class FileSizeLimit {
 public:
  // Only the soft limit is lowered. The hard limit stays as it was, so the destructor can raise
  // the soft one again without privileges.
  explicit FileSizeLimit(rlim_t bytes) {
    // This comes before the limit is set, because the default action of SIGXFSZ ends the process
    // at the first write beyond the limit. The signal stays ignored after the object is gone.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  // The limits found at construction, both soft and hard, which the destructor puts back.
  rlimit saved_{};
};
#endif

// Adds nothing to the window fixture. It gives the plain tests their suite name and is the base
// that the parameterized suites below combine with WithParamInterface.
class TransferTest : public DeviceWindowTest {};

// Words already typed must give way to the phone's: "kept" is absent from the list afterwards. The
// priorities come from the numbers stored with the words, and both pairs fit value / 8 - 2, as 24
// gives 1 and 248 gives 29.
TEST_F(TransferTest, ReceiveLoadsThePhonesDictionary) {
  writeFile(phoneFile("Storage"), phone({{u"hello", 24}, {u"world", 248}}));
  setCurrentFile(tempPath("old.udb"));
  typeText("kept");

  clickOpenFromPhone();
  // Checked straight after the click, with no wait: a receive shows its first status and drops the
  // name of the open file before the phone has answered.
  EXPECT_EQ(shownStatus(), "Connecting to Smartphone...");
  EXPECT_TRUE(openFileName().isEmpty());
  ASSERT_TRUE(waitForStatus("Loaded 2 words")) << shownStatus().toStdString();

  EXPECT_EQ(listedWords(), (std::vector<QString>{"hello", "world"}));
  EXPECT_EQ(priorities(), (std::vector<int>{1, 29}));
  EXPECT_EQ(shownTitle(), "Quillix - * ");
  EXPECT_TRUE(messages.empty());
  // The log is compared only after the connection has ended. The loaded words can show before
  // that, and the last entry would then not yet be CeRapiUninit.
  ASSERT_TRUE(waitForUninit());
  EXPECT_TRUE(loggedCalls().contains(
      "CeCreateFile /Storage/Application Data/System/mst9.udb 80000000 1 3 0"));
  EXPECT_EQ(loggedCalls().front(), "CeRapiInitEx");
  EXPECT_EQ(loggedCalls().back(), "CeRapiUninit");
  // One end of the connection and one closed handle: a second call of either would mean that two
  // paths clean up the same thing.
  EXPECT_EQ(countCalls("CeRapiUninit"), 1);
  EXPECT_EQ(countCalls("CeCloseHandle"), 1);
}

TEST_F(TransferTest, ReceiveCopiesAPhoneFileOfAnySize) {
  // 4100 bytes: a whole image and a few more; the load reads what it understands.
  writeFile(phoneFile("Storage"), phone({{u"big", 32}}) + QByteArray(4, '\x7f'));
  clickOpenFromPhone();
  ASSERT_TRUE(waitForStatus("Loaded 1 word")) << shownStatus().toStdString();
  // The read asks for the 4100 bytes the file has, not for the 4096 of a whole image, so the
  // buffer follows the size the phone reports.
  EXPECT_TRUE(loggedCalls().contains("CeReadFile 4100"));
  ASSERT_TRUE(waitForUninit());
}

// The phone is only read: nothing is created there, and the words in the window stay.
TEST_F(TransferTest, ReceiveWithoutAPhoneDictionaryCreatesNothing) {
  typeText("kept");
  clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages, (Messages{{MessageKind::kWarning,
                                 "Error #2: Could not open Dictionary\r\nThis may be caused by "
                                 "not having a dictionary file on your phone,\r\ntry creating a "
                                 "new one and save it to your phone"}}));
  EXPECT_EQ(shownStatus(), "Failed to load Smartphone Dictionary");
  // An empty folder shows that opening the missing dictionary for reading did not create it.
  EXPECT_EQ(phoneFolder("Storage"), QStringList());
  EXPECT_EQ(listedWords(), std::vector<QString>{"kept"});
}

TEST_F(TransferTest, SendWritesTheImageToThePhone) {
  // Holds the job at the connection for a second, which leaves time to check the first status and
  // type another word before anything is written.
  qputenv("FAKE_RAPI_CONNECT_DELAY_MS", "1000");
  const QString named = tempPath("mine.udb");
  setCurrentFile(named);
  typeText("hello");
  newWordEdit()->setText(QString::fromUtf16(u"gr\u00fc\u00df"));  // beyond what key clicks type
  QTest::keyClick(newWordEdit(), Qt::Key_Return);

  clickSaveToPhone();
  EXPECT_EQ(shownTitle(), "Quillix - * mine.udb");
  EXPECT_EQ(shownStatus(), "Connecting to Smartphone...");
  EXPECT_EQ(openFileName(), named);
  // The image is fixed by the words present at the click. "later" is typed while the job waits, so
  // the window lists three words but the phone must receive these two.
  const QByteArray sent = udb::oracleImage({u"hello", u"gr\u00fc\u00df"});
  // The window keeps working while the worker waits for the phone.
  typeText("later");
  EXPECT_EQ(listedWords().size(), 3u);
  EXPECT_EQ(shownStatus(), "Unsaved Changes... 3 words");
  ASSERT_TRUE(waitForStatus("Dictionary updated on Smartphone"));

  EXPECT_EQ(readFile(phoneFile("Storage")), sent);
  EXPECT_EQ(shownTitle(), "Quillix - mine.udb");
  EXPECT_EQ(shown, (Reports{{Box::kInformation, "Transfer complete!", kSent}}));
  // Sending is not saving: the open file's name stays in the window, yet no file of that name is
  // written on this computer.
  EXPECT_FALSE(QFile::exists(named));
  ASSERT_TRUE(waitForUninit());
  // Written whole under a name of this editor's own, then moved into place; the phone had no
  // dictionary, so there was nothing to back up or to move aside.
  const QString fresh = QStringLiteral("/Storage/Application Data/System/mst9-%1.new")
                            .arg(QCoreApplication::applicationPid());
  EXPECT_TRUE(loggedCalls().contains("CeCreateFile " + fresh + " C0000000 1 1 80"));
  EXPECT_TRUE(loggedCalls().contains("CeWriteFile 4096"));
  EXPECT_TRUE(
      loggedCalls().contains("CeMoveFile " + fresh + " /Storage/Application Data/System/mst9.udb"));
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(backups(), QStringList());
  EXPECT_EQ(countCalls("CeRapiUninit"), 1);
}

// Without an open file the title has nothing after its dash. The star that marks unsaved words
// still appears at the click and goes once the phone is updated.
TEST_F(TransferTest, SendWithoutAFileNameEndsWithTheBareTitle) {
  typeText("hi");
  clickSaveToPhone();
  EXPECT_EQ(shownTitle(), "Quillix - * ");
  ASSERT_TRUE(waitForStatus("Dictionary updated on Smartphone"));
  EXPECT_EQ(shownTitle(), "Quillix - ");
  EXPECT_TRUE(openFileName().isEmpty());
  ASSERT_TRUE(waitForUninit());
}

// ---- the phone's folder --------------------------------------------------------------------

struct FolderCase {
  const char* major;  // null: the version query fails
  // The folder in which the dictionary must arrive. The next field is the one that must stay
  // without a dictionary.
  const char* storage;
  const char* other;
};

// GoogleTest finds this by argument lookup and prints the version in place of the struct's raw
// bytes. The null of the failed query is replaced, since streaming a null char pointer is
// undefined.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << (c.major ? c.major : "unknown"); }

class TransferFolderTest : public TransferTest, public ::testing::WithParamInterface<FolderCase> {};

// Runs a send and then a receive, so that both directions are seen to use the same folder. Of the
// cases, version 4 alone leads to Storage; 3, 5 and an unknown version lead to IPSM.
TEST_P(TransferFolderTest, MajorVersionChoosesTheFolder) {
  const FolderCase& c = GetParam();
  if (c.major) {
    qputenv("FAKE_RAPI_MAJOR", c.major);
  } else {
    // Version 4 would choose Storage, while this case expects IPSM. A job that overlooked the
    // failed query and used the version anyway would therefore be caught.
    qputenv("FAKE_RAPI_MAJOR", "4");
    qputenv("FAKE_RAPI_FAIL", "CeGetVersionEx:50");
  }
  typeText("hi");
  clickSaveToPhone();
  ASSERT_TRUE(waitForStatus("Dictionary updated on Smartphone"));
  // One short word still makes a file of 4096 bytes, because the image has a fixed size.
  EXPECT_EQ(readFile(phoneFile(c.storage)).size(), 4096);
  EXPECT_FALSE(QFile::exists(phoneFile(c.other)));
  EXPECT_TRUE(loggedCalls().contains("CeGetVersionEx 276"));
  ASSERT_TRUE(waitForUninit());

  // Replaces what the send wrote with another word, so that "there" in the list can only come from
  // reading this folder.
  writeFile(phoneFile(c.storage), phone({{u"there", 40}}));
  clickOpenFromPhone();
  ASSERT_TRUE(waitForStatus("Loaded 1 word"));
  EXPECT_EQ(listedWords(), std::vector<QString>{"there"});
  // The log runs on across both transfers, so the second one has ended when two CeRapiUninit calls
  // are counted.
  ASSERT_TRUE(waitForUninit(2));
}

// The last argument names each case, as in Major3 or MajorUnknown. GoogleTest needs these names to
// be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Versions, TransferFolderTest,
    ::testing::Values(FolderCase{"3", "IPSM", "Storage"}, FolderCase{"4", "Storage", "IPSM"},
                      FolderCase{"5", "IPSM", "Storage"}, FolderCase{nullptr, "IPSM", "Storage"}),
    [](const auto& info) {
      return std::string("Major") + (info.param.major ? info.param.major : "Unknown");
    });

// ---- failures of the steps -----------------------------------------------------------------

enum class Setup { kNone, kBackupsBlocked, kBackupsOnAFullDisk };

// One failing step of a transfer and the report it must lead to. Null in a text field for the
// simulator means that its variable is not set by the case.
struct FailureCase {
  // Becomes part of the test's name, so it must be unique and hold letters and digits alone.
  const char* name;
  bool send;
  // The name of the call, a colon and the error number it fails with. "CeGetFileSize:1234" leads
  // to a message with "Error #1234".
  const char* failure;      // FAKE_RAPI_FAIL
  // Tells apart calls that occur more than once in a send: with CeMoveFile, "mst9.udb" stands for
  // moving the old dictionary aside and ".new" for moving the new one in.
  const char* failurePath;  // FAKE_RAPI_FAIL_PATH
  const char* writeLimit;   // FAKE_RAPI_WRITE_LIMIT
  Setup setup;
  // The report: its box, and the status panel behind it.
  Box box;
  const char* message;
  const char* status;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

// Shared by the cases where the phone cannot be read for the backup, where the backup folder
// cannot be made, and where the disk is full.
const char* const kBackupFailure =
    "Error: Could not back up the dictionary on the Smartphone.\r\nNothing was sent; the phone "
    "keeps its dictionary.";

// A null value leaves the variable untouched, so one test body can serve cases that set different
// simulator options.
void setIfGiven(const char* variable, const char* value) {
  if (value) qputenv(variable, value);
}

class TransferFailureTest : public TransferTest,
                            public ::testing::WithParamInterface<FailureCase> {};

// Whatever fails, the phone keeps its dictionary byte for byte, with nothing beside it, and
// nothing is left on this computer.
TEST_P(TransferFailureTest, ShowsItsMessageAndKeepsThePhonesDictionary) {
  const FailureCase& c = GetParam();
#ifdef _WIN32
  if (c.setup == Setup::kBackupsOnAFullDisk) GTEST_SKIP() << "no file system is mounted there";
#else
  // Optional because one case alone needs it, and declared at the level of the test body so that
  // the full disk lasts through the transfer and the checks after it.
  std::optional<fixtures::FullDisk> fullDisk;
  if (c.setup == Setup::kBackupsOnAFullDisk) {
    fullDisk.emplace(platform::toFileSystemPath(tempPath("data")));
    if (!fullDisk->unavailable().empty()) GTEST_SKIP() << fullDisk->unavailable();
    ASSERT_TRUE(fullDisk->fill());
  }
#endif
  const QByteArray onPhone = phone({{u"phone", 24}});
  writeFile(phoneFile("Storage"), onPhone);
  setIfGiven("FAKE_RAPI_FAIL", c.failure);
  setIfGiven("FAKE_RAPI_FAIL_PATH", c.failurePath);
  setIfGiven("FAKE_RAPI_WRITE_LIMIT", c.writeLimit);
  // A plain file takes the place of the backup folder, so the folder cannot be created. The parent
  // folder must exist first for that file to be written.
  if (c.setup == Setup::kBackupsBlocked) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(backupFolder()).path()));
    writeFile(backupFolder(), "not a folder");
  }
  setCurrentFile(tempPath("mine.udb"));
  typeText("desk");
  // A send puts the star and file name into the title at the click and a failure leaves them
  // there. A failed receive must leave the title as it was before, so that one is taken now.
  const QString title = c.send ? "Quillix - * mine.udb" : shownTitle();

  c.send ? clickSaveToPhone() : clickOpenFromPhone();
  // The end of the connection and the message box are waited for separately, as neither of them
  // implies that the other has happened.
  ASSERT_TRUE(waitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));

  EXPECT_EQ(shown, (Reports{{c.box, c.message, c.status}}));
  EXPECT_EQ(shownStatus(), c.status);
  EXPECT_EQ(shownTitle(), title);
  EXPECT_EQ(listedWords(), std::vector<QString>{"desk"});
  // In the case NewNotMovedIn the old dictionary has already been moved aside when the step fails,
  // so this holds only if the job moves it back.
  EXPECT_EQ(readFile(phoneFile("Storage")), onPhone);
  // The failed sends must also remove the new file they had begun, whether it was half written or
  // complete.
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
  // A refused CeCreateFile is logged but yields no handle, so one is taken off the count when that
  // is the failing call. RemoteNotOpened logs one such call and must close none: 1 - 1 = 0.
  EXPECT_EQ(leftovers(), QStringList());
  // Every device file opened was closed again, and the connection ended once.
  EXPECT_EQ(countCalls("CeCloseHandle"),
            loggedCalls().filter(QRegularExpression("^CeCreateFile")).size() -
                (c.failure && QString(c.failure).startsWith("CeCreateFile")));
  EXPECT_EQ(countCalls("CeRapiUninit"), 1);
}

// For several steps the expected status is still the progress text, such as "Sending Smartphone
// Dictionary...", because those failures open a box without changing the panel. The number
// 3221225477 exceeds 2147483647, so printing it as a signed 32-bit value would show a negative
// number and fail the case.
INSTANTIATE_TEST_SUITE_P(
    Steps, TransferFailureTest,
    ::testing::Values(
        FailureCase{"RemoteNotOpened", false, "CeCreateFile:5", nullptr, nullptr, Setup::kNone,
                    Box::kPlain, "Error: Could not open remote file.",
                    "Receiving Smartphone Dictionary..."},
        FailureCase{"SizeQueryFailed", false, "CeGetFileSize:1234", nullptr, nullptr, Setup::kNone,
                    Box::kPlain, "Error #1234: Could not allocate file buffer.",
                    "Buffer allocation error :("},
        FailureCase{"ReadFailed", false, "CeReadFile:3221225477", nullptr, nullptr, Setup::kNone,
                    Box::kWarning,
                    "Error #3221225477: Could not open Dictionary\r\nThis may be caused by not "
                    "having a dictionary file on your phone,\r\ntry creating a new one and save "
                    "it to your phone",
                    "Failed to load Smartphone Dictionary"},
        FailureCase{"PhoneNotCreated", true, "CeCreateFile:5", ".new", nullptr, Setup::kNone,
                    Box::kPlain, "unable to create dictionary on Device",
                    "Sending Smartphone Dictionary..."},
        FailureCase{"PhoneWriteFailed", true, "CeWriteFile:112", nullptr, nullptr, Setup::kNone,
                    Box::kPlain, "Failed to Write Dictionary to Phone",
                    "Sending Smartphone Dictionary..."},
        FailureCase{"PhoneWriteStopsPartWay", true, nullptr, nullptr, "1000", Setup::kNone,
                    Box::kPlain, "Failed to Write Dictionary to Phone",
                    "Sending Smartphone Dictionary..."},
        FailureCase{"OldNotMovedAside", true, "CeMoveFile:5", "mst9.udb", nullptr, Setup::kNone,
                    Box::kPlain, "Failed to Write Dictionary to Phone",
                    "Sending Smartphone Dictionary..."},
        FailureCase{"NewNotMovedIn", true, "CeMoveFile:5", ".new", nullptr, Setup::kNone,
                    Box::kPlain, "Failed to Write Dictionary to Phone",
                    "Sending Smartphone Dictionary..."},
        FailureCase{"PhoneNotReadForBackup", true, "CeReadFile:31", nullptr, nullptr, Setup::kNone,
                    Box::kPlain, kBackupFailure, "Backup failed, nothing sent"},
        FailureCase{"BackupNotWritten", true, nullptr, nullptr, nullptr, Setup::kBackupsBlocked,
                    Box::kPlain, kBackupFailure, "Backup failed, nothing sent"},
        FailureCase{"BackupOnAFullDisk", true, nullptr, nullptr, nullptr,
                    Setup::kBackupsOnAFullDisk, Box::kPlain, kBackupFailure,
                    "Backup failed, nothing sent"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferTest, PhoneSizeTooLargeToHoldIsReportedNotFatal) {
#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature) && __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer reserves more memory than the limit allows";
#elif defined(_WIN32)
  GTEST_SKIP() << kNoLimits;
#else
  writeFile(phoneFile("Storage"), phone({{u"phone", 24}}));
  // Just under 4 GiB, and one less than 0xFFFFFFFF, with which a file size query reports failure.
  // The job thus takes it as a real size and goes on to ask for the memory.
  qputenv("FAKE_RAPI_REPORTED_SIZE", "4294967294");
  // Caps this process's address space at 1 GiB beyond what it uses (its pages, as the kernel
  // counts them), far below what the reported size needs.
  rlim_t pages = 0;
  // The first field of statm is the size of the process's whole address space in pages, hence the
  // multiplication by the page size below.
  std::ifstream("/proc/self/statm") >> pages;
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
  const rlimit saved = limit;
  limit.rlim_cur = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{1} << 30);
  ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
  typeText("desk");

  clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  // Lifted before the results are compared, so that the checks and the rest of the test run have
  // their memory back.
  setrlimit(RLIMIT_AS, &saved);

  // The error number is whatever the phone last reported.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, MessageKind::kPlain);
  EXPECT_TRUE(QRegularExpression("^Error #\\d+: Could not allocate file buffer\\.$")
                  .match(messages[0].second)
                  .hasMatch())
      << messages[0].second.toStdString();
  EXPECT_EQ(shownStatus(), "Buffer allocation error :(");
  EXPECT_EQ(listedWords(), std::vector<QString>{"desk"});
#endif
}

TEST_F(TransferTest, ChecksumThatDoesNotFitStartsNoTransfer) {
  // Forty code units of U+FF00 sum far beyond what the checksum holds.
  const std::u16string wide(40, u'\uff00');
  // The sum is 40 * 65280 = 2611200. Reading such a file is allowed; the checksum matters when the
  // words are to be sent.
  writeFile(tempPath("wide.udb"), phone({{wide.c_str(), 24}}));
  form->readDictionary(tempPath("wide.udb"));
  const QString title = shownTitle();
  clickSaveToPhone();

  EXPECT_EQ(shownStatus(), "Saving cancelled, checksum error");
  EXPECT_EQ(shownTitle(), title);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, MessageKind::kPlain);
  // Gives a job started by mistake the time to reach the phone and leave a call in the log,
  // without which the empty log would prove little.
  QTest::qWait(200);
  EXPECT_TRUE(loggedCalls().isEmpty());
}

// The dictionary crosses no file on this computer: with no file of 4000 bytes or more
// allowed, a receive loads the phone's 4096 bytes all the same.
TEST_F(TransferTest, ReceivedDictionaryTravelsInMemoryAlone) {
#ifdef _WIN32
  GTEST_SKIP() << kNoLimits;
#else
  writeFile(phoneFile("Storage"), phone({{u"phone", 24}}));
  // Set after the phone's file is written, since those 4096 bytes would themselves exceed the
  // limit.
  const FileSizeLimit limit(4000);
  clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit());
  ASSERT_TRUE(waitForStatus("Loaded 1 word")) << shownStatus().toStdString();
  EXPECT_EQ(listedWords(), std::vector<QString>{"phone"});
  EXPECT_TRUE(messages.empty());
#endif
}

TEST_F(TransferTest, DictionaryLargerThanThePhonesImageIsNotSent) {
  // 100 words of 20 code units: 4410 bytes, whose checksum still fits as the units are small.
  QByteArray file = udb::header(4096, 15, 100);
  // Each word is 19 units of value 1 and a last one from 2 to 101, which keeps the words distinct
  // and their sum small: 1900 + 5150 = 7050. The text alone takes 100 * 20 * 2 = 4000 bytes; the
  // header and the words' other data bring it to 4410.
  for (int i = 0; i < 100; ++i) file += udb::entry(24, QString(19, QChar(1)) + QChar(2 + i));
  writeFile(tempPath("long.udb"), file);
  setCurrentFile(tempPath("long.udb"));
  form->readDictionary(tempPath("long.udb"));
  // All the words must have loaded, so that the refusal below comes from the send and not from a
  // shortened list.
  ASSERT_EQ(listedWords().size(), 100u);
  writeFile(phoneFile("Storage"), phone({{u"phone", 24}}));
  const QString title = shownTitle();

  clickSaveToPhone();
  // Compared without a wait: the size is checked within the click, before a connection is tried.
  EXPECT_EQ(messages, (Messages{{MessageKind::kPlain,
                                 "This dictionary needs 4410 bytes, more than the 4096 the "
                                 "Smartphone holds.\r\nPlease delete one or more words and try "
                                 "again"}}));
  EXPECT_EQ(shownStatus(), "Saving cancelled, dictionary too large");
  EXPECT_EQ(shownTitle(), title);
  QTest::qWait(200);
  EXPECT_TRUE(loggedCalls().isEmpty());
  EXPECT_EQ(readFile(phoneFile("Storage")), phone({{u"phone", 24}}));
}

// A gibibyte more than the buffer holds: copied as told, it would run far past it. Counted
// only up to the room each read had, the reads still claim more than the size reply: nothing
// is loaded on them.
TEST_F(TransferTest, ReadCountBeyondTheBufferIsNotTrusted) {
  // The phone reports 4096 bytes here and the file is sound. The count returned by the reads is
  // the one thing that is off, and the typed word must survive it.
  writeFile(phoneFile("Storage"), phone({{u"phone", 24}}));
  qputenv("FAKE_RAPI_READ_EXTRA", "1073741824");
  typeText("desk");
  clickOpenFromPhone();
  ASSERT_TRUE(waitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages, (Messages{{MessageKind::kPlain,
                                 "Error: The Smartphone Dictionary holds more than the 4096 "
                                 "bytes the Smartphone reported.\r\nNothing was loaded."}}));
  EXPECT_EQ(listedWords(), std::vector<QString>{"desk"});
}

// ---- backups of the phone's dictionary -----------------------------------------------------

TEST_F(TransferTest, SendKeepsACopyOfWhatThePhoneHeldAndTheLastTwenty) {
  const QByteArray before = phone({{u"before", 80}});
  writeFile(phoneFile("Storage"), before);
  ASSERT_TRUE(QDir().mkpath(backupFolder()));
  // Twenty older copies numbered 00 to 19 fill the allowance exactly. The copy made by this send
  // is the twenty-first, so 00 has to go and 01 becomes the oldest kept.
  for (int i = 0; i < 20; ++i)
    writeFile(backupFolder() +
                  QStringLiteral("/mst9-2020-01-01_00-00-%1-000.udb").arg(i, 2, 10, QChar('0')),
              "older");
  typeText("after");

  clickSaveToPhone();
  ASSERT_TRUE(waitForStatus("Dictionary updated on Smartphone"));
  ASSERT_TRUE(waitForUninit());
  EXPECT_EQ(readFile(phoneFile("Storage")), udb::oracleImage({u"after"}));

  const QStringList kept = backups();
  ASSERT_EQ(kept.size(), 20);
  EXPECT_FALSE(kept.contains("mst9-2020-01-01_00-00-00-000.udb"));
  EXPECT_TRUE(kept.contains("mst9-2020-01-01_00-00-01-000.udb"));
  // Named by the date and time of the send, and the number that orders the copies.
  const QString today = QDate::currentDate().toString("yyyy-MM-dd");
  EXPECT_TRUE(QRegularExpression("^mst9-" + today + R"(_\d\d-\d\d-\d\d-\d{3}-\d{6}\.udb$)")
                  .match(kept.last())
                  .hasMatch())
      << kept.last().toStdString();
  // The copy holds what the phone had before the send, not the words just sent.
  EXPECT_EQ(readFile(backupFolder() + "/" + kept.last()), before);
  // Moved aside while the new one went in, then removed.
  EXPECT_EQ(phoneFolder("Storage"), QStringList{"mst9.udb"});
}

// Runs only as one of the editors that TwoEditorsEachSendTheirOwnWords starts.
TEST_F(TransferTest, EditorThatSendsOneWord) {
  // The variable is both the switch that lets this test run and the word to send. In an ordinary
  // run it is empty and the test skips.
  const QString word = qEnvironmentVariable("QUILLIX_TEST_EDITOR_WORD");
  if (word.isEmpty()) GTEST_SKIP() << "runs as an editor of TwoEditorsEachSendTheirOwnWords";
  // Two editors run side by side, so what lies about when this one ends may belong to the other.
  checkLeftovers = false;
  // Long enough for the other editor to write its own image meanwhile.
  qputenv("FAKE_RAPI_CONNECT_DELAY_MS", "2000");
  typeText(word);
  clickSaveToPhone();
  ASSERT_TRUE(waitForStatus("Dictionary updated on Smartphone", 10000));
  // Each editor must find its own word on its phone. If the two shared a file on the way, one
  // could end up sending the other's image.
  EXPECT_EQ(readFile(phoneFile("Storage")), udb::oracleImage({word.toStdU16String()}));
  ASSERT_TRUE(waitForUninit());
}

TEST_F(TransferTest, TwoEditorsEachSendTheirOwnWords) {
  // Held by pointer because a QProcess can be neither copied nor moved.
  std::vector<std::unique_ptr<QProcess>> editors;
  for (const char* word : {"alpha", "beta"}) {
    auto editor = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLIX_TEST_EDITOR_WORD", word);
    editor->setProcessEnvironment(environment);
    editor->setProcessChannelMode(QProcess::ForwardedChannels);
    // Both editors are started before either is waited for, so that their transfers overlap. Each
    // one runs this same test program, filtered to the single test that plays the editor.
    editor->start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=TransferTest.EditorThatSendsOneWord"});
    ASSERT_TRUE(editor->waitForStarted());
    editors.push_back(std::move(editor));
  }
  for (const auto& editor : editors) {
    ASSERT_TRUE(editor->waitForFinished(30000));
    EXPECT_EQ(editor->exitStatus(), QProcess::NormalExit);
    // A failed check inside an editor reaches this test through the exit code, which GoogleTest
    // makes nonzero.
    EXPECT_EQ(editor->exitCode(), 0);
  }
}

TEST_F(TransferTest, ProgramFolderThatCannotBeWrittenTakesNoPartInATransfer) {
#ifdef _WIN32
  GTEST_SKIP() << "acts as another user through seteuid, which Windows lacks";
#else
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to act as a user who cannot write here";
  // The folders this user works with become the other user's, and so does the process while
  // the transfers run; the program's folder stays root's.
  constexpr uid_t kNobody = 65534;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir.path().toStdString()))
    ASSERT_EQ(::chown(entry.path().c_str(), kNobody, kNobody), 0);
  // The iterator above yields what is inside the folder but not the folder itself, which needs its
  // own change of owner.
  ASSERT_EQ(::chown(dir.path().toLocal8Bit().constData(), kNobody, kNobody), 0);
  writeFile(phoneFile("Storage"), phone({{u"phone", 24}}));
  // Changes the effective user alone. The real user stays root, which is what allows the way back.
  ASSERT_EQ(::seteuid(kNobody), 0);
  // A failed ASSERT returns from the test early, and without this guard the tests that follow
  // would run as the other user.
  const auto restore = qScopeGuard([] { ::seteuid(0); });

  clickOpenFromPhone();
  ASSERT_TRUE(waitForStatus("Loaded 1 word")) << shownStatus().toStdString();
  ASSERT_TRUE(waitForUninit());

  typeText("desk");
  clickSaveToPhone();
  ASSERT_TRUE(waitForStatus("Dictionary updated on Smartphone"));
  ASSERT_TRUE(waitForUninit(2));
  // The received word stays in the window, so the send carries it along with the one typed after
  // it.
  EXPECT_EQ(readFile(phoneFile("Storage")), udb::oracleImage({u"phone", u"desk"}));
  EXPECT_EQ(shown, (Reports{{Box::kInformation, "Transfer complete!", kSent}}));
#endif
}

// ---- the connection ------------------------------------------------------------------------

class TransferConnectionTest : public TransferTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TransferConnectionTest, RefusedConnectionIsReported) {
  const bool send = GetParam();
  qputenv("FAKE_RAPI_CONNECT", "refused");
  setCurrentFile(tempPath("mine.udb"));
  typeText("desk");
  const QString title = send ? "Quillix - * mine.udb" : shownTitle();

  send ? clickSaveToPhone() : clickOpenFromPhone();
  ASSERT_TRUE(waitForStatus("Connection to Smartphone Failed"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(shown, (Reports{{Box::kWarning, kConnectionFailure, kNotConnected}}));
  EXPECT_EQ(shownTitle(), title);
  EXPECT_EQ(listedWords(), std::vector<QString>{"desk"});
  // A receive gives up the name of the open file as it starts and does not restore it on failure,
  // although the title stays the same. A send keeps the name.
  EXPECT_EQ(openFileName().isEmpty(), !send);
  EXPECT_FALSE(QFile::exists(tempPath("mine.udb")));
  // A refused attempt is still ended with CeRapiUninit, and no other call to the phone is made in
  // between.
  EXPECT_EQ(loggedCalls(), (QStringList{"CeRapiInitEx", "CeRapiUninit"}));
}

INSTANTIATE_TEST_SUITE_P(Directions, TransferConnectionTest, ::testing::Bool());

// The lower bound leaves 100 ms for timer inaccuracy, and the upper one leaves three seconds for a
// slow machine. The abandoned attempt must still be ended once.
TEST_F(TransferTest, UnansweredConnectionFailsAfterFiveSeconds) {
  qputenv("FAKE_RAPI_CONNECT", "silent");
  QElapsedTimer clock;
  clock.start();
  clickOpenFromPhone();
  ASSERT_TRUE(waitForStatus("Connection to Smartphone Failed", 10000));
  EXPECT_GE(clock.elapsed(), 4900);
  EXPECT_LT(clock.elapsed(), 8000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(shown, (Reports{{Box::kWarning, kConnectionFailure, kNotConnected}}));
  EXPECT_EQ(countCalls("CeRapiUninit"), 1);
}

// The receive is clicked while the send is running. It is turned away with a status and is not
// queued: one connection is logged, the typed word stays, and the phone ends up with "desk".
TEST_F(TransferTest, SecondTransferWaitsItsTurnOrIsRefused) {
  writeFile(phoneFile("Storage"), phone({{u"phone", 24}}));
  typeText("desk");
  clickSaveToPhone();
  clickOpenFromPhone();
  EXPECT_EQ(shownStatus(), "Please wait, a transfer is in progress");
  ASSERT_TRUE(waitForStatus("Dictionary updated on Smartphone"));
  ASSERT_TRUE(waitForUninit());
  EXPECT_EQ(countCalls("CeRapiInitEx"), 1);
  EXPECT_EQ(listedWords(), std::vector<QString>{"desk"});
  EXPECT_EQ(readFile(phoneFile("Storage")), udb::oracleImage({u"desk"}));

  // Once it has ended, the next one runs.
  clickOpenFromPhone();
  // The word loaded now is the one the send left on the phone, which shows that the refusal did
  // not outlast the first transfer.
  ASSERT_TRUE(waitForStatus("Loaded 1 word"));
  ASSERT_TRUE(waitForUninit(2));
}

}  // namespace
