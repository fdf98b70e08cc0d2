/*
 * Switches Qt's own dialog and button texts between Japanese and English by keeping at most one
 * installed qtbase translator.
 */
#include "frontend/shell/texts/platform_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace torvi {

bool usePlatformTranslations(bool japanese) {
    static QPointer<QTranslator> installed;
    // Any earlier translator is removed and deleted first, so that switching languages repeatedly
    // never stacks translators; a QPointer that has turned null is skipped.
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed.data();
    }
    if (!japanese) return true;
    auto* translator = new QTranslator(QCoreApplication::instance());
    // On a failed load the translator is deleted and nothing stays installed.
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}

}  // namespace torvi
