// Scripted dialogs for tests: every file dialog, help request and folder browser answers from a
// script and records what it was asked, so no test waits on a modal dialog.
#pragma once

#include "frontend/shell/dialogs/dialog_backend.h"

#include <QString>
#include <deque>
#include <optional>
#include <vector>

namespace torvi {

class ScriptedDialogBackend : public DialogBackend {
public:
    struct FileAnswer {
        enum class Kind { Choose, Cancel, Fail } kind = Kind::Cancel;
        QString path;                              // Choose: full path of the chosen file
        std::uint32_t extendedError = 0;           // Fail: the failure's code
        std::optional<std::uint32_t> returnFlags;  // Choose: the bits given back (default: the bits sent)
        int filterIndex = 0;                       // Choose: the entry chosen (0: the one sent)
    };
    void chooseFile(const QString& path, int filterIndex = 0) {
        fileAnswers.push_back({FileAnswer::Kind::Choose, path, 0, std::nullopt, filterIndex});
    }
    void cancelFile() { fileAnswers.push_back({FileAnswer::Kind::Cancel, {}, 0, std::nullopt, 0}); }
    void failFile(std::uint32_t extendedCode) {
        fileAnswers.push_back({FileAnswer::Kind::Fail, {}, extendedCode, std::nullopt, 0});
    }

    bool getOpenFileName(FileDialogRecord& record) override { return answer(record); }
    bool getSaveFileName(FileDialogRecord& record) override { return answer(record); }
    std::uint32_t extendedError() override { return lastExtendedError_; }

    struct HelpRequest {
        QWidget* owner;
        QString file;
        std::uint32_t command;
        std::uintptr_t data;
    };
    // Help succeeds when the help file exists, else fails with ENOENT; helpFailure forces an errno.
    HelpOutcome showHelp(QWidget* owner, const QString& helpFile, std::uint32_t command, std::uintptr_t data) override;

    std::optional<QString> browseForFolder(QWidget* owner, const QString& title, std::uint32_t flags) override;
    struct FolderAnswer {
        bool chosen;
        QString path;
    };
    void chooseFolder(const QString& path) { folderAnswers.push_back({true, path}); }
    void cancelFolder() { folderAnswers.push_back({false, QString()}); }

    std::deque<FileAnswer> fileAnswers;
    std::vector<FileDialogRecord> fileRequests;  // every record as the dialog received it
    std::vector<HelpRequest> helpRequests;
    std::optional<int> helpFailure;
    std::deque<FolderAnswer> folderAnswers;
    std::vector<QString> folderTitles;
    int unscripted = 0;  // dialogs opened with no answer left (answered as cancelled)

private:
    bool answer(FileDialogRecord& record);
    std::uint32_t lastExtendedError_ = 0;
};

// Installs a ScriptedDialogBackend for the lifetime of the object.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScopedScriptedDialogs(const ScopedScriptedDialogs&) = delete;
    ScopedScriptedDialogs& operator=(const ScopedScriptedDialogs&) = delete;
    ScriptedDialogBackend* operator->() { return backend_.get(); }
    ScriptedDialogBackend& operator*() { return *backend_; }

private:
    std::shared_ptr<ScriptedDialogBackend> backend_;
    std::shared_ptr<DialogBackend> previous_;
};

}  // namespace torvi
