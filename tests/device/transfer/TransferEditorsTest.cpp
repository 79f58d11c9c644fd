// SPDX-License-Identifier: GPL-3.0-or-later
// Several editors and one phone: one transfer at a time across windows and processes, the
// others waiting in a window that keeps working.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <memory>

#include "DeviceWindowTest.h"

namespace {

using platform::MessageKind;
using Messages = std::vector<std::pair<MessageKind, QString>>;

const QString kWaiting = QStringLiteral("Waiting for another transfer...");

QByteArray imageOf(const QString& word) { return udb::oracleImage({word.toStdU16String()}); }

class TransferEditorsTest : public DeviceWindowTest {
 protected:
  // A second main window in this process, with its own transfers.
  std::unique_ptr<MainWindow> otherWindow() {
    auto window = std::make_unique<MainWindow>();
    window->show();
    QObject::connect(window->findChild<QStatusBar*>("StatusBar1"), &QStatusBar::messageChanged,
                     [this](const QString& text) { otherStatuses << text; });
    return window;
  }
  static void typeInto(MainWindow& window, const QString& word) {
    auto* box = window.findChild<QLineEdit*>("Edit1");
    QTest::keyClicks(box, word);
    QTest::keyClick(box, Qt::Key_Return);
  }
  static void saveToPhone(MainWindow& window) {
    window.findChild<QAction*>("SaveonPhone1")->trigger();
  }

  QStringList otherStatuses;
};

TEST_F(TransferEditorsTest, SecondWindowWaitsForTheFirstWhileItKeepsWorking) {
  writeFile(phoneFile("Storage"), imageOf("before"));
  // The first transfer holds the phone for as long as its connection takes.
  qputenv("FAKE_RAPI_CONNECT_DELAY_MS", "700");
  typeText("first");
  clickSaveToPhone();
  // The first holds the phone before the second asks for it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return countCalls("CeRapiInitEx") == 1; }));
  auto other = otherWindow();
  typeInto(*other, "second");
  saveToPhone(*other);
  ASSERT_TRUE(QTest::qWaitFor([&] { return other->statusText() == kWaiting; }));
  EXPECT_EQ(countCalls("CeRapiInitEx"), 1);
  // Not frozen: the waiting window takes a word meanwhile.
  typeInto(*other, "meanwhile");
  EXPECT_EQ(other->document().words().count(), 2u);

  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return other->statusText() == "Dictionary updated on Smartphone"; }, 10000));
  EXPECT_EQ(shownStatus(), "Dictionary updated on Smartphone");
  EXPECT_EQ(messages, (Messages{{MessageKind::kInformation, "Transfer complete!"},
                                {MessageKind::kInformation, "Transfer complete!"}}));
  // One after the other: the second connected only once the first had ended, and went on
  // from the waiting status to its own.
  const QStringList calls = loggedCalls();
  EXPECT_EQ(calls.indexOf("CeRapiInitEx", 1), calls.indexOf("CeRapiUninit") + 1);
  const qsizetype waited = otherStatuses.indexOf(kWaiting);
  ASSERT_GE(waited, 0);
  EXPECT_EQ(otherStatuses.mid(waited),
            (QStringList{kWaiting, "Unsaved Changes... 2 words", "Connecting to Smartphone...",
                         "Sending Smartphone Dictionary...", "Dictionary updated on Smartphone"}));
  // The user keeps every dictionary: the second's on the phone, the others in the backups.
  EXPECT_EQ(readFile(phoneFile("Storage")), imageOf("second"));
  ASSERT_EQ(backups().size(), 2);
  EXPECT_EQ(readFile(backupFolder() + "/" + backups()[0]), imageOf("before"));
  EXPECT_EQ(readFile(backupFolder() + "/" + backups()[1]), imageOf("first"));
#ifndef _WIN32
  EXPECT_TRUE(QFileInfo(tempPath("lock/quillix.phone.lock")).isFile());
#endif
  other.reset();
}

#ifndef _WIN32
// Where the computer's lock folder cannot hold the lock file, the cache folder holds it, and
// the windows still take their turns.
TEST_F(TransferEditorsTest, LockFileFallsBackToTheCacheFolder) {
  ASSERT_TRUE(QDir().mkpath(tempPath("lock/quillix.phone.lock")));
  qputenv("FAKE_RAPI_CONNECT_DELAY_MS", "500");
  clickOpenFromPhone();
  ASSERT_TRUE(QTest::qWaitFor([&] { return countCalls("CeRapiInitEx") == 1; }));
  auto other = otherWindow();
  other->findChild<QAction*>("OpenfromPhone1")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return other->statusText() == kWaiting; }));
  ASSERT_TRUE(waitForUninit(2, 10000));
  other.reset();
}
#endif

TEST_F(TransferEditorsTest, ClosingAWaitingWindowEndsItsWaitAtOnce) {
  qputenv("FAKE_RAPI_CONNECT_DELAY_MS", "1500");  // the first holds the phone meanwhile
  clickOpenFromPhone();
  ASSERT_TRUE(QTest::qWaitFor([&] { return countCalls("CeRapiInitEx") == 1; }));
  auto other = otherWindow();
  other->findChild<QAction*>("OpenfromPhone1")->trigger();
  ASSERT_TRUE(QTest::qWaitFor([&] { return other->statusText() == kWaiting; }));
  QElapsedTimer clock;
  clock.start();
  other->close();
  other.reset();
  EXPECT_LT(clock.elapsed(), 1000);
  // The closed window never reached the phone, also once the first had let go of it.
  ASSERT_TRUE(waitForUninit(1, 10000));
  QTest::qWait(200);
  EXPECT_EQ(countCalls("CeRapiInitEx"), 1);
}

// ---- editors in processes of their own -----------------------------------------------------

// Each editor is this test program run again, with one role, in folders that all share: the
// phone, the lock's folder and the user's data folder (where the backups are). Each has a
// runtime folder of its own, as editors started from su, ssh or sudo have. They start
// together, each after its own offset.
struct Editor {
  QString word;     // what it sends; empty: it receives
  int offsetsLate;  // it starts this many offsets after the first
};

struct SweepCase {
  const char* name;
  std::vector<Editor> editors;
  int offsetMs;
};

void PrintTo(const SweepCase& c, std::ostream* out) {
  *out << c.name << " " << c.offsetMs << " ms";
}

bool isADictionaryOfTheSweep(const QString& word, const std::vector<Editor>& editors) {
  return word == "before" || std::any_of(editors.begin(), editors.end(), [&](const Editor& e) {
           return !e.word.isEmpty() && e.word == word;
         });
}

// 10 ms a call: a send takes some 200 ms, which the offsets sweep.
constexpr char kCallDelayMs[] = "10";
constexpr int kOffsetStepMs = 30;
constexpr int kOffsets = 9;

class TransferSweepTest : public TransferEditorsTest,
                          public ::testing::WithParamInterface<SweepCase> {
 protected:
  QString shared(const QString& name) const { return tempPath("shared/" + name); }
  std::unique_ptr<QProcess> startEditor(int index, const Editor& editor, int offsetMs) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QUILLIX_TEST_SHARED", tempPath("shared"));
    environment.insert("QUILLIX_TEST_EDITOR", QString::number(index));
    environment.insert("QUILLIX_TEST_WORD", editor.word);
    environment.insert("QUILLIX_TEST_OFFSET_MS", QString::number(editor.offsetsLate * offsetMs));
    environment.insert("FAKE_RAPI_CALL_DELAY_MS", kCallDelayMs);
    process->setProcessEnvironment(environment);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->start(QCoreApplication::applicationFilePath(),
                   {"--gtest_filter=TransferEditorsTest.EditorOfASweep"});
    return process;
  }
};

// Runs only as an editor of a sweep: waits for the start, runs its transfer, and writes what
// it saw for the sweep to judge: the moment it ended, its messages and its words.
TEST_F(TransferEditorsTest, EditorOfASweep) {
  const QString shared = qEnvironmentVariable("QUILLIX_TEST_SHARED");
  if (shared.isEmpty()) GTEST_SKIP() << "runs as an editor of TransferSweepTest";
  checkLeftovers = false;  // the other editors' transfers run beside this one
  root = shared + "/phone";
  qputenv("FAKE_RAPI_ROOT", QFile::encodeName(root));
  const QString index = qEnvironmentVariable("QUILLIX_TEST_EDITOR");
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(shared + "/runtime-" + index));
  qputenv("QUILLIX_PHONE_LOCK_FOLDER", QFile::encodeName(shared + "/lock"));
  qputenv("XDG_DATA_HOME", QFile::encodeName(shared + "/data"));
  const QString word = qEnvironmentVariable("QUILLIX_TEST_WORD");
  if (!word.isEmpty()) typeText(word);
  writeFile(shared + "/ready-" + index, "");
  QByteArray go;
  ASSERT_TRUE(QTest::qWaitFor([&] { return !(go = readFile(shared + "/go")).isEmpty(); }, 20000));
  const qint64 start = go.toLongLong() + qEnvironmentVariableIntValue("QUILLIX_TEST_OFFSET_MS");
  while (QDateTime::currentMSecsSinceEpoch() < start) QTest::qWait(1);

  word.isEmpty() ? clickOpenFromPhone() : clickSaveToPhone();
  ASSERT_TRUE(waitForUninit(1, 20000));
  QCoreApplication::processEvents();
  QStringList seen{QString::number(QDateTime::currentMSecsSinceEpoch())};
  for (const auto& [kind, text] : messages) seen << "message " + text;
  for (const QString& loaded : listedWords()) seen << "word " + loaded;
  writeFile(shared + "/seen-" + index, seen.join('\n').toUtf8());
}

// Whenever the editors start, every send completes and says so, every receive loads a whole
// dictionary, and the user keeps every dictionary the phone held: the last send's on the
// phone, alone in its folder, and each earlier one in the backups.
TEST_P(TransferSweepTest, EveryEditorKeepsItsWordsAndEveryMessageIsTrue) {
  const SweepCase& c = GetParam();
  for (const char* folder : {"phone/Storage/Application Data/System", "lock", "data"})
    ASSERT_TRUE(QDir().mkpath(shared(folder)));
  for (std::size_t i = 0; i < c.editors.size(); ++i) {
    const QString runtime = shared("runtime-" + QString::number(i));
    ASSERT_TRUE(QDir().mkpath(runtime));
    QFile::setPermissions(runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  }
  const QString phone = shared("phone/Storage/Application Data/System/mst9.udb");
  writeFile(phone, imageOf("before"));

  std::vector<std::unique_ptr<QProcess>> editors;
  for (std::size_t i = 0; i < c.editors.size(); ++i)
    editors.push_back(startEditor(static_cast<int>(i), c.editors[i], c.offsetMs));
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        for (std::size_t i = 0; i < c.editors.size(); ++i)
          if (!QFile::exists(shared("ready-" + QString::number(i)))) return false;
        return true;
      },
      30000));
  writeFile(shared("go"), QByteArray::number(QDateTime::currentMSecsSinceEpoch() + 100));
  for (const auto& editor : editors) {
    ASSERT_TRUE(editor->waitForFinished(30000));
    ASSERT_EQ(editor->exitCode(), 0);
  }

  std::vector<QByteArray> held{imageOf("before")};  // every dictionary the phone held
  qint64 lastSend = 0;
  QByteArray last = held.front();
  for (std::size_t i = 0; i < c.editors.size(); ++i) {
    const QStringList seen =
        QString::fromUtf8(readFile(shared("seen-" + QString::number(i)))).split('\n');
    const QString& word = c.editors[i].word;
    SCOPED_TRACE(word.isEmpty() ? std::string("receive") : word.toStdString());
    if (word.isEmpty()) {
      // No message, and one whole dictionary: the one before, or one that a send put there.
      ASSERT_EQ(seen.size(), 2) << seen.join('|').toStdString();
      EXPECT_TRUE(isADictionaryOfTheSweep(seen[1].mid(5), c.editors)) << seen[1].toStdString();
      continue;
    }
    EXPECT_EQ(seen.filter(QRegularExpression("^message ")),
              QStringList{"message Transfer complete!"});
    held.push_back(imageOf(word));
    if (seen[0].toLongLong() > lastSend) {
      lastSend = seen[0].toLongLong();
      last = held.back();
    }
  }
  EXPECT_EQ(readFile(phone), last);
  EXPECT_EQ(QDir(QFileInfo(phone).path()).entryList(QDir::Files), QStringList{"mst9.udb"});
  QStringList kept;
#ifdef _WIN32
  // There the user's data folder is one of Qt's test folders, which every editor shares.
  const QString backups = backupFolder();
#else
  const QString backups = shared("data/Quillix/backups");
#endif
  for (const QString& name : QDir(backups).entryList(QDir::Files))
    kept << QString::fromLatin1(readFile(backups + "/" + name).toHex());
  for (const QByteArray& dictionary : held) {
    if (dictionary == last) continue;
    EXPECT_TRUE(kept.contains(QString::fromLatin1(dictionary.toHex())))
        << "a dictionary the phone held is lost";
  }
}

std::vector<SweepCase> sweepCases() {
  std::vector<SweepCase> cases;
  for (int i = 0; i < kOffsets; ++i) {
    cases.push_back({"ReceiveDuringSend", {{"alpha", 0}, {"", 1}}, i * kOffsetStepMs});
    cases.push_back({"TwoSends", {{"alpha", 0}, {"beta", 1}}, i * kOffsetStepMs});
  }
  for (int i = 0; i < kOffsets; i += 3)
    cases.push_back(
        {"TwoSendsAndAReceive", {{"alpha", 0}, {"", 1}, {"beta", 2}}, i * kOffsetStepMs});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Offsets, TransferSweepTest, ::testing::ValuesIn(sweepCases()),
                         [](const auto& info) {
                           return std::string(info.param.name) + "After" +
                                  std::to_string(info.param.offsetMs) + "ms";
                         });

}  // namespace
