// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/files/FilePaths.h"

namespace {

struct Installed {
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
};

Installed& current() {
  static Installed installed;
  return installed;
}

// "quillix_de_DE" falls back to "quillix_de" where there is no file of the first name.
std::unique_ptr<QTranslator> load(const QString& name, const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(name, folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

bool isEnglish(const QString& language) {
  return language == QLatin1String("C") || language == QLatin1String("en") ||
         language.startsWith(QLatin1String("en_"));
}

// The program's own are built into it; Qt's come from the folder beside the program where the
// Windows install puts them, or else from Qt's own folder.
Installed loadFor(const QString& language) {
  Installed loaded;
  loaded.program = load(QStringLiteral("quillix_") + language, QStringLiteral(":/i18n"));
  if (!loaded.program) return loaded;
  for (const QString& folder : {platform::fileBesideExecutable(QStringLiteral("translations")),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
    loaded.qt = load(QStringLiteral("qtbase_") + language, folder);
    if (loaded.qt) break;
  }
  return loaded;
}

}  // namespace

void installTranslations(const QLocale& locale) {
  Installed& installed = current();
  installed = {};  // a translator removes itself as it goes
  // The user's languages in the order of preference: English before any other keeps the
  // program and Qt in English, as they are written.
  for (QString language : locale.uiLanguages()) {
    language.replace(QLatin1Char('-'), QLatin1Char('_'));
    if (isEnglish(language)) break;
    installed = loadFor(language);
    if (installed.program) return;
  }
  // English needs its own catalogue only for the singular of a count ("1 word").
  installed.program = load(QStringLiteral("quillix_en"), QStringLiteral(":/i18n"));
}

QString programLanguage() {
  const std::unique_ptr<QTranslator>& program = current().program;
  return program ? program->language().replace(QLatin1Char('-'), QLatin1Char('_')) : QString();
}
