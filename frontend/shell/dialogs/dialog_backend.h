// The platform side of the file, folder and help dialogs. The system dialog layer (DialogLayer)
// talks to the installed backend: the Qt backend in the program, a scripted backend in tests.
#pragma once

#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

class QWidget;

namespace torvi {

// Dialog flag bits of the open and save dialogs.
namespace OpenFlag {
inline constexpr std::uint32_t ReadOnly = 0x1;
inline constexpr std::uint32_t OverwritePrompt = 0x2;
inline constexpr std::uint32_t HideReadOnly = 0x4;
inline constexpr std::uint32_t AllowMultiSelect = 0x200;
inline constexpr std::uint32_t PathMustExist = 0x800;
inline constexpr std::uint32_t FileMustExist = 0x1000;
inline constexpr std::uint32_t Explorer = 0x80000;
// What the windows' open and save dialogs pass: the folder and the file must exist (6144).
inline constexpr std::uint32_t FileAndPathMustExist = PathMustExist | FileMustExist;
}  // namespace OpenFlag

// Help viewer commands.
namespace HelpCommandCode {
inline constexpr std::uint32_t Context = 0x1;
inline constexpr std::uint32_t Quit = 0x2;
inline constexpr std::uint32_t Contents = 0x3;
inline constexpr std::uint32_t Finder = 0xB;       // 11: the contents window of the help file
inline constexpr std::uint32_t MultiKey = 0x201;   // 513: refused by the wrapper
inline constexpr std::uint32_t SetWinPos = 0x203;  // 515: refused by the wrapper
}  // namespace HelpCommandCode

// The record of one open or save dialog, as the dialog layer fills it and the backend returns it.
struct FileDialogRecord {
    bool save = false;
    QWidget* owner = nullptr;
    // Filter entries: description, NUL, pattern, NUL, ..., and one more NUL. Null: no filter.
    QString filter;
    int filterIndex = 0;
    // File-name buffer: the offered name followed by NULs up to maxFile characters. On return: the
    // chosen full path up to its first NUL, or, with several files, the folder and each file, each
    // followed by a NUL.
    QString fileBuffer;
    int maxFile = 0;
    QString titleBuffer;  // on return: the chosen file's name up to its first NUL
    int maxFileTitle = 0;
    QString initialDir;       // null: none
    QString dialogTitle;      // null: none
    QString defaultExt;       // null: none, a name typed without extension stays so
    std::uint32_t flags = 0;  // the bits sent; on return, the bits as the dialog gives them back
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    // Runs the dialog; true when a file was chosen (record updated), false when nothing was chosen.
    virtual bool getOpenFileName(FileDialogRecord& record) = 0;
    virtual bool getSaveFileName(FileDialogRecord& record) = 0;
    // After a dialog that chose nothing: 0 for a cancellation, otherwise the failure's code.
    virtual std::uint32_t extendedError() = 0;

    struct HelpOutcome {
        bool ok = true;
        int lastError = 0;  // errno of the failure
    };
    // Opens the help viewer on a help file with a command and its data.
    virtual HelpOutcome showHelp(QWidget* owner, const QString& helpFile, std::uint32_t command,
                                 std::uintptr_t data) = 0;

    // The folder browser: the chosen folder's path, or nothing when cancelled.
    virtual std::optional<QString> browseForFolder(QWidget* owner, const QString& title, std::uint32_t flags) = 0;
};

// Installs a backend (nullptr: back to the Qt backend); returns the one installed before.
std::shared_ptr<DialogBackend> setDialogBackend(std::shared_ptr<DialogBackend> backend);
DialogBackend& currentDialogBackend();

}  // namespace torvi
