// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QWidget;

namespace platform {

enum class FileDialogKind { kOpen, kSave };

// What a dialog shows when it is executed.
struct FileDialogRequest {
  FileDialogKind kind = FileDialogKind::kOpen;
  QString title;        // empty: the platform's default
  QString fileName;     // the preset name, possibly with a folder
  QStringList filters;  // in Qt's "Name (patterns)" form, first one selected
};

// Asks the user; returns the chosen full path, or nothing when cancelled.
using FileChooser = std::function<std::optional<QString>(const FileDialogRequest&)>;

// Replaces the chooser of every dialog (tests); an empty chooser restores QFileDialog.
void setFileChooser(FileChooser chooser);

// Converts a "Name|pattern|Name|pattern" filter into Qt's filter list.
QStringList parseFilter(const QString& filter);

// A file dialog whose preset file name is program state: Execute() offers FileName and,
// when the user chooses, leaves the chosen path in it.
class FileDialog {
 public:
  FileDialog(FileDialogKind kind, QWidget* parent) : kind_(kind), parent_(parent) {}

  QString fileName;
  QString filter;
  QString title;

  bool exec();

 private:
  FileDialogKind kind_;
  QWidget* parent_;
};

class OpenDialog : public FileDialog {
 public:
  explicit OpenDialog(QWidget* parent) : FileDialog(FileDialogKind::kOpen, parent) {}
};

class SaveDialog : public FileDialog {
 public:
  explicit SaveDialog(QWidget* parent) : FileDialog(FileDialogKind::kSave, parent) {}
};

}  // namespace platform
