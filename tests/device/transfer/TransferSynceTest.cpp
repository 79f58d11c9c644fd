// SPDX-License-Identifier: GPL-3.0-or-later
// Phone transfers through SynCE's library where it differs from RAPI.DLL: a connection attempt
// that hangs for half a minute, and a locked phone.
#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTest>

#include "DeviceWindowTest.h"

namespace {

using platform::MessageKind;
using Messages = std::vector<std::pair<MessageKind, QString>>;

const QString kConnectionFailure = QStringLiteral(
    "Failed to connect to Smartphone\r\nPlease check your connection or attach your Smartphone "
    "if you have not done so already");

class TransferSynceTest : public DeviceWindowTest {};

TEST_F(TransferSynceTest, HangFailsAtTheWaitAndTheLateAnswerEndsTheConnection) {
  qputenv("FAKE_RAPI_CONNECT", "silent");
  // The library's CeRapiInit gives up after 30 s; here after a time still beyond the wait.
  qputenv("FAKE_SYNCE_HANG_MS", "6500");
  typeText("desk");
  QElapsedTimer clock;
  clock.start();
  clickSaveToPhone();
  ASSERT_TRUE(waitForStatus("Connection to Smartphone Failed", 10000));
  EXPECT_GE(clock.elapsed(), 4900);
  EXPECT_LT(clock.elapsed(), 8000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages, (Messages{{MessageKind::kWarning, kConnectionFailure}}));

  QElapsedTimer closing;
  closing.start();
  form->close();
  form.reset();
  EXPECT_LT(closing.elapsed(), 1000);
  ASSERT_GT(threadCount(), threadsAtStart) << "the library still holds the attempt";
  // The library's connection ends once it answers, from the thread that made it.
  EXPECT_EQ(loggedCalls(), QStringList{"CeRapiInitEx"});
  EXPECT_TRUE(QTest::qWaitFor([this] { return threadCount() <= threadsAtStart; }, 10000));
  EXPECT_EQ(loggedCalls(), (QStringList{"CeRapiInitEx", "CeRapiUninit"}));
}

// Runs only as the program that ClosingDuringTheHangLetsTheProgramEndAtOnce starts: it closes
// its window while the library's CeRapiInit hangs, and ends as the program does.
class HangingEditorTest : public WindowTest {};

TEST_F(HangingEditorTest, ClosesDuringTheHang) {
  if (qEnvironmentVariableIsEmpty("QUILLIX_TEST_HANGING_EDITOR"))
    GTEST_SKIP() << "runs as the editor of ClosingDuringTheHangLetsTheProgramEndAtOnce";
  typeText("desk");
  action("SaveonPhone1")->trigger();
  QTest::qWait(300);
  writeFile(qEnvironmentVariable("QUILLIX_TEST_HANGING_EDITOR"),
            QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
  form->close();
  form.reset();
}

TEST_F(TransferSynceTest, ClosingDuringTheHangLetsTheProgramEndAtOnce) {
  qputenv("FAKE_RAPI_CONNECT", "silent");
  QProcess editor;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString closed = tempPath("closed");
  environment.insert("QUILLIX_TEST_HANGING_EDITOR", closed);
  editor.setProcessEnvironment(environment);
  editor.setProcessChannelMode(QProcess::ForwardedChannels);
  QElapsedTimer clock;
  clock.start();
  editor.start(QCoreApplication::applicationFilePath(),
               {"--gtest_filter=HangingEditorTest.ClosesDuringTheHang"});
  ASSERT_TRUE(editor.waitForFinished(40000));
  // Within a second of the close, far from the 5 s of the transfer's wait and the 30 s for
  // which the library holds the attempt.
  const qint64 ended = QDateTime::currentMSecsSinceEpoch();
  EXPECT_LT(ended - readFile(closed).toLongLong(), 1000);
  EXPECT_LT(clock.elapsed(), 15000);
  EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(editor.exitCode(), 0);
  EXPECT_EQ(loggedCalls(), QStringList{"CeRapiInitEx"});
}

class TransferLockedTest : public DeviceWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TransferLockedTest, LockedPhoneIsToldAsLocked) {
  const bool send = GetParam();
  qputenv("FAKE_RAPI_CONNECT", "locked");
  writeFile(phoneFile("Storage"), udb::oracleImage({u"phone"}));
  typeText("desk");
  send ? clickSaveToPhone() : clickOpenFromPhone();
  ASSERT_TRUE(waitForStatus("Smartphone locked"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages, (Messages{{MessageKind::kWarning,
                                 "The Smartphone is locked\r\nPlease unlock it with synce-unlock "
                                 "and try again"}}));
  EXPECT_EQ(listedWords(), std::vector<QString>{"desk"});
  EXPECT_EQ(readFile(phoneFile("Storage")), udb::oracleImage({u"phone"}));
  ASSERT_TRUE(waitForUninit());
  EXPECT_EQ(loggedCalls(), (QStringList{"CeRapiInitEx", "CeRapiUninit"}));
}

INSTANTIATE_TEST_SUITE_P(Directions, TransferLockedTest, ::testing::Bool());

}  // namespace
