// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileErrorText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "app/Translations.h"
#include "platform/system/FailureReason.h"

namespace {

// The reasons that the file layers give in words of their own, some with numbers, a name or
// the system's own words in them.
constexpr const char* kReasons[] = {
    QT_TRANSLATE_NOOP("FileError", "It is not a regular file."),
    QT_TRANSLATE_NOOP("FileError", "It is not a T9 dictionary."),
    QT_TRANSLATE_NOOP("FileError", "There is not enough memory to hold its words."),
    QT_TRANSLATE_NOOP("FileError", "Only %1 of %2 bytes could be written; the disk may be full."),
    QT_TRANSLATE_NOOP("FileError", "It does not hold %1 bytes."),
    QT_TRANSLATE_NOOP("FileError",
                      "There is not enough memory to keep a copy of the version on disk."),
    QT_TRANSLATE_NOOP("FileError",
                      "Another program has changed it, and a copy of its version could not be "
                      "kept."),
    QT_TRANSLATE_NOOP("FileError", "%1 The new content is kept in %2.")};

// The English form as a pattern that takes any text for each of its %1, %2...
QRegularExpression patternOf(const char* form) {
  static const QRegularExpression kMarker(QStringLiteral("\\\\%\\d"));
  QString pattern = QRegularExpression::escape(QLatin1String(form));
  return QRegularExpression(
      QRegularExpression::anchoredPattern(pattern.replace(kMarker, QStringLiteral("(.+)"))));
}

// The translated form with each %N given what the English form's Nth marker matched, in one
// pass: a name with a % of its own stays as it is.
QString filled(const QString& form, const QRegularExpressionMatch& match) {
  static const QRegularExpression kMarker(QStringLiteral("%(\\d)"));
  QString filled;
  qsizetype from = 0;
  for (const QRegularExpressionMatch& place : kMarker.globalMatch(form)) {
    filled += form.mid(from, place.capturedStart() - from);
    filled += match.captured(place.captured(1).toInt());
    from = place.capturedEnd();
  }
  return filled + form.mid(from);
}

// A reason of our own in the user's language: one of kReasons with its parts put back, or as
// it came.
QString translatedReason(const std::string& reason) {
  const QString text = QString::fromStdString(reason);
  for (const char* form : kReasons) {
    const QRegularExpressionMatch match = patternOf(form).match(text);
    if (match.hasMatch()) return filled(QCoreApplication::translate("FileError", form), match);
  }
  return text;
}

QString form(storage::FileAction action) {
  using storage::FileAction;
  switch (action) {
    case FileAction::kOpen:
      return QCoreApplication::translate("FileError", "Cannot open file \"%1\". %2");
    case FileAction::kRead:
      return QCoreApplication::translate("FileError", "Cannot read file \"%1\". %2");
    case FileAction::kLoad:
      return QCoreApplication::translate("FileError", "Cannot load file \"%1\". %2");
    case FileAction::kSave:
      return QCoreApplication::translate("FileError", "Cannot save file \"%1\". %2");
  }
  return {};
}

}  // namespace

// The system's words come in the language of the program's texts, whatever the process's
// locale is, so that a message never mixes two languages.
QString reasonText(const platform::FailureReason& reason) {
  if (reason.systemError == 0) return translatedReason(reason.text);
  return QString::fromStdString(
      platform::systemErrorText(reason.systemError, programLanguage().toStdString()));
}

QString errorText(const storage::FileError& error) {
  return form(error.action)
      .arg(QString::fromStdString(error.path.string()), reasonText(error.reason));
}
