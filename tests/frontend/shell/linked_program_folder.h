// A program folder of a test's own, holding links to the built programs and help files. What a window
// keeps in its program folder (the initial-setting window's settings file) then lands there and never
// replaces the settings of the program the user runs from the build folder.
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace torvi::test {

class LinkedProgramFolder {
public:
    LinkedProgramFolder() {
        for (const char* name : {"TORVI_PX12", "TORVI_PX22", "TORVI1.HLP", "TORVI2.HLP"}) {
            QFile::link(QStringLiteral(TORVI_PROGRAM_DIR "/") + QLatin1String(name),
                        dir_.filePath(QLatin1String(name)));
        }
    }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

}  // namespace torvi::test
