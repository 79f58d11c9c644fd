// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QByteArray>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeView>
#include <deque>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "DictionaryBytes.h"
#include "PrintQString.h"
#include "app/MainWindow.h"
#include "app/WordText.h"
#include "platform/files/FilePaths.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/MessageBoxes.h"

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

  // The window's controls and actions, found by their designer names.
  template <typename Control>
  Control* find(const char* name) const {
    return findIn<Control>(*form, name);
  }
  // The same in a dialog or any other window.
  template <typename Control>
  static Control* findIn(const QObject& window, const char* name) {
    auto* control = window.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QAction* action(const char* name) const { return find<QAction>(name); }
  QLineEdit* newWordEdit() const { return find<QLineEdit>("Edit1"); }
  QTreeView* wordListView() const { return find<QTreeView>("ListView1"); }
  QMenu* popupMenu() const { return find<QMenu>("PopupMenu1"); }
  QPushButton* addWordButton() const { return find<QPushButton>("Button4"); }
  QPushButton* deleteCheckedButton() const { return find<QPushButton>("Button5"); }
  QToolBar* toolBar() const { return find<QToolBar>("ToolBar1"); }

  // The current file, and the save dialog's preset name: the name Save As offers.
  QString openFileName() const {
    return platform::fromFileSystemPath(form->document().currentFile());
  }
  void setCurrentFile(const QString& path) {
    form->document_.setCurrentFile(platform::toFileSystemPath(path));
  }
  QString& saveFileName() { return form->saveDialog_.fileName; }
  // The help command itself, whether or not its menu item is enabled.
  void runHelpCommand() { form->onHelpTriggered(); }

  // Types text into newWordEdit with real key events, then presses Enter when asked.
  void typeText(const QString& text, bool pressEnter = true);
  // Pastes text into a box through the clipboard, as the paste key does, replacing its text.
  static void paste(QLineEdit* box, const QString& text);
  // Clicks the list's header over the column, as the user sorts by it.
  void clickHeader(int column) const;
  QString shownTitle() const;
  QString shownStatus() const;
  // Row captions and priorities, top to bottom.
  std::vector<QString> shownCaptions() const;
  std::vector<int> priorities() const;
  // The rows as the list shows them: a cell's text, the hidden position that links a row to
  // its word, its check box, and the row of a caption (-1 unless exactly one row shows it).
  int rowCount() const;
  QString cell(int row, int column) const;
  std::size_t hiddenPosition(int row) const;
  bool isChecked(int row) const;
  std::vector<QString> checkedCaptions() const;
  int rowOf(const QString& caption) const;
  // Clicks the row that shows the caption, as a user selects it.
  void clickRow(const QString& caption);
  // Selects the row and toggles its check box with the space bar.
  void checkRow(const QString& caption);
  std::vector<QString> listedWords() const;  // WordList in its own order

  // A whole drag of the files onto the window, at the centre of `over` (the list when none is
  // given); answers whether the drop was taken. Delivered to the native window, so Qt itself
  // finds the widget under the point that takes it, as for a drop from the desktop.
  bool dropFiles(const QStringList& paths, QWidget* over = nullptr);
  // The same drag of whatever the data holds.
  bool dropData(const QMimeData& data, QWidget* over = nullptr);

  // Writes the words to a dictionary file in the temporary folder and loads it as Open does.
  void loadWords(const std::vector<LoadedWord>& words);
  // A saved dictionary image holding these words with these usages.
  static QByteArray savedImage(const std::vector<udb::Word>& words) {
    return udb::savedImage(words);
  }

  // The controls of a window that a screen reader would meet without a name: visible buttons,
  // boxes, lists, sliders, menu items and pictures, each as its role and object name.
  static std::vector<QString> unnamedControls(QWidget* window);

  QString tempPath(const QString& name) const;
  // A path as messages show it: with the system's separators.
  static QString asShown(const QString& path) { return QDir::toNativeSeparators(path); }
  static QByteArray readFile(const QString& path);
  static void writeFile(const QString& path, const QByteArray& bytes);

  std::unique_ptr<MainWindow> form;
  QTemporaryDir dir;
  std::vector<std::pair<platform::MessageKind, QString>> messages;
  std::vector<platform::FileDialogRequest> dialogRequests;
  std::deque<std::optional<QString>> dialogAnswers;
};
