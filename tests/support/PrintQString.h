// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <ostream>

// GoogleTest prints a QString in a failure message as its text in quotes.
void PrintTo(const QString& text, std::ostream* out);
