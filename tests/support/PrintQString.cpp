// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrintQString.h"

// Writes the text as UTF-8 between double quotes, escaping nothing inside.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }
