/*
 * Gives Qt replacement families for Windows font names, one list for sans-serif faces and one for
 * serif.
 */
#include "platform/fonts.h"

#include <QFont>
#include <QStringList>

namespace platform {

void InstallFontSubstitutes() {
  const QStringList sans = {QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans"), QStringLiteral("Sans Serif")};
  const QStringList serif = {QStringLiteral("DejaVu Serif"), QStringLiteral("Liberation Serif"), QStringLiteral("Serif")};
  for (const char* face : {"MS Sans Serif", "Tahoma", "Arial", "Verdana", "MS Shell Dlg", "MS Shell Dlg 2"}) {
    // Qt tries the families in list order, so the generic name comes last, after both named ones.
    QFont::insertSubstitutions(QString::fromLatin1(face), sans);
  }
  for (const char* face : {"Times New Roman", "MS Serif"}) QFont::insertSubstitutions(QString::fromLatin1(face), serif);
}

}  // namespace platform
