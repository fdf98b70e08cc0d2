/*
 * Carries out the steps that both data windows share, each using the window's language base and
 * message boxes. The language comes from comparing the window's language base with the Japanese
 * base, and the failure messages and the help file both follow it. Choosing an input file runs the
 * open dialog and passes the choice to chosenFileRefusal. Only when the file is accepted does it
 * make the working folder current and build the path from that folder and the file's title.
 * Writing a file asks before replacing one that already exists.
 */
#include "frontend/data_entry/data_window_steps.h"

#include <QDir>
#include <system_error>

#include "frontend/data_entry/file_choice.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/dialogs/common_dialog.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/file_name_bytes.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/files/shell_error.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/window_base.h"

namespace torvi::data_entry {

namespace {

// Open dialog flags: the chosen file must exist, its folder must exist.
constexpr std::int32_t kOpenFlags = OpenFlag::FileAndPathMustExist;

// Help viewer command of the contents.
constexpr std::uint32_t kHelpContents = 11;

}  // namespace

// Any language base other than the Japanese one, including one that matches neither, gives
// English.
Language windowLanguage(const DesignedWindow& window) {
    return window.languageBase() == kJapaneseBase ? Language::Japanese : Language::English;
}

QString windowFailureMessage(const DesignedWindow& window, Failure failure, const std::string& detail) {
    return QString::fromStdString(failureText(failure, windowLanguage(window), detail));
}

// A failed change of directory is only reported, and the process keeps whatever current directory
// it had; the folder's bytes serve as the message detail.
void enterWorkingFolder(DesignedWindow& window, const QString& folder) {
    if (!QDir::setCurrent(folder)) {
        msgBox(&window, windowFailureMessage(window, Failure::OpenWorkingFolder, nameBytes(folder)),
               MsgStyle::Critical);
    }
}

std::optional<ChosenInputFile> chooseInputFile(DesignedWindow& window, const QString& workingFolder,
                                               const QString& filter) {
    CommonDialog dlg;
    dlg.dialogTitle = window.text(text::kSelectInputFile);
    dlg.cancelError = true;
    dlg.owner = &window;
    dlg.flags = kOpenFlags;
    dlg.initialFolder = workingFolder;
    dlg.filter = filter;
    dlg.filterIndex = 1;
    // With cancelError set, a Cancel arrives as a ShellError. Only that error number means no
    // choice; any other error is rethrown to the caller.
    try {
        dlg.showOpen();
    } catch (const ShellError& e) {
        if (e.number() == kErrorUserCancelled) return std::nullopt;
        throw;
    }

    // The check uses the dialog's full file name, so a file picked from another folder is refused
    // even when a file with the same title lies in the working folder.
    const int refusal = chosenFileRefusal(namePath(dlg.fileName), namePath(workingFolder));
    if (refusal != 0) {
        msgBox(&window, window.text(refusal), MsgStyle::Critical);
        return std::nullopt;
    }
    // The returned path is rebuilt from the working folder and the title, not taken from the
    // dialog's full name; after the check, both name the same folder.
    QDir::setCurrent(workingFolder);
    return ChosenInputFile{namePath(workingFolder) / nameBytes(dlg.fileTitle), nameBytes(dlg.fileTitle)};
}

void reportReadFailure(DesignedWindow& window, const ReadFailure& failure, const std::string& fileName) {
    msgBox(&window, QString::fromStdString(readFailureText(failure, fileName, windowLanguage(window))),
           MsgStyle::Critical);
}

bool mayWriteInputFile(DesignedWindow& window, const std::filesystem::path& file) {
    std::error_code ec;
    // An error while testing for existence counts as no file, so the write goes ahead without
    // asking.
    if (!std::filesystem::exists(file, ec)) return true;
    if (msgBox(&window, window.text(text::kOverwriteExistingFile), MsgStyle::YesNo) == MsgAnswer::Yes) return true;
    // Only a No answer reaches this second box, and the caller then writes nothing.
    msgBox(&window, window.text(text::kChangeFilename), MsgStyle::Information);
    return false;
}

void showHelpContents(const DesignedWindow& window) {
    CommonDialog dlg;
    dlg.helpCommand = kHelpContents;
    dlg.helpFile = programFolderFile(
        QString::fromLatin1(window.languageBase() == kJapaneseBase ? kHelpFileJapanese : kHelpFileEnglish));
    dlg.showHelp();
}

}  // namespace torvi::data_entry
