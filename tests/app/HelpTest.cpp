// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

#include "support/WindowTest.h"

namespace {

// Opens the help window from the main window, by F1 and by the help command, and checks that
// closing the main window or pressing Escape hides it.
class HelpTest : public WindowTest {
 protected:
  // findChild answers nullptr while the form has no such browser, so the tests assert the pointer
  // before they use it.
  QTextBrowser* helpWindow() const { return form->findChild<QTextBrowser*>("HelpWindow"); }
};

TEST_F(HelpTest, F1ShowsTheHelpFileAndClosingTheWindowClosesIt) {
  ASSERT_TRUE(action("QuillixHelp1")->isEnabled());
  QTest::keyClick(newWordEdit(), Qt::Key_F1);
  QTextBrowser* help = helpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_EQ(help->source(), QUrl::fromLocalFile(platform::fileBesideExecutable("QUILLIX.HLP")));
  EXPECT_TRUE(help->toPlainText().contains("Quillix"));
  form->close();
  EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpTest, EscapeClosesTheHelpWindow) {
  runHelpCommand();
  QTextBrowser* help = helpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->isVisible());
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(form->isVisible());
}

}  // namespace
