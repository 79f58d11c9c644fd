// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileErrorText.h"

#include <QCoreApplication>

#include "storage/FileError.h"

namespace {

// The fixed reasons that the file layers give; the system's own come in its language already.
[[maybe_unused]] constexpr const char* kReasons[] = {
    QT_TRANSLATE_NOOP("FileError", "It is not a regular file."),
    QT_TRANSLATE_NOOP("FileError", "There is not enough memory to hold its words.")};

QString Translated(const std::string& text) {
  return QCoreApplication::translate("FileError", text.c_str());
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
      .arg(QString::fromStdString(parts.path.string()), Translated(parts.reason));
}
