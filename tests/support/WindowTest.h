#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "Unit1.h"

// A word of a dictionary file that a test loads.
struct LoadedWord {
  std::u16string text;
  int priority;
};

// A fresh main window per test, with message boxes recorded instead of shown and file
// dialogs answered from a queue (an empty queue cancels).
class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Types text into Edit1 with real key events, then presses Enter when asked.
  void Type(const QString& text, bool pressEnter = true);
  QString Title() const;
  QString Status() const;
  // Row captions and priorities, top to bottom.
  std::vector<QString> Captions() const;
  std::vector<int> Priorities() const;
  std::vector<QString> Words() const;  // WordList in its own order

  // Writes the words to a dictionary file in the temporary folder and loads it as Open does.
  void LoadWords(const std::vector<LoadedWord>& words);

  QString TempPath(const QString& name) const;
  static QByteArray ReadFile(const QString& path);
  static void WriteFile(const QString& path, const QByteArray& bytes);

  std::unique_ptr<TForm1> form;
  QTemporaryDir dir;
  std::vector<std::pair<platform::MessageKind, QString>> messages;
  std::vector<platform::FileDialogRequest> dialogRequests;
  std::deque<std::optional<QString>> dialogAnswers;
};
