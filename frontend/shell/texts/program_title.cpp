/*
 * Builds the version title texts by wrapping kProgramVersion in a fixed frame chosen by mode.
 */
#include "frontend/shell/texts/program_title.h"

namespace torvi {

QString programTitle(int mode) {
    const QString version = QString::fromLatin1(kProgramVersion);
    switch (mode) {
        case 0:
            return version;
        case 1:
            return QStringLiteral("<TORVI Ver") + version + QStringLiteral(">");
        case 2:
            return QStringLiteral("- TORVI Ver") + version + QStringLiteral(" -");
        case 3:
            return QStringLiteral("TORVI Ver") + version;
        // Negative and larger modes all land here; none of them raises an error.
        default:
            return QStringLiteral("NA");
    }
}

}  // namespace torvi
