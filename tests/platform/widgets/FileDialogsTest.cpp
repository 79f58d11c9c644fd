// SPDX-License-Identifier: GPL-3.0-or-later
// Where the real file dialog opens when the program was started in a folder of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include "platform/widgets/FileDialogs.h"

namespace {

// Opens the real Open dialog with no preset name and answers the folder it showed.
QString folderTheDialogOpensIn() {
  QString shown;
  QTimer::singleShot(0, [&shown] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dialog->directory().absolutePath();
    dialog->reject();
  });
  platform::OpenDialog open(nullptr);
  EXPECT_FALSE(open.exec());
  return shown;
}

// The folder that the last dialog showed, where Qt keeps it for the next session; empty for
// none.
void keepAsLastFolder(const QString& folder) {
  QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
  settings.setValue(QStringLiteral("FileDialog/lastVisited"),
                    folder.isEmpty() ? QString() : QUrl::fromLocalFile(folder).toString());
}

QString documents() {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  EXPECT_TRUE(QDir().mkpath(documents));
  return QDir(documents).absolutePath();
}

class FileDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { keepAsLastFolder({}); }
  void TearDown() override { QDir::setCurrent(startedIn_); }

 private:
  QString startedIn_ = QDir::currentPath();
};

TEST_F(FileDialogsTest, StartedInTheProgramsFolderTheDialogOpensInTheUsersDocuments) {
  const QString documentsFolder = documents();
  for (const QString& folder : {QCoreApplication::applicationDirPath(),
                                QCoreApplication::applicationDirPath() + "/styles"}) {
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir::setCurrent(folder));
    EXPECT_EQ(folderTheDialogOpensIn(), documentsFolder) << folder.toStdString();
  }
}

// A Windows session started from the Start menu, with the program's folder or Windows' own as
// its working folder, opens where the last session left off while that folder is there.
TEST_F(FileDialogsTest, OnWindowsANewSessionOpensWhereTheLastOneLeftOff) {
#ifndef _WIN32
  GTEST_SKIP() << "a working folder says where the user is, except on Windows";
#endif
  QTemporaryDir last;
  keepAsLastFolder(last.path());
  ASSERT_TRUE(QDir::setCurrent(QCoreApplication::applicationDirPath()));
  EXPECT_EQ(folderTheDialogOpensIn(), QDir(last.path()).absolutePath());
}

TEST_F(FileDialogsTest, OnWindowsALastFolderGoneSinceLeavesTheDocuments) {
#ifndef _WIN32
  GTEST_SKIP() << "a working folder says where the user is, except on Windows";
#endif
  QString gone;
  {
    const QTemporaryDir last;
    gone = last.path();
  }
  keepAsLastFolder(gone);
  ASSERT_TRUE(QDir::setCurrent(QCoreApplication::applicationDirPath()));
  EXPECT_EQ(folderTheDialogOpensIn(), documents());
}

TEST_F(FileDialogsTest, StartedElsewhereTheDialogOpensThere) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  EXPECT_EQ(folderTheDialogOpensIn(), QDir(elsewhere.path()).absolutePath());
}

}  // namespace
