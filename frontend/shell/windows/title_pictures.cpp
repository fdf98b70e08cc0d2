#include "frontend/shell/windows/title_pictures.h"

// The resource file lives in a static library: register it before its first use.
static void registerPictureResources() { Q_INIT_RESOURCE(pictures); }

namespace torvi {

QPixmap titlePicture(const QString& resource) {
    [[maybe_unused]] static const bool registered = (registerPictureResources(), true);
    return QPixmap(resource);
}

}  // namespace torvi
