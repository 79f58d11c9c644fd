// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

int main(int argc, char* argv[]) {
  // Window tests never need a display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // A runtime folder of the tests' own, owner-only as the user's is: nothing they make lands in
  // the user's, and Qt has no missing one to warn about.
  const QTemporaryDir runtime;
  if (runtime.isValid()) qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
  // The phone's lock too: the computer's one is no test's to take.
  if (runtime.isValid()) qputenv("QUILLIX_PHONE_LOCK_FOLDER", QFile::encodeName(runtime.path()));
  QApplication application(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Quillix"));
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
