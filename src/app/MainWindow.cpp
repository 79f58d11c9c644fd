// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCollator>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QTreeView>
#include <QUrl>

#include "app/AboutDialog.h"
#include "app/WordListModel.h"
#include "app/unsaved/UnsavedCopies.h"
#include "core/Priority.h"
#include "core/WordRules.h"
#include "platform/files/FilePaths.h"
#include "platform/widgets/CommandGuard.h"
#include "platform/widgets/DrawnIcons.h"
#include "platform/widgets/WindowFont.h"

namespace {

const QString kTitle = QStringLiteral("Quillix");

QString countText(const char* form, std::size_t count) {
  return QCoreApplication::translate("Status", form, nullptr, static_cast<int>(count));
}

}  // namespace

// ---- construction ----------------------------------------------------------------------

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("Form1"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(platform::drawnIcon(QStringLiteral("quillix")));
  setFont(platform::windowFont());
  // The user's locale orders the words; the rows fold letter case before they collate, as
  // the C locale's collation would otherwise let case decide.
  collator_ = std::make_unique<QCollator>(QLocale());
  collator_->setCaseSensitivity(Qt::CaseInsensitive);
  // What another program wrote to the file being saved goes where discarded changes go.
  document_.keepOtherVersionsWith([](const std::filesystem::path& file, const auto& bytes) {
    return !unsaved::keep(file, bytes).isEmpty();
  });

  buildImageList();
  buildControls();
  buildToolBar();
  buildMenus();
  buildPopupMenu();
  buildDialogs();
  setAcceptDrops(true);
  connectHandlers();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  onCreate();
}

MainWindow::~MainWindow() { onDestroy(); }

template <typename Handler>
void MainWindow::onTriggered(QAction* action, Handler handler) {
  connect(action, &QAction::triggered, this,
          platform::guarded([this, handler] { (this->*handler)(); }));
}

void MainWindow::connectHandlers() {
  for (auto [action, handler] : std::initializer_list<std::pair<QAction*, void (MainWindow::*)()>>{
           {newAction, &MainWindow::onNewTriggered},
           {newButton, &MainWindow::onNewTriggered},
           {openAction, &MainWindow::onOpenTriggered},
           {openButton, &MainWindow::onOpenTriggered},
           {openFromPhoneAction, &MainWindow::onOpenFromPhoneTriggered},
           {openFromPhoneButton, &MainWindow::onOpenFromPhoneTriggered},
           {saveAction, &MainWindow::onSaveTriggered},
           {saveButton, &MainWindow::onSaveTriggered},
           {saveAsAction, &MainWindow::onSaveAsTriggered},
           {saveAsButton, &MainWindow::onSaveAsTriggered},
           {saveToPhoneAction, &MainWindow::onSaveToPhoneTriggered},
           {saveToPhoneButton, &MainWindow::onSaveToPhoneTriggered},
           {resetPrioritiesButton, &MainWindow::onResetPrioritiesClicked},
           {exitAction, &MainWindow::onExitTriggered},
           {helpAction, &MainWindow::onHelpTriggered},
           {aboutAction, &MainWindow::onAboutTriggered},
           {editWordAction, &MainWindow::onEditWordTriggered},
           {deleteWordAction, &MainWindow::onDeleteWordTriggered},
           {resetPrioritiesAction, &MainWindow::onResetPrioritiesTriggered},
           {selectAllAction, &MainWindow::onSelectAllTriggered}}) {
    onTriggered(action, handler);
  }
  connect(addWordButton, &QPushButton::clicked, this,
          platform::guarded([this] { onAddWordClicked(); }));
  connect(deleteCheckedButton, &QPushButton::clicked, this,
          platform::guarded([this] { onDeleteCheckedClicked(); }));
  connect(wordListView->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    platform::runGuarded([this, column] { onHeaderClicked(column); });
  });
  connect(popupMenu, &QMenu::aboutToShow, this,
          platform::guarded([this] { onPopupMenuAboutToShow(); }));
  connect(wordListView, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
    popupMenu->popup(wordListView->viewport()->mapToGlobal(point));
  });
  wordListView->installEventFilter(this);
}

// ---- window texts ----------------------------------------------------------------------

void MainWindow::setTitle(const QString& title) { setWindowTitle(platform::readable(title)); }

void MainWindow::setStatusText(const QString& text) { statusPanel->showMessage(text); }

QString MainWindow::statusText() const { return statusPanel->currentMessage(); }

QString MainWindow::currentFileName() const {
  return namePart(platform::fromFileSystemPath(document_.currentFile()));
}

QString MainWindow::namePart(const QString& path) { return QFileInfo(path).fileName(); }

void MainWindow::showNewTitle() { setTitle(kTitle); }

void MainWindow::showSavedTitle(const QString& fileName) {
  setTitle(kTitle + QStringLiteral(" - ") + fileName);
}

void MainWindow::markUnsaved() { setTitle(kTitle + QStringLiteral(" - * ") + currentFileName()); }

void MainWindow::showWordCount(const char* form, std::size_t count) {
  setStatusText(countText(form, count));
}

void MainWindow::setSelectAllPending() {
  selectAllAction->setText(tr("Select All"));
  selectAllPending = true;
}

// ---- start and stop --------------------------------------------------------------------

void MainWindow::onCreate() {
  showNewTitle();
  showWordCount(QT_TRANSLATE_N_NOOP("Status", "New Dictionary %n words"),
                document_.words().count());
  sortDescending = false;
  setSelectAllPending();
  const QString helpPath = platform::fileBesideExecutable(QStringLiteral("QUILLIX.HLP"));
  if (QFileInfo(helpPath).isFile()) {
    helpFile_ = helpPath;
  } else {
    helpAction->setEnabled(false);
  }
}

void MainWindow::onClose() {
  if (helpWindow_) helpWindow_->close();
}

void MainWindow::onDestroy() {
  rows_->reset(nullptr, collator());  // no row may outlive the words it shows
  clearList();
}

void MainWindow::closeEvent(QCloseEvent* event) {
  keepDiscarded();
  onClose();
  event->accept();
}

void MainWindow::showEvent(QShowEvent* event) {
  if (!placed_) {
    // Centre on the desktop the first time the window shows.
    placed_ = true;
    if (const QScreen* screen = QApplication::primaryScreen()) {
      QRect frame = frameGeometry();
      frame.moveCenter(screen->availableGeometry().center());
      move(frame.topLeft());
    }
  }
  QMainWindow::showEvent(event);
}

bool MainWindow::event(QEvent* event) {
  // The status panel keeps its text until an operation replaces it; menu and toolbar
  // hovering must not clear it.
  if (event->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(event);
}

void MainWindow::onExitTriggered() { close(); }

// ---- new-word box ----------------------------------------------------------------------

bool MainWindow::onNewWordKeyPress(QChar& key) {
  if (key == QLatin1Char('\r')) {
    addWordToList(newWordEdit->text(), t9::kBaseUsage);
    key = QChar();
  } else if (t9::isReservedCharacter(key.unicode())) {
    key = QChar();
  }
  return !key.isNull();
}

// Shift+F10 is the keyboard's context-menu key where there is no Menu key; both open the
// popup at the current row. Escape closes the help window.
bool MainWindow::isKeyboardPopup(QObject* watched, QEvent* event) const {
  if (watched != wordListView) return false;
  if (event->type() == QEvent::ContextMenu)
    return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  return key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier;
}

bool MainWindow::isHelpEscape(QObject* watched, QEvent* event) const {
  return watched == helpWindow_ && event->type() == QEvent::KeyPress &&
         static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
}

// ---- dropped files -----------------------------------------------------------------------

namespace {

// The local files a drag carries, in its order; a drag without any is not taken.
QStringList localFiles(const QDropEvent& event) {
  QStringList names;
  for (const QUrl& url : event.mimeData()->urls())
    if (url.isLocalFile()) names << platform::localFileOf(url);
  return names;
}

}  // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!localFiles(*event).isEmpty()) event->acceptProposedAction();
}

// The drop is accepted before its first file is opened, so that the source knows it was taken
// whatever the opening shows.
void MainWindow::dropEvent(QDropEvent* event) {
  const QStringList files = localFiles(*event);
  if (files.isEmpty()) return;
  event->acceptProposedAction();
  platform::runGuarded([this, &files] { onFilesDropped(files); });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (isKeyboardPopup(watched, event)) {
    popUpAtCurrentRow();
    return true;
  }
  if (isHelpEscape(watched, event)) {
    helpWindow_->close();
    return true;
  }
  if (watched != newWordEdit || event->type() != QEvent::KeyPress) {
    return QMainWindow::eventFilter(watched, event);
  }
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  const bool enter = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
  if (!enter && keyEvent->text().size() != 1) return false;
  QChar key = enter ? QChar(QLatin1Char('\r')) : keyEvent->text().front();
  bool passOn = true;
  platform::runGuarded([&] { passOn = onNewWordKeyPress(key); });
  return !passOn;
}

void MainWindow::onAddWordClicked() { addWordToList(newWordEdit->text(), t9::kBaseUsage); }

// ---- help and about --------------------------------------------------------------------

void MainWindow::onHelpTriggered() {
  if (helpFile_.isEmpty()) return;
  if (!helpWindow_) {
    helpWindow_ = new QTextBrowser(this);
    helpWindow_->setObjectName(QStringLiteral("HelpWindow"));
    helpWindow_->setWindowFlag(Qt::Window);
    helpWindow_->setWindowTitle(tr("Quillix Help"));
    helpWindow_->resize(480, 520);
    helpWindow_->installEventFilter(this);
  }
  helpWindow_->setSource(QUrl::fromLocalFile(helpFile_), QTextDocument::HtmlResource);
  helpWindow_->show();
  helpWindow_->raise();
}

void MainWindow::onAboutTriggered() {
  AboutDialog box(this);
  box.exec();
}

// ---- the list view ---------------------------------------------------------------------

void MainWindow::refreshWordList() {
  rows_->reset(&document_.words(), collator());
  // Rows always come back in word order, whatever column was sorted last.
  sortRows(WordListModel::kWordColumn);
}

// An edit tells the rows what changed, then leaves them as a rebuild would: no box checked,
// nothing selected, word order.
void MainWindow::showRowsAsRebuilt() {
  wordListView->selectionModel()->clear();
  rows_->setAllChecked(false);
  sortRows(WordListModel::kWordColumn);
}

// Words compare by their text, priorities as numbers; SortDescending turns either round, and
// rows that compare equal keep their order.
void MainWindow::sortRows(int column) {
  if (column == WordListModel::kPriorityColumn) {
    rows_->sortByPriority(sortDescending);
  } else {
    rows_->showInWordOrder(sortDescending);
  }
}

std::optional<std::size_t> MainWindow::selectedPosition() const {
  const QModelIndexList selected = wordListView->selectionModel()->selectedRows();
  if (selected.isEmpty()) return std::nullopt;
  return rows_->positionOf(selected.first().row());
}
