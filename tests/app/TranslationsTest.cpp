// SPDX-License-Identifier: GPL-3.0-or-later
// The program in each of its languages: every text translated, and every translated text fits
// the fixed window and dialogs that show it.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <csignal>
#include <map>
#include <set>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include "app/AboutDialog.h"
#include "app/EditWordDialog.h"
#include "app/FileErrorText.h"
#include "app/Translations.h"
#include "app/unsaved/UnsavedCopies.h"
#include "device/transfer/PhoneRepair.h"
#include "device/transfer/TransferReports.h"
#include "storage/FileError.h"
#include "support/WindowTest.h"

namespace {

// One message of a language's catalogue, as translators edit it.
struct Message {
  QString context;
  QString source;
  bool counts = false;       // a text with %n, translated in a form per number
  QStringList translations;  // one, or one per form
  bool finished = true;
};

// lupdate writes a carriage return as an element of its own.
QString readText(QXmlStreamReader& xml) {
  QString text;
  const QString element = xml.name().toString();
  while (xml.readNext() != QXmlStreamReader::EndElement || xml.name() != element) {
    if (xml.isCharacters()) text += xml.text();
    if (xml.isStartElement() && xml.name() == QLatin1String("byte")) {
      text += QChar(xml.attributes().value("value").mid(1).toUInt(nullptr, 16));
    }
  }
  return text;
}

std::vector<Message> readCatalogue(const QString& language) {
  QFile file(QStringLiteral(QUILLIX_TRANSLATIONS_DIR "/quillix_%1.ts").arg(language));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  QXmlStreamReader xml(&file);
  std::vector<Message> messages;
  QString context;
  while (!xml.atEnd()) {
    if (xml.readNext() != QXmlStreamReader::StartElement) continue;
    const auto name = xml.name();
    if (name == QLatin1String("name")) context = readText(xml);
    if (name == QLatin1String("message")) {
      Message message;
      message.context = context;
      message.counts = xml.attributes().value("numerus") == QLatin1String("yes");
      messages.push_back(message);
    } else if (name == QLatin1String("source")) {
      messages.back().source = readText(xml);
    } else if (name == QLatin1String("translation")) {
      messages.back().finished = xml.attributes().value("type").isEmpty();
      if (!messages.back().counts) messages.back().translations << readText(xml);
    } else if (name == QLatin1String("numerusform")) {
      messages.back().translations << readText(xml);
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  return messages;
}

std::set<QString> placeholders(const QString& text) {
  static const QRegularExpression kPlaceholder(QStringLiteral("%(\\d|n)"));
  std::set<QString> found;
  for (const auto& match : kPlaceholder.globalMatch(text)) found.insert(match.captured());
  return found;
}

// A text as shown, its numbers at the widest the program gives them.
QString filled(const QString& text) {
  static const QRegularExpression kPlaceholder(QStringLiteral("%(\\d|n)"));
  return QString(text).replace(kPlaceholder, QStringLiteral("9999"));
}

int width(const QWidget* widget, const QString& text) {
  return widget->fontMetrics().horizontalAdvance(text);
}

// The English texts that a translation stands for, by the translation.
using Sources = std::multimap<QString, QString>;

// What does not fit, each as "what: text (width > room)".
class Overflows {
 public:
  explicit Overflows(const Sources& sources) : sources_(sources) {}

  void check(const QString& what, const QString& text, int width, int room) {
    if (width > room) {
      found_ << QStringLiteral("%1: \"%2\" (%3 > %4)").arg(what, text).arg(width).arg(room);
    }
  }
  // A text that `widget` draws `offset` pixels into a room of `room` pixels. Where the English
  // is cut already, a translation may take as much as the English does, and no more.
  void checkText(const QString& what, const QWidget* widget, const QString& text, int offset,
                 int room) {
    int english = 0;
    const auto [first, last] = sources_.equal_range(text);
    for (auto source = first; source != last; ++source)
      english = std::max(english, offset + width(widget, source->second));
    check(what, text, offset + width(widget, text), std::max(room, english));
  }
  std::string report() const { return found_.join(QLatin1Char('\n')).toStdString(); }
  bool empty() const { return found_.isEmpty(); }

 private:
  const Sources& sources_;
  QStringList found_;
};

// The room of a label that shows one line: up to the next control to its right on the same
// line, or to the edge of what holds it; and within its own width.
void checkLabel(Overflows& overflows, const QLabel* label) {
  overflows.checkText(label->objectName(), label, label->text(), 0, label->contentsRect().width());
  int right = label->parentWidget()->width();
  const QRect own = label->geometry();
  for (const QObject* object : label->parentWidget()->children()) {
    const auto* sibling = qobject_cast<const QWidget*>(object);
    if (!sibling || sibling == label || sibling->isHidden()) continue;
    const QRect other = sibling->geometry();
    const bool sameLine = other.top() < own.bottom() && other.bottom() > own.top();
    if (sameLine && other.left() > own.left()) right = std::min(right, other.left());
  }
  overflows.checkText(label->objectName() + QStringLiteral(" (room)"), label, label->text(),
                      own.left(), right);
}

// A label that wraps shows every line of its text and no word wider than itself.
void checkWrappedLabel(Overflows& overflows, const QLabel* label) {
  overflows.check(label->objectName() + QStringLiteral(" (height)"), label->text(),
                  label->heightForWidth(label->width()), label->height());
  overflows.check(label->objectName() + QStringLiteral(" (word)"), label->text(),
                  label->minimumSizeHint().width(), label->width());
}

void checkButton(Overflows& overflows, const QPushButton* button) {
  QStyleOptionButton option;
  option.initFrom(button);
  option.text = button->text();
  const QRect contents =
      button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
  overflows.checkText(button->objectName(), button, button->text(), 0, contents.width());
}

// Labels and buttons of a window or dialog, each against its room.
void checkControls(Overflows& overflows, const QWidget* window) {
  for (const QLabel* label : window->findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;  // a picture
    if (label->wordWrap()) {
      checkWrappedLabel(overflows, label);
    } else {
      checkLabel(overflows, label);
    }
  }
  for (const QPushButton* button : window->findChildren<QPushButton*>())
    checkButton(overflows, button);
}

// Every control lies inside its window, so the window shows all of it.
void checkInside(Overflows& overflows, const QWidget* window) {
  for (const QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (child->isWindow() || child->isHidden()) continue;
    overflows.check(child->objectName() + QStringLiteral(" (bottom)"), QString(),
                    child->geometry().bottom() + 1, window->height());
    overflows.check(child->objectName() + QStringLiteral(" (right)"), QString(),
                    child->geometry().right() + 1, window->width());
  }
}

const char* const kLanguages[] = {"de", "fr", "es", "it", "pt_BR", "ru", "pl"};

class TranslationsTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    installTranslations(QLocale(QString::fromLatin1(GetParam())));
    catalogue = readCatalogue(QString::fromLatin1(GetParam()));
    for (const Message& message : catalogue) {
      for (const QString& text : message.translations)
        sources.emplace(filled(text), filled(message.source));
    }
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    installTranslations(QLocale::c());
  }

  std::vector<QString> translationsIn(const char* context) const {
    std::vector<QString> texts;
    for (const Message& message : catalogue) {
      if (message.context != QLatin1String(context)) continue;
      for (const QString& text : message.translations) texts.push_back(filled(text));
    }
    return texts;
  }

  // Opens the Edit Word dialog on a word and checks it while it is up.
  void checkEditWordDialog(Overflows& overflows) {
    typeText("word");
    clickRow("word");
    bool checked = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<EditWordDialog*>(QApplication::activeModalWidget());
      if (!dialog) return;
      checkControls(overflows, dialog);  // the warning too, hidden until a high priority
      checked = true;
      dialog->close();
    });
    action("Edit2")->trigger();
    EXPECT_TRUE(checked) << "the Edit Word dialog did not open";
  }

  void checkAboutBox(Overflows& overflows) {
    bool checked = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<AboutDialog*>(QApplication::activeModalWidget());
      if (!box) return;
      checkControls(overflows, box);
      checkInside(overflows, box);
      checkInside(overflows, findIn<QFrame>(*box, "Panel1"));
      EXPECT_NE(box->findChild<QLabel*>("HelpLanguage"), nullptr)
          << "no word on the help's language";
      checked = true;
      box->close();
    });
    action("About1")->trigger();
    EXPECT_TRUE(checked) << "the About box did not open";
  }

  std::vector<Message> catalogue;
  Sources sources;
};

TEST_P(TranslationsTest, EveryTextIsTranslatedKeepingItsPlaceholders) {
  ASSERT_GT(catalogue.size(), 100u);
  for (const Message& message : catalogue) {
    const std::string what = (message.context + QLatin1Char('/') + message.source).toStdString();
    EXPECT_TRUE(message.finished) << what;
    ASSERT_FALSE(message.translations.isEmpty()) << what;
    for (const QString& translation : message.translations) {
      EXPECT_FALSE(translation.trimmed().isEmpty()) << what;
      EXPECT_EQ(placeholders(translation), placeholders(message.source)) << what;
    }
  }
}

TEST_P(TranslationsTest, TheProgramAndQtSpeakTheLanguage) {
  for (const Message& message : catalogue) {
    if (message.counts) continue;
    EXPECT_EQ(QCoreApplication::translate(message.context.toUtf8(), message.source.toUtf8()),
              message.translations.value(0));
  }
  // Qt's own buttons, as its dialogs and message boxes show them.
  EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

TEST_P(TranslationsTest, WindowTextsFitTheirControls) {
  Overflows overflows(sources);
  checkControls(overflows, form.get());
  auto* group = find<QGroupBox>("GroupBox1");
  // The title sits on the frame line, 6 pixels in and padded by 2 on each side.
  overflows.checkText(QStringLiteral("GroupBox1"), group, group->title(), 0,
                      group->width() - 2 * (6 + 2));
  QHeaderView* header = wordListView()->header();
  const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
  for (int column = 0; column < header->count(); ++column) {
    const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
    overflows.checkText(QStringLiteral("column %1").arg(column), header, title, margin,
                        header->sectionSize(column));
  }
  QMenuBar* bar = form->menuBar();
  for (QAction* menu : bar->actions()) {
    const QRect place = bar->actionGeometry(menu);
    overflows.check(QStringLiteral("menu bar"), menu->text(), place.right() + 1, bar->width());
    overflows.check(QStringLiteral("menu bar (second row)"), menu->text(), place.top(), 0);
  }
  checkEditWordDialog(overflows);
  checkAboutBox(overflows);
  EXPECT_TRUE(overflows.empty()) << overflows.report();
}

TEST_P(TranslationsTest, BoxTextsAreShownWhole) {
  Overflows overflows(sources);
  std::vector<QString> texts = translationsIn("Message");
  for (const QString& text : translationsIn("FileError")) texts.push_back(text);
  for (const QString& text : texts) {
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Quillix"), text, QMessageBox::Ok,
                    form.get());
    box.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_NE(label, nullptr);
    checkWrappedLabel(overflows, label);
  }
  EXPECT_TRUE(overflows.empty()) << overflows.report();
}

// The button deletes the checked words, the popup's item the selected one: two names.
TEST_P(TranslationsTest, TheTwoDeleteCommandsHaveNamesOfTheirOwn) {
  EXPECT_NE(action("Delete1")->text(), find<QPushButton>("Button5")->text());
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslationsTest, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param); });

// ---- the status panel ------------------------------------------------------------------

// What the status panel can show, in each of the languages, English (and C) among them. The
// panel has one line and no allowance: a text wider than its room is cut in every language,
// the program's own English included.
class StatusPanelTest : public WindowTest, public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    installTranslations(QLocale(QString::fromLatin1(GetParam())));
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    installTranslations(QLocale::c());
  }

  // Qt draws the message 6 pixels in from the left and leaves 12 on the right.
  void checkFits(Overflows& overflows, const QString& what, const QString& text) const {
    const auto* status = find<QStatusBar>("StatusBar1");
    overflows.check(what, text, width(status, text), status->width() - 18);
  }
};

// Every text of the panel as the language shows it: each form of a count, with four digits,
// where every language has a count of one of its own.
TEST_P(StatusPanelTest, EveryStatusTextFitsThePanel) {
  const Sources none;
  Overflows overflows(none);
  int checked = 0;
  // Every catalogue holds every source text; English has none of its own for most.
  for (const Message& message : readCatalogue(QStringLiteral("de"))) {
    if (message.context != QLatin1String("Status")) continue;
    const QByteArray source = message.source.toUtf8();
    const std::vector<int> counts =
        message.counts ? std::vector{1, 9991, 9992, 9995} : std::vector{-1};
    for (const int count : counts) {
      checkFits(overflows, message.source,
                filled(QCoreApplication::translate("Status", source, nullptr, count)));
    }
    ++checked;
  }
  EXPECT_GT(checked, 25);
  EXPECT_TRUE(overflows.empty()) << overflows.report();
}

// The phone's reports as a transfer hands them over, with the widest values they carry: the
// panel's text must fit, a box's text is shown whole by the box.
TEST_P(StatusPanelTest, EveryReportOfThePhoneFitsThePanel) {
  using Outcome = phone::Repair::Outcome;
  const std::u16string aside = u"mst9-4194304.old";  // as wide as any process number Linux gives
  const std::uint32_t error = 4294967295u;
  const std::vector<reports::Report> shown = {
      reports::waitingForTransfer(),
      reports::connecting(),
      reports::connected(true),
      reports::connected(false),
      reports::connectionFailed(),
      reports::libraryMissing(),
      reports::phoneLocked(),
      // {outcome, put back from, cleared, emptied, left}
      reports::repaired({Outcome::kRepaired, aside, 0, 0, 0}),
      reports::repaired({Outcome::kRepaired, aside, 99, 0, 99}),
      reports::repaired({Outcome::kRepaired, {}, 1, 0, 0}),
      reports::repaired({Outcome::kRepaired, {}, 99, 0, 0}),
      reports::repaired({Outcome::kRepaired, {}, 0, 1, 0}),
      reports::repaired({Outcome::kRepaired, {}, 0, 99, 0}),
      reports::repaired({Outcome::kRepaired, {}, 0, 0, 1}),
      reports::repaired({Outcome::kRepaired, {}, 99, 99, 99}),
      reports::repaired({Outcome::kNotLooked, {}, 0, 0, 0}),
      reports::repaired({Outcome::kNotPutBack, aside, 0, 0, 0}),
      reports::remoteNotOpened(),
      reports::allocationFailed(error),
      reports::readFailed(error),
      reports::linkLostWhileReading(),
      reports::readShort(error, error),
      reports::readLong(error),
      reports::backupFailed(),
      reports::phoneNotCreated(),
      reports::phoneNotWritten(),
      reports::interrupted(),
      reports::mayHoldEither(),
      reports::disturbed(),
      reports::writtenBack(),
      reports::notWrittenBack({}),
      reports::notWrittenBack(QStringLiteral("/home/user/.local/share/Quillix/backups/x.udb")),
      reports::sent(),
  };
  const Sources none;
  Overflows overflows(none);
  for (const reports::Report& report : shown)
    checkFits(overflows, QStringLiteral("report"), report.status);
  EXPECT_TRUE(overflows.empty()) << overflows.report();
}

// A count of one is said in the singular in every language, English too.
TEST_P(StatusPanelTest, OneWordIsSaidInTheSingular) {
  typeText("hello");
  const QString one = shownStatus();
  typeText("world");
  const QString two = shownStatus();
  EXPECT_TRUE(one.contains(QLatin1Char('1'))) << one.toStdString();
  EXPECT_NE(QString(one).remove(QLatin1Char('1')), QString(two).remove(QLatin1Char('2')))
      << one.toStdString() << " / " << two.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, StatusPanelTest,
                         ::testing::Values("C", "de", "fr", "es", "it", "pt_BR", "ru", "pl"),
                         [](const auto& info) { return std::string(info.param); });

// A file message is worded in the user's language from its parts, the name kept as it is.
class GermanFileMessagesTest : public WindowTest {
 protected:
  void SetUp() override {
    installTranslations(QLocale(QStringLiteral("de")));
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    installTranslations(QLocale::c());
  }
};

TEST_F(GermanFileMessagesTest, OpeningAFolderSaysSoInGerman) {
  // A name with placeholders of its own must come through as it is.
  const QString folder = tempPath(QStringLiteral("folder %1 %2.udb"));
  ASSERT_TRUE(QDir().mkpath(folder));
  dialogAnswers.push_back(folder);
  action("Open1")->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second, QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden. Es ist "
                                               "keine reguläre Datei.")
                                    .arg(asShown(folder)));
  EXPECT_EQ(shownStatus(), "0 Wörter geladen");
}

// The system's reason comes in the program's language, whatever language the process's
// locale would give the C library's messages.
TEST_F(GermanFileMessagesTest, AMissingFileIsToldInGermanWithTheSystemsReason) {
#ifdef _WIN32
  GTEST_SKIP() << "the system's messages in German come with a German Windows";
#else
  const QByteArray language = qgetenv("LANGUAGE");
  qputenv("LANGUAGE", "en");
  const QString missing = tempPath(QStringLiteral("missing.udb"));
  dialogAnswers.push_back(missing);
  action("Open1")->trigger();
  qputenv("LANGUAGE", language);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second, QStringLiteral("Die Datei „%1“ kann nicht geöffnet werden. Datei "
                                               "oder Verzeichnis nicht gefunden")
                                    .arg(asShown(missing)));
#endif
}

#ifndef _WIN32
TEST_F(GermanFileMessagesTest, AFullDiskSaysSoInGermanWithItsNumbers) {
  typeText("word");
  const QString path = tempPath(QStringLiteral("full.udb"));
  dialogAnswers.push_back(path);
  // A file size limit ends the write as a full disk would.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  rlimit limit = saved;
  limit.rlim_cur = 100;
  setrlimit(RLIMIT_FSIZE, &limit);
  action("SaveAs1")->trigger();
  setrlimit(RLIMIT_FSIZE, &saved);
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second,
            QStringLiteral("Die Datei „%1“ kann nicht gespeichert werden. Nur 100 von 4096 Bytes "
                           "konnten geschrieben werden; der Datenträger ist womöglich voll.")
                .arg(asShown(path)));
}
#endif

// A reason without numbers, from the layer that keeps another program's version.
TEST_F(GermanFileMessagesTest, AnotherProgramsVersionThatCannotBeKeptSaysSoInGerman) {
#ifdef _WIN32
  GTEST_SKIP() << "Windows gives a test no data folder of its own, and this one blocks it";
#endif
  const QString path = tempPath(QStringLiteral("mine.udb"));
  writeFile(path, savedImage({{u"alpha", 24}}));
  dialogAnswers.push_back(path);
  action("Open1")->trigger();
  typeText("gamma");
  writeFile(path, savedImage({{u"delta", 24}}));
  // The copies' folder cannot be made: a file stands in its place.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(unsaved::copiesFolder()).path()));
  writeFile(unsaved::copiesFolder(), "in the way");
  action("Save1")->trigger();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].second,
            QStringLiteral("Die Datei „%1“ kann nicht gespeichert werden. Ein anderes Programm "
                           "hat sie geändert, und eine Kopie seiner Fassung konnte nicht "
                           "aufbewahrt werden.")
                .arg(path));
}

// The system's own words and a name within a reason come through as they are, each with a
// % of its own: a system message can keep its inserts unfilled.
TEST_F(GermanFileMessagesTest, AReasonKeepsTheSystemsWordsAndTheNameWithinIt) {
  const std::string reason = "Zugriff auf %2 verweigert. The new content is kept in a %1 b.udb.";
  EXPECT_EQ(errorText(storage::fileFailure(storage::FileAction::kSave, "x.udb",
                                           platform::ownFailure(reason))),
            QStringLiteral("Die Datei „x.udb“ kann nicht gespeichert werden. Zugriff auf %2 "
                           "verweigert. Der neue Inhalt liegt in a %1 b.udb."));
}

// The C and English locales, and one the program does not speak, keep the source texts, the
// program's and Qt's, and count one in the singular.
TEST(UntranslatedTest, CAndEnglishKeepTheSourceTexts) {
  for (const char* name : {"C", "en_US", "en_GB", "ja_JP"}) {
    installTranslations(QLocale(QString::fromLatin1(name)));
    EXPECT_EQ(QCoreApplication::translate("MainWindow", "File"), "File") << name;
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel") << name;
    for (const auto& [count, text] : {std::pair{0, "Loaded 0 words"}, std::pair{1, "Loaded 1 word"},
                                      std::pair{2, "Loaded 2 words"}}) {
      EXPECT_EQ(QCoreApplication::translate("Status", "Loaded %n words", nullptr, count), text)
          << name;
    }
  }
  installTranslations(QLocale::c());
}

}  // namespace
