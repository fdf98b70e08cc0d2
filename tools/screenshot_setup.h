// What the tools that render the windows to PNG files set up alike: their arguments (the pictures'
// folder, then "ja" for Japanese) and a window's context filled as the windows before it would fill it,
// with a scratch working folder and the window at its design size.
#pragma once

#include <QDir>
#include <QImage>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>

#include "frontend/shell/window_layer/form_scaling.h"

namespace torvi::screenshots {

struct PictureArguments {
    QString folder;  // absolute
    bool japanese = false;
};

// <folder> [ja]. The folder is made absolute at once: NEW DATA later makes the working folder current.
inline PictureArguments readPictureArguments(int argc, char** argv) {
    PictureArguments arguments;
    arguments.folder = QDir(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".")).absolutePath();
    arguments.japanese = argc > 2 && QString::fromLocal8Bit(argv[2]) == QLatin1String("ja");
    return arguments;
}

// The language, the unit system and the working folder of the windows before, and the design scale
// (810 x 640 pixels at 15 twips a pixel); the folder must outlive the window.
template <class WindowContext>
void fillWindowContext(WindowContext& context, bool japanese, int unitSystem, const QTemporaryDir& work) {
    context.languageBase = [japanese] { return japanese ? 100 : 273; };
    context.unitSystem = [unitSystem] { return unitSystem; };
    context.workingFolder = [&work] { return work.path(); };
    context.scaleWindow = [](DesignedWindow& w) { scaleWindowToScreenSize(w, QSize(810, 640), 15); };
}

// Whether a picture of this run could not be written (the tool then ends with exit status 1).
inline bool& pictureFailed() {
    static bool failed = false;
    return failed;
}

// Writes the picture and names its file on standard output; a picture that cannot be written is
// reported on standard error instead ("cannot write <file>") and marked in pictureFailed().
inline bool writePicture(const QImage& image, const QString& file) {
    if (image.isNull() || !image.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        pictureFailed() = true;
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

}  // namespace torvi::screenshots
