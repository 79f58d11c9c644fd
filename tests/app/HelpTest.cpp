// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QLineEdit>
#include <QTest>
#include <QTextBrowser>

#include "support/WindowTest.h"

namespace {

class HelpTest : public WindowTest {};

TEST_F(HelpTest, F1ShowsTheHelpFileAndClosingTheWindowClosesIt) {
  ASSERT_TRUE(Action("QuillixHelp1")->isEnabled());
  EXPECT_EQ(form->HelpFile(), platform::FileBesideExecutable("QUILLIX.HLP"));
  QTest::keyClick(newWordEdit(), Qt::Key_F1);
  QTextBrowser* help = form->HelpWindow();
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(help->isVisible());
  EXPECT_TRUE(help->toPlainText().contains("Quillix"));
  form->close();
  EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpTest, EscapeClosesTheHelpWindow) {
  RunHelpCommand();
  QTextBrowser* help = form->HelpWindow();
  ASSERT_NE(help, nullptr);
  ASSERT_TRUE(help->isVisible());
  QTest::keyClick(help, Qt::Key_Escape);
  EXPECT_FALSE(help->isVisible());
  EXPECT_TRUE(form->isVisible());
}

}  // namespace
