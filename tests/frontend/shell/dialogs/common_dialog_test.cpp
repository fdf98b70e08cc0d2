// The file and help dialog wrapper over a scripted backend, and the Qt file dialog driven offscreen.
#include "frontend/shell/dialogs/common_dialog.h"
#include "frontend/shell/dialogs/dialog_backend.h"
#include "frontend/shell/dialogs/folder_browser.h"
#include "frontend/shell/dialogs/help_viewer.h"
#include "frontend/shell/dialogs/qt_dialog_backend.h"
#include "frontend/shell/dialogs/scripted_dialogs.h"
#include "frontend/shell/files/shell_error.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "tests/frontend/shell/file_dialog_driver.h"
#include "tests/frontend/shell/shell_test_app.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <vector>

namespace torvi {
namespace {

// A NUL character, built once, so the expected filters and file buffers the backend receives can
// be written out with their separators.
const QChar kNul(u'\0');

// The OPEN FILE set-up of the analysis window.
void setUpOpenFile(CommonDialog& dlg, const QString& folder) {
    dlg.dialogTitle = "Select Input File";
    // With cancelError set, a cancel throws ShellError 20001; without it, the dialog returns
    // normally (both cases are checked in CancelAndFailureReports).
    dlg.cancelError = true;
    dlg.flags = OpenFlag::FileAndPathMustExist;
    dlg.initialFolder = folder;
    // This filter reaches the backend as "TORVI Files (*.eva)" NUL "*.eva" NUL NUL, which is the
    // form the open record test expects.
    dlg.filter = kAnalysisFileFilter;
    dlg.filterIndex = 1;
}

// A save dialog without a default extension, asking nothing before a file is replaced (the graphics
// window's SAVE PICTURE, which adds one, is tested with its own set-up in the graphics tests).
void setUpSave(CommonDialog& dlg, const QString& folder) {
    dlg.dialogTitle = "Save";
    dlg.cancelError = true;
    // These are the same must-exist flags as the open set-up, but the save record shows that only
    // 0x4 is sent for them, which the record test reads as no overwrite question.
    dlg.flags = OpenFlag::FileAndPathMustExist;
    dlg.initialFolder = folder;
    dlg.filter = "TEXT FILE(*.txt)|*.txt";
    dlg.filterIndex = 1;
    // The pattern in fileName is the starting name: it leads the sent buffer, which is padded to
    // 260 characters ("*.txt" plus 255 NULs).
    dlg.fileName = "*.txt";
}

// Runs f and returns the ShellError it throws (number -1 when none).
template <class F>
ShellError thrown(F&& f) {
    // The ShellError is returned by value, so the caller can check its number, description and
    // source after the dialog call has unwound; any other exception passes through.
    try {
        f();
    } catch (const ShellError& e) {
        return e;
    }
    // A number of -1 marks a normal return, as in the cancel without cancelError.
    return ShellError(-1, {}, {});
}

// The fixture uses the scripted backend: each test queues answers on dialogs, then reads from its
// request records what the wrapper sent.
class CommonDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::testApplication();
        // The open dialog moves the current directory, so SetUp records it and TearDown restores
        // it before dir's folder is removed.
        cwd = QDir::currentPath();
    }
    void TearDown() override { QDir::setCurrent(cwd); }
    ScopedScriptedDialogs dialogs;
    QTemporaryDir dir;
    QString cwd;
};

TEST_F(CommonDialogTest, OpenFileRecordAndChoice) {
    QDir(dir.path()).mkdir("sub");
    const QString chosen = dir.filePath("sub/Road 1.eva");
    dialogs->chooseFile(chosen);
    // The returned flags differ from the ones sent, so the later flags check shows that the
    // wrapper copies back what the dialog returned.
    dialogs->fileAnswers.back().returnFlags = 0x1000 | 0x80000;

    CommonDialog dlg;
    setUpOpenFile(dlg, dir.path());
    dlg.showOpen();

    ASSERT_EQ(dialogs->fileRequests.size(), 1u);
    const FileDialogRecord& r = dialogs->fileRequests[0];
    EXPECT_FALSE(r.save);
    EXPECT_EQ(r.flags, 0x1000u);  // the two must-exist bits leave only the file one
    // An empty starting name gives a buffer of 260 NULs, matching maxFile.
    EXPECT_EQ(r.fileBuffer, QString(260, kNul));
    EXPECT_EQ(r.maxFile, 260);
    EXPECT_EQ(r.filter, QString("TORVI Files (*.eva)") + kNul + "*.eva" + kNul + kNul);
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.initialDir, dir.path());
    EXPECT_EQ(r.dialogTitle, "Select Input File");
    // The value is null, not merely empty, because the open set-up gives no default extension.
    EXPECT_TRUE(r.defaultExt.isNull());

    EXPECT_EQ(dlg.fileName, chosen);
    EXPECT_EQ(dlg.fileTitle, "Road 1.eva");
    EXPECT_EQ(dlg.flags, 0x1000 | 0x80000);  // as returned, not the bits that were set
    // After the choice, filter holds only the chosen entry (index 1), its description and pattern,
    // with no trailing NULs.
    EXPECT_EQ(dlg.filter, QString("TORVI Files (*.eva)") + kNul + "*.eva");
    // The chosen file's folder becomes current; the paths are compared canonically, so a different
    // spelling of the same folder still matches.
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(dir.filePath("sub")).canonicalPath());
}

TEST_F(CommonDialogTest, SaveRecordLeavesCurrentDirectory) {
    QDir(dir.path()).mkdir("notes");
    dialogs->chooseFile(dir.filePath("notes/plot"));
    CommonDialog dlg;
    setUpSave(dlg, dir.path());
    dlg.showSave();

    const FileDialogRecord& r = dialogs->fileRequests.at(0);
    EXPECT_TRUE(r.save);
    EXPECT_EQ(r.flags, 0x4u);  // no overwrite question
    EXPECT_EQ(r.fileBuffer, "*.txt" + QString(255, kNul));
    EXPECT_TRUE(r.defaultExt.isNull());  // no extension is added
    EXPECT_EQ(dlg.fileName, dir.filePath("notes/plot"));
    // Unlike the open dialog, the save dialog leaves the current directory where it was.
    EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST_F(CommonDialogTest, CancelAndFailureReports) {
    {  // Cancelled open dialog with cancelError.
        dialogs->cancelFile();
        CommonDialog dlg;
        setUpOpenFile(dlg, dir.path());
        const ShellError e = thrown([&] { dlg.showOpen(); });
        EXPECT_EQ(e.number(), 20001);
        EXPECT_EQ(e.description(), "User selected cancel.");
        // Only the end of the source is fixed, so the check holds whatever prefix comes before
        // ".CommonDialog".
        EXPECT_TRUE(e.source().endsWith(".CommonDialog"));
        EXPECT_EQ(dlg.fileName, "");
        EXPECT_EQ(dlg.fileTitle, "");
        EXPECT_EQ(dlg.filter, "");
        EXPECT_EQ(dlg.flags, 0);
        // After a cancel the wrapper clears the name, title, filter and flags; the open dialog's
        // index becomes -1, while the save dialog's becomes 0, as below.
        EXPECT_EQ(dlg.filterIndex, -1);
        EXPECT_EQ(dlg.dialogLayer().extendedError(), 0u);
    }
    {  // Cancelled save dialog.
        dialogs->cancelFile();
        CommonDialog dlg;
        setUpSave(dlg, dir.path());
        EXPECT_EQ(thrown([&] { dlg.showSave(); }).number(), 20001);
        EXPECT_EQ(dlg.filterIndex, 0);
    }
    {  // Without cancelError a cancel returns normally.
        dialogs->cancelFile();
        CommonDialog dlg;
        setUpOpenFile(dlg, dir.path());
        dlg.cancelError = false;
        EXPECT_EQ(thrown([&] { dlg.showOpen(); }).number(), -1);
        EXPECT_EQ(dlg.fileTitle, "");
    }
    // A failed dialog: the extended code combined by bitwise OR with 13450.
    for (auto [code, number] : {std::pair{2u, 13450}, {65535u, 65535}, {0x3002u, 0x3002 | 13450}}) {
        // Worked: 13450 already has bit 2 set, so code 2 gives 13450 itself; 65535 has all sixteen
        // low bits set and absorbs 13450; 0x3002 gives the plain OR.
        dialogs->failFile(code);
        CommonDialog dlg;
        setUpOpenFile(dlg, dir.path());
        const ShellError e = thrown([&] { dlg.showOpen(); });
        EXPECT_EQ(e.number(), number) << code;
        EXPECT_TRUE(e.description().isEmpty());
    }
}

TEST_F(CommonDialogTest, FlagDecodingAndFilterIndex) {
    struct Case {
        bool save;
        std::int32_t flags;
        std::int32_t filterIndex;
        std::uint32_t sentFlags;
        int sentIndex;
    };
    // The open dialog passes 0x1 and 0x4 as set and adds 0x80000 to 0x200; the save dialog always
    // adds 0x4; 0x40 is dropped by both, and 0x1000 is also dropped by the save dialog.
    const std::vector<Case> cases = {
        {false, 0x1 | 0x4, 1, 0x5, 1},    {false, 0x200, 1, 0x200 | 0x80000, 1},
        {false, 0x40, 0, 0x0, 1},      // a bit the dialog does not decode is not sent; index 0 sent as 1
        {true, 0x2, 0, 0x4 | 0x2, 0},  // the save dialog sends index 0 unchanged
        {true, 0x40 | 0x1000, 2, 0x4, 2},
    };
    for (const Case& c : cases) {
        // Each case is cancelled so it leaves exactly one request record; cancelError keeps its
        // default here, and the cancel returns without throwing.
        dialogs->cancelFile();
        CommonDialog dlg;
        dlg.flags = c.flags;
        dlg.filterIndex = c.filterIndex;
        c.save ? dlg.showSave() : dlg.showOpen();
        EXPECT_EQ(dialogs->fileRequests.back().flags, c.sentFlags) << c.flags;
        EXPECT_EQ(dialogs->fileRequests.back().filterIndex, c.sentIndex) << c.flags;
        EXPECT_TRUE(dialogs->fileRequests.back().filter.isNull());  // never set: no filter at all
    }
}

TEST_F(CommonDialogTest, FilterConversionAndChosenEntry) {
    // The colon also splits: "Time: 12|*.x" becomes "Time", " 12" and "*.x", and the blank after
    // the colon is kept.
    EXPECT_EQ(convertDialogFilter("Time: 12|*.x"), QString("Time") + kNul + " 12" + kNul + "*.x" + kNul + kNul);
    // A null filter stays null, which is how a dialog without a filter sends none.
    EXPECT_TRUE(convertDialogFilter(QString()).isNull());

    // The scripted answer picks entry 2, so both filterIndex and filter come back as the second
    // description and pattern pair.
    dialogs->chooseFile(dir.filePath("a.csv"), 2);
    CommonDialog dlg;
    dlg.filter = "DATA FILE(*.out)|*.out|CSV(*.csv)|*.csv";
    dlg.showOpen();
    EXPECT_EQ(dlg.filterIndex, 2);
    EXPECT_EQ(dlg.filter, QString("CSV(*.csv)") + kNul + "*.csv");
    // An index past the last entry gives an empty string rather than failing.
    EXPECT_EQ(chosenFilterEntry(convertDialogFilter("a|b"), 3), "");
}

TEST_F(CommonDialogTest, LongNamesAndDoubleByteNamesComeBackWhole) {
    const QString longName = dir.filePath(QString(300, QLatin1Char('n')) + ".bmp");
    dialogs->chooseFile(dir.filePath(QString::fromUtf8("層構造 1.bmp")));
    CommonDialog dlg;
    dlg.fileName = longName;  // longer than the old 260-character buffer: accepted
    dlg.showSave();
    // The buffer holds the whole starting name followed by a NUL, so a name longer than 260
    // characters is not cut.
    EXPECT_TRUE(dialogs->fileRequests.back().fileBuffer.startsWith(longName + kNul));
    EXPECT_EQ(dlg.fileTitle, QString::fromUtf8("層構造 1.bmp"));
    EXPECT_EQ(dlg.fileName, dir.filePath(QString::fromUtf8("層構造 1.bmp")));
}

TEST_F(CommonDialogTest, HelpCommands) {
    const QString help = dir.filePath("TORVI2.HLP");
    {
        QFile f(help);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><h1>TORVI</h1></body></html>");
    }
    // Commands 513 and 515 are refused with 13705 before anything reaches the backend, as the
    // empty helpRequests then shows.
    for (std::uint32_t refused : {513u, 515u}) {
        CommonDialog dlg;
        dlg.helpFile = help;
        dlg.helpCommand = refused;
        const ShellError e = thrown([&] { dlg.showHelp(); });
        EXPECT_EQ(e.number(), 13705);
        EXPECT_EQ(e.description(), "Invalid WinHelp Command Passed to ShowHelp function.");
    }
    EXPECT_TRUE(dialogs->helpRequests.empty());

    CommonDialog dlg;
    dlg.helpFile = help;
    dlg.helpCommand = 11;
    dlg.showHelp();
    ASSERT_EQ(dialogs->helpRequests.size(), 1u);
    EXPECT_EQ(dialogs->helpRequests[0].file, help);
    EXPECT_EQ(dialogs->helpRequests[0].command, 11u);
    EXPECT_EQ(dialogs->helpRequests[0].data, 0u);
    // Showing help leaves fileDialogMark unset.
    EXPECT_FALSE(dlg.fileDialogMark());

    CommonDialog missing;
    missing.helpFile = dir.filePath("TORVI1.HLP");
    missing.helpCommand = 11;
    const ShellError e = thrown([&] { missing.showHelp(); });
    // A missing help file gives number 2 with the system's text for it; the text is also checked
    // to be non-empty, so the comparison cannot pass on two empty strings.
    EXPECT_EQ(e.number(), 2);
    EXPECT_EQ(e.description(), systemErrorText(2));
    EXPECT_FALSE(e.description().isEmpty());
}

TEST_F(CommonDialogTest, FolderBrowserAnswers) {
    // Answers are used in the order they were queued: the first call gets the folder, the second
    // gets the cancel as an empty optional, and each title is recorded.
    dialogs->chooseFolder("/data/road works");
    dialogs->cancelFolder();
    EXPECT_EQ(askForFolder(nullptr, "SELECT FOLDER"), QString("/data/road works"));
    EXPECT_FALSE(askForFolder(nullptr, "SELECT FOLDER").has_value());
    EXPECT_EQ(dialogs->folderTitles, (std::vector<QString>{"SELECT FOLDER", "SELECT FOLDER"}));
}

// The Qt backend, offscreen: a test drives the modal dialog from a timer.
using QtDialogTest = test::QtDialogFixture;

TEST_F(QtDialogTest, NameFilters) {
    // A description already ending in "(*.eva)" stays as it is, while "DATA FILE(*.out,*.csv)"
    // gets " (*.out *.csv)" appended, with the semicolon list turned into blanks.
    EXPECT_EQ(qtNameFilters(convertDialogFilter(kAnalysisFileFilter)), QStringList{"TORVI Files (*.eva)"});
    EXPECT_EQ(qtNameFilters(convertDialogFilter("DATA FILE(*.out,*.csv)|*.out;*.csv")),
              QStringList{"DATA FILE(*.out,*.csv) (*.out *.csv)"});
}

TEST_F(QtDialogTest, OpenDialogReturnsChoiceAndMovesCurrentDirectory) {
    QDir(dir.path()).mkdir("work");
    const QString file = dir.filePath("work/Untitled.eva");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
    }
    QString shownFolder;
    test::whenFileDialogOpens([&](QFileDialog& d) {
        shownFolder = d.directory().absolutePath();
        // The full path is typed, and accept goes through QFileDialog's own check, which an open
        // dialog passes here because the file was created above.
        test::typeFileName(d, file);
        static_cast<QDialog&>(d).accept();  // QFileDialog::accept checks and takes the choice
    });
    CommonDialog dlg;
    setUpOpenFile(dlg, dir.filePath("work"));
    dlg.showOpen();
    EXPECT_EQ(shownFolder, dir.filePath("work"));
    EXPECT_EQ(dlg.fileName, file);
    EXPECT_EQ(dlg.fileTitle, "Untitled.eva");
    EXPECT_EQ(dlg.filterIndex, 1);
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(dir.filePath("work")).canonicalPath());
}

TEST_F(QtDialogTest, CancelledOpenDialogRaisesCancel) {
    // A reject is reported as a cancel, so cancelError turns it into 20001, and the current
    // directory does not move.
    test::whenFileDialogOpens([](QFileDialog& d) { d.reject(); });
    CommonDialog dlg;
    setUpOpenFile(dlg, dir.path());
    EXPECT_EQ(thrown([&] { dlg.showOpen(); }).number(), 20001);
    EXPECT_EQ(QDir::currentPath(), cwd);
}

// A name typed without extension comes back as typed, and a file of that name is replaced without a question.
TEST_F(QtDialogTest, SaveDialogAsksNothingAndAddsNoExtension) {
    const QString existing = dir.filePath("picture");
    {
        QFile f(existing);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    bool confirmOff = false;
    test::whenFileDialogOpens([&](QFileDialog& d) {
        // Both must hold: no overwrite confirmation and no default suffix, so "picture" is neither
        // questioned nor given an extension.
        confirmOff = d.testOption(QFileDialog::DontConfirmOverwrite) && d.defaultSuffix().isEmpty();
        test::typeFileName(d, "picture");
        static_cast<QDialog&>(d).accept();  // QFileDialog::accept checks and takes the choice
    });
    CommonDialog dlg;
    setUpSave(dlg, dir.path());
    dlg.showSave();
    EXPECT_TRUE(confirmOff);
    EXPECT_EQ(dlg.fileName, dir.filePath("picture"));
    EXPECT_EQ(QDir::currentPath(), cwd);
}

TEST_F(QtDialogTest, HelpViewerShowsFileAndMissingFileFails) {
    const QString help = dir.filePath("TORVI2.HLP");
    {
        QFile f(help);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<html><body><h1>Initial setting</h1><p>層</p></body></html>");
    }
    CommonDialog dlg;
    dlg.helpFile = help;
    dlg.helpCommand = 11;
    dlg.showHelp();
    // HelpViewer::existing gives the viewer that showHelp opened; the test closes it at the end.
    HelpViewer* viewer = HelpViewer::existing();
    ASSERT_NE(viewer, nullptr);
    EXPECT_TRUE(viewer->isVisible());
    // The heading and the Japanese paragraph must come out as separate lines in the plain text.
    EXPECT_TRUE(viewer->browser()->toPlainText().contains(QString::fromUtf8("Initial setting\n層")));

    CommonDialog missing;
    missing.helpFile = dir.filePath("TORVI1.HLP");
    missing.helpCommand = 11;
    EXPECT_EQ(thrown([&] { missing.showHelp(); }).number(), 2);
    viewer->close();
}

}  // namespace
}  // namespace torvi

namespace torvi {
namespace {

TEST(HelpViewer, ShowsTheShippedHelpFilesOfBothLanguages) {
    test::testApplication();
    for (const char* name : {"TORVI1.HLP", "TORVI2.HLP"}) {
        // The TORVI_PROGRAM_DIR macro names the folder of the shipped help files; openFile returns
        // 0 when it reads one.
        const QString path = QString(TORVI_PROGRAM_DIR) + "/" + name;
        ASSERT_TRUE(QFile::exists(path)) << name;
        HelpViewer viewer;
        EXPECT_EQ(viewer.openFile(path), 0) << name;
        EXPECT_TRUE(viewer.browser()->toPlainText().contains("TORVI")) << name;
    }
    // A Japanese sentence broken over two lines of the file shows no blank where it was broken.
    HelpViewer viewer;
    viewer.openFile(QString(TORVI_PROGRAM_DIR) + "/TORVI1.HLP");
    // The phrase is found whole only if the line break inside it was removed. In the worked
    // example that follows, breaks next to Japanese text, next to tags and after "、" are removed
    // along with any indentation, but the break between "Untitled.san" and "TORVI" stays.
    EXPECT_TRUE(viewer.browser()->toPlainText().contains(QString::fromUtf8("層厚を持つ水平な層")));
    // Between two English words the line break stays a blank.
    EXPECT_EQ(joinJapaneseLines(
                  QString::fromUtf8("持つ\n  水平。\n<a>表</a>\nを見る。Untitled.eva、\nUntitled.san\nTORVI\n")),
              QString::fromUtf8("持つ水平。<a>表</a>を見る。Untitled.eva、Untitled.san\nTORVI\n"));
}

}  // namespace
}  // namespace torvi
