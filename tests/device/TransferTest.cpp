// Phone transfers through the real window against the simulated phone.
#include <sys/resource.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "DeviceWindowTest.h"
#include "DictionaryFile.h"

namespace {

using platform::MessageKind;
using Messages = std::vector<std::pair<MessageKind, QString>>;

// The refused and the unanswered connection must both show this text.
const QString kConnectionFailure = QStringLiteral(
    "Failed to connect to Smartphone\r\nPlease check your connection or attach your Smartphone "
    "if you have not done so already");

// The first number in statm is the total program size in pages. Multiplied by the page size it
// gives bytes, the unit that RLIMIT_AS uses.
rlim_t AddressSpaceInUse() {
  rlim_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
}

class TransferTest : public DeviceWindowTest {
 protected:
  // The image the window would write for its open dictionary.
  QByteArray WindowImage() const {
    return udb::EncodedImage(form->DictionaryHeader, *form->WordList);
  }
};

TEST_F(TransferTest, ReceiveLoadsThePhonesDictionary) {
  WriteFile(PhoneFile("Storage"), Image({{u"hello", 24}, {u"world", 248}}));
  OpenFileName() = TempPath("old.udb");
  Type("kept");

  ClickOpenFromPhone();
  EXPECT_EQ(Status(), "Connecting to Smartphone...");
  // The file name is dropped at the click, before anything has arrived from the phone.
  EXPECT_TRUE(OpenFileName().isEmpty());
  ASSERT_TRUE(WaitForStatus("Loaded 2 words")) << Status().toStdString();

  EXPECT_EQ(Words(), (std::vector<QString>{"hello", "world"}));
  // The stored values 24 and 248 appear as 1 and 29, in line with (stored - 16) / 8.
  EXPECT_EQ(Priorities(), (std::vector<int>{1, 29}));
  EXPECT_EQ(Title(), "Quillix - * ");
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(QFile::exists(TemporaryFile()));
  // The status may appear before the worker has ended its connection, so the log is checked only
  // after this wait.
  ASSERT_TRUE(WaitForUninit());
  // After the path the log gives access, sharing, disposition and flags: 80000000 is read access,
  // and 4 opens the file or creates it when missing.
  EXPECT_TRUE(
      Calls().contains("CeCreateFile /Storage/Application Data/System/mst9.udb 80000000 1 4 0"));
  EXPECT_EQ(Calls().front(), "CeRapiInitEx");
  EXPECT_EQ(Calls().back(), "CeRapiUninit");
  EXPECT_EQ(CountCalls("CeRapiUninit"), 1);
  EXPECT_EQ(CountCalls("CeCloseHandle"), 1);
}

TEST_F(TransferTest, ReceiveCopiesAPhoneFileOfAnySize) {
  // 4100 bytes: a whole image and a few more; the load reads what it understands.
  WriteFile(PhoneFile("Storage"), Image({{u"big", 32}}) + QByteArray(4, '\x7f'));
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Loaded 1 words")) << Status().toStdString();
  // The length asked for is the size the phone reports, not the fixed 4096 bytes of one image.
  EXPECT_TRUE(Calls().contains("CeReadFile 4100"));
  ASSERT_TRUE(WaitForUninit());
}

TEST_F(TransferTest, ReceiveWithoutAPhoneDictionaryLoadsNothing) {
  Type("kept");
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Loaded 0 words")) << Status().toStdString();
  // Opening creates the phone's file empty, and the empty copy replaces the list.
  EXPECT_TRUE(QFile::exists(PhoneFile("Storage")));
  EXPECT_EQ(ReadFile(PhoneFile("Storage")).size(), 0);
  EXPECT_TRUE(Words().empty());
  EXPECT_TRUE(messages.empty());
  EXPECT_FALSE(QFile::exists(TemporaryFile()));
  ASSERT_TRUE(WaitForUninit());
}

TEST_F(TransferTest, SendWritesTheImageToThePhone) {
  // A second of delay holds the worker at the connection, long enough to inspect the temporary
  // file and type another word before the transfer goes on.
  setenv("FAKE_RAPI_CONNECT_DELAY_MS", "1000", 1);
  const QString named = TempPath("mine.udb");
  OpenFileName() = named;
  Type("hello");
  Edit1()->setText(QString::fromUtf16(u"gr\u00fc\u00df"));  // beyond what key clicks type
  QTest::keyClick(Edit1(), Qt::Key_Return);

  ClickSaveToPhone();
  EXPECT_EQ(Title(), "Quillix - * mine.udb");
  EXPECT_EQ(Status(), "Connecting to Smartphone...");
  EXPECT_EQ(OpenFileName(), named);
  // Taken before the third word is typed. Comparing it with the phone's file later shows that the
  // send carries the list as it was at the click.
  const QByteArray sent = WindowImage();
  EXPECT_EQ(ReadFile(TemporaryFile()), sent);
  // The window keeps working while the worker waits for the phone.
  Type("later");
  EXPECT_EQ(Words().size(), 3u);
  EXPECT_EQ(Status(), "Unsaved Changes... 3 words");
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone"));

  EXPECT_EQ(sent.size(), 4096);
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), sent);
  EXPECT_EQ(Title(), "Quillix - mine.udb");
  EXPECT_EQ(messages, (Messages{{MessageKind::Information, "Transfer complete!"}}));
  EXPECT_FALSE(QFile::exists(TemporaryFile()));
  // Sending to the phone does not save the desktop file whose name the window shows.
  EXPECT_FALSE(QFile::exists(named));
  ASSERT_TRUE(WaitForUninit());
  // Here the access is 40000000 for writing, and disposition 2 replaces whatever file the phone
  // had.
  EXPECT_TRUE(
      Calls().contains("CeCreateFile /Storage/Application Data/System/mst9.udb 40000000 1 2 80"));
  EXPECT_TRUE(Calls().contains("CeWriteFile 4096"));
  EXPECT_EQ(CountCalls("CeRapiUninit"), 1);

  // Reading the phone's copy with the dictionary loader proves it usable: it holds two words,
  // without the one typed during the wait, and the accented letters survive.
  t9::DictionaryHeader header;
  t9::WordList words;
  std::istringstream phone(ReadFile(PhoneFile("Storage")).toStdString());
  t9::LoadDictionary(phone, header, words);
  ASSERT_EQ(words.Count(), 2u);
  EXPECT_EQ(words.At(1).Text, u"gr\u00fc\u00df");
}

TEST_F(TransferTest, SendWithoutAFileNameEndsWithTheBareTitle) {
  Type("hi");
  ClickSaveToPhone();
  EXPECT_EQ(Title(), "Quillix - * ");
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone"));
  // With no file name, finishing the send only takes the star off the title.
  EXPECT_EQ(Title(), "Quillix - ");
  EXPECT_TRUE(OpenFileName().isEmpty());
  ASSERT_TRUE(WaitForUninit());
}

// ---- the phone's folder --------------------------------------------------------------------

struct FolderCase {
  const char* major;  // null: the version query fails
  // The folder that both directions must use; the one in "other" must not receive a dictionary
  // file from the send.
  const char* storage;
  const char* other;
};

// Streaming a null char pointer is undefined, so the case without a version prints a word instead.
void PrintTo(const FolderCase& c, std::ostream* out) { *out << (c.major ? c.major : "unknown"); }

class TransferFolderTest : public TransferTest, public ::testing::WithParamInterface<FolderCase> {};

TEST_P(TransferFolderTest, MajorVersionChoosesTheFolder) {
  const FolderCase& c = GetParam();
  if (c.major) {
    setenv("FAKE_RAPI_MAJOR", c.major, 1);
  } else {
    // Version 4 alone would select Storage. Since the query fails as well, ending in IPSM shows
    // that the configured version has no effect without a successful query.
    setenv("FAKE_RAPI_MAJOR", "4", 1);
    setenv("FAKE_RAPI_FAIL", "CeGetVersionEx:50", 1);
  }
  Type("hi");
  ClickSaveToPhone();
  ASSERT_TRUE(WaitForStatus("Dictionary updated on Smartphone"));
  EXPECT_EQ(ReadFile(PhoneFile(c.storage)).size(), 4096);
  EXPECT_FALSE(QFile::exists(PhoneFile(c.other)));
  EXPECT_TRUE(Calls().contains("CeGetVersionEx 276"));

  // A different word on the phone tells a real receive apart from the list that still holds "hi".
  WriteFile(PhoneFile(c.storage), Image({{u"there", 40}}));
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Loaded 1 words"));
  EXPECT_EQ(Words(), std::vector<QString>{"there"});
  // The log covers the whole test, so the end of the second transfer shows as a count of two.
  ASSERT_TRUE(WaitForUninit(2));
}

// Only version 4 leads to Storage. The case for 5 shows that the rule is not "4 or newer", and a
// failed query goes the same way as 3 and 5.
INSTANTIATE_TEST_SUITE_P(
    Versions, TransferFolderTest,
    ::testing::Values(FolderCase{"3", "IPSM", "Storage"}, FolderCase{"4", "Storage", "IPSM"},
                      FolderCase{"5", "IPSM", "Storage"}, FolderCase{nullptr, "IPSM", "Storage"}),
    [](const auto& info) {
      return std::string("Major") + (info.param.major ? info.param.major : "Unknown");
    });

// ---- failures of the steps -----------------------------------------------------------------

enum class Setup { None, TemporaryIsFolder, TemporaryIsFull };

// One step that fails, in one direction, and what the user then sees.
struct FailureCase {
  const char* name;
  bool send;
  // The call to fail and its error number, as in CeGetFileSize:1234; null when the prepared
  // temporary path causes the failure.
  const char* failure;  // FAKE_RAPI_FAIL
  Setup setup;
  MessageKind kind;
  const char* message;
  const char* status;
  // Whether something still exists at the temporary path afterwards, which may be the folder or
  // the link the test itself put there.
  bool temporaryLeft;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class TransferFailureTest : public TransferTest,
                            public ::testing::WithParamInterface<FailureCase> {};

// Shows that a failed step keeps the word list and still releases what it opened. A failed create
// is logged although it gives no handle to close, so the close count takes one off in that case:
// with CeCreateFile:5 one create is logged and no close is expected.
TEST_P(TransferFailureTest, ShowsItsMessageAndStatus) {
  const FailureCase& c = GetParam();
  const QByteArray onPhone = Image({{u"phone", 24}});
  WriteFile(PhoneFile("Storage"), onPhone);
  if (c.failure) setenv("FAKE_RAPI_FAIL", c.failure, 1);
  if (c.setup == Setup::TemporaryIsFolder) {
    // A folder in the file's place makes creating the local file fail.
    ASSERT_TRUE(QDir().mkdir(TemporaryFile()));
  } else if (c.setup == Setup::TemporaryIsFull) {
    // On Linux, /dev/full can be opened but fails writes with error 28, no space left. The create
    // step therefore passes and the write step fails.
    ASSERT_TRUE(QFile::link("/dev/full", TemporaryFile()));
  }
  OpenFileName() = TempPath("mine.udb");
  Type("desk");
  const QString title = c.send ? "Quillix - * mine.udb" : Title();

  c.send ? ClickSaveToPhone() : ClickOpenFromPhone();
  // The log can show the end of the connection before the window has handled the worker's message,
  // so the two are waited for separately.
  ASSERT_TRUE(WaitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));

  EXPECT_EQ(messages, (Messages{{c.kind, c.message}}));
  EXPECT_EQ(Status(), c.status);
  EXPECT_EQ(Title(), title);
  EXPECT_EQ(Words(), std::vector<QString>{"desk"});
  EXPECT_EQ(QFileInfo::exists(TemporaryFile()), c.temporaryLeft);
  // Every device file opened was closed again, and the connection ended once.
  EXPECT_EQ(CountCalls("CeCloseHandle"),
            Calls().filter(QRegularExpression("^CeCreateFile")).size() -
                (c.failure && QString(c.failure).startsWith("CeCreateFile")));
  EXPECT_EQ(CountCalls("CeRapiUninit"), 1);
  // A send replaces the phone's file when it opens it, so a later write failure cannot promise the
  // old content. A receive must leave it alone.
  if (!c.send) {
    EXPECT_EQ(ReadFile(PhoneFile("Storage")), onPhone);
  }
  // TearDown removes files, not folders, so the blocking folder goes here. Where the path is a
  // file, a link or absent, this call does nothing.
  QDir().rmdir(TemporaryFile());
}

// The cases go through the steps of each direction in turn. In a send, the temporary file stays
// when the phone's file cannot be created but is gone when the write fails. The read case uses a
// number above 2147483647, which the message must print as unsigned.
INSTANTIATE_TEST_SUITE_P(
    Steps, TransferFailureTest,
    ::testing::Values(
        FailureCase{"RemoteNotOpened", false, "CeCreateFile:5", Setup::None, MessageKind::Plain,
                    "Error: Could not open remote file.", "Receiving Smartphone Dictionary...",
                    false},
        FailureCase{"LocalNotCreated", false, nullptr, Setup::TemporaryIsFolder, MessageKind::Plain,
                    "Error: Could not create local file.", "Receiving Smartphone Dictionary...",
                    true},
        FailureCase{"SizeQueryFailed", false, "CeGetFileSize:1234", Setup::None, MessageKind::Plain,
                    "Error #1234: Could not allocate file buffer.", "Buffer allocation error :(",
                    true},
        FailureCase{"ReadFailed", false, "CeReadFile:3221225477", Setup::None, MessageKind::Warning,
                    "Error #3221225477: Could not open Dictionary\r\nThis may be caused by not "
                    "having a dictionary file on your phone,\r\ntry creating a new one and save "
                    "it to your phone",
                    "Failed to load Smartphone Dictionary", true},
        FailureCase{"LocalWriteFailed", false, nullptr, Setup::TemporaryIsFull, MessageKind::Plain,
                    "Error #28: Could not write the local file.",
                    "Failed to copy Smartphone Dictionary", true},
        FailureCase{"PhoneNotCreated", true, "CeCreateFile:5", Setup::None, MessageKind::Plain,
                    "unable to create dictionary on Device", "Sending Smartphone Dictionary...",
                    true},
        FailureCase{"PhoneWriteFailed", true, "CeWriteFile:112", Setup::None, MessageKind::Plain,
                    "Failed to Write Dictionary to Phone", "Sending Smartphone Dictionary...",
                    false}),
    [](const auto& info) { return std::string(info.param.name); });

// The failure table compares the phone's file only for receives; this covers the send whose create
// fails.
TEST_F(TransferTest, PhoneKeepsItsDictionaryWhenTheSendCannotCreateItsFile) {
  const QByteArray onPhone = Image({{u"phone", 24}});
  WriteFile(PhoneFile("Storage"), onPhone);
  setenv("FAKE_RAPI_FAIL", "CeCreateFile:5", 1);
  Type("desk");
  ClickSaveToPhone();
  ASSERT_TRUE(WaitForUninit());
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), onPhone);
}

TEST_F(TransferTest, SendThatCannotReadBackLeavesThePhoneUntouched) {
  const QByteArray onPhone = Image({{u"phone", 24}});
  WriteFile(PhoneFile("Storage"), onPhone);
  // The delay leaves half a second between the click, which writes the temporary file, and the
  // moment the worker reads it back.
  setenv("FAKE_RAPI_CONNECT_DELAY_MS", "500", 1);
  Type("desk");
  ClickSaveToPhone();
  // Something else cuts the temporary file short while the worker waits.
  WriteFile(TemporaryFile(), QByteArray(100, '\0'));
  ASSERT_TRUE(WaitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, MessageKind::Error);
  EXPECT_TRUE(messages[0].second.contains("pmst9.udb")) << messages[0].second.toStdString();
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), onPhone);
  // The order matters here: the temporary file has to be read in full before the phone's file is
  // opened, because opening it for the send would already discard the old dictionary.
  EXPECT_EQ(CountCalls("CeCreateFile"), 0);
  EXPECT_EQ(Status(), "Sending Smartphone Dictionary...");
  EXPECT_EQ(CountCalls("CeRapiUninit"), 1);
}

TEST_F(TransferTest, PhoneSizeTooLargeToHoldIsReportedNotFatal) {
#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature) && __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer reserves more memory than the limit allows";
#endif
  WriteFile(PhoneFile("Storage"), Image({{u"phone", 24}}));
  // This is 2^32 - 2, almost 4 GiB, reported for a file that really holds one small image.
  setenv("FAKE_RAPI_REPORTED_SIZE", "4294967294", 1);
  // Caps this process's address space at 1 GiB beyond what it uses, far below what the
  // reported size needs.
  rlimit limit{};
  ASSERT_EQ(getrlimit(RLIMIT_AS, &limit), 0);
  const rlimit saved = limit;
  // Only the soft limit is lowered. The hard limit stays, so the process may raise the soft one
  // again without special rights.
  limit.rlim_cur = AddressSpaceInUse() + (rlim_t{1} << 30);
  ASSERT_EQ(setrlimit(RLIMIT_AS, &limit), 0);
  Type("desk");

  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  // The limit is lifted once the message has arrived, so the allocation has been tried under the
  // cap and the checks below run without it.
  setrlimit(RLIMIT_AS, &saved);

  // The size query itself succeeded, so the error number shown is 0, unlike the failed query in
  // the table above.
  EXPECT_EQ(messages,
            (Messages{{MessageKind::Plain, "Error #0: Could not allocate file buffer."}}));
  EXPECT_EQ(Status(), "Buffer allocation error :(");
  EXPECT_EQ(Words(), std::vector<QString>{"desk"});
}

// The sum is 40 * 65280 = 2611200. The send must stop on it before it writes the temporary file or
// contacts the phone.
TEST_F(TransferTest, ChecksumThatDoesNotFitStartsNoTransfer) {
  // Forty code units of U+FF00 sum far beyond what the checksum holds.
  const std::u16string wide(40, u'\uff00');
  WriteFile(TempPath("wide.udb"), Image({{wide.c_str(), 24}}));
  form->ReadDictionary(TempPath("wide.udb"));
  const QString title = Title();
  ClickSaveToPhone();

  EXPECT_EQ(Status(), "Saving cancelled, checksum error");
  EXPECT_EQ(Title(), title);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, MessageKind::Plain);
  EXPECT_FALSE(QFile::exists(TemporaryFile()));
  // Gives a worker started by mistake time to make its first call, which the log would then show.
  QTest::qWait(200);
  EXPECT_TRUE(Calls().isEmpty());
}

TEST_F(TransferTest, SendThatCannotWriteTheTemporaryFileStartsNoTransfer) {
  ASSERT_TRUE(QDir().mkdir(TemporaryFile()));
  const QString named = TempPath("mine.udb");
  OpenFileName() = named;
  Type("desk");
  const QString status = Status();
  ClickSaveToPhone();

  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].first, MessageKind::Error);
  // The send gives up before it announces a connection, so the status left by typing still stands.
  EXPECT_EQ(Status(), status);
  EXPECT_EQ(OpenFileName(), named);
  QTest::qWait(200);
  EXPECT_TRUE(Calls().isEmpty());
  QDir().rmdir(TemporaryFile());
}

// ---- the connection ------------------------------------------------------------------------

class TransferConnectionTest : public TransferTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TransferConnectionTest, RefusedConnectionIsReported) {
  const bool send = GetParam();
  setenv("FAKE_RAPI_CONNECT", "refused", 1);
  OpenFileName() = TempPath("mine.udb");
  Type("desk");
  // A send shows the file name in the title from the click on; a receive that fails leaves the
  // title as typing made it.
  const QString title = send ? "Quillix - * mine.udb" : Title();

  send ? ClickSaveToPhone() : ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Connection to Smartphone Failed"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages, (Messages{{MessageKind::Warning, kConnectionFailure}}));
  EXPECT_EQ(Title(), title);
  EXPECT_EQ(Words(), std::vector<QString>{"desk"});
  // A receive clears the file name at the click and a refusal does not bring it back; a send keeps
  // it.
  EXPECT_EQ(OpenFileName().isEmpty(), !send);
  // A send writes this file before it connects, so a refusal has to clean it up.
  EXPECT_FALSE(QFile::exists(TemporaryFile()));
  EXPECT_FALSE(QFile::exists(TempPath("mine.udb")));
  // Even a refused connection is ended with CeRapiUninit, and nothing else is asked of the phone.
  EXPECT_EQ(Calls(), (QStringList{"CeRapiInitEx", "CeRapiUninit"}));
}

INSTANTIATE_TEST_SUITE_P(Directions, TransferConnectionTest, ::testing::Bool());

TEST_F(TransferTest, UnansweredConnectionFailsAfterFiveSeconds) {
  setenv("FAKE_RAPI_CONNECT", "silent", 1);
  QElapsedTimer clock;
  clock.start();
  ClickOpenFromPhone();
  // The default wait of 5000 ms would run out at about the moment the status is due, so this one
  // gets twice as long.
  ASSERT_TRUE(WaitForStatus("Connection to Smartphone Failed", 10000));
  // The lower bound allows for timer tolerance, the upper one for a slow machine.
  EXPECT_GE(clock.elapsed(), 4900);
  EXPECT_LT(clock.elapsed(), 8000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages, (Messages{{MessageKind::Warning, kConnectionFailure}}));
  EXPECT_EQ(CountCalls("CeRapiUninit"), 1);
}

TEST_F(TransferTest, BackToBackTransfersKeepTheirDirections) {
  const QByteArray onPhone = Image({{u"phone", 24}});
  WriteFile(PhoneFile("Storage"), onPhone);
  Type("desk");
  ClickSaveToPhone();
  // Clicked without waiting, so the two transfers may overlap and reach the shared temporary file
  // in either order.
  ClickOpenFromPhone();
  ASSERT_TRUE(WaitForUninit(2));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));

  // Exactly one open for reading shows that the second click did not turn both transfers into
  // receives.
  EXPECT_EQ(CountCalls("CeCreateFile /Storage/Application Data/System/mst9.udb 80000000"), 1);
  EXPECT_EQ(CountCalls("CeRapiInitEx"), 2);
  // Both share the temporary file. Whichever step runs first, the phone never loses its
  // dictionary: either the send went through and was received back, or the receive took the
  // temporary file first and the send stopped before touching the phone.
  const QByteArray phoneAfter = ReadFile(PhoneFile("Storage"));
  // A logged write means the send got as far as the phone; without one it stopped earlier.
  if (CountCalls("CeWriteFile") == 1) {
    EXPECT_EQ(Words(), std::vector<QString>{"desk"});
    EXPECT_EQ(phoneAfter.size(), 4096);
    EXPECT_NE(phoneAfter, onPhone);
  } else {
    EXPECT_EQ(Words(), std::vector<QString>{"phone"});
    EXPECT_EQ(phoneAfter, onPhone);
    // A successful receive shows no message, so this error comes from the send that could not read
    // its temporary file.
    EXPECT_EQ(messages.back().first, MessageKind::Error);
  }
  EXPECT_FALSE(QFile::exists(TemporaryFile()));
}

}  // namespace
