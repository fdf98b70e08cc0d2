// File names as the file system takes them: the bytes Qt encodes a name into, and back.
#pragma once

#include <QString>
#include <filesystem>
#include <string>

namespace torvi {

std::string nameBytes(const QString& name);
QString nameText(const std::string& bytes);
// A file or folder name of a window (a name box, a dialog's choice) as a path.
std::filesystem::path namePath(const QString& name);

// The text a name box shows for a name's bytes: a UTF-8 name as nameText gives it; other bytes, such
// as the code page 932 names of a file written where names are code page 932, decoded from code page
// 932 (Qt would show replacement characters for them).
QString nameShownText(const std::string& bytes);

// The bytes of the name a name box shows. A name put into the box keeps its bytes while the box shows
// it unchanged, since Qt gives other bytes back for the text of a name that is not UTF-8; a name typed
// into the box is the file system's name of its text (nameBytes).
class BoxName {
public:
    // Keeps the bytes and returns the text for the box.
    QString show(const std::string& bytes);
    // The kept bytes while the box shows their text, the text's own bytes otherwise.
    std::string bytesOf(const QString& shown) const;

private:
    std::string bytes_;
    QString text_;
};

}  // namespace torvi
