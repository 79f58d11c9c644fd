// SPDX-License-Identifier: GPL-3.0-or-later
// Without any device library both phone commands fail at once and say what to install.
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "DeviceWindowTest.h"

namespace {

using reports::Box;

#ifdef _WIN32
const char kMissing[] =
    "The Smartphone library RAPI.DLL was not found\r\nPlease install your Smartphone's desktop "
    "sync software (ActiveSync, or Windows Mobile Device Center)";
#else
const char kMissing[] =
    "The Smartphone library was not found\r\nPlease install SynCE, which provides "
    "libsynce.so.0; Quillix Help, \"Working with the phone\", tells how";
#endif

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
  ASSERT_TRUE(WaitForStatus("Smartphone library missing"));
  EXPECT_LT(clock.elapsed(), 1000);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));

  EXPECT_EQ(shown, (std::vector<reports::Report>{
                       {reports::Box::Warning, kMissing, "Smartphone library missing"}}));
  EXPECT_EQ(Title(), title);
  EXPECT_EQ(Words(), std::vector<QString>{"desk"});
  EXPECT_EQ(OpenFileName(), send ? named : QString());
  EXPECT_EQ(ReadFile(named), onDisk);
}

INSTANTIATE_TEST_SUITE_P(Directions, TransferMissingTest, ::testing::Bool());

}  // namespace
