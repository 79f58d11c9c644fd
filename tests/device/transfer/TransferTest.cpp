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

const QString kConnectionFailure = QStringLiteral(
    "Failed to connect to Smartphone\r\nPlease check your connection or attach your Smartphone "
    "if you have not done so already");
const QString kNotConnected = QStringLiteral("Connection to Smartphone Failed");
const QString kSent = QStringLiteral("Dictionary updated on Smartphone");

#ifdef _WIN32
// Steps that need such a limit skip there with this reason.
constexpr char kNoLimits[] = "Windows has no limit on a process's file sizes or address space";
#endif

// A phone dictionary, written independently of the program's own encoder.
QByteArray Phone(const std::vector<udb::Word>& words) { return udb::OracleImageOf(words); }

#ifndef _WIN32
// Limits the size of every file this process writes, for as long as it lives; a write beyond
// fails with EFBIG instead of ending the process.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &saved_);
    rlimit limit = saved_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &saved_); }

 private:
  rlimit saved_{};
};
#endif

class TransferTest : public DeviceWindowTest {};

TEST_F(TransferTest, ReceiveLoadsThePhonesDictionary) {
  WriteFile(PhoneFile("Storage"), Phone({{u"hello", 24}, {u"world", 248}}));
  SetCurrentFile(TempPath("old.udb"));
  Type("kept");

  ClickOpenFromPhone();
  EXPECT_EQ(Status(), "Connecting to Smartphone...");
  EXPECT_TRUE(OpenFileName().isEmpty());
  ASSERT_TRUE(WaitForStatus("Loaded 2 words")) << Status().toStdString();

  EXPECT_EQ(Words(), (std::vector<QString>{"hello", "world"}));
  EXPECT_EQ(Priorities(), (std::vector<int>{1, 29}));
  EXPECT_EQ(Title(), "Quillix - * ");
  EXPECT_TRUE(messages.empty());
  ASSERT_TRUE(WaitForUninit());
  EXPECT_TRUE(
      Calls().contains("CeCreateFile /Storage/Application Data/System/mst9.udb 80000000 1 3 0"));
  EXPECT_EQ(Calls().front(), "CeRapiInitEx");
  EXPECT_EQ(Calls().back(), "CeRapiUninit");
  EXPECT_EQ(CountCalls("CeRapiUninit"), 1);
  EXPECT_EQ(CountCalls("CeCloseHandle"), 1);
}

TEST_F(TransferTest, ReceiveCopiesAPhoneFileOfAnySize) {
  // 4100 bytes: a whole image and a few more; the load reads what it understands.
  WriteFile(PhoneFile("Storage"), Phone({{u"big", 32}}) + QByteArray(4, '\x7f'));
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Loaded 1 word")) << Status().toStdString();
  EXPECT_TRUE(Calls().contains("CeReadFile 4100"));
  ASSERT_TRUE(WaitForUninit());
}

// The phone is only read: nothing is created there, and the words in the window stay.
TEST_F(TransferTest, ReceiveWithoutAPhoneDictionaryCreatesNothing) {
  Type("kept");
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages, (Messages{{MessageKind::Warning,
                                 "Error #2: Could not open Dictionary\r\nThis may be caused by "
                                 "not having a dictionary file on your phone,\r\ntry creating a "
                                 "new one and save it to your phone"}}));
  EXPECT_EQ(Status(), "Failed to load Smartphone Dictionary");
  EXPECT_EQ(PhoneFolder("Storage"), QStringList());
  EXPECT_EQ(Words(), std::vector<QString>{"kept"});
}

TEST_F(TransferTest, SendWritesTheImageToThePhone) {
  qputenv("FAKE_RAPI_CONNECT_DELAY_MS", "1000");
  const QString named = TempPath("mine.udb");
  SetCurrentFile(named);
  Type("hello");
  newWordEdit()->setText(QString::fromUtf16(u"gr\u00fc\u00df"));  // beyond what key clicks type
  QTest::keyClick(newWordEdit(), Qt::Key_Return);

  ClickSaveToPhone();
  EXPECT_EQ(Title(), "Quillix - * mine.udb");
  EXPECT_EQ(Status(), "Connecting to Smartphone...");
  EXPECT_EQ(OpenFileName(), named);
  const QByteArray sent = udb::OracleImage({u"hello", u"gr\u00fc\u00df"});
  // The window keeps working while the worker waits for the phone.
  Type("later");
  EXPECT_EQ(Words().size(), 3u);
  EXPECT_EQ(Status(), "Unsaved Changes... 3 words");
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone"));

  EXPECT_EQ(ReadFile(PhoneFile("Storage")), sent);
  EXPECT_EQ(Title(), "Quillix - mine.udb");
  EXPECT_EQ(shown, (Reports{{Box::Information, "Transfer complete!", kSent}}));
  EXPECT_FALSE(QFile::exists(named));
  ASSERT_TRUE(WaitForUninit());
  // Written whole under a name of this editor's own, then moved into place; the phone had no
  // dictionary, so there was nothing to back up or to move aside.
  const QString fresh = QStringLiteral("/Storage/Application Data/System/mst9-%1.new")
                            .arg(QCoreApplication::applicationPid());
  EXPECT_TRUE(Calls().contains("CeCreateFile " + fresh + " C0000000 1 1 80"));
  EXPECT_TRUE(Calls().contains("CeWriteFile 4096"));
  EXPECT_TRUE(
      Calls().contains("CeMoveFile " + fresh + " /Storage/Application Data/System/mst9.udb"));
  EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(Backups(), QStringList());
  EXPECT_EQ(CountCalls("CeRapiUninit"), 1);
}

TEST_F(TransferTest, SendWithoutAFileNameEndsWithTheBareTitle) {
  Type("hi");
  ClickSaveToPhone();
  EXPECT_EQ(Title(), "Quillix - * ");
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone"));
  EXPECT_EQ(Title(), "Quillix - ");
  EXPECT_TRUE(OpenFileName().isEmpty());
  ASSERT_TRUE(WaitForUninit());
}

// ---- the phone's folder --------------------------------------------------------------------

struct FolderCase {
  const char* major;  // null: the version query fails
  const char* storage;
  const char* other;
};

void PrintTo(const FolderCase& c, std::ostream* out) { *out << (c.major ? c.major : "unknown"); }

class TransferFolderTest : public TransferTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(TransferFolderTest, MajorVersionChoosesTheFolder) {
  const FolderCase& c = GetParam();
  if (c.major) {
    qputenv("FAKE_RAPI_MAJOR", c.major);
  } else {
    qputenv("FAKE_RAPI_MAJOR", "4");
    qputenv("FAKE_RAPI_FAIL", "CeGetVersionEx:50");
  }
  Type("hi");
  ClickSaveToPhone();
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone"));
  EXPECT_EQ(ReadFile(PhoneFile(c.storage)).size(), 4096);
  EXPECT_FALSE(QFile::exists(PhoneFile(c.other)));
  EXPECT_TRUE(Calls().contains("CeGetVersionEx 276"));
  ASSERT_TRUE(WaitForUninit());

  WriteFile(PhoneFile(c.storage), Phone({{u"there", 40}}));
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Loaded 1 word"));
  EXPECT_EQ(Words(), std::vector<QString>{"there"});
  ASSERT_TRUE(WaitForUninit(2));
}

INSTANTIATE_TEST_SUITE_P(
    Versions, TransferFolderTest,
    ::testing::Values(FolderCase{"3", "IPSM", "Storage"}, FolderCase{"4", "Storage", "IPSM"},
                      FolderCase{"5", "IPSM", "Storage"}, FolderCase{nullptr, "IPSM", "Storage"}),
    [](const auto& info) {
      return std::string("Major") + (info.param.major ? info.param.major : "Unknown");
    });

// ---- failures of the steps -----------------------------------------------------------------

enum class Setup { None, BackupsBlocked, BackupsOnAFullDisk };

struct FailureCase {
  const char* name;
  bool send;
  const char* failure;      // FAKE_RAPI_FAIL
  const char* failurePath;  // FAKE_RAPI_FAIL_PATH
  const char* writeLimit;   // FAKE_RAPI_WRITE_LIMIT
  Setup setup;
  // The report: its box, and the status panel behind it.
  Box box;
  const char* message;
  const char* status;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

const char* const kBackupFailure =
    "Error: Could not back up the dictionary on the Smartphone.\r\nNothing was sent; the phone "
    "keeps its dictionary.";

void SetIfGiven(const char* variable, const char* value) {
  if (value) qputenv(variable, value);
}

class TransferFailureTest : public TransferTest,
                            public ::testing::WithParamInterface<FailureCase> {};

// Whatever fails, the phone keeps its dictionary byte for byte, with nothing beside it, and
// nothing is left on this computer.
TEST_P(TransferFailureTest, ShowsItsMessageAndKeepsThePhonesDictionary) {
  const FailureCase& c = GetParam();
#ifdef _WIN32
  if (c.setup == Setup::BackupsOnAFullDisk) GTEST_SKIP() << "no file system is mounted there";
#else
  std::optional<fixtures::FullDisk> fullDisk;
  if (c.setup == Setup::BackupsOnAFullDisk) {
    fullDisk.emplace(platform::ToFileSystemPath(TempPath("data")));
    if (!fullDisk->Unavailable().empty()) GTEST_SKIP() << fullDisk->Unavailable();
    ASSERT_TRUE(fullDisk->Fill());
  }
#endif
  const QByteArray onPhone = Phone({{u"phone", 24}});
  WriteFile(PhoneFile("Storage"), onPhone);
  SetIfGiven("FAKE_RAPI_FAIL", c.failure);
  SetIfGiven("FAKE_RAPI_FAIL_PATH", c.failurePath);
  SetIfGiven("FAKE_RAPI_WRITE_LIMIT", c.writeLimit);
  if (c.setup == Setup::BackupsBlocked) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(BackupFolder()).path()));
    WriteFile(BackupFolder(), "not a folder");
  }
  SetCurrentFile(TempPath("mine.udb"));
  Type("desk");
  const QString title = c.send ? "Quillix - * mine.udb" : Title();

  c.send ? ClickSaveToPhone() : ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));

  EXPECT_EQ(shown, (Reports{{c.box, c.message, c.status}}));
  EXPECT_EQ(Status(), c.status);
  EXPECT_EQ(Title(), title);
  EXPECT_EQ(Words(), std::vector<QString>{"desk"});
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), onPhone);
  EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
  EXPECT_EQ(Leftovers(), QStringList());
  // Every device file opened was closed again, and the connection ended once.
  EXPECT_EQ(CountCalls("CeCloseHandle"),
            Calls().filter(QRegularExpression("^CeCreateFile")).size() -
                (c.failure && QString(c.failure).startsWith("CeCreateFile")));
  EXPECT_EQ(CountCalls("CeRapiUninit"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TransferFailureTest,
    ::testing::Values(
        FailureCase{"RemoteNotOpened", false, "CeCreateFile:5", nullptr, nullptr, Setup::None,
                    Box::Plain, "Error: Could not open remote file.",
                    "Receiving Smartphone Dictionary..."},
        FailureCase{"SizeQueryFailed", false, "CeGetFileSize:1234", nullptr, nullptr, Setup::None,
                    Box::Plain, "Error #1234: Could not allocate file buffer.",
                    "Buffer allocation error :("},
        FailureCase{"ReadFailed", false, "CeReadFile:3221225477", nullptr, nullptr, Setup::None,
                    Box::Warning,
                    "Error #3221225477: Could not open Dictionary\r\nThis may be caused by not "
                    "having a dictionary file on your phone,\r\ntry creating a new one and save "
                    "it to your phone",
                    "Failed to load Smartphone Dictionary"},
        FailureCase{"PhoneNotCreated", true, "CeCreateFile:5", ".new", nullptr, Setup::None,
                    Box::Plain, "unable to create dictionary on Device",
                    "Sending Smartphone Dictionary..."},
        FailureCase{"PhoneWriteFailed", true, "CeWriteFile:112", nullptr, nullptr, Setup::None,
                    Box::Plain, "Failed to Write Dictionary to Phone",
                    "Sending Smartphone Dictionary..."},
        FailureCase{"PhoneWriteStopsPartWay", true, nullptr, nullptr, "1000", Setup::None,
                    Box::Plain, "Failed to Write Dictionary to Phone",
                    "Sending Smartphone Dictionary..."},
        FailureCase{"OldNotMovedAside", true, "CeMoveFile:5", "mst9.udb", nullptr, Setup::None,
                    Box::Plain, "Failed to Write Dictionary to Phone",
                    "Sending Smartphone Dictionary..."},
        FailureCase{"NewNotMovedIn", true, "CeMoveFile:5", ".new", nullptr, Setup::None, Box::Plain,
                    "Failed to Write Dictionary to Phone", "Sending Smartphone Dictionary..."},
        FailureCase{"PhoneNotReadForBackup", true, "CeReadFile:31", nullptr, nullptr, Setup::None,
                    Box::Plain, kBackupFailure, "Backup failed, nothing sent"},
        FailureCase{"BackupNotWritten", true, nullptr, nullptr, nullptr, Setup::BackupsBlocked,
                    Box::Plain, kBackupFailure, "Backup failed, nothing sent"},
        FailureCase{"BackupOnAFullDisk", true, nullptr, nullptr, nullptr, Setup::BackupsOnAFullDisk,
                    Box::Plain, kBackupFailure, "Backup failed, nothing sent"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransferTest, PhoneSizeTooLargeToHoldIsReportedNotFatal) {
#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature) && __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer reserves more memory than the limit allows";
#elif defined(_WIN32)
  GTEST_SKIP() << kNoLimits;
#else
  WriteFile(PhoneFile("Storage"), Phone({{u"phone", 24}}));
  qputenv("FAKE_RAPI_REPORTED_SIZE", "4294967294");
  // Caps this process's address space at 1 GiB beyond what it uses (its pages, as the kernel
  // counts them), far below what the reported size needs.
  rlim_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
  const rlimit saved = limit;
  limit.rlim_cur = pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (rlim_t{1} << 30);
  ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
  Type("desk");

  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  setrlimit(RLIMIT_AS, &saved);

  // The error number is whatever the phone last reported.
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, MessageKind::Plain);
  EXPECT_TRUE(QRegularExpression("^Error #\\d+: Could not allocate file buffer\\.$")
                  .match(messages[0].second)
                  .hasMatch())
      << messages[0].second.toStdString();
  EXPECT_EQ(Status(), "Buffer allocation error :(");
  EXPECT_EQ(Words(), std::vector<QString>{"desk"});
#endif
}

TEST_F(TransferTest, ChecksumThatDoesNotFitStartsNoTransfer) {
  // Forty code units of U+FF00 sum far beyond what the checksum holds.
  const std::u16string wide(40, u'\uff00');
  WriteFile(TempPath("wide.udb"), Phone({{wide.c_str(), 24}}));
  form->ReadDictionary(TempPath("wide.udb"));
  const QString title = Title();
  ClickSaveToPhone();

  EXPECT_EQ(Status(), "Saving cancelled, checksum error");
  EXPECT_EQ(Title(), title);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, MessageKind::Plain);
  QTest::qWait(200);
  EXPECT_TRUE(Calls().isEmpty());
}

// The dictionary crosses no file on this computer: with no file of 4000 bytes or more
// allowed, a receive loads the phone's 4096 bytes all the same.
TEST_F(TransferTest, ReceivedDictionaryTravelsInMemoryAlone) {
#ifdef _WIN32
  GTEST_SKIP() << kNoLimits;
#else
  WriteFile(PhoneFile("Storage"), Phone({{u"phone", 24}}));
  const FileSizeLimit limit(4000);
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  ASSERT_TRUE(WaitForStatus("Loaded 1 word")) << Status().toStdString();
  EXPECT_EQ(Words(), std::vector<QString>{"phone"});
  EXPECT_TRUE(messages.empty());
#endif
}

TEST_F(TransferTest, DictionaryLargerThanThePhonesImageIsNotSent) {
  // 100 words of 20 code units: 4410 bytes, whose checksum still fits as the units are small.
  QByteArray file = udb::Header(4096, 15, 100);
  for (int i = 0; i < 100; ++i) file += udb::Entry(24, QString(19, QChar(1)) + QChar(2 + i));
  WriteFile(TempPath("long.udb"), file);
  SetCurrentFile(TempPath("long.udb"));
  form->ReadDictionary(TempPath("long.udb"));
  ASSERT_EQ(Words().size(), 100u);
  WriteFile(PhoneFile("Storage"), Phone({{u"phone", 24}}));
  const QString title = Title();

  ClickSaveToPhone();
  EXPECT_EQ(messages, (Messages{{MessageKind::Plain,
                                 "This dictionary needs 4410 bytes, more than the 4096 the "
                                 "Smartphone holds.\r\nPlease delete one or more words and try "
                                 "again"}}));
  EXPECT_EQ(Status(), "Saving cancelled, dictionary too large");
  EXPECT_EQ(Title(), title);
  QTest::qWait(200);
  EXPECT_TRUE(Calls().isEmpty());
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), Phone({{u"phone", 24}}));
}

// A gibibyte more than the buffer holds: copied as told, it would run far past it. Counted
// only up to the room each read had, the reads still claim more than the size reply: nothing
// is loaded on them.
TEST_F(TransferTest, ReadCountBeyondTheBufferIsNotTrusted) {
  WriteFile(PhoneFile("Storage"), Phone({{u"phone", 24}}));
  qputenv("FAKE_RAPI_READ_EXTRA", "1073741824");
  Type("desk");
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages, (Messages{{MessageKind::Plain,
                                 "Error: The Smartphone Dictionary holds more than the 4096 "
                                 "bytes the Smartphone reported.\r\nNothing was loaded."}}));
  EXPECT_EQ(Words(), std::vector<QString>{"desk"});
}

// ---- backups of the phone's dictionary -----------------------------------------------------

TEST_F(TransferTest, SendKeepsACopyOfWhatThePhoneHeldAndTheLastTwenty) {
  const QByteArray before = Phone({{u"before", 80}});
  WriteFile(PhoneFile("Storage"), before);
  ASSERT_TRUE(QDir().mkpath(BackupFolder()));
  for (int i = 0; i < 20; ++i)
    WriteFile(BackupFolder() +
                  QStringLiteral("/mst9-2020-01-01_00-00-%1-000.udb").arg(i, 2, 10, QChar('0')),
              "older");
  Type("after");

  ClickSaveToPhone();
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone"));
  ASSERT_TRUE(WaitForUninit());
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), udb::OracleImage({u"after"}));

  const QStringList kept = Backups();
  ASSERT_EQ(kept.size(), 20);
  EXPECT_FALSE(kept.contains("mst9-2020-01-01_00-00-00-000.udb"));
  EXPECT_TRUE(kept.contains("mst9-2020-01-01_00-00-01-000.udb"));
  // Named by the date and time of the send, and the number that orders the copies.
  const QString today = QDate::currentDate().toString("yyyy-MM-dd");
  EXPECT_TRUE(QRegularExpression("^mst9-" + today + R"(_\d\d-\d\d-\d\d-\d{3}-\d{6}\.udb$)")
                  .match(kept.last())
                  .hasMatch())
      << kept.last().toStdString();
  EXPECT_EQ(ReadFile(BackupFolder() + "/" + kept.last()), before);
  // Moved aside while the new one went in, then removed.
  EXPECT_EQ(PhoneFolder("Storage"), QStringList{"mst9.udb"});
}

// Runs only as one of the editors that TwoEditorsEachSendTheirOwnWords starts.
TEST_F(TransferTest, EditorThatSendsOneWord) {
  const QString word = qEnvironmentVariable("QUILLIX_TEST_EDITOR_WORD");
  if (word.isEmpty()) GTEST_SKIP() << "runs as an editor of TwoEditorsEachSendTheirOwnWords";
  checkLeftovers = false;
  // Long enough for the other editor to write its own image meanwhile.
  qputenv("FAKE_RAPI_CONNECT_DELAY_MS", "2000");
  Type(word);
  ClickSaveToPhone();
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone", 10000));
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), udb::OracleImage({word.toStdU16String()}));
  ASSERT_TRUE(WaitForUninit());
}

TEST_F(TransferTest, TwoEditorsEachSendTheirOwnWords) {
  std::vector<std::unique_ptr<QProcess>> editors;
  for (const char* word : {"alpha", "beta"}) {
    auto editor = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLIX_TEST_EDITOR_WORD", word);
    editor->setProcessEnvironment(environment);
    editor->setProcessChannelMode(QProcess::ForwardedChannels);
    editor->start(QCoreApplication::applicationFilePath(),
                  {"--gtest_filter=TransferTest.EditorThatSendsOneWord"});
    ASSERT_TRUE(editor->waitForStarted());
    editors.push_back(std::move(editor));
  }
  for (const auto& editor : editors) {
    ASSERT_TRUE(editor->waitForFinished(30000));
    EXPECT_EQ(editor->exitStatus(), QProcess::NormalExit);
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
  ASSERT_EQ(::chown(dir.path().toLocal8Bit().constData(), kNobody, kNobody), 0);
  WriteFile(PhoneFile("Storage"), Phone({{u"phone", 24}}));
  ASSERT_EQ(::seteuid(kNobody), 0);
  const auto restore = qScopeGuard([] { ::seteuid(0); });

  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Loaded 1 word")) << Status().toStdString();
  ASSERT_TRUE(WaitForUninit());

  Type("desk");
  ClickSaveToPhone();
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone"));
  ASSERT_TRUE(WaitForUninit(2));
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), udb::OracleImage({u"phone", u"desk"}));
  EXPECT_EQ(shown, (Reports{{Box::Information, "Transfer complete!", kSent}}));
#endif
}

// ---- the connection ------------------------------------------------------------------------

class TransferConnectionTest : public TransferTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TransferConnectionTest, RefusedConnectionIsReported) {
  const bool send = GetParam();
  qputenv("FAKE_RAPI_CONNECT", "refused");
  SetCurrentFile(TempPath("mine.udb"));
  Type("desk");
  const QString title = send ? "Quillix - * mine.udb" : Title();

  send ? ClickSaveToPhone() : ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Connection to Smartphone Failed"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(shown, (Reports{{Box::Warning, kConnectionFailure, kNotConnected}}));
  EXPECT_EQ(Title(), title);
  EXPECT_EQ(Words(), std::vector<QString>{"desk"});
  EXPECT_EQ(OpenFileName().isEmpty(), !send);
  EXPECT_FALSE(QFile::exists(TempPath("mine.udb")));
  EXPECT_EQ(Calls(), (QStringList{"CeRapiInitEx", "CeRapiUninit"}));
}

INSTANTIATE_TEST_SUITE_P(Directions, TransferConnectionTest, ::testing::Bool());

TEST_F(TransferTest, UnansweredConnectionFailsAfterFiveSeconds) {
  qputenv("FAKE_RAPI_CONNECT", "silent");
  QElapsedTimer clock;
  clock.start();
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Connection to Smartphone Failed", 10000));
  EXPECT_GE(clock.elapsed(), 4900);
  EXPECT_LT(clock.elapsed(), 8000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(shown, (Reports{{Box::Warning, kConnectionFailure, kNotConnected}}));
  EXPECT_EQ(CountCalls("CeRapiUninit"), 1);
}

TEST_F(TransferTest, SecondTransferWaitsItsTurnOrIsRefused) {
  WriteFile(PhoneFile("Storage"), Phone({{u"phone", 24}}));
  Type("desk");
  ClickSaveToPhone();
  ClickOpenFromPhone();
  EXPECT_EQ(Status(), "Please wait, a transfer is in progress");
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone"));
  ASSERT_TRUE(WaitForUninit());
  EXPECT_EQ(CountCalls("CeRapiInitEx"), 1);
  EXPECT_EQ(Words(), std::vector<QString>{"desk"});
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), udb::OracleImage({u"desk"}));

  // Once it has ended, the next one runs.
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Loaded 1 word"));
  ASSERT_TRUE(WaitForUninit(2));
}

}  // namespace
