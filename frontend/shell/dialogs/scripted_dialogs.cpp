/*
 * Answers file dialogs, help requests and folder browsers for tests from queues filled in advance,
 * recording each request before answering it. File and folder answers are taken one per request in
 * queue order. An empty queue counts the request in unscripted and answers as cancelled.
 * ScopedScriptedDialogs installs the backend when built and restores the previous one when
 * destroyed.
 */
#include "frontend/shell/dialogs/scripted_dialogs.h"

#include <QFileInfo>
#include <cerrno>

namespace torvi {

bool ScriptedDialogBackend::answer(FileDialogRecord& record) {
    fileRequests.push_back(record);
    // Cleared on every file request, so extendedError reports only a Fail of the latest dialog; a
    // cancel or a choice reads 0.
    lastExtendedError_ = 0;
    if (fileAnswers.empty()) {
        ++unscripted;
        return false;
    }
    const FileAnswer a = fileAnswers.front();
    fileAnswers.pop_front();
    switch (a.kind) {
        case FileAnswer::Kind::Cancel:
            return false;
        case FileAnswer::Kind::Fail:
            lastExtendedError_ = a.extendedError;
            return false;
        case FileAnswer::Kind::Choose:
            break;
    }
    // Each buffer ends with a NUL after its text: for path "/w/a.dat", fileBuffer is "/w/a.dat\0"
    // and titleBuffer is "a.dat\0".
    record.fileBuffer = a.path + QChar(u'\0');
    record.titleBuffer = QFileInfo(a.path).fileName() + QChar(u'\0');
    if (a.returnFlags) record.flags = *a.returnFlags;
    if (a.filterIndex > 0) record.filterIndex = a.filterIndex;
    return true;
}

DialogBackend::HelpOutcome ScriptedDialogBackend::showHelp(QWidget* owner, const QString& helpFile,
                                                           std::uint32_t command, std::uintptr_t data) {
    helpRequests.push_back({owner, helpFile, command, data});
    if (helpFailure) return {false, *helpFailure};
    if (!QFileInfo(helpFile).isFile()) return {false, ENOENT};
    return {};
}

std::optional<QString> ScriptedDialogBackend::browseForFolder(QWidget*, const QString& title, std::uint32_t) {
    folderTitles.push_back(title);
    if (folderAnswers.empty()) {
        ++unscripted;
        return std::nullopt;
    }
    const FolderAnswer a = folderAnswers.front();
    folderAnswers.pop_front();
    if (!a.chosen) return std::nullopt;
    return a.path;
}

ScopedScriptedDialogs::ScopedScriptedDialogs()
    : backend_(std::make_shared<ScriptedDialogBackend>()), previous_(setDialogBackend(backend_)) {}

ScopedScriptedDialogs::~ScopedScriptedDialogs() { setDialogBackend(previous_); }

}  // namespace torvi
