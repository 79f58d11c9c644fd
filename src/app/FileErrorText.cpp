// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileErrorText.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include "storage/FileError.h"

namespace {

// The reasons that the file layers give in words of their own, some with numbers in them;
// the system's own come in its language already.
constexpr const char* kReasons[] = {
    QT_TRANSLATE_NOOP("FileError", "It is not a regular file."),
    QT_TRANSLATE_NOOP("FileError", "There is not enough memory to hold its words."),
    QT_TRANSLATE_NOOP("FileError", "Only %1 of %2 bytes could be written; the disk may be full.")};

QString Translated(const std::string& text) {
  return QCoreApplication::translate("FileError", text.c_str());
}

// A reason in the user's language: one of kReasons with its numbers put back, or as it came.
QString TranslatedReason(const std::string& reason) {
  const QString text = QString::fromStdString(reason);
  static const QRegularExpression number(QStringLiteral("\\\\%\\d"));
  for (const char* form : kReasons) {
    const QString escaped = QRegularExpression::escape(QLatin1String(form));
    const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        QString(escaped).replace(number, QStringLiteral("(\\d+)"))));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) continue;
    QString translated = QCoreApplication::translate("FileError", form);
    for (int i = 1; i <= match.lastCapturedIndex(); ++i)
      translated = translated.arg(match.captured(i));
    return translated;
  }
  return text;
}

QString Form(storage::FileAction action) {
  using storage::FileAction;
  switch (action) {
    case FileAction::Open:
      return QCoreApplication::translate("FileError", "Cannot open file \"%1\". %2");
    case FileAction::Read:
      return QCoreApplication::translate("FileError", "Cannot read file \"%1\". %2");
    case FileAction::Load:
      return QCoreApplication::translate("FileError", "Cannot load file \"%1\". %2");
    case FileAction::Save:
      return QCoreApplication::translate("FileError", "Cannot save file \"%1\". %2");
  }
  return {};
}

}  // namespace

QString ErrorText(const std::exception& error) {
  const auto* fileError = dynamic_cast<const storage::FileError*>(&error);
  if (!fileError) return QString::fromStdString(error.what());
  if (!fileError->Parts()) return Translated(fileError->what());
  const storage::FileMessageParts& parts = *fileError->Parts();
  return Form(parts.action)
      .arg(QString::fromStdString(parts.path.string()), TranslatedReason(parts.reason));
}
