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

FileChooser& Chooser() {
  static FileChooser chooser;
  return chooser;
}

bool IsWithin(const QString& folder, const QString& root) {
  if (root.isEmpty()) return false;
  const QString relative = QDir(root).relativeFilePath(folder);
  return relative == QLatin1String(".") ||
         (!relative.startsWith(QLatin1String("..")) && QDir::isRelativePath(relative));
}

// The program's own folder and the system's are no place to look for the user's files, yet a
// Start-menu entry may start the program in either: a dialog that would open there opens in
// the user's documents instead.
void LeaveProgramAndSystemFolders(QFileDialog& dialog) {
  const QString folder = dialog.directory().absolutePath();
  if (IsWithin(folder, QCoreApplication::applicationDirPath()) ||
      IsWithin(folder, qEnvironmentVariable("SystemRoot"))) {
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
  }
}

#ifdef _WIN32
// Qt keeps the folder that the last dialog showed for the next session, yet a session's first
// dialog opens in the working folder, which a Start-menu start leaves meaningless. Every
// dialog opens in the kept folder while that still exists; within a session it is the one Qt
// remembers anyway.
void ReturnToTheLastFolder(QFileDialog& dialog) {
  const QSettings settings(QSettings::UserScope, QStringLiteral("QtProject"));
  const QString folder =
      QUrl(settings.value(QStringLiteral("FileDialog/lastVisited")).toString()).toLocalFile();
  if (!folder.isEmpty() && QFileInfo(folder).isDir()) dialog.setDirectory(folder);
}
#endif

std::optional<QString> AskWithQFileDialog(const FileDialogRequest& request, QWidget* parent) {
  QFileDialog dialog(parent, request.title);
  const bool saving = request.kind == FileDialogKind::Save;
  dialog.setAcceptMode(saving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
  dialog.setOption(QFileDialog::ReadOnly, false);
  dialog.setOption(QFileDialog::HideNameFilterDetails, true);
  dialog.setNameFilters(request.filters);
#ifdef _WIN32
  ReturnToTheLastFolder(dialog);
#endif
  LeaveProgramAndSystemFolders(dialog);
  dialog.selectFile(request.fileName);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().first();
}

}  // namespace

void SetFileChooser(FileChooser chooser) { Chooser() = std::move(chooser); }

QStringList ParseFilter(const QString& filter) {
  const QStringList parts = filter.split(QLatin1Char('|'));
  QStringList filters;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    const QString patterns = QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' '));
    // The last bracket holds the patterns; the dialog hides it and shows the name as given.
    filters << QStringLiteral("%1 (%2)").arg(parts[i], patterns);
  }
  return filters;
}

bool FileDialog::Execute() {
  const FileDialogRequest request{kind_, Title, Readable(FileName), ParseFilter(Filter)};
  const std::optional<QString> chosen =
      Chooser() ? Chooser()(request) : AskWithQFileDialog(request, parent_);
  if (!chosen) return false;
  FileName = SpeltAsOnDisk(*chosen);
  return true;
}

}  // namespace platform
