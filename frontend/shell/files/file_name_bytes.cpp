#include "frontend/shell/files/file_name_bytes.h"

#include <QFile>

namespace torvi {

std::string NameBytes(const QString& name) { return QFile::encodeName(name).toStdString(); }

QString NameText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }

std::filesystem::path NamePath(const QString& name) { return std::filesystem::path(NameBytes(name)); }

}  // namespace torvi
