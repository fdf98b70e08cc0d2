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

}  // namespace torvi
