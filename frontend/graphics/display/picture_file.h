// SAVE PICTURE: the name the picture is saved under, and the bitmap file itself.
//
// The saved file holds a Windows bitmap, so its name always ends in ".bmp": the save dialog appends it to
// a name typed without an extension, and the name rule below appends it to whatever other name comes
// back ("pic2.png" becomes "pic2.png.bmp"). The file is the picture as shown (with every read-out mark),
// written safely: a temporary file in the target folder renamed over the target once it is complete, so
// a failed write leaves an earlier file whole. The temporary file has a short name of its own (not the
// target's name with a suffix), so that any name the folder can hold can be saved.
#pragma once

#include <QImage>
#include <QString>
#include <filesystem>

#include "protocol/whole_file.h"

namespace torvi::graphics {

// The filter, default extension and flags of the save dialog.
inline const QString kBitmapExtension = QStringLiteral("bmp");

// The chosen path, ending in ".bmp" (of any case): "plot" -> "plot.bmp", "plot." -> "plot.bmp",
// "pic2.png" -> "pic2.png.bmp"; "plot.bmp" and "plot.BMP" stay as they are.
QString pictureFileName(const QString& chosenPath);

// Writes the image as a Windows bitmap. On failure the report carries the file's name and the reason.
WriteReport savePictureAsBitmap(const QImage& image, const std::filesystem::path& file);

}  // namespace torvi::graphics
