// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The messages of the dictionary's own limits, in the user's language, as the window shows
// them and the command line tells them.
QString noRoomForWordText();
QString checksumsRefusedText();
