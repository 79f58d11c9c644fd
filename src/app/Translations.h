// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QLocale;

// Puts the program's texts and Qt's own (its dialogs, buttons and command-line answers) in the
// first of the locale's languages that the program speaks, English among them; English, with
// its singular counts, where it speaks none. A second call replaces what the first installed.
void installTranslations(const QLocale& locale);

// The language the program's texts are in now, as "de_DE" or "pt_BR"; empty for English.
QString programLanguage();
