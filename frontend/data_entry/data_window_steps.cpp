#include "frontend/data_entry/data_window_steps.h"

#include <QDir>
#include <system_error>

#include "frontend/data_entry/input_file_reader.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/dialogs/common_dialog.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/shell_error.h"
#include "frontend/shell/files/file_name_bytes.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/window_base.h"

namespace torvi::data_entry {

namespace {

// Open dialog flags: the chosen file must exist, its folder must exist.
constexpr std::int32_t kOpenFlags = 6144;

// Help viewer command of the contents.
constexpr std::uint32_t kHelpContents = 11;

}  // namespace

Language WindowLanguage(const DesignedWindow& window) {
    return window.languageBase() == kJapaneseBase ? Language::Japanese : Language::English;
}

QString WindowFailureMessage(const DesignedWindow& window, Failure failure, const std::string& detail) {
    return QString::fromStdString(failureText(failure, WindowLanguage(window), detail));
}

void EnterWorkingFolder(DesignedWindow& window, const QString& folder) {
    if (!QDir::setCurrent(folder)) {
        MsgBox(&window, WindowFailureMessage(window, Failure::OpenWorkingFolder, NameBytes(folder)),
               MsgStyle::Critical);
    }
}

std::optional<ChosenInputFile> ChooseInputFile(DesignedWindow& window, const QString& workingFolder,
                                               const QString& filter) {
    cCommonDialog dlg;
    dlg.DialogTitle = window.text(text::kSelectInputFile);
    dlg.CancelError = true;
    dlg.hwnd = &window;
    dlg.flags = kOpenFlags;
    dlg.InitDir = workingFolder;
    dlg.Filter = filter;
    dlg.FilterIndex = 1;
    try {
        dlg.ShowOpen();
    } catch (const ShellError& e) {
        if (e.number() == kErrorUserCancelled) return std::nullopt;
        throw;
    }

    const int refusal = chosenFileRefusal(NamePath(dlg.Filename), NamePath(workingFolder));
    if (refusal != 0) {
        MsgBox(&window, window.text(refusal), MsgStyle::Critical);
        return std::nullopt;
    }
    QDir::setCurrent(workingFolder);
    return ChosenInputFile{NamePath(workingFolder) / NameBytes(dlg.FileTitle), NameBytes(dlg.FileTitle)};
}

void ReportReadFailure(DesignedWindow& window, const ReadFailure& failure, const std::string& fileName) {
    MsgBox(&window, QString::fromStdString(readFailureText(failure, fileName, WindowLanguage(window))),
           MsgStyle::Critical);
}

bool MayWriteInputFile(DesignedWindow& window, const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return true;
    if (MsgBox(&window, window.text(text::kOverwriteExistingFile), MsgStyle::YesNo) == MsgAnswer::Yes) return true;
    MsgBox(&window, window.text(text::kChangeFilename), MsgStyle::Information);
    return false;
}

void ShowHelpContents(const DesignedWindow& window) {
    cCommonDialog dlg;
    dlg.HelpCommand = kHelpContents;
    dlg.HelpFile = ProgramFolderFile(
        QString::fromLatin1(window.languageBase() == kJapaneseBase ? kHelpFileJapanese : kHelpFileEnglish));
    dlg.ShowHelp();
}

}  // namespace torvi::data_entry
