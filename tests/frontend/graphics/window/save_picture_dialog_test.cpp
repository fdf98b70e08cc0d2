// SAVE PICTURE's save dialog as the graphics window sets it up (setUpSavePictureDialog, the set-up SAVE
// PICTURE runs), shown as the program's own file dialog offscreen and driven as a user would.
#include "frontend/graphics/window/save_picture_dialog.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QTemporaryDir>
#include <memory>
#include <vector>

#include "frontend/shell/dialogs/dialog_backend.h"
#include "frontend/shell/dialogs/qt_dialog_backend.h"
#include "frontend/shell/texts/language_base.h"
#include "tests/frontend/shell/file_dialog_driver.h"
#include "tests/frontend/shell/shell_test_app.h"

namespace torvi::graphics {
namespace {

using SavePictureDialog = test::QtDialogFixture;

// In either language: the dialog opens in the working folder offering "*.bmp", asks nothing before it
// replaces a file, and a name typed without an extension comes back ending in ".bmp".
TEST_F(SavePictureDialog, ReplacesAFileWithoutAQuestionAndEndsATypedNameInBmp) {
    {
        QFile earlier(dir.filePath("plot.bmp"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    }
    const struct {
        int languageBase;
        const char* title;
    } languages[] = {{kEnglishBase, "Select Input File"}, {kJapaneseBase, "入力フィアルを選んで下さい"}};
    for (const auto& language : languages) {
        QString title, offered, shownFolder;
        bool asksNothing = false;
        test::whenFileDialogOpens([&](QFileDialog& d) {
            title = d.windowTitle();
            offered = test::fileNameBox(d)->text();
            shownFolder = d.directory().absolutePath();
            asksNothing = d.testOption(QFileDialog::DontConfirmOverwrite);
            test::typeFileName(d, "plot");
            static_cast<QDialog&>(d).accept();  // QFileDialog::accept checks and takes the choice
        });
        CommonDialog dlg;
        setUpSavePictureDialog(dlg, language.languageBase, dir.path(), nullptr);
        dlg.showSave();
        EXPECT_EQ(title, QString::fromUtf8(language.title));
        EXPECT_EQ(offered, "*.bmp");
        EXPECT_EQ(shownFolder, dir.path());
        EXPECT_TRUE(asksNothing);
        EXPECT_EQ(dlg.fileName, dir.filePath("plot.bmp")) << language.title;
        EXPECT_EQ(QDir::currentPath(), cwd);
    }
}

// The offered "*.bmp", or any name with a wildcard, accepted as it stands names no file: the dialog lists
// the files that match and stays open; the name typed next is the choice.
TEST_F(SavePictureDialog, AWildcardNameListsTheFilesThatMatchAndChoosesNothing) {
    std::vector<QStringList> listed;
    std::vector<bool> stillOpen;
    test::whenFileDialogOpens([&](QFileDialog& d) {
        auto* model = d.findChild<QFileSystemModel*>();
        ASSERT_NE(model, nullptr);
        for (const char* typed : {"", "*.txt; *.eva", "pic?.bmp"}) {
            if (*typed) test::typeFileName(d, typed);
            static_cast<QDialog&>(d).accept();
            listed.push_back(model->nameFilters());
            stillOpen.push_back(d.isVisible() && d.result() != QDialog::Accepted);
        }
        test::typeFileName(d, "plot");
        static_cast<QDialog&>(d).accept();
    });
    CommonDialog dlg;
    setUpSavePictureDialog(dlg, kEnglishBase, dir.path(), nullptr);
    dlg.showSave();
    EXPECT_EQ(listed, (std::vector<QStringList>{{"*.bmp"}, {"*.txt", "*.eva"}, {"pic?.bmp"}}));
    EXPECT_EQ(stillOpen, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(dlg.fileName, dir.filePath("plot.bmp"));
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty()) << "nothing written";
}

}  // namespace
}  // namespace torvi::graphics
