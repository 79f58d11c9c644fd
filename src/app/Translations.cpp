// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "platform/widgets/FilePaths.h"

namespace {

// The program's own are built into it; Qt's come from the folder beside the program where the
// Windows install puts them, or else from Qt's own folder.
struct Installed {
  std::unique_ptr<QTranslator> program;
  std::unique_ptr<QTranslator> qt;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

std::unique_ptr<QTranslator> Load(const QLocale& locale, const QString& name,
                                  const QString& folder) {
  auto translator = std::make_unique<QTranslator>();
  if (!translator->load(locale, name, QStringLiteral("_"), folder)) return nullptr;
  QCoreApplication::installTranslator(translator.get());
  return translator;
}

}  // namespace

void InstallTranslations(const QLocale& locale) {
  Installed& installed = Current();
  installed = {};  // a translator removes itself as it goes
  installed.program = Load(locale, QStringLiteral("quillix"), QStringLiteral(":/i18n"));
  // Qt's texts follow only where the program's do: an English program keeps Qt's English.
  if (!installed.program) return;
  for (const QString& folder : {platform::FileBesideExecutable(QStringLiteral("translations")),
                                QLibraryInfo::path(QLibraryInfo::TranslationsPath)}) {
    installed.qt = Load(locale, QStringLiteral("qtbase"), folder);
    if (installed.qt) return;
  }
}
