// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/widgets/WindowFont.h"

#include <QStringList>

namespace platform {

QFont windowFont() {
  QFont font;
  // Qt tries the families in this order; the style hint below matters when none of them is
  // installed.
  font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Tahoma"),
                    QStringLiteral("Liberation Sans"), QStringLiteral("Arial"),
                    QStringLiteral("Nimbus Sans")});
  font.setPointSize(8);
  font.setStyleHint(QFont::SansSerif);
  return font;
}

}  // namespace platform
