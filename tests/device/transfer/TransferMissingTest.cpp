// SPDX-License-Identifier: GPL-3.0-or-later
// Without the device library both phone commands fail at once with the connection report.
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "DeviceWindowTest.h"

namespace {

using reports::Box;

class TransferMissingTest : public DeviceWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TransferMissingTest, FailsAtOnceAndKeepsTheDictionary) {
  const bool send = GetParam();
  const QString named = TempPath("mine.udb");
  WriteFile(named, udb::OracleImage({u"disk"}));
  const QByteArray onDisk = ReadFile(named);
  SetCurrentFile(named);
  Type("desk");
  const QString title = send ? "Quillix - * mine.udb" : Title();

  QElapsedTimer clock;
  clock.start();
  send ? ClickSaveToPhone() : ClickOpenFromPhone();
  EXPECT_EQ(Status(), "Connecting to Smartphone...");
  ASSERT_TRUE(WaitForStatus("Connection to Smartphone Failed"));
  EXPECT_LT(clock.elapsed(), 1000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));

  EXPECT_EQ(shown, (std::vector<reports::Report>{
                       {Box::Warning,
                        "Failed to connect to Smartphone\r\nPlease check your connection or attach "
                        "your Smartphone if you have not done so already",
                        "Connection to Smartphone Failed"}}));
  EXPECT_EQ(Title(), title);
  EXPECT_EQ(Words(), std::vector<QString>{"desk"});
  EXPECT_EQ(OpenFileName(), send ? named : QString());
  EXPECT_FALSE(QFile::exists(TemporaryFile()));
  EXPECT_EQ(ReadFile(named), onDisk);
}

INSTANTIATE_TEST_SUITE_P(Directions, TransferMissingTest, ::testing::Bool());

}  // namespace
