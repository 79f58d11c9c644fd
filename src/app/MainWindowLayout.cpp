// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's pixel layout: its controls, toolbar, menus and dialogs, placed as the
// window designer placed them.
#include <QAction>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QToolBar>
#include <QTreeView>
#include <limits>

#include "app/MainWindow.h"
#include "app/WordListModel.h"
#include "platform/widgets/DrawnIcons.h"

namespace {

constexpr int kClientWidth = 248;
constexpr int kClientHeight = 382;

const char* const kImageNames[] = {"open",       "new",    "save", "phone_open",
                                   "phone_save", "saveas", "exit", "reset"};

}  // namespace

void MainWindow::buildImageList() {
  for (const char* name : kImageNames)
    imageList_.push_back(platform::drawnIcon(QString::fromLatin1(name)));
}

void MainWindow::buildControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);

  rows_ = new WordListModel(this);
  rows_->reset(&document_.words(), collator());  // no words yet, but the rows know the list
  wordListView = new QTreeView(client);
  wordListView->setObjectName(QStringLiteral("ListView1"));
  // Screen readers name each control by the caption or hint it shows.
  wordListView->setAccessibleName(tr("User Dictionary"));
  wordListView->setGeometry(13, 29, 220, 247);
  wordListView->setModel(rows_);
  // Every row is one line of text: no row is measured, so no list action costs a layout
  // per row.
  wordListView->setUniformRowHeights(true);
  // The columns keep their designed widths; the last one does not stretch to the edge.
  wordListView->header()->setStretchLastSection(false);
  wordListView->setColumnWidth(WordListModel::kWordColumn, 147);
  wordListView->setColumnWidth(WordListModel::kPriorityColumn, 50);
  wordListView->setRootIsDecorated(false);
  wordListView->setSelectionMode(QAbstractItemView::SingleSelection);
  wordListView->setSelectionBehavior(QAbstractItemView::SelectRows);
  wordListView->setEditTriggers(QAbstractItemView::NoEditTriggers);
  wordListView->setContextMenuPolicy(Qt::CustomContextMenu);
  wordListView->header()->setSectionsClickable(true);
  wordListView->header()->setSectionsMovable(false);

  newWordGroup = new QGroupBox(tr("New Word Entry"), client);
  newWordGroup->setObjectName(QStringLiteral("GroupBox1"));
  newWordGroup->setGeometry(12, 279, 223, 48);
  // Title on the frame line, as a framed box at this small size needs.
  newWordGroup->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));

  newWordEdit = new QLineEdit(client);
  newWordEdit->setObjectName(QStringLiteral("Edit1"));
  newWordEdit->setAccessibleName(newWordGroup->title());
  newWordEdit->setGeometry(16, 296, 212, 21);
  // No length limit: a long paste reaches the word rules whole, never cut.
  newWordEdit->setMaxLength(std::numeric_limits<int>::max());
  newWordEdit->installEventFilter(this);
  newWordEdit->setAcceptDrops(false);  // a dropped file opens; it must not land in the box as text

  addWordButton = new QPushButton(tr("Add word"), client);
  addWordButton->setObjectName(QStringLiteral("Button4"));
  addWordButton->setGeometry(15, 333, 75, 25);
  addWordButton->setAutoDefault(false);

  deleteCheckedButton = new QPushButton(tr("Delete words"), client);
  deleteCheckedButton->setObjectName(QStringLiteral("Button5"));
  deleteCheckedButton->setGeometry(158, 334, 75, 25);
  deleteCheckedButton->setAutoDefault(false);

  statusPanel = new QStatusBar(client);
  statusPanel->setObjectName(QStringLiteral("StatusBar1"));
  statusPanel->setGeometry(0, 363, kClientWidth, 19);
  statusPanel->setSizeGripEnabled(false);

  setTabOrder(newWordEdit, addWordButton);
  setTabOrder(addWordButton, wordListView);
  setTabOrder(wordListView, deleteCheckedButton);
}

QAction* MainWindow::addToolButton(const char* name, const char* hint, int image) {
  QAction* action = toolBar->addAction(imageList_[image], QString());
  action->setObjectName(QLatin1String(name));
  action->setToolTip(tr(hint));
  QWidget* button = toolBar->widgetForAction(action);
  button->setObjectName(QLatin1String(name));
  button->setAccessibleName(action->toolTip());  // the button shows only its image
  return action;
}

QAction* MainWindow::addToolSeparator(const char* name) {
  QAction* separator = toolBar->addSeparator();
  separator->setObjectName(QLatin1String(name));
  toolBar->widgetForAction(separator)->setObjectName(QLatin1String(name));
  return separator;
}

void MainWindow::buildToolBar() {
  toolBar = new QToolBar(centralWidget());
  toolBar->setObjectName(QStringLiteral("ToolBar1"));
  toolBar->setGeometry(0, 0, kClientWidth, 29);
  toolBar->setIconSize(QSize(16, 16));
  toolBar->setMovable(false);
  toolBar->setFloatable(false);
  newButton = addToolButton("ToolButton1", QT_TR_NOOP("New Dictionary"), 1);
  toolSeparator1 = addToolSeparator("ToolButton2");
  openButton = addToolButton("ToolButton3", QT_TR_NOOP("Open Dictionary"), 0);
  openFromPhoneButton = addToolButton("ToolButton4", QT_TR_NOOP("Open From Phone"), 3);
  toolSeparator2 = addToolSeparator("ToolButton6");
  saveButton = addToolButton("ToolButton7", QT_TR_NOOP("Save"), 2);
  saveAsButton = addToolButton("ToolButton8", QT_TR_NOOP("Save As"), 5);
  saveToPhoneButton = addToolButton("ToolButton5", QT_TR_NOOP("Save to Phone"), 4);
  toolSeparator3 = addToolSeparator("ToolButton10");
  resetPrioritiesButton = addToolButton("ToolButton9", QT_TR_NOOP("Reset Priority (All)"), 7);
}

QAction* MainWindow::addMenuItem(QMenu* menu, const char* name, const QString& caption, int image) {
  QAction* action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  if (image >= 0) action->setIcon(imageList_[image]);
  return action;
}

void MainWindow::buildMenus() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  fileMenu = menuBar()->addMenu(tr("File"));
  fileMenu->setObjectName(QStringLiteral("File1"));
  newAction = addMenuItem(fileMenu, "New1", tr("New"), 1);
  openAction = addMenuItem(fileMenu, "Open1", tr("Open..."), 0);
  openFromPhoneAction = addMenuItem(fileMenu, "OpenfromPhone1", tr("Open from Phone..."), 3);
  fileSeparator1 = addMenuItem(fileMenu, "N1", QStringLiteral("-"));
  saveAction = addMenuItem(fileMenu, "Save1", tr("Save"), 2);
  saveAsAction = addMenuItem(fileMenu, "SaveAs1", tr("Save As..."), 5);
  saveToPhoneAction = addMenuItem(fileMenu, "SaveonPhone1", tr("Save to Phone..."), 4);
  fileSeparator2 = addMenuItem(fileMenu, "N2", QStringLiteral("-"));
  exitAction = addMenuItem(fileMenu, "Exit1", tr("Exit"), 6);

  optionsMenu = menuBar()->addMenu(tr("Help"));
  optionsMenu->setObjectName(QStringLiteral("Options1"));
  helpAction = addMenuItem(optionsMenu, "QuillixHelp1", tr("Quillix Help"));
  helpAction->setShortcut(QKeySequence(Qt::Key_F1));
  helpAction->setShortcutContext(Qt::ApplicationShortcut);
  optionsSeparator = addMenuItem(optionsMenu, "N3", QStringLiteral("-"));
  aboutAction = addMenuItem(optionsMenu, "About1", tr("About.."));
}

void MainWindow::buildPopupMenu() {
  popupMenu = new QMenu(this);
  popupMenu->setObjectName(QStringLiteral("PopupMenu1"));
  // Other commands address these by position, so the order is fixed.
  editWordAction = addMenuItem(popupMenu, "Edit2", tr("Edit"));
  deleteWordAction = addMenuItem(popupMenu, "Delete1", tr("Delete"));
  resetPrioritiesAction = addMenuItem(popupMenu, "RestPriorityall1", tr("Reset Priority (All)"));
  selectAllAction = addMenuItem(popupMenu, "SelectAll1", tr("(De)Select All"));
}

void MainWindow::buildDialogs() {
  // Only the names are the user's language; the patterns stay as they are.
  const QString filter = tr("MS T9 Dictionary (*.udb)") + QStringLiteral("|*.udb|") +
                         tr("All Files (*.*)") + QStringLiteral("|*");
  openDialog_.filter = filter;
  saveDialog_.filter = filter;
  saveDialog_.title = tr("Save T9 Dictionary....");
}
