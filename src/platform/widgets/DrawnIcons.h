// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QString>

namespace platform {

// One of the program's own drawings from its resources, by name ("open", "quillix"): the
// scalable drawing where Qt reads SVG, else the bitmaps that the build drew from it.
QIcon drawnIcon(const QString& name);

}  // namespace platform
