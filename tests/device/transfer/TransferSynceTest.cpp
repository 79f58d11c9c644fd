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
  Type("desk");
  QElapsedTimer clock;
  clock.start();
  ClickSaveToPhone();
  ASSERT_TRUE(WaitForStatus("Connection to Smartphone Failed", 10000));
  EXPECT_GE(clock.elapsed(), 4900);
  EXPECT_LT(clock.elapsed(), 8000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages, (Messages{{MessageKind::Warning, kConnectionFailure}}));

  QElapsedTimer closing;
  closing.start();
  form->close();
  form.reset();
  EXPECT_LT(closing.elapsed(), 1000);
  ASSERT_GT(ThreadCount(), threadsAtStart) << "the library still holds the attempt";
  // The library's connection ends once it answers, from the thread that made it.
  EXPECT_EQ(Calls(), QStringList{"CeRapiInitEx"});
  EXPECT_TRUE(QTest::qWaitFor([this] { return ThreadCount() <= threadsAtStart; }, 10000));
  EXPECT_EQ(Calls(), (QStringList{"CeRapiInitEx", "CeRapiUninit"}));
}

// Runs only as the program that ClosingDuringTheHangLetsTheProgramEndAtOnce starts: it closes
// its window while the library's CeRapiInit hangs, and ends as the program does.
class HangingEditorTest : public WindowTest {};

TEST_F(HangingEditorTest, ClosesDuringTheHang) {
  if (qEnvironmentVariableIsEmpty("QUILLIX_TEST_HANGING_EDITOR"))
    GTEST_SKIP() << "runs as the editor of ClosingDuringTheHangLetsTheProgramEndAtOnce";
  Type("desk");
  Action("SaveonPhone1")->trigger();
  QTest::qWait(300);
  WriteFile(qEnvironmentVariable("QUILLIX_TEST_HANGING_EDITOR"),
            QByteArray::number(QDateTime::currentMSecsSinceEpoch()));
  form->close();
  form.reset();
}

TEST_F(TransferSynceTest, ClosingDuringTheHangLetsTheProgramEndAtOnce) {
  qputenv("FAKE_RAPI_CONNECT", "silent");
  QProcess editor;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  const QString closed = TempPath("closed");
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
  EXPECT_LT(ended - ReadFile(closed).toLongLong(), 1000);
  EXPECT_LT(clock.elapsed(), 15000);
  EXPECT_EQ(editor.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(editor.exitCode(), 0);
  EXPECT_EQ(Calls(), QStringList{"CeRapiInitEx"});
}

class TransferLockedTest : public DeviceWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TransferLockedTest, LockedPhoneIsToldAsLocked) {
  const bool send = GetParam();
  qputenv("FAKE_RAPI_CONNECT", "locked");
  WriteFile(PhoneFile("Storage"), udb::OracleImage({u"phone"}));
  Type("desk");
  send ? ClickSaveToPhone() : ClickOpenFromPhone();
  ASSERT_TRUE(WaitForStatus("Smartphone locked"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));
  EXPECT_EQ(messages, (Messages{{MessageKind::Warning,
                                 "The Smartphone is locked\r\nPlease unlock it with synce-unlock "
                                 "and try again"}}));
  EXPECT_EQ(Words(), std::vector<QString>{"desk"});
  EXPECT_EQ(ReadFile(PhoneFile("Storage")), udb::OracleImage({u"phone"}));
  ASSERT_TRUE(WaitForUninit());
  EXPECT_EQ(Calls(), (QStringList{"CeRapiInitEx", "CeRapiUninit"}));
}

INSTANTIATE_TEST_SUITE_P(Directions, TransferLockedTest, ::testing::Bool());

}  // namespace
