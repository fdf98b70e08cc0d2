// The folder browser of the initial-setting window.
#pragma once

#include <QString>
#include <cstdint>
#include <optional>

class QWidget;

namespace torvi {

inline constexpr std::uint32_t kBrowseFileSystemFoldersOnly = 1;

// The chosen folder's path (no length limit), or nothing when the user cancelled.
std::optional<QString> askForFolder(QWidget* owner, const QString& title,
                                    std::uint32_t flags = kBrowseFileSystemFoldersOnly);

}  // namespace torvi
