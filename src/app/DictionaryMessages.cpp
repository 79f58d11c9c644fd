// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DictionaryMessages.h"

#include <QCoreApplication>

// Both functions look their text up in the "Message" context on each call, so the wording follows
// the translators installed at that moment; the English literal is the lookup key, and editing it
// loses its translation.
QString noRoomForWordText() {
  return QCoreApplication::translate("Message",
                                     "Not enough space in Dictionary to add word!\r\nPlease "
                                     "delete one or more words and try again");
}

QString checksumsRefusedText() {
  return QCoreApplication::translate(
      "Message",
      "Unable to calculate Priority Checksum\r\nPlease try deleting one or more words from the "
      "dictionary, if this fails please send a copy of the dictionary and details of this error "
      "to the contact address in the help file");
}
