// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTest.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QTest>
#include <QTreeView>
#include <QUrl>
#include <QWindow>

#include "app/Translations.h"
#include "app/WordListModel.h"
#include "core/Priority.h"

namespace {

// The window speaks as the program does in an English or C locale: in English, with the
// singular of its counts from the English catalogue.
class EnglishTexts : public ::testing::Environment {
 public:
  // GoogleTest calls this once, before the first test, when the application object in main already
  // exists.
  void SetUp() override { installTranslations(QLocale::c()); }
};

// The variable exists for its initializer, which registers the environment before main starts.
// GoogleTest owns the object and deletes it, so nothing here may.
[[maybe_unused]] const ::testing::Environment* const kEnglishTexts =
    ::testing::AddGlobalTestEnvironment(new EnglishTexts);

}  // namespace

// The message sink and the file chooser are set before the window is made, so even what its
// constructor reports is caught. The window must be exposed before a test sends it clicks or
// drops.
void WindowTest::SetUp() {
  ASSERT_TRUE(dir.isValid());
  // What the window keeps in the user's data folder (copies of discarded changes) stays in the
  // test's own folder.
  qputenv("XDG_DATA_HOME", QFile::encodeName(tempPath(QStringLiteral("data"))));
  platform::setMessageSink([this](platform::MessageKind kind, const QString& text) {
    messages.emplace_back(kind, text);
  });
  platform::setFileChooser([this](const platform::FileDialogRequest& request) {
    dialogRequests.push_back(request);
    // Every request is recorded, answered or not. Answers are used up in the order they were
    // queued; with none left, the window gets an empty optional instead of a dialog that would
    // wait for a user.
    std::optional<QString> answer;
    if (!dialogAnswers.empty()) {
      answer.swap(dialogAnswers.front());
      dialogAnswers.pop_front();
    }
    return answer;
  });
  form = std::make_unique<MainWindow>();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void WindowTest::TearDown() {
  // The window goes first, while messages sent during its destruction still have a place to land.
  // The callbacks are cleared next because they hold a pointer to this fixture, which ends after
  // the test.
  form.reset();
  platform::setMessageSink({});
  platform::setFileChooser({});
}

// The keys go in at the cursor and do not clear the box first.
void WindowTest::typeText(const QString& text, bool pressEnter) {
  QTest::keyClicks(newWordEdit(), text);
  if (pressEnter) QTest::keyClick(newWordEdit(), Qt::Key_Return);
}

void WindowTest::paste(QLineEdit* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  // Selecting everything makes the paste replace the old text instead of adding to it. The system
  // clipboard keeps the new text afterwards.
  box->selectAll();
  QTest::keySequence(box, QKeySequence::Paste);
}

void WindowTest::clickHeader(int column) const {
  QHeaderView* header = wordListView()->header();
  // The position is relative to the viewport and allows for scrolling, so it fits the widget
  // clicked below: a section at 100 that is 60 wide is clicked at x = 130.
  const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                      header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

QString WindowTest::shownTitle() const { return form->windowTitle(); }

QString WindowTest::shownStatus() const { return form->statusText(); }

// Reads the view's own model, so the captions come in the order of its rows; listedWords asks the
// document instead.
std::vector<QString> WindowTest::shownCaptions() const {
  std::vector<QString> captions;
  for (int row = 0; row < rowCount(); ++row) captions.push_back(cell(row, 0));
  return captions;
}

std::vector<int> WindowTest::priorities() const {
  std::vector<int> priorities;
  // A cell that holds no number comes out as 0.
  for (int row = 0; row < rowCount(); ++row) priorities.push_back(cell(row, 1).toInt());
  return priorities;
}

int WindowTest::rowCount() const { return wordListView()->model()->rowCount(); }

// A row or column out of range gives an empty string, since an invalid index has no data.
QString WindowTest::cell(int row, int column) const {
  return wordListView()->model()->index(row, column).data().toString();
}

std::size_t WindowTest::hiddenPosition(int row) const {
  bool number = false;
  const qulonglong position = wordListView()
                                  ->model()
                                  ->index(row, 0)
                                  .data(WordListModel::kPositionRole)
                                  .toString()
                                  .toULongLong(&number);
  // A row without a number fails the test but does not stop it, and the position returned is then
  // 0.
  EXPECT_TRUE(number) << "row " << row;
  return static_cast<std::size_t>(position);
}

bool WindowTest::isChecked(int row) const {
  return wordListView()->model()->index(row, 0).data(Qt::CheckStateRole) == Qt::Checked;
}

std::vector<QString> WindowTest::checkedCaptions() const {
  std::vector<QString> checked;
  for (int row = 0; row < rowCount(); ++row)
    if (isChecked(row)) checked.push_back(cell(row, 0));
  return checked;
}

// Answers -1 for a caption that is missing and also for one shown twice, so a test cannot act on
// the wrong row: with a, b, a, the row of b is 1 and that of a is -1.
int WindowTest::rowOf(const QString& caption) const {
  int found = -1;
  for (int row = 0; row < rowCount(); ++row) {
    if (cell(row, 0) != caption) continue;
    if (found >= 0) return -1;
    found = row;
  }
  return found;
}

void WindowTest::clickRow(const QString& caption) {
  const int row = rowOf(caption);
  // Leaves only this helper when it fails; the calling test goes on unless it checks for a fatal
  // failure.
  ASSERT_GE(row, 0) << caption.toStdString();
  const QModelIndex index = wordListView()->model()->index(row, 0);
  // A row outside the visible part has its rectangle outside the viewport too, where a click would
  // miss it.
  wordListView()->scrollTo(index);
  QTest::mouseClick(wordListView()->viewport(), Qt::LeftButton, {},
                    wordListView()->visualRect(index).center());
}

// The click makes the row current, and the Space key then acts on the current row.
void WindowTest::checkRow(const QString& caption) {
  clickRow(caption);
  QTest::keyClick(wordListView(), Qt::Key_Space);
}

std::vector<QString> WindowTest::listedWords() const {
  std::vector<QString> words;
  for (std::size_t i = 0; i < form->document().words().count(); ++i)
    words.push_back(wordToQString(form->document().words().at(i).text));
  return words;
}

bool WindowTest::dropFiles(const QStringList& paths, QWidget* over) {
  QMimeData data;
  QList<QUrl> urls;
  QStringList texts;
  for (const QString& path : paths) {
#ifdef _WIN32
    urls << QUrl::fromLocalFile(path);
#else
    // A file manager sends every byte of the name, percent-encoded.
    const QByteArray bytes = QByteArray::fromStdString(platform::toFileSystemPath(path).string());
    urls << QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"));
#endif
    texts << urls.back().toString();
  }
  // As a file manager offers them: as links and as text, which a text box would take.
  data.setUrls(urls);
  data.setText(texts.join(QLatin1Char('\n')));
  return dropData(data, over);
}

// Events go to the native window, not to the widget, so Qt itself finds the target under the
// point, as in a real drag. Without a widget given, the middle of the word list is used.
bool WindowTest::dropData(const QMimeData& data, QWidget* over) {
  if (!over) over = wordListView()->viewport();
  const QPoint point = over->mapTo(form.get(), over->rect().center());
  QWindow* window = form->windowHandle();
  // Enter, move and drop must come in this order, since Qt delivers a drop only to a widget that
  // took the drag. sendEvent returns when the event has been handled, so the caller's data need
  // only live through this call.
  QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &move);
  QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
  return drop.isAccepted();
}

// Takes the words through a real file: priorities become usages, savedImage encodes them in the
// given order, and the window reads the result as it would any dictionary.
void WindowTest::loadWords(const std::vector<LoadedWord>& words) {
  std::vector<udb::Word> stored;
  for (const LoadedWord& word : words)
    stored.push_back({word.text, t9::usageOfPriority(word.priority)});
  const QString path = tempPath(QStringLiteral("words.udb"));
  writeFile(path, savedImage(stored));
  setCurrentFile(path);
  form->readDictionary(path);
}

QString WindowTest::tempPath(const QString& name) const { return dir.filePath(name); }

QByteArray WindowTest::readFile(const QString& path) {
  QFile file(path);
  // A file that cannot be opened looks the same as an empty one.
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void WindowTest::writeFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  // The file is closed as the function returns, so the bytes are there for whoever reads it next.
  ASSERT_EQ(file.write(bytes), bytes.size());
}

namespace {

// What a user works with or looks at, as against the panes, frames and labels that only group
// or show text.
bool isControl(QAccessible::Role role) {
  switch (role) {
    case QAccessible::PushButton:
    case QAccessible::CheckBox:
    case QAccessible::RadioButton:
    case QAccessible::ButtonMenu:
    case QAccessible::EditableText:
    case QAccessible::ComboBox:
    case QAccessible::SpinBox:
    case QAccessible::Slider:
    case QAccessible::List:
    case QAccessible::Tree:
    case QAccessible::Table:
    case QAccessible::MenuItem:
    case QAccessible::Graphic:
      return true;
    default:
      return false;
  }
}

void collectUnnamed(QAccessibleInterface* node, std::vector<QString>& unnamed) {
  // An invisible node hides its whole subtree from the search, so a page or panel must be showing
  // for its controls to be examined.
  if (!node || node->state().invisible) return;
  // A name of nothing but spaces counts as missing.
  if (isControl(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
    // Items inside a list, tree or table may have no QObject of their own, hence the stand-by
    // text.
    const QObject* object = node->object();
    unnamed.push_back(QStringLiteral("role %1 %2")
                          .arg(node->role())
                          .arg(object ? object->objectName() : QStringLiteral("(item)")));
  }
  // Goes down even below a control, since lists, trees and menus hold further items that need
  // names.
  for (int i = 0; i < node->childCount(); ++i) collectUnnamed(node->child(i), unnamed);
}

}  // namespace

// The window has to be visible: a hidden one, or one without an accessible interface, gives an
// empty list, just as one whose controls are all named does.
std::vector<QString> WindowTest::unnamedControls(QWidget* window) {
  std::vector<QString> unnamed;
  collectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
  return unnamed;
}
