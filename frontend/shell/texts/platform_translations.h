// The platform's own texts in the chosen language: the buttons of message boxes (Yes, No, OK, Cancel)
// and the file and folder dialogs come from Qt, which reads its Japanese translations (Debian's
// qt6-translations-l10n) when Japanese is chosen.
#pragma once

namespace torvi {

// Installs Qt's Japanese translations for the application (japanese) or removes them (English).
// Returns false when Japanese is asked for and the translations are not installed: Qt's texts then
// stay English.
bool usePlatformTranslations(bool japanese);

}  // namespace torvi
