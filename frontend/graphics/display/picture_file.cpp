/*
 * Forms the bitmap file name and writes the picture: the image is encoded into memory first, then
 * written to a temporary file beside the target and renamed over it.
 */
#include "frontend/graphics/display/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace torvi::graphics {
namespace {

// The temporary file of a save, in the target's folder: 13 bytes, whatever the target's name.
constexpr const char* kTemporaryName = ".torvi-XXXXXX";

// The message names the target, not the temporary file, with the system's text for the error
// number.
WriteReport failedWrite(const std::filesystem::path& file, int error) {
    return {false, file.string() + ": " + std::strerror(error), error};
}

}  // namespace

QString pictureFileName(const QString& chosenPath) {
    const QString dotted = QLatin1Char('.') + kBitmapExtension;
    if (chosenPath.endsWith(dotted, Qt::CaseInsensitive)) return chosenPath;
    // Only the last path component is checked, so "plot." gets "bmp" without a second dot.
    if (QFileInfo(chosenPath).fileName().endsWith(QLatin1Char('.'))) return chosenPath + kBitmapExtension;
    return chosenPath + dotted;
}

WriteReport savePictureAsBitmap(const QImage& image, const std::filesystem::path& file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // Encoding happens before any file is touched, so a null or unencodable image leaves the
    // target as it was.
    if (image.isNull() || !image.save(&buffer, "BMP")) {
        WriteReport report;
        report.error = file.filename().string() + ": the picture could not be made into a bitmap";
        return report;
    }
    // A bare name has no parent, so the temporary file goes into the current folder.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    std::string temporary = (folder / kTemporaryName).string();
    int fd = -1;
    if (const int error = createTempFile(temporary, 0, fd)) return failedWrite(file, error);
    if (const int error =
            writeAllAndClose(fd, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())))) {
        ::unlink(temporary.c_str());
        return failedWrite(file, error);
    }
    if (std::rename(temporary.c_str(), file.c_str()) != 0) {
        // errno is taken before unlink, which may change it.
        const int error = errno;
        ::unlink(temporary.c_str());
        return failedWrite(file, error);
    }
    return {true, {}};
}

}  // namespace torvi::graphics
