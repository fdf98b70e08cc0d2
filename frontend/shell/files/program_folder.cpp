/*
 * Finds the program folder from a folder set by setProgramFolder first, then the application's
 * folder, then the folder of /proc/self/exe when no QCoreApplication exists.
 */
#include "frontend/shell/files/program_folder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace torvi {
namespace {
QString& overrideFolder() {
    static QString folder;
    return folder;
}
}  // namespace

QString programFolder() {
    if (!overrideFolder().isEmpty()) return overrideFolder();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

void setProgramFolder(const QString& folder) {
    QString f = folder;
    while (f.size() > 1 && f.endsWith(QLatin1Char('/'))) f.chop(1);
    overrideFolder() = f;
}

QString programFolderFile(const QString& name) { return programFolder() + QLatin1Char('/') + name; }

}  // namespace torvi
