// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/MainWindowControls.h"
#include "document/DictionaryDocument.h"
#include "platform/widgets/FileDialogs.h"

class PhoneTransfers;
class QCollator;
class QTextBrowser;
class WordListModel;
struct TransferOutcome;

// The main window. It shows and drives the open dictionary, a DictionaryDocument; its
// controls and handlers keep the designer's names, and tests find controls by them.
class MainWindow : public QMainWindow, private MainWindowControls {
  Q_OBJECT

 public:
  explicit MainWindow(QWidget* parent = nullptr);
  ~MainWindow() override;

  const DictionaryDocument& document() const { return document_; }

  // The window's working state.
  bool sortDescending = false;
  bool selectAllPending = true;

  // Window texts. The title names the dictionary's file: "Quillix" for a new dictionary,
  // "Quillix - " + name once written, "Quillix - * " + name while changed or just loaded.
  void setTitle(const QString& title);
  void showNewTitle();
  void showSavedTitle(const QString& fileName);
  void markUnsaved();  // title "Quillix - * " + current file name
  void setStatusText(const QString& text);
  QString statusText() const;
  // The name part of the current file; empty when there is none.
  QString currentFileName() const;
  void showWordCount(const char* form, std::size_t count);  // a form of "Status" with %n
  static QString namePart(const QString& path);
  void setSelectAllPending();  // flag set, caption "Select All"

  // The operations that the window's design names, each forwarding to the document.
  bool addWordToList(const QString& text, unsigned usage);
  void deleteWordFromList();
  void resetAllToBase();
  void clearList();
  // A file that cannot be read or written leaves the window as the operation says and is
  // shown in a box, naming the file and the reason.
  void readDictionary(const QString& path);
  // Loads the dictionary that a receive brought, as ReadDictionary loads a file.
  void readReceivedDictionary(const QByteArray& image);
  bool calcFileChecksum();
  void padFile(const QString& path);
  void showFileError(const storage::FileError& error);

  // What Open does with the file chosen in its dialog, whatever the name; the command line
  // opens its file this way too.
  void openChosenFile(const QString& path);

  // The list view.
  void refreshWordList();
  std::optional<std::size_t> selectedPosition() const;  // the selected row's word

  const QCollator& collator() const { return *collator_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The window-test fixture sets the current file and the save dialog's preset name, and
  // runs the help command even while its menu item is disabled.
  friend class WindowTest;

  platform::OpenDialog openDialog_{this};
  platform::SaveDialog saveDialog_{this};
  std::vector<QIcon> imageList_;

  // Handlers.
  void onCreate();
  bool onNewWordKeyPress(QChar& key);  // returns false when the key was swallowed
  void onAddWordClicked();
  void onHelpTriggered();
  void onAboutTriggered();
  void onExitTriggered();
  void onClose();
  void onDestroy();

  void onNewTriggered();
  void onOpenTriggered();
  void onSaveTriggered();
  void onSaveAsTriggered();
  void onFilesDropped(const QStringList& files);
  void saveTo(const QString& path);  // checksums, then the file, as Save and Save As do
  // Before New, Open, a drop, Open from Phone, a load or closing: keeps a copy of what they
  // discard when it differs from what was last loaded or saved.
  void keepDiscarded();
  // At the end of such a command: the status says so where the copy could not be made.
  void showUnkeptDiscard();

  void onHeaderClicked(int column);
  void onPopupMenuAboutToShow();
  void onEditWordTriggered();
  void onDeleteWordTriggered();
  void onResetPrioritiesTriggered();
  void onResetPrioritiesClicked();
  void onSelectAllTriggered();
  void onDeleteCheckedClicked();

  void onOpenFromPhoneTriggered();
  void onSaveToPhoneTriggered();
  // The window's transfers, made at the first call; and what the window shows once one ended.
  PhoneTransfers& windowTransfers();
  void showTransferEnd(const TransferOutcome& outcome);

  // The pixel layout, built once by the constructor.
  void buildImageList();
  void buildMenus();
  void buildToolBar();
  void buildControls();
  void buildPopupMenu();
  void buildDialogs();
  QAction* addToolButton(const char* name, const char* hint, int image);
  QAction* addToolSeparator(const char* name);
  QAction* addMenuItem(QMenu* menu, const char* name, const QString& caption, int image = -1);
  template <typename Handler>
  void onTriggered(QAction* action, Handler handler);
  void connectHandlers();
  void sortRows(int column);
  // The popup as the keyboard opens it: at the current row, which it selects when no row is.
  void popUpAtCurrentRow();
  bool isKeyboardPopup(QObject* watched, QEvent* event) const;
  bool isHelpEscape(QObject* watched, QEvent* event) const;
  void showRowsAsRebuilt();

  // What the window shows after the document answered.
  bool showAdded(DictionaryDocument::AddOutcome outcome);
  void showAppended();
  // Answers the replacement it shows, for the Edit Word dialog.
  DictionaryDocument::Replacement showReplacement(
      std::size_t position, const DictionaryDocument::Replacement& replacement);
  void showChecksumsRefused();
  // Loads with `load`, then shows the words as ReadDictionary does.
  void showLoad(const std::function<DictionaryDocument::FileOutcome()>& load);
  // Rows for the words just loaded; when there is no memory for them, the load is dropped.
  DictionaryDocument::FileOutcome showLoadedRows();

  DictionaryDocument document_;
  std::vector<std::uint8_t> keptImage_;  // of the last copy of discarded changes
  bool discardUnkept_ = false;           // that copy could not be made, not yet told
  std::unique_ptr<QCollator> collator_;
  WordListModel* rows_ = nullptr;  // the rows of wordListView
  QTextBrowser* helpWindow_ = nullptr;
  QString helpFile_;
  bool placed_ = false;
};
