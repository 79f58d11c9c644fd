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
  Control* Find(const char* name) const {
    return FindIn<Control>(*form, name);
  }
  // The same in a dialog or any other window.
  template <typename Control>
  static Control* FindIn(const QObject& window, const char* name) {
    auto* control = window.findChild<Control*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  QAction* Action(const char* name) const { return Find<QAction>(name); }
  QLineEdit* newWordEdit() const { return Find<QLineEdit>("Edit1"); }
  QTreeView* wordListView() const { return Find<QTreeView>("ListView1"); }
  QMenu* popupMenu() const { return Find<QMenu>("PopupMenu1"); }
  QPushButton* addWordButton() const { return Find<QPushButton>("Button4"); }
  QPushButton* deleteCheckedButton() const { return Find<QPushButton>("Button5"); }
  QToolBar* toolBar() const { return Find<QToolBar>("ToolBar1"); }

  // The current file, and the save dialog's preset name: the name Save As offers.
  QString OpenFileName() const {
    return platform::FromFileSystemPath(form->Document().CurrentFile());
  }
  void SetCurrentFile(const QString& path) {
    form->document_.SetCurrentFile(platform::ToFileSystemPath(path));
  }
  QString& SaveFileName() { return form->saveDialog.FileName; }
  // The help command itself, whether or not its menu item is enabled.
  void RunHelpCommand() { form->onHelpTriggered(); }

  // Types text into newWordEdit with real key events, then presses Enter when asked.
  void Type(const QString& text, bool pressEnter = true);
  // Pastes text into a box through the clipboard, as the paste key does, replacing its text.
  static void Paste(QLineEdit* box, const QString& text);
  // Clicks the list's header over the column, as the user sorts by it.
  void ClickHeader(int column) const;
  QString Title() const;
  QString Status() const;
  // Row captions and priorities, top to bottom.
  std::vector<QString> Captions() const;
  std::vector<int> Priorities() const;
  // The rows as the list shows them: a cell's text, the hidden position that links a row to
  // its word, its check box, and the row of a caption (-1 unless exactly one row shows it).
  int RowCount() const;
  QString Cell(int row, int column) const;
  std::size_t HiddenPosition(int row) const;
  bool IsChecked(int row) const;
  std::vector<QString> CheckedCaptions() const;
  int RowOf(const QString& caption) const;
  // Clicks the row that shows the caption, as a user selects it.
  void ClickRow(const QString& caption);
  // Selects the row and toggles its check box with the space bar.
  void CheckRow(const QString& caption);
  std::vector<QString> Words() const;  // WordList in its own order

  // A whole drag of the files onto the window, at the centre of `over` (the list when none is
  // given); answers whether the drop was taken. Delivered to the native window, so Qt itself
  // finds the widget under the point that takes it, as for a drop from the desktop.
  bool Drop(const QStringList& paths, QWidget* over = nullptr);
  // The same drag of whatever the data holds.
  bool DropData(const QMimeData& data, QWidget* over = nullptr);

  // Writes the words to a dictionary file in the temporary folder and loads it as Open does.
  void LoadWords(const std::vector<LoadedWord>& words);
  // A saved dictionary image holding these words with these usages.
  static QByteArray Image(const std::vector<udb::Word>& words) { return udb::SavedImage(words); }

  // The controls of a window that a screen reader would meet without a name: visible buttons,
  // boxes, lists, sliders, menu items and pictures, each as its role and object name.
  static std::vector<QString> UnnamedControls(QWidget* window);

  QString TempPath(const QString& name) const;
  // A path as messages show it: with the system's separators.
  static QString AsShown(const QString& path) { return QDir::toNativeSeparators(path); }
  static QByteArray ReadFile(const QString& path);
  static void WriteFile(const QString& path, const QByteArray& bytes);

  std::unique_ptr<MainWindow> form;
  QTemporaryDir dir;
  std::vector<std::pair<platform::MessageKind, QString>> messages;
  std::vector<platform::FileDialogRequest> dialogRequests;
  std::deque<std::optional<QString>> dialogAnswers;
};
