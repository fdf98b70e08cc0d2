#include "frontend/shell/files/file_name_bytes.h"

#include <QFile>

namespace torvi {

std::string nameBytes(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString nameText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

std::filesystem::path namePath(const QString& name) { return std::filesystem::path(nameBytes(name)); }

}  // namespace torvi
