// SPDX-License-Identifier: GPL-3.0-or-later
// Where the real file dialog opens when the program was started in a folder of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/widgets/FileDialogs.h"

namespace {

// Opens the real Open dialog with no preset name and answers the folder it showed.
QString FolderTheDialogOpensIn() {
  QString shown;
  QTimer::singleShot(0, [&shown] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    shown = dialog->directory().absolutePath();
    dialog->reject();
  });
  platform::OpenDialog open(nullptr);
  EXPECT_FALSE(open.Execute());
  return shown;
}

class FileDialogsTest : public ::testing::Test {
 protected:
  void TearDown() override { QDir::setCurrent(startedIn_); }

 private:
  QString startedIn_ = QDir::currentPath();
};

TEST_F(FileDialogsTest, StartedInTheProgramsFolderTheDialogOpensInTheUsersDocuments) {
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  ASSERT_TRUE(QDir().mkpath(documents));
  for (const QString& folder : {QCoreApplication::applicationDirPath(),
                                QCoreApplication::applicationDirPath() + "/styles"}) {
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QDir::setCurrent(folder));
    EXPECT_EQ(FolderTheDialogOpensIn(), QDir(documents).absolutePath()) << folder.toStdString();
  }
}

TEST_F(FileDialogsTest, StartedElsewhereTheDialogOpensThere) {
  QTemporaryDir elsewhere;
  ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
  EXPECT_EQ(FolderTheDialogOpensIn(), QDir(elsewhere.path()).absolutePath());
}

}  // namespace
