// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace platform {

// The windows' 8-point dialog font: "MS Sans Serif" where it exists, else the nearest
// metric match, so that captions fit the controls' fixed pixel sizes.
QFont windowFont();

}  // namespace platform
