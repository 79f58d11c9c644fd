#include "WindowTest.h"

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QFile>
#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

#include "Priority.h"

void WindowTest::SetUp() {
  ASSERT_TRUE(dir.isValid());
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
  form = std::make_unique<TForm1>();
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
}

void WindowTest::TearDown() {
  form.reset();
  platform::SetMessageSink({});
  platform::SetFileChooser({});
}

void WindowTest::Type(const QString& text, bool pressEnter) {
  QTest::keyClicks(Edit1(), text);
  if (pressEnter) QTest::keyClick(Edit1(), Qt::Key_Return);
}

void WindowTest::Paste(QLineEdit* box, const QString& text) {
  QApplication::clipboard()->setText(text);
  box->selectAll();
  QTest::keySequence(box, QKeySequence::Paste);
}

void WindowTest::ClickHeader(int column) const {
  QHeaderView* header = ListView1()->header();
  const QPoint centre(header->sectionViewportPosition(column) + header->sectionSize(column) / 2,
                      header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, centre);
}

QString WindowTest::Title() const { return form->windowTitle(); }

QString WindowTest::Status() const { return form->StatusText(); }

std::vector<QString> WindowTest::Captions() const {
  std::vector<QString> captions;
  for (int i = 0; i < ListView1()->topLevelItemCount(); ++i)
    captions.push_back(ListView1()->topLevelItem(i)->text(0));
  return captions;
}

std::vector<int> WindowTest::Priorities() const {
  std::vector<int> priorities;
  for (int i = 0; i < ListView1()->topLevelItemCount(); ++i)
    priorities.push_back(ListView1()->topLevelItem(i)->text(1).toInt());
  return priorities;
}

std::vector<QString> WindowTest::Words() const {
  std::vector<QString> words;
  for (std::size_t i = 0; i < form->WordList->Count(); ++i)
    words.push_back(QString::fromStdU16String(form->WordList->At(i).Text));
  return words;
}

bool WindowTest::Drop(const QStringList& paths) {
  QMimeData data;
  QList<QUrl> urls;
  for (const QString& path : paths) urls << QUrl::fromLocalFile(path);
  data.setUrls(urls);
  const QPoint point(120, 150);
  QDragEnterEvent enter(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &enter);
  QDropEvent drop(point, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(form.get(), &drop);
  return drop.isAccepted();
}

void WindowTest::LoadWords(const std::vector<LoadedWord>& words) {
  std::vector<udb::Word> stored;
  for (const LoadedWord& word : words)
    stored.push_back({word.text, t9::UsageOfPriority(word.priority)});
  const QString path = TempPath(QStringLiteral("words.udb"));
  WriteFile(path, Image(stored));
  OpenFileName() = path;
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
