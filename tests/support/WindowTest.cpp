#include "WindowTest.h"

#include <QFile>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>

#include "DictionaryFile.h"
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
  QTest::keyClicks(form->Edit1, text);
  if (pressEnter) QTest::keyClick(form->Edit1, Qt::Key_Return);
}

QString WindowTest::Title() const { return form->windowTitle(); }

QString WindowTest::Status() const { return form->StatusText(); }

std::vector<QString> WindowTest::Captions() const {
  std::vector<QString> captions;
  for (int i = 0; i < form->ListView1->topLevelItemCount(); ++i)
    captions.push_back(form->ListView1->topLevelItem(i)->text(0));
  return captions;
}

std::vector<int> WindowTest::Priorities() const {
  std::vector<int> priorities;
  for (int i = 0; i < form->ListView1->topLevelItemCount(); ++i)
    priorities.push_back(form->ListView1->topLevelItem(i)->text(1).toInt());
  return priorities;
}

std::vector<QString> WindowTest::Words() const {
  std::vector<QString> words;
  for (std::size_t i = 0; i < form->WordList->Count(); ++i)
    words.push_back(QString::fromStdU16String(form->WordList->At(i).Text));
  return words;
}

void WindowTest::LoadWords(const std::vector<LoadedWord>& words) {
  t9::WordList list;
  for (const LoadedWord& word : words) list.Append(t9::UsageOfPriority(word.priority), word.text);
  t9::DictionaryHeader header;
  header.WordCount = static_cast<std::uint16_t>(list.Count());
  const std::vector<std::uint8_t> image = t9::EncodeImage(header, list);
  const QString path = TempPath(QStringLiteral("words.udb"));
  WriteFile(path, QByteArray(reinterpret_cast<const char*>(image.data()),
                             static_cast<qsizetype>(image.size())));
  form->OpenDialog1.FileName = path;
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
