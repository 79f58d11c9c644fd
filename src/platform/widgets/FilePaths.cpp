/*
 * Converts paths between Qt strings and std::filesystem, as wide text on Windows and in Qt's
 * file-name encoding elsewhere, and builds the path of a file beside the executable.
 */
#include "FilePaths.h"

#include <QDir>
#include <QFile>

#include "ExecutableFolder.h"

namespace platform {

std::filesystem::path ToFileSystemPath(const QString& path) {
#ifdef _WIN32
  return std::filesystem::path(path.toStdWString());
#else
  return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

QString FromFileSystemPath(const std::filesystem::path& path) {
#ifdef _WIN32
  // Backslashes become forward slashes, matching the one FileBesideExecutable appends.
  return QDir::fromNativeSeparators(QString::fromStdWString(path.native()));
#else
  return QFile::decodeName(path.native().c_str());
#endif
}

QString FileBesideExecutable(const QString& name) {
  return FromFileSystemPath(ExecutableFolder()) + QLatin1Char('/') + name;
}

}  // namespace platform
