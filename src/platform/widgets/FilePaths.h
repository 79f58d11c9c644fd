#pragma once

#include <QString>
#include <filesystem>

namespace platform {

// A path as the system's file calls take it, and back; names keep every character.
std::filesystem::path ToFileSystemPath(const QString& path);
QString FromFileSystemPath(const std::filesystem::path& path);

// The full path of a file of this name in the folder of the running program.
QString FileBesideExecutable(const QString& name);

}  // namespace platform
