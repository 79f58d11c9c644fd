#include "Unit1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCollator>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>

#include "CommandGuard.h"
#include "Priority.h"
#include "Unit3.h"
#include "WindowFont.h"
#include "WordRules.h"
#include "filedrag.h"

TForm1* Form1 = nullptr;

// The icons are compiled into this static library; its resources need an explicit start.
static void InitResources() { Q_INIT_RESOURCE(quillix); }

namespace {

constexpr int kClientWidth = 248;
constexpr int kClientHeight = 382;
constexpr int kPositionColumn = 2;

const char* const kImageFiles[] = {
    ":/icons/open.svg",       ":/icons/new.svg",    ":/icons/save.svg", ":/icons/phone_open.svg",
    ":/icons/phone_save.svg", ":/icons/saveas.svg", ":/icons/exit.svg", ":/icons/reset.svg"};

QString CountText(const char* prefix, std::size_t count) {
  return QStringLiteral("%1%2 words").arg(QLatin1String(prefix)).arg(count);
}

}  // namespace

// ---- rows ------------------------------------------------------------------------------

TListItem::TListItem(TForm1* form, const QString& caption, int priority, std::size_t position)
    : form_(form),
      captionKey_(form->Collator().sortKey(caption)),
      priority_(priority),
      position_(position) {
  setText(0, caption);
  setText(1, QString::number(priority));
  setText(kPositionColumn, QString::number(position));
  setFlags(flags() | Qt::ItemIsUserCheckable);
  setCheckState(0, Qt::Unchecked);
}

bool TListItem::operator<(const QTreeWidgetItem& other) const {
  const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
  return form_->ListView1Compare(this, static_cast<const TListItem*>(&other), column) < 0;
}

// ---- construction ----------------------------------------------------------------------

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  Form1 = this;
  InitResources();
  setObjectName(QStringLiteral("Form1"));
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setWindowIcon(QIcon(QStringLiteral(":/icons/quillix.svg")));
  setFont(platform::WindowFont());
  collator_ = std::make_unique<QCollator>(QLocale());
  collator_->setCaseSensitivity(Qt::CaseInsensitive);

  BuildImageList();
  BuildControls();
  BuildToolBar();
  BuildMenus();
  BuildPopupMenu();
  BuildDialogs();
  FileDrag1 = new TFileDrag(this);
  FileDrag1->setObjectName(QStringLiteral("FileDrag1"));
  ConnectHandlers();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  FormCreate();
}

TForm1::~TForm1() {
  FormDestroy();
  if (Form1 == this) Form1 = nullptr;
}

void TForm1::BuildImageList() {
  for (const char* file : kImageFiles) ImageList1.emplace_back(QString::fromLatin1(file));
}

void TForm1::BuildControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  client->setFixedSize(kClientWidth, kClientHeight);
  setCentralWidget(client);

  ListView1 = new QTreeWidget(client);
  ListView1->setObjectName(QStringLiteral("ListView1"));
  ListView1->setGeometry(13, 29, 220, 247);
  ListView1->setColumnCount(3);
  ListView1->setHeaderLabels({QStringLiteral("User Dictionary"), QStringLiteral("Priority"), {}});
  ListView1->setColumnWidth(0, 147);
  ListView1->setColumnWidth(1, 50);
  ListView1->setColumnHidden(kPositionColumn, true);
  ListView1->setRootIsDecorated(false);
  ListView1->setSelectionMode(QAbstractItemView::SingleSelection);
  ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
  ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
  ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
  ListView1->header()->setSectionsClickable(true);
  ListView1->header()->setSectionsMovable(false);

  GroupBox1 = new QGroupBox(QStringLiteral("New Word Entry"), client);
  GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
  GroupBox1->setGeometry(12, 279, 223, 48);
  // Title on the frame line, as a framed box at this small size needs.
  GroupBox1->setStyleSheet(QStringLiteral(
      "QGroupBox { border: 1px solid palette(mid); border-radius: 3px; margin-top: 6px; }"
      "QGroupBox::title { subcontrol-origin: margin; left: 6px; padding: 0 2px; }"));

  Edit1 = new QLineEdit(client);
  Edit1->setObjectName(QStringLiteral("Edit1"));
  Edit1->setGeometry(16, 296, 212, 21);
  Edit1->installEventFilter(this);
  Edit1->setAcceptDrops(false);  // a dropped file opens; it must not land in the box as text

  Button4 = new QPushButton(QStringLiteral("Add word"), client);
  Button4->setObjectName(QStringLiteral("Button4"));
  Button4->setGeometry(15, 333, 75, 25);
  Button4->setAutoDefault(false);

  Button5 = new QPushButton(QStringLiteral("Delete words"), client);
  Button5->setObjectName(QStringLiteral("Button5"));
  Button5->setGeometry(158, 334, 75, 25);
  Button5->setAutoDefault(false);

  StatusBar1 = new QStatusBar(client);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  StatusBar1->setGeometry(0, 363, kClientWidth, 19);
  StatusBar1->setSizeGripEnabled(false);

  setTabOrder(Edit1, Button4);
  setTabOrder(Button4, ListView1);
  setTabOrder(ListView1, Button5);
}

QAction* TForm1::AddToolButton(const char* name, const char* hint, int image) {
  QAction* action = ToolBar1->addAction(ImageList1[image], QString());
  action->setObjectName(QLatin1String(name));
  action->setToolTip(QLatin1String(hint));
  ToolBar1->widgetForAction(action)->setObjectName(QLatin1String(name));
  return action;
}

QAction* TForm1::AddToolSeparator(const char* name) {
  QAction* separator = ToolBar1->addSeparator();
  separator->setObjectName(QLatin1String(name));
  ToolBar1->widgetForAction(separator)->setObjectName(QLatin1String(name));
  return separator;
}

void TForm1::BuildToolBar() {
  ToolBar1 = new QToolBar(centralWidget());
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setGeometry(0, 0, kClientWidth, 29);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolButton1 = AddToolButton("ToolButton1", "New Dictionary", 1);
  ToolButton2 = AddToolSeparator("ToolButton2");
  ToolButton3 = AddToolButton("ToolButton3", "Open Dictionary", 0);
  ToolButton4 = AddToolButton("ToolButton4", "Open From Phone", 3);
  ToolButton6 = AddToolSeparator("ToolButton6");
  ToolButton7 = AddToolButton("ToolButton7", "Save", 2);
  ToolButton8 = AddToolButton("ToolButton8", "Save As", 5);
  ToolButton5 = AddToolButton("ToolButton5", "Save to Phone", 4);
  ToolButton10 = AddToolSeparator("ToolButton10");
  ToolButton9 = AddToolButton("ToolButton9", "Reset Priority (All)", 7);
}

QAction* TForm1::AddMenuItem(QMenu* menu, const char* name, const QString& caption, int image) {
  QAction* action = caption == QLatin1String("-") ? menu->addSeparator() : menu->addAction(caption);
  action->setObjectName(QLatin1String(name));
  if (image >= 0) action->setIcon(ImageList1[image]);
  return action;
}

void TForm1::BuildMenus() {
  menuBar()->setObjectName(QStringLiteral("MainMenu1"));
  File1 = menuBar()->addMenu(QStringLiteral("File"));
  File1->setObjectName(QStringLiteral("File1"));
  New1 = AddMenuItem(File1, "New1", QStringLiteral("New"), 1);
  Open1 = AddMenuItem(File1, "Open1", QStringLiteral("Open..."), 0);
  OpenfromPhone1 = AddMenuItem(File1, "OpenfromPhone1", QStringLiteral("Open from Phone..."), 3);
  N1 = AddMenuItem(File1, "N1", QStringLiteral("-"));
  Save1 = AddMenuItem(File1, "Save1", QStringLiteral("Save"), 2);
  SaveAs1 = AddMenuItem(File1, "SaveAs1", QStringLiteral("Save As..."), 5);
  SaveonPhone1 = AddMenuItem(File1, "SaveonPhone1", QStringLiteral("Save to Phone..."), 4);
  N2 = AddMenuItem(File1, "N2", QStringLiteral("-"));
  Exit1 = AddMenuItem(File1, "Exit1", QStringLiteral("Exit"), 6);

  Options1 = menuBar()->addMenu(QStringLiteral("Help"));
  Options1->setObjectName(QStringLiteral("Options1"));
  QuillixHelp1 = AddMenuItem(Options1, "QuillixHelp1", QStringLiteral("Quillix Help"));
  QuillixHelp1->setShortcut(QKeySequence(Qt::Key_F1));
  QuillixHelp1->setShortcutContext(Qt::ApplicationShortcut);
  N3 = AddMenuItem(Options1, "N3", QStringLiteral("-"));
  About1 = AddMenuItem(Options1, "About1", QStringLiteral("About.."));
}

void TForm1::BuildPopupMenu() {
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  // Other commands address these by position, so the order is fixed.
  Edit2 = AddMenuItem(PopupMenu1, "Edit2", QStringLiteral("Edit"));
  Delete1 = AddMenuItem(PopupMenu1, "Delete1", QStringLiteral("Delete"));
  RestPriorityall1 =
      AddMenuItem(PopupMenu1, "RestPriorityall1", QStringLiteral("Reset Priority (All)"));
  SelectAll1 = AddMenuItem(PopupMenu1, "SelectAll1", QStringLiteral("(De)Select All"));
}

void TForm1::BuildDialogs() {
  const QString filter = QStringLiteral("MS T9 Dictionary (*.udb)|*.udb|All Files (*.*)|*");
  OpenDialog1.Filter = filter;
  SaveDialog1.Filter = filter;
  SaveDialog1.Title = QStringLiteral("Save T9 Dictionary....");
}

template <typename Handler>
void TForm1::OnTriggered(QAction* action, Handler handler) {
  connect(action, &QAction::triggered, this,
          platform::Guarded([this, handler] { (this->*handler)(); }));
}

void TForm1::ConnectHandlers() {
  for (auto [action, handler] : std::initializer_list<std::pair<QAction*, void (TForm1::*)()>>{
           {New1, &TForm1::New1Click},
           {ToolButton1, &TForm1::New1Click},
           {Open1, &TForm1::Open1Click},
           {ToolButton3, &TForm1::Open1Click},
           {OpenfromPhone1, &TForm1::OpenfromPhone1Click},
           {ToolButton4, &TForm1::OpenfromPhone1Click},
           {Save1, &TForm1::Save1Click},
           {ToolButton7, &TForm1::Save1Click},
           {SaveAs1, &TForm1::SaveAs1Click},
           {ToolButton8, &TForm1::SaveAs1Click},
           {SaveonPhone1, &TForm1::SaveonPhone1Click},
           {ToolButton5, &TForm1::SaveonPhone1Click},
           {ToolButton9, &TForm1::ToolButton9Click},
           {Exit1, &TForm1::Exit1Click},
           {QuillixHelp1, &TForm1::Help1Click},
           {About1, &TForm1::About1Click},
           {Edit2, &TForm1::Edit2Click},
           {Delete1, &TForm1::Delete1Click},
           {RestPriorityall1, &TForm1::RestPriorityall1Click},
           {SelectAll1, &TForm1::SelectAll1Click}}) {
    OnTriggered(action, handler);
  }
  connect(Button4, &QPushButton::clicked, this, platform::Guarded([this] { Button4Click(); }));
  connect(Button5, &QPushButton::clicked, this, platform::Guarded([this] { Button5Click(); }));
  connect(ListView1->header(), &QHeaderView::sectionClicked, this, [this](int column) {
    platform::RunGuarded([this, column] { ListView1ColumnClick(column); });
  });
  connect(PopupMenu1, &QMenu::aboutToShow, this, platform::Guarded([this] { PopupMenu1Popup(); }));
  connect(ListView1, &QWidget::customContextMenuRequested, this, [this](const QPoint& point) {
    PopupMenu1->popup(ListView1->viewport()->mapToGlobal(point));
  });
  FileDrag1->SetOnDrop([this](TFileDrag*) { platform::RunGuarded([this] { FileDrag1Drop(); }); });
}

// ---- window texts ----------------------------------------------------------------------

void TForm1::SetTitle(const QString& title) { setWindowTitle(title); }

void TForm1::SetStatusText(const QString& text) { StatusBar1->showMessage(text); }

QString TForm1::StatusText() const { return StatusBar1->currentMessage(); }

QString TForm1::CurrentFileName() const { return NamePart(OpenDialog1.FileName); }

QString TForm1::NamePart(const QString& path) { return QFileInfo(path).fileName(); }

void TForm1::MarkUnsaved() { SetTitle(QStringLiteral("Quillix - * ") + CurrentFileName()); }

void TForm1::ShowWordCount(const char* prefix, std::size_t count) {
  SetStatusText(CountText(prefix, count));
}

void TForm1::SetSelectAllPending() {
  SelectAll1->setText(QStringLiteral("Select All"));
  SelectAllPending = true;
}

// ---- start and stop --------------------------------------------------------------------

void TForm1::FormCreate() {
  SetTitle(QStringLiteral("Quillix"));
  WordList = std::make_unique<t9::WordList>();
  DictionaryHeader = t9::DictionaryHeader{};
  ShowWordCount("New Dictionary ", WordList->Count());
  SortDescending = false;
  SetSelectAllPending();
  const QString helpPath = ExecutableFolder() + QStringLiteral("QUILLIX.HLP");
  if (QFileInfo(helpPath).isFile()) {
    helpFile_ = helpPath;
  } else {
    QuillixHelp1->setEnabled(false);
  }
}

void TForm1::FormClose() {
  if (helpWindow_) helpWindow_->close();
}

void TForm1::FormDestroy() {
  if (!WordList) return;
  clearlist();
  WordList.reset();
}

void TForm1::closeEvent(QCloseEvent* event) {
  FormClose();
  event->accept();
}

void TForm1::showEvent(QShowEvent* event) {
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

bool TForm1::event(QEvent* event) {
  // The status panel keeps its text until an operation replaces it; menu and toolbar
  // hovering must not clear it.
  if (event->type() == QEvent::StatusTip) return true;
  return QMainWindow::event(event);
}

void TForm1::Exit1Click() { close(); }

QString TForm1::ExecutableFolder() {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

// ---- new-word box ----------------------------------------------------------------------

bool TForm1::Edit1KeyPress(QChar& key) {
  if (key == QLatin1Char('\r')) {
    AddWordToList(Edit1->text(), t9::kBaseUsage);
    key = QChar();
  } else if (t9::IsReservedCharacter(key.unicode())) {
    key = QChar();
  }
  return !key.isNull();
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Edit1 || event->type() != QEvent::KeyPress) {
    return QMainWindow::eventFilter(watched, event);
  }
  const auto* keyEvent = static_cast<QKeyEvent*>(event);
  const bool enter = keyEvent->key() == Qt::Key_Return || keyEvent->key() == Qt::Key_Enter;
  if (!enter && keyEvent->text().size() != 1) return false;
  QChar key = enter ? QChar(QLatin1Char('\r')) : keyEvent->text().front();
  bool passOn = true;
  platform::RunGuarded([&] { passOn = Edit1KeyPress(key); });
  return !passOn;
}

void TForm1::Button4Click() { AddWordToList(Edit1->text(), t9::kBaseUsage); }

// ---- help and about --------------------------------------------------------------------

void TForm1::Help1Click() {
  if (helpFile_.isEmpty()) return;
  if (!helpWindow_) {
    helpWindow_ = new QTextBrowser(this);
    helpWindow_->setObjectName(QStringLiteral("HelpWindow"));
    helpWindow_->setWindowFlag(Qt::Window);
    helpWindow_->setWindowTitle(QStringLiteral("Quillix Help"));
    helpWindow_->resize(480, 520);
  }
  helpWindow_->setSource(QUrl::fromLocalFile(helpFile_), QTextDocument::HtmlResource);
  helpWindow_->show();
  helpWindow_->raise();
}

void TForm1::About1Click() {
  TAboutBox box(this);
  box.exec();
}

// ---- the list view ---------------------------------------------------------------------

void TForm1::RefreshWordList() {
  ListView1->clear();
  QList<QTreeWidgetItem*> rows;
  rows.reserve(static_cast<qsizetype>(WordList->Count()));
  for (std::size_t position = 0; position < WordList->Count(); ++position) {
    const t9::T9Word& word = WordList->At(position);
    rows.append(new TListItem(this, QString::fromStdU16String(word.Text),
                              t9::PriorityOfUsage(word.Usage), position));
  }
  ListView1->addTopLevelItems(rows);
  // Rows always come back in word order, whatever column was sorted last.
  ListView1->sortItems(0, Qt::AscendingOrder);
}

int TForm1::ListView1Compare(const TListItem* item1, const TListItem* item2, int column) const {
  int result = 0;
  if (column == 0) {
    result = item1->CaptionKey().compare(item2->CaptionKey());
  } else {
    const auto number = [column](const TListItem* item) -> long long {
      return column == 1 ? item->Priority() : item->text(column).toLongLong();
    };
    const long long first = number(item1);
    const long long second = number(item2);
    result = first < second ? -1 : (first > second ? 1 : 0);
  }
  return SortDescending ? -result : result;
}

TListItem* TForm1::RowAt(int index) const {
  return static_cast<TListItem*>(ListView1->topLevelItem(index));
}

TListItem* TForm1::SelectedRow() const {
  const QList<QTreeWidgetItem*> selected = ListView1->selectedItems();
  return selected.isEmpty() ? nullptr : static_cast<TListItem*>(selected.first());
}
