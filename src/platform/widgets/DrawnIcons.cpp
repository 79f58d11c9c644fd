// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/DrawnIcons.h"

#include <QDir>

namespace platform {

QIcon drawnIcon(const QString& name) {
#ifdef _WIN32
  // One bitmap per size that the build drew; the icon picks the nearest for each screen.
  const QDir folder(QStringLiteral(":/icons"));
  QIcon icon;
  for (const QString& file : folder.entryList({name + QStringLiteral("-*.png")}, QDir::Files))
    icon.addFile(folder.filePath(file));
  return icon;
#else
  return QIcon(QStringLiteral(":/icons/") + name + QStringLiteral(".svg"));
#endif
}

}  // namespace platform
