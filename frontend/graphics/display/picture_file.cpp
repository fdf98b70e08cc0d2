#include "frontend/graphics/display/picture_file.h"

#include <QBuffer>
#include <QByteArray>
#include <QFileInfo>

namespace torvi::graphics {

QString PictureFileName(const QString& chosenPath) {
    const QString name = QFileInfo(chosenPath).fileName();
    if (name.endsWith(QLatin1Char('.'))) return chosenPath + kBitmapExtension;
    if (!name.contains(QLatin1Char('.'))) return chosenPath + QLatin1Char('.') + kBitmapExtension;
    return chosenPath;
}

WriteReport SavePictureAsBitmap(const QImage& image, const std::filesystem::path& file) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (image.isNull() || !image.save(&buffer, "BMP")) {
        WriteReport report;
        report.error = file.filename().string() + ": the picture could not be made into a bitmap";
        return report;
    }
    return writeFileSafely(file, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

}  // namespace torvi::graphics
