#pragma once

#include <QMainWindow>
#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

#include "DictionaryHeader.h"
#include "FileDialogs.h"
#include "TransferHost.h"
#include "WordList.h"

class QAction;
class QCollator;
class QGroupBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QStatusBar;
class QTextBrowser;
class QToolBar;
class QTreeView;
class TFileDrag;
class TWordListModel;

// The main window. Its members keep the designer's names; the open dictionary lives here.
// Controls and handlers are its own: tests find controls by their designer names.
class TForm1 : public QMainWindow, public TTransferHost {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // The open dictionary and the window's working state.
  std::unique_ptr<t9::WordList> WordList;
  t9::DictionaryHeader DictionaryHeader;
  const t9::T9Word* CurrentWord = nullptr;
  bool SortDescending = false;
  bool SelectAllPending = true;

  // Window texts. The title names the dictionary's file: "Quillix" for a new dictionary,
  // "Quillix - " + name once written, "Quillix - * " + name while changed or just loaded.
  void SetTitle(const QString& title);
  void ShowNewTitle();
  void ShowSavedTitle(const QString& fileName) override;
  void MarkUnsaved();  // title "Quillix - * " + current file name
  void SetStatusText(const QString& text) override;
  QString StatusText() const;
  // The name part of the file that OpenDialog1 holds; empty when it holds none.
  QString CurrentFileName() const override;
  void ShowWordCount(const char* prefix, std::size_t count);  // prefix + count + " words"
  static QString NamePart(const QString& path);

  // Word list operations.
  bool AddWordToList(const QString& text, unsigned usage);
  // Appends a word that was taken out a moment ago exactly as it was: it needs no word rule,
  // and none may refuse it. Title and status change as for an added word.
  void PutWordBack(std::uint16_t usage, const std::u16string& text);
  bool NewtoList(const std::u16string& text) const;
  bool CheckForOverflow(const QString& text) const;
  void DeleteWordFromList();
  static std::uint16_t RoundUsage(std::uint16_t usage);
  void ResetAllToBase();
  void clearlist();
  void RemoveWordAt(std::size_t index);  // releases the record; CurrentWord never dangles
  void RemoveWordsAt(const std::vector<std::size_t>& positions);  // ascending, in one pass
  void SetSelectAllPending();                                     // flag set, caption "Select All"

  // Loading and saving.
  void ReadDictionary(const QString& path) override;
  bool CalcFileChecksum();
  void PadFile(const QString& path);
  // What a drop does with its files.
  void OpenDroppedFiles(const QStringList& files);
  // What Open does with the file chosen in its dialog, whatever the name; the command line
  // opens its file this way too.
  void OpenChosenFile(const QString& path);

  // The list view.
  void RefreshWordList();
  // Compares the rows of two words, given by their positions in WordList.
  int ListView1Compare(std::size_t position1, std::size_t position2, int column) const;
  std::optional<std::size_t> SelectedPosition() const;  // the selected row's word

  const QCollator& Collator() const { return *collator_; }
  QTextBrowser* HelpWindow() const { return helpWindow_; }
  QString HelpFile() const { return helpFile_; }

 protected:
  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The window-test fixture sets the dialogs' preset names and runs the help command even
  // while its menu item is disabled.
  friend class WindowTest;

  bool TransferToPhone = false;

  // Controls.
  QToolBar* ToolBar1 = nullptr;
  QTreeView* ListView1 = nullptr;
  QGroupBox* GroupBox1 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button4 = nullptr;
  QPushButton* Button5 = nullptr;
  QStatusBar* StatusBar1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  TFileDrag* FileDrag1 = nullptr;
  platform::TOpenDialog OpenDialog1{this};
  platform::TSaveDialog SaveDialog1{this};
  std::vector<QIcon> ImageList1;

  // Menu items (menu bar and popup) and toolbar buttons.
  QMenu* File1 = nullptr;
  QMenu* Options1 = nullptr;
  QAction *New1 = nullptr, *Open1 = nullptr, *OpenfromPhone1 = nullptr, *N1 = nullptr;
  QAction *Save1 = nullptr, *SaveAs1 = nullptr, *SaveonPhone1 = nullptr, *N2 = nullptr;
  QAction *Exit1 = nullptr, *QuillixHelp1 = nullptr, *N3 = nullptr, *About1 = nullptr;
  QAction *Edit2 = nullptr, *Delete1 = nullptr, *RestPriorityall1 = nullptr, *SelectAll1 = nullptr;
  QAction *ToolButton1 = nullptr, *ToolButton2 = nullptr, *ToolButton3 = nullptr,
          *ToolButton4 = nullptr, *ToolButton5 = nullptr, *ToolButton6 = nullptr,
          *ToolButton7 = nullptr, *ToolButton8 = nullptr, *ToolButton9 = nullptr,
          *ToolButton10 = nullptr;

  // Handlers.
  void FormCreate();
  bool Edit1KeyPress(QChar& key);  // returns false when the key was swallowed
  void Button4Click();
  void Help1Click();
  void About1Click();
  void Exit1Click();
  void FormClose();
  void FormDestroy();

  void New1Click();
  void Open1Click();
  void Save1Click();
  void SaveAs1Click();
  void FileDrag1Drop();
  void SaveTo(const QString& path);  // checksums, then the file, as Save and Save As do

  void ListView1ColumnClick(int column);
  void PopupMenu1Popup();
  void Edit2Click();
  void Delete1Click();
  void RestPriorityall1Click();
  void ToolButton9Click();
  void SelectAll1Click();
  void Button5Click();

  void OpenfromPhone1Click();
  void SaveonPhone1Click();

  // The pixel layout, built once by the constructor.
  void BuildImageList();
  void BuildMenus();
  void BuildToolBar();
  void BuildControls();
  void BuildPopupMenu();
  void BuildDialogs();
  void AppendWord(std::uint16_t usage, const std::u16string& text);
  QAction* AddToolButton(const char* name, const char* hint, int image);
  QAction* AddToolSeparator(const char* name);
  QAction* AddMenuItem(QMenu* menu, const char* name, const QString& caption, int image = -1);
  template <typename Handler>
  void OnTriggered(QAction* action, Handler handler);
  void ConnectHandlers();
  void SortRows(int column);

  // The file whose last load failed, while it is not written again; empty when none.
  QString unreadFile_;
  std::unique_ptr<QCollator> collator_;
  TWordListModel* rows_ = nullptr;  // the rows of ListView1
  QTextBrowser* helpWindow_ = nullptr;
  QString helpFile_;
  bool placed_ = false;
};
