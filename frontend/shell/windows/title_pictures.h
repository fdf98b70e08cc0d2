// The pictures of the start-up window and the version-information window, built into the program
// (drawn by tools/draw_pictures, kept in resources/pictures/).
#pragma once

#include <QPixmap>
#include <QString>

namespace torvi {

inline constexpr const char* kPictureBanner = ":/pictures/banner.png";
inline constexpr const char* kPictureGeneralTitle = ":/pictures/title_general.png";
inline constexpr const char* kPictureJapaneseTitle = ":/pictures/title_japanese.png";
inline constexpr const char* kPictureEnglishTitle = ":/pictures/title_english.png";
inline constexpr const char* kPictureIcon = ":/pictures/icon.png";

// The picture of a resource name above (a null pixmap when it is missing).
QPixmap titlePicture(const QString& resource);

}  // namespace torvi
