// Renders the start-up road's windows offscreen into build/screenshots/*.png, for a person to look
// at (Japanese text legible, controls at their twip places), and checks the designed places.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/dialogs/scripted_dialogs.h"
#include "frontend/shell/files/program_folder.h"
#include "tests/frontend/shell/shell_test_app.h"
#include "tests/frontend/shell/windows/start_windows_support.h"

namespace torvi {
namespace {

// Builds the path of a shot in the screenshots folder beside the program folder; mkpath also
// creates missing parent folders and does nothing when the folder is already there.
QString shotPath(const char* name) {
    const QString dir = QString(TORVI_PROGRAM_DIR) + "/../screenshots";
    QDir().mkpath(dir);
    return dir + "/" + name;
}

// Pending events are handled first so the layout and painting are done before the grab; a failed
// save is a non-fatal expectation, so the later shots are still taken.
void shoot(QWidget& w, const char* name) {
    QApplication::processEvents();
    EXPECT_TRUE(w.grab().save(shotPath(name)));
}

TEST(WindowScreenshots, StartUpAndInitialSettingAtTheirPlaces) {
    test::testApplication();
    ScopedScriptedMessageBoxes boxes;
    ScopedScriptedDialogs dialogs;
    QTemporaryDir programDir;
    // Points the program folder at the temporary folder; it is set back to an empty string at the
    // end of the test, after every window has been unloaded.
    setProgramFolder(programDir.path());
    {
        // The inner scope closes the file, so the three CR LF lines are on disk before any window
        // is made.
        QFile f(programDir.filePath("torvi_px.ini"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QDir::tempPath().toUtf8() + "\r\n 3 \r\n 1 \r\n");
    }
    test::StartWindows windows;
    // Two passes, Japanese then English; each pass ends with every window unloaded.
    for (bool japanese : {true, false}) {
        StartupWindow& f = windows.startupWindow.get();
        showAndRaise(f);
        EXPECT_EQ(f.size(), QSize(800, 600));
        EXPECT_EQ(f.languageFrame()->geometry(), QRect(264, 464, 273, 65));
        EXPECT_EQ(f.nextButton()->geometry(), QRect(420, 524, 129, 25));
        // The window before any language is chosen is shot only in the first pass.
        if (japanese) shoot(f, "startup_window_start.png");
        (japanese ? f.japaneseOption() : f.englishOption())->click();
        shoot(f, japanese ? "startup_window_japanese.png" : "startup_window_english.png");
        if (japanese) {
            // The Japanese captions are drawn with a Japanese Gothic.
            const QString family = QFontInfo(f.quitButton()->font()).family();
            EXPECT_TRUE(family.contains("IPA", Qt::CaseInsensitive) || family.contains("Gothic", Qt::CaseInsensitive))
                << family.toStdString();
            f.versionInfoButton()->click();
            shoot(windows.versionWindow.get(), "version_window_japanese.png");
            // The places of the initial setting window are checked only in the Japanese pass; the
            // English pass only shoots it.
            f.nextButton()->click();
            InitialSettingWindow& s = windows.initialSettingWindow.get();
            EXPECT_EQ(s.size(), QSize(636, 538));
            EXPECT_EQ(s.nextButton()->geometry(), QRect(448, 472, 105, 25));
            EXPECT_EQ(s.graphicsOption()->geometry(), QRect(248, 32, 201, 25));
            shoot(s, "initial_setting_window_japanese.png");
        } else {
            f.nextButton()->click();
            shoot(windows.initialSettingWindow.get(), "initial_setting_window_english.png");
        }
        windows.unloadAll();
        // Delivers the deferred deletions still posted, before the next pass or the end of the
        // test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    setProgramFolder(QString());
}

}  // namespace
}  // namespace torvi
