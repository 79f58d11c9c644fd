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
  void SetUp() override { InstallTranslations(QLocale::c()); }
};

[[maybe_unused]] const ::testing::Environment* const kEnglishTexts =
    ::testing::AddGlobalTestEnvironment(new EnglishTexts);

}  // namespace

void WindowTest::SetUp() {
  ASSERT_TRUE(dir.isValid());
  // What the window keeps in the user's data folder (copies of discarded changes) stays in the
  // test's own folder.
  qputenv("XDG_DATA_HOME", QFile::encodeName(TempPath(QStringLiteral("data"))));
  platform::SetMessageSink([this](platform::MessageKind kind, const QString& text) {
    messages.emplace_back(kind, text);
  });
  platform::SetFileChooser([this](const platform::FileDialogRequest& request) {
    dialogRequests.push_back(request);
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
  form.reset();
  platform::SetMessageSink({});
  platform::SetFileChooser({});
}

void WindowTest::Type(const QString& text, bool pressEnter) {
  QTest::keyClicks(newWordEdit(), text);
  if (pressEnter) QTest::keyClick(newWordEdit(), Qt::Key_Return);
}

void WindowTest::Paste(QLineEdit* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  box->selectAll();
  QTest::keySequence(box, QKeySequence::Paste);
}

void WindowTest::ClickHeader(int column) const {
  QHeaderView* header = wordListView()->header();
  const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                      header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

QString WindowTest::Title() const { return form->windowTitle(); }

QString WindowTest::Status() const { return form->StatusText(); }

std::vector<QString> WindowTest::Captions() const {
  std::vector<QString> captions;
  for (int row = 0; row < RowCount(); ++row) captions.push_back(Cell(row, 0));
  return captions;
}

std::vector<int> WindowTest::Priorities() const {
  std::vector<int> priorities;
  for (int row = 0; row < RowCount(); ++row) priorities.push_back(Cell(row, 1).toInt());
  return priorities;
}

int WindowTest::RowCount() const { return wordListView()->model()->rowCount(); }

QString WindowTest::Cell(int row, int column) const {
  return wordListView()->model()->index(row, column).data().toString();
}

std::size_t WindowTest::HiddenPosition(int row) const {
  bool number = false;
  const qulonglong position = wordListView()
                                  ->model()
                                  ->index(row, 0)
                                  .data(WordListModel::kPositionRole)
                                  .toString()
                                  .toULongLong(&number);
  EXPECT_TRUE(number) << "row " << row;
  return static_cast<std::size_t>(position);
}

bool WindowTest::IsChecked(int row) const {
  return wordListView()->model()->index(row, 0).data(Qt::CheckStateRole) == Qt::Checked;
}

std::vector<QString> WindowTest::CheckedCaptions() const {
  std::vector<QString> checked;
  for (int row = 0; row < RowCount(); ++row)
    if (IsChecked(row)) checked.push_back(Cell(row, 0));
  return checked;
}

int WindowTest::RowOf(const QString& caption) const {
  int found = -1;
  for (int row = 0; row < RowCount(); ++row) {
    if (Cell(row, 0) != caption) continue;
    if (found >= 0) return -1;
    found = row;
  }
  return found;
}

void WindowTest::ClickRow(const QString& caption) {
  const int row = RowOf(caption);
  ASSERT_GE(row, 0) << caption.toStdString();
  const QModelIndex index = wordListView()->model()->index(row, 0);
  wordListView()->scrollTo(index);
  QTest::mouseClick(wordListView()->viewport(), Qt::LeftButton, {},
                    wordListView()->visualRect(index).center());
}

void WindowTest::CheckRow(const QString& caption) {
  ClickRow(caption);
  QTest::keyClick(wordListView(), Qt::Key_Space);
}

std::vector<QString> WindowTest::Words() const {
  std::vector<QString> words;
  for (std::size_t i = 0; i < form->Document().Words().Count(); ++i)
    words.push_back(WordToQString(form->Document().Words().At(i).Text));
  return words;
}

bool WindowTest::Drop(const QStringList& paths, QWidget* over) {
  QMimeData data;
  QList<QUrl> urls;
  QStringList texts;
  for (const QString& path : paths) {
#ifdef _WIN32
    urls << QUrl::fromLocalFile(path);
#else
    // A file manager sends every byte of the name, percent-encoded.
    const QByteArray bytes = QByteArray::fromStdString(platform::ToFileSystemPath(path).string());
    urls << QUrl::fromEncoded("file://" + bytes.toPercentEncoding("/"));
#endif
    texts << urls.back().toString();
  }
  // As a file manager offers them: as links and as text, which a text box would take.
  data.setUrls(urls);
  data.setText(texts.join(QLatin1Char('\n')));
  return DropData(data, over);
}

bool WindowTest::DropData(const QMimeData& data, QWidget* over) {
  if (!over) over = wordListView()->viewport();
  const QPoint point = over->mapTo(form.get(), over->rect().center());
  QWindow* window = form->windowHandle();
  QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &enter);
  QDragMoveEvent move(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &move);
  QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(window, &drop);
  return drop.isAccepted();
}

void WindowTest::LoadWords(const std::vector<LoadedWord>& words) {
  std::vector<udb::Word> stored;
  for (const LoadedWord& word : words)
    stored.push_back({word.text, t9::UsageOfPriority(word.priority)});
  const QString path = TempPath(QStringLiteral("words.udb"));
  WriteFile(path, Image(stored));
  SetCurrentFile(path);
  form->ReadDictionary(path);
}

QString WindowTest::TempPath(const QString& name) const { return dir.filePath(name); }

QByteArray WindowTest::ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll();
}

void WindowTest::WriteFile(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(file.write(bytes), bytes.size());
}

namespace {

// What a user works with or looks at, as against the panes, frames and labels that only group
// or show text.
bool IsControl(QAccessible::Role role) {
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

void CollectUnnamed(QAccessibleInterface* node, std::vector<QString>& unnamed) {
  if (!node || node->state().invisible) return;
  if (IsControl(node->role()) && node->text(QAccessible::Name).trimmed().isEmpty()) {
    const QObject* object = node->object();
    unnamed.push_back(QStringLiteral("role %1 %2")
                          .arg(node->role())
                          .arg(object ? object->objectName() : QStringLiteral("(item)")));
  }
  for (int i = 0; i < node->childCount(); ++i) CollectUnnamed(node->child(i), unnamed);
}

}  // namespace

std::vector<QString> WindowTest::UnnamedControls(QWidget* window) {
  std::vector<QString> unnamed;
  CollectUnnamed(QAccessible::queryAccessibleInterface(window), unnamed);
  return unnamed;
}
