// The start-up, version-information and initial-setting windows, driven offscreen with scripted
// message boxes, folder browser and help viewer.
#include <gtest/gtest.h>

#include <memory>

#include <QtTest/qtestspontaneevent.h>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>

#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/dialogs/scripted_dialogs.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/texts/platform_translations.h"
#include "tests/frontend/shell/greyed_text_look.h"
#include "tests/frontend/shell/shell_test_app.h"
#include "tests/frontend/shell/widget_test_support.h"
#include "tests/frontend/shell/windows/start_windows_support.h"

namespace torvi {
namespace {

// Each test gets fresh windows, a temporary program folder that holds the settings and help files,
// a separate temporary working folder, and scripted message boxes and dialogs, so no real modal
// box or folder browser can block the offscreen run.
class StartWindowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application object is made before any widget; windows_ already exists here but loads
        // no window until a get() call.
        test::testApplication();
        ASSERT_TRUE(programDir_.isValid());
        ASSERT_TRUE(workDir_.isValid());
        // Settings and help files are then looked up in the temporary folder, the one that
        // settingsPath and the help test use.
        setProgramFolder(programDir_.path());
    }
    void TearDown() override {
        // Choosing Japanese also turns the platform's own texts Japanese (see the Yes/No check),
        // so they are switched back before the next test.
        usePlatformTranslations(false);
        windows_.reset();
        // Widgets unloaded with deferred deletion only go away once these posted events run, so
        // this comes before the program folder is cleared.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        setProgramFolder(QString());
    }
    test::StartWindows& windows() { return *windows_; }

    // Clicking a language option is what reveals QUIT, NEXT and VERSION INFO and sets the language
    // base that the version and initial-setting windows read through StartWindows.
    StartupWindow& startAndChoose(bool japanese) {
        StartupWindow& f = windows().startupWindow.get();
        showAndRaise(f);
        (japanese ? f.japaneseOption() : f.englishOption())->click();
        return f;
    }
    // The bytes go out as given, so each test sets the exact layout: folder, unit and objective,
    // each followed by CR LF, with spaces around the numbers. A failed ASSERT here only leaves
    // this helper; the test itself goes on.
    void writeSettings(const QByteArray& bytes) {
        QFile f(settingsPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString settingsPath() const { return programDir_.filePath("torvi_px.ini"); }
    QByteArray settingsBytes() const {
        QFile f(settingsPath());
        // The "<missing>" marker makes a failed comparison show that the file was absent rather
        // than empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // StartupWindow's NEXT: the initial-setting window loads and shows.
    InitialSettingWindow& next(StartupWindow& f) {
        f.nextButton()->click();
        return windows().initialSettingWindow.get();
    }

    // Built with the fixture, before SetUp; no window exists until a test calls get().
    std::unique_ptr<test::StartWindows> windows_ = std::make_unique<test::StartWindows>();
    QTemporaryDir programDir_;
    QTemporaryDir workDir_;
    // Records each message box instead of showing it; tests read boxes_->shown.
    ScopedScriptedMessageBoxes boxes_;
    // Scripts the folder browser (chooseFolder, cancelFolder) and records browser titles and help
    // requests.
    ScopedScriptedDialogs dialogs_;
};

TEST_F(StartWindowsTest, StartUpOffersOnlyTheLanguageChoiceFirst) {
    StartupWindow& f = windows().startupWindow.get();
    showAndRaise(f);
    EXPECT_EQ(f.windowTitle(), "- TORVI Ver2.3 -");
    EXPECT_TRUE(f.languageFrame()->isVisible());
    EXPECT_FALSE(f.japaneseOption()->isChecked());
    EXPECT_FALSE(f.englishOption()->isChecked());
    EXPECT_TRUE(f.generalTitlePicture()->isVisible());
    EXPECT_FALSE(f.englishTitlePicture()->isVisible());
    EXPECT_FALSE(f.japaneseTitlePicture()->isVisible());
    // Before a language is chosen, all three buttons are hidden.
    for (QPushButton* b : {f.quitButton(), f.nextButton(), f.versionInfoButton()}) EXPECT_FALSE(b->isVisible());
    EXPECT_FALSE(f.quitButton()->isEnabled());
    EXPECT_FALSE(f.nextButton()->isEnabled());
    for (QLabel* p : {f.bannerImage(), f.generalTitlePicture(), f.englishTitlePicture(), f.japaneseTitlePicture()}) {
        // All four pictures carry an image, including the title pictures that are still hidden.
        EXPECT_FALSE(p->pixmap().isNull());
    }
    EXPECT_EQ(f.languageFrame()->title(), "Preferred Language");
    EXPECT_EQ(f.japaneseOption()->text(), "Japanese");
    EXPECT_EQ(f.englishOption()->text(), "English");
    // A base of 0 before any choice matches what StartWindows reports while the start-up window is
    // not loaded.
    EXPECT_EQ(f.chosenLanguageBase(), 0);

    // A close request of the window system is refused.
    QCloseEvent fromWindowSystem;
    // Marking the event as spontaneous makes it look like a close from the window system rather
    // than a call to close(); the window must ignore it and stay visible.
    QSpontaneKeyEvent::setSpontaneous(&fromWindowSystem);
    QApplication::instance()->notify(&f, &fromWindowSystem);
    EXPECT_FALSE(fromWindowSystem.isAccepted());
    EXPECT_TRUE(f.isVisible());
}

TEST_F(StartWindowsTest, ChoosingTheLanguageSetsCaptionsPictureAndFocus) {
    struct Case {
        bool japanese;
        const char* quit;
        const char* next;
        const char* version;
        int base;
    };
    // The expected bases, 100 and 273, are compared as given.
    const Case cases[] = {{true, "終　了", "次　へ", "ﾊﾞｰｼﾞｮﾝ情報", 100}, {false, "QUIT", "NEXT", "VERSION INFO", 273}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.japanese ? "Japanese" : "English");
        StartupWindow& f = startAndChoose(c.japanese);
        // Lets focus settle on NEXT before focusWidget is checked.
        QApplication::processEvents();
        EXPECT_EQ(f.quitButton()->text(), QString::fromUtf8(c.quit));
        EXPECT_EQ(f.nextButton()->text(), QString::fromUtf8(c.next));
        EXPECT_EQ(f.versionInfoButton()->text(), QString::fromUtf8(c.version));
        for (QPushButton* b : {f.quitButton(), f.nextButton(), f.versionInfoButton()}) EXPECT_TRUE(b->isVisible());
        EXPECT_TRUE(f.quitButton()->isEnabled());
        EXPECT_TRUE(f.nextButton()->isEnabled());
        EXPECT_FALSE(f.languageFrame()->isVisible());  // the choice holds for the run
        EXPECT_FALSE(f.generalTitlePicture()->isVisible());
        EXPECT_EQ(f.japaneseTitlePicture()->isVisible(), c.japanese);
        EXPECT_EQ(f.englishTitlePicture()->isVisible(), !c.japanese);
        EXPECT_EQ(QApplication::focusWidget(), f.nextButton());
        EXPECT_EQ(f.chosenLanguageBase(), c.base);
        // The platform's own texts speak the language too: the buttons of a question.
        const auto question = makeMessageBox(nullptr, "UPDATE INPUT DATA?", MsgStyle::YesNo, "TORVI Ver2.3");
        const QString yes = question->button(QMessageBox::Yes)->text();
        const QString no = question->button(QMessageBox::No)->text();
        if (c.japanese) {
            EXPECT_EQ(yes, QString::fromUtf8("はい(&Y)"));
            EXPECT_EQ(no, QString::fromUtf8("いいえ(&N)"));
        } else {
            EXPECT_EQ(yes, "&Yes");
            EXPECT_EQ(no, "&No");
        }
        // The helper returns the names of controls whose look does not match their state; they are
        // joined into the failure message.
        EXPECT_TRUE(test::controlsWithoutDisabledLook(f).isEmpty())
            << test::controlsWithoutDisabledLook(f).join(' ').toStdString();
        // Unloading and flushing means the next case starts from a new start-up window with no
        // language chosen.
        windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StartWindowsTest, VersionInfoShowsOneWindowWithTheHistoryOfTheLanguage) {
    for (bool japanese : {true, false}) {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        StartupWindow& f = startAndChoose(japanese);
        f.versionInfoButton()->click();
        // ifLoaded gives null for a window that is not loaded, whereas get() would load it.
        VersionWindow* first = windows().versionWindow.ifLoaded();
        ASSERT_NE(first, nullptr);
        // A second click must reuse the loaded window and not make another.
        f.versionInfoButton()->click();
        EXPECT_EQ(windows().versionWindow.ifLoaded(), first);
        int shown = 0;
        // qobject_cast gives null for any other widget, so only visible version windows add one.
        for (QWidget* w : QApplication::topLevelWidgets()) shown += qobject_cast<VersionWindow*>(w) && w->isVisible();
        EXPECT_EQ(shown, 1);

        VersionWindow& v = *first;
        EXPECT_TRUE(test::controlsWithoutDisabledLook(v).isEmpty())
            << test::controlsWithoutDisabledLook(v).join(' ').toStdString();
        EXPECT_EQ(v.windowTitle(), versionWindowCaption(japanese));
        EXPECT_EQ(v.historyHeadingLabel()->text(), updateHistoryHeading(japanese));
        EXPECT_EQ(v.versionCaptionLabel()->text(), "Version");
        EXPECT_EQ(v.homePageCaptionLabel()->text(), "Home Page");
        EXPECT_EQ(v.emailCaptionLabel()->text(), "E-mail");
        EXPECT_EQ(v.versionLabel()->text(), "2.3");
        EXPECT_EQ(v.productFrame()->title(), "");
        // The history: an empty first line, then the lines of the language, each ended by CR LF.
        const QString history = v.historyText();
        EXPECT_TRUE(history.startsWith("\r\n"));
        // Splitting "\r\nA\r\nB\r\n" gives "", "A", "B", ""; dropping the empty first and last
        // items leaves exactly the lines of the language.
        QStringList lines = history.split("\r\n");
        ASSERT_EQ(lines.takeLast(), "");
        EXPECT_EQ(lines.takeFirst(), "");
        EXPECT_EQ(lines, updateHistoryLines(japanese));
        EXPECT_EQ(lines.first(), "[ Ver2.2 -> Ver2.3 ]");
        // The text box holds the same history with LF in place of CR LF.
        EXPECT_EQ(v.historyBox()->toPlainText(), QString(history).replace("\r\n", "\n"));
        if (japanese) {
            EXPECT_TRUE(history.contains(
                QString::fromUtf8("・浮動小数点演算の精度による，層境界面での層数識別における不正確さを修正 \r\n")));
        } else {
            EXPECT_TRUE(history.contains(
                "・Incorrect layer number identification at the boundary due \r\n"
                "  to inexact floating point arithmetic in many computers    -> modified data precision\r\n"));
            EXPECT_TRUE(history.endsWith(
                "・Program does not start when user specified folder does not exist anymore -> corrected\r\n"));
        }

        // OK unloads it; the next click loads it anew.
        v.okButton()->click();
        // OK runs the context's close, which unloads the window; the deferred delete must run
        // before ifLoaded reports null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(windows().versionWindow.ifLoaded(), nullptr);
        f.versionInfoButton()->click();
        ASSERT_NE(windows().versionWindow.ifLoaded(), nullptr);
        // Its Close item closes it as well.
        windows().versionWindow.ifLoaded()->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(windows().versionWindow.ifLoaded(), nullptr);
        windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Each settings-file case and the window state it gives.
TEST_F(StartWindowsTest, EveryEnabledButtonShowsTheFocusSetByCodeAndEnterPressesIt) {
    // A valid folder, unit 1 and objective 1 leave NEXT of the initial-setting window enabled, so
    // every button there takes part in the focus-mark check.
    writeSettings(workDir_.path().toUtf8() + "\r\n 1 \r\n 1 \r\n");
    StartupWindow& f = startAndChoose(true);
    EXPECT_TRUE(test::buttonsWithoutFocusMark(f).isEmpty()) << test::buttonsWithoutFocusMark(f).join(' ').toStdString();
    f.versionInfoButton()->click();
    VersionWindow& v = windows().versionWindow.get();
    EXPECT_TRUE(test::buttonsWithoutFocusMark(v).isEmpty()) << test::buttonsWithoutFocusMark(v).join(' ').toStdString();
    // The version window is closed before NEXT so that only the initial-setting window is checked
    // next.
    v.close();
    InitialSettingWindow& s = next(f);
    EXPECT_TRUE(test::buttonsWithoutFocusMark(s).isEmpty()) << test::buttonsWithoutFocusMark(s).join(' ').toStdString();
}

TEST_F(StartWindowsTest, InitialSettingWindowFollowsTheSettingsFile) {
    const QString work = workDir_.path();
    // An empty file, so that the "folder is a file" case points at something that exists but is
    // not a folder.
    QFile plain(workDir_.filePath("plain.txt"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    struct Case {
        const char* name;
        std::optional<QByteArray> file;
        QString label;
        int unit, objective;
        bool optionsEnabled, next;
    };
    const QByteArray w = work.toUtf8();
    // A rejected folder clears the label and leaves every option disabled. A bad unit or objective
    // keeps the folder but reads as 0, with the options enabled and NEXT off. For example, unit 9
    // gives unit 0 and objective 1. "abc" in place of the unit rejects the whole file, folder
    // included.
    const Case cases[] = {
        {"absent", std::nullopt, "", 0, 0, false, false},
        {"valid", w + "\r\n 2 \r\n 1 \r\n", work, 2, 1, true, true},
        {"valid graphics", w + "\r\n 3 \r\n 2 \r\n", work, 3, 2, true, true},
        {"folder missing", w + "/gone\r\n 2 \r\n 1 \r\n", "", 0, 0, false, false},
        {"folder is a file", w + "/plain.txt\r\n 2 \r\n 1 \r\n", "", 0, 0, false, false},
        {"unit out of range", w + "\r\n 9 \r\n 1 \r\n", work, 0, 1, true, false},
        {"objective out of range", w + "\r\n 1 \r\n 0 \r\n", work, 1, 0, true, false},
        {"unreadable", w + "\r\nabc\r\n", "", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removing the file left by the previous case is what makes the "absent" case really
        // absent.
        QFile::remove(settingsPath());
        if (c.file) writeSettings(*c.file);
        InitialSettingWindow& s = next(startAndChoose(false));
        EXPECT_TRUE(s.isVisible());
        // NEXT hid the start-up window; get() returns the already loaded one without reloading it.
        EXPECT_FALSE(windows().startupWindow.get().isVisible());
        EXPECT_EQ(s.windowTitle(), "- TORVI Ver2.3 -");
        EXPECT_EQ(s.workingFolderLabel()->text(), c.label);
        EXPECT_EQ(s.unitSystem(), c.unit);
        EXPECT_EQ(s.objective(), c.objective);
        for (QRadioButton* o :
             {s.unitOption(1), s.unitOption(2), s.unitOption(3), s.analysisOption(), s.graphicsOption()}) {
            EXPECT_EQ(o->isEnabled(), c.optionsEnabled);
        }
        EXPECT_EQ(s.nextButton()->isEnabled(), c.next);
        EXPECT_TRUE(s.searchButton()->isEnabled());
        EXPECT_EQ(s.searchButton()->text(), "SEARCH");
        EXPECT_EQ(s.unitOption(3)->text(), "INPUT: kN, MPa, cm        | OUTPUT: MPa, cm");
        EXPECT_EQ(s.nextButton()->text(), "NEXT");
        EXPECT_EQ(s.unitSystem(), c.unit);
        EXPECT_EQ(s.workingFolder(), c.label);
        windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The recorder collects across all eight cases, so zero means no case showed a message.
    EXPECT_EQ(boxes_->shown.size(), 0u);  // a missing or bad settings file gives no message
}

// The steps not yet reached (the unit and objective options before a folder is chosen, NEXT) are greyed
// in a grey that reads on the light orange and on a button, in both languages.
TEST_F(StartWindowsTest, GreyedStepsReadOnTheirBackground) {
    for (const bool japanese : {false, true}) {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        InitialSettingWindow& s = next(startAndChoose(japanese));
        QApplication::processEvents();
        ASSERT_FALSE(s.unitOption(1)->isEnabled());
        int measured = 0;
        // measured is set to the number of greyed captions whose contrast was checked.
        const QStringList unreadable = test::unreadableGreyedCaptions(s, measured);
        EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QStringLiteral("; ")).toStdString();
        // At least six captions must have been measured, so an empty scan cannot pass.
        EXPECT_GE(measured, 6);  // three units, two objectives, NEXT
        windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(StartWindowsTest, EnablingChainThenNextWritesTheSettingsAndOpensTheAnalysisWindow) {
    QWidget analysisWindow;
    int opened = 0;
    // Only the Analysis route gives a window; opened counts how often it was asked for.
    windows().afterSetting = [&](NextWindow route) -> QWidget* {
        if (route != NextWindow::Analysis) return nullptr;
        ++opened;
        return &analysisWindow;
    };
    InitialSettingWindow& s = next(startAndChoose(true));
    // The window must be active for the later focus check on NEXT to hold.
    s.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(s.searchButton()->text(), QString::fromUtf8("参　照"));
    EXPECT_FALSE(s.unitOption(1)->isEnabled());
    // The steps not yet reached look disabled.
    EXPECT_TRUE(test::controlsWithoutDisabledLook(s).isEmpty())
        << test::controlsWithoutDisabledLook(s).join(' ').toStdString();

    // The scripted answer ends in a separator, so the check below shows that the window removes
    // it.
    dialogs_->chooseFolder(workDir_.path() + "/");
    s.searchButton()->click();
    EXPECT_EQ(s.workingFolderLabel()->text(), workDir_.path());  // shown without its separator at the end
    EXPECT_EQ(dialogs_->folderTitles.back(), QString::fromUtf8("ﾌｫﾙﾀﾞを選択して下さい"));
    // The steps open one by one: a folder enables the units, a unit enables the objectives, and an
    // objective enables NEXT and moves focus to it.
    EXPECT_TRUE(s.unitOption(1)->isEnabled());
    EXPECT_FALSE(s.analysisOption()->isEnabled());
    s.unitOption(2)->click();
    EXPECT_TRUE(s.analysisOption()->isEnabled());
    EXPECT_FALSE(s.nextButton()->isEnabled());
    s.analysisOption()->click();
    EXPECT_TRUE(s.nextButton()->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), s.nextButton());

    s.nextButton()->click();
    // Written as folder, unit 2 and objective 1, each followed by CR LF, with a space on both
    // sides of each number.
    EXPECT_EQ(settingsBytes(), workDir_.path().toUtf8() + "\r\n 2 \r\n 1 \r\n");
    EXPECT_EQ(s.workingFolder(), workDir_.path());
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(analysisWindow.isVisible());
    // NEXT hides the window but keeps it loaded, so returning to it shows the same instance.
    EXPECT_EQ(windows().initialSettingWindow.ifLoaded(), &s);  // it stays loaded for the later windows
    EXPECT_EQ(s.unitSystem(), 2);

    // Back again (PREVIOUS): not loaded anew; a cancelled SEARCH changes nothing; NEXT rewrites.
    analysisWindow.hide();
    showAndRaise(s);
    // A cancelled browse must leave the folder and the enabled steps as they were.
    dialogs_->cancelFolder();
    s.searchButton()->click();
    EXPECT_EQ(s.workingFolderLabel()->text(), workDir_.path());
    s.unitOption(3)->click();
    s.nextButton()->click();
    // Only the unit changes, to 3; the objective stays 1 from before.
    EXPECT_EQ(settingsBytes(), workDir_.path().toUtf8() + "\r\n 3 \r\n 1 \r\n");
    EXPECT_EQ(boxes_->shown.size(), 0u);
}

// With afterSetting empty, windowAfterSetting gives null and the window stays.
TEST_F(StartWindowsTest, NextWithoutAWindowAfterItStaysAndKeepsTheChoices) {
    writeSettings(workDir_.path().toUtf8() + "\r\n 1 \r\n 2 \r\n");
    InitialSettingWindow& s = next(startAndChoose(false));
    ASSERT_TRUE(s.nextButton()->isEnabled());
    EXPECT_FALSE(windows().afterSetting);
    s.nextButton()->click();
    EXPECT_EQ(boxes_->shown.size(), 0u);
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(s.nextButton()->isEnabled());
    // The file still holds the bytes that were written at the start.
    EXPECT_EQ(settingsBytes(), workDir_.path().toUtf8() + "\r\n 1 \r\n 2 \r\n");
}

TEST_F(StartWindowsTest, SettingsThatCannotBeWrittenAreReportedAndTheRoadGoesOn) {
    QWidget analysisWindow;
    windows().afterSetting = [&](NextWindow) -> QWidget* { return &analysisWindow; };
    writeSettings(workDir_.path().toUtf8() + "\r\n 1 \r\n 1 \r\n");
    InitialSettingWindow& s = next(startAndChoose(false));
    // The program folder moves to a path that does not exist after the window has read its
    // settings, so the write on NEXT fails.
    setProgramFolder(programDir_.filePath("no-such-folder"));
    s.nextButton()->click();
    ASSERT_EQ(boxes_->shown.size(), 1u);
    EXPECT_TRUE(boxes_->shown[0].text.startsWith("THE SETTINGS FILE COULD NOT BE WRITTEN."));
    // After the failed write is reported, the next window opens anyway.
    EXPECT_TRUE(analysisWindow.isVisible());
    // The file in the first program folder is left as it was.
    EXPECT_EQ(settingsBytes(), workDir_.path().toUtf8() + "\r\n 1 \r\n 1 \r\n");
}

TEST_F(StartWindowsTest, HelpOpensTheHelpFileOfTheLanguage) {
    for (bool japanese : {true, false}) {
        SCOPED_TRACE(japanese ? "Japanese" : "English");
        // Japanese uses TORVI1.HLP and English uses TORVI2.HLP, both in the program folder.
        const QString help = programDir_.filePath(japanese ? "TORVI1.HLP" : "TORVI2.HLP");
        // Removed first so that the first HELP click meets a missing file.
        QFile::remove(help);
        InitialSettingWindow& s = next(startAndChoose(japanese));
        // Missing: a message, and the window stays usable.
        s.helpButton()->click();
        ASSERT_EQ(boxes_->shown.size(), 1u);
        EXPECT_TRUE(s.isVisible());
        EXPECT_TRUE(s.helpButton()->isEnabled());
        EXPECT_TRUE(s.searchButton()->isEnabled());
        boxes_->shown.clear();
        // Present: the viewer gets it with the topics command.
        ASSERT_TRUE(QFile::copy(
            QString(TORVI_SOURCE_DIR) + "/resources/programfolder/" + (japanese ? "TORVI1.HLP" : "TORVI2.HLP"), help));
        s.helpButton()->click();
        EXPECT_EQ(boxes_->shown.size(), 0u);
        ASSERT_FALSE(dialogs_->helpRequests.empty());
        EXPECT_EQ(dialogs_->helpRequests.back().file, help);
        // The command value is compared as given.
        EXPECT_EQ(dialogs_->helpRequests.back().command, 11u);
        // Unloading and flushing means the next language starts with new windows.
        windows().unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

}  // namespace
}  // namespace torvi
