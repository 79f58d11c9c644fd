// SPDX-License-Identifier: GPL-3.0-or-later
// Without any device library both phone commands fail at once and say what to install.
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

#include "DeviceWindowTest.h"

namespace {

using reports::Box;

#ifdef _WIN32
// Compared whole with the recorded box, so the wording and the \r\n must match on each platform.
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
  const QString named = tempPath("mine.udb");
  writeFile(named, udb::oracleImage({u"disk"}));
  const QByteArray onDisk = readFile(named);
  setCurrentFile(named);
  typeText("desk");
  // For a receive the title is read before the click, so the later comparison proves the failure
  // left it unchanged.
  const QString title = send ? "Quillix - * mine.udb" : shownTitle();

  QElapsedTimer clock;
  clock.start();
  send ? clickSaveToPhone() : clickOpenFromPhone();
  EXPECT_EQ(shownStatus(), "Connecting to Smartphone...");
  ASSERT_TRUE(waitForStatus("Smartphone library missing"));
  // The clock started before the click, so the second covers both the click and the wait for the
  // status.
  EXPECT_LT(clock.elapsed(), 1000);
  // The status can change before the box is recorded; comparing `shown` without this wait could
  // find it still empty.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !messages.empty(); }));

  EXPECT_EQ(shown, (std::vector<reports::Report>{
                       {reports::Box::kWarning, kMissing, "Smartphone library missing"}}));
  EXPECT_EQ(shownTitle(), title);
  EXPECT_EQ(listedWords(), std::vector<QString>{"desk"});
  // A send keeps the file name, while a receive ends with none even though it failed.
  EXPECT_EQ(openFileName(), send ? named : QString());
  EXPECT_EQ(readFile(named), onDisk);
}

// Bool() yields false, then true: receive runs as /0, send as /1.
INSTANTIATE_TEST_SUITE_P(Directions, TransferMissingTest, ::testing::Bool());

}  // namespace
