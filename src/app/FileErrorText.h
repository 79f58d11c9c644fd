// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <exception>

// An error that a command let through, as the window shows it: a file message in the user's
// language from its parts, any other error by its own text.
QString ErrorText(const std::exception& error);
