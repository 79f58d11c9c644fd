// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/FileDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

#ifdef _WIN32
#include <QFileInfo>
#include <QSettings>
#include <QUrl>
#endif

#include "platform/files/FilePaths.h"

namespace platform {

namespace {

FileChooser& installedChooser() {
  static FileChooser chooser;
  return chooser;
}

bool isWithin(const QString& folder, const QString& root) {
  if (root.isEmpty()) return false;
  const QString relative = QDir(root).relativeFilePath(folder);
  return relative == QLatin1String(".") ||
         (!relative.startsWith(QLatin1String("..")) && QDir::isRelativePath(relative));
}

// The program's own folder and the system's are no place to look for the user's files, yet a
// Start-menu entry may start the program in either: a dialog that would open there opens in
// the user's documents instead.
void leaveProgramAndSystemFolders(QFileDialog& dialog) {
  const QString folder = dialog.directory().absolutePath();
  if (isWithin(folder, QCoreApplication::applicationDirPath()) ||
      isWithin(folder, qEnvironmentVariable("SystemRoot"))) {
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  }
}

#ifdef _WIN32
// Qt keeps the folder that the last dialog showed for the next session, yet a session's first
// dialog opens in the working folder, which a Start-menu start leaves meaningless. Every
// dialog opens in the kept folder while that still exists; within a session it is the one Qt
// remembers anyway.
void returnToTheLastFolder(QFileDialog& dialog) {
  const QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
  const QString folder =
      QUrl(settings.value(QStringLiteral("FileDialog/lastVisited")).toString()).toLocalFile();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog.setDirectory(folder);
}
#endif

std::optional<QString> askWithQFileDialog(const FileDialogRequest& request, QWidget* parent) {
  QFileDialog dialog(parent, request.title);
  const bool saving = request.kind == FileDialogKind::kSave;
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setNameFilters(request.filters);
#ifdef _WIN32
  returnToTheLastFolder(dialog);
#endif
  leaveProgramAndSystemFolders(dialog);
  dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace

void setFileChooser(FileChooser chooser) { installedChooser() = std::move(chooser); }

QStringList parseFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    // The last bracket holds the patterns; the dialog hides it and shows the name as given.
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters;
}

bool FileDialog::exec() {
  const FileDialogRequest request{kind_, title, readable(fileName), parseFilter(filter)};
  const std::optional<QString> chosen =
      installedChooser() ? installedChooser()(request) : askWithQFileDialog(request, parent_);
  if (!chosen) return false;
  fileName = speltAsOnDisk(*chosen);
  return true;
}

}  // namespace platform
