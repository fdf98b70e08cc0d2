// The one QApplication of the shell test program (offscreen), made on first use.
#pragma once

#include <QApplication>

#include "frontend/shell/window_layer/close_command.h"

namespace torvi::test {

inline QApplication& testApplication() {
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
    static int argc = 1;
    static char name[] = "TORVI_WIN";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* a = new QApplication(argc, argv);
        configureApplication(*a);
        return a;
    }();
    return *app;
}

}  // namespace torvi::test
