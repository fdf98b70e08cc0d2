// SAVE PICTURE: the name the picture is saved under, and the bitmap file itself.
//
// The save dialog asks before an existing file is replaced and appends ".bmp" to a name typed without an
// extension; the name rule below applies the same to whatever name comes back. The file is a Windows
// bitmap of the picture as shown (with every read-out mark), written safely: a temporary file in the
// target folder renamed over the target once it is complete, so a failed write leaves an earlier file
// whole.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>

#include "protocol/whole_file.h"

namespace torvi::graphics {

// The filter, default extension and flags of the save dialog.
inline const QString kBitmapExtension = QStringLiteral("bmp");

// The chosen path with ".bmp" appended when its file name has no extension ("plot" -> "plot.bmp",
// "plot." -> "plot.bmp"); a name with an extension stays as it is ("plot.bmp", "plot.BMP", "a.b").
QString PictureFileName(const QString& chosenPath);

// Writes the image as a Windows bitmap. On failure the report carries the file's name and the reason.
WriteReport SavePictureAsBitmap(const QImage& image, const std::filesystem::path& file);

}  // namespace torvi::graphics
