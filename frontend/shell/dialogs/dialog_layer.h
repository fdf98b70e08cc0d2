// DialogLayer: the system dialog layer under CommonDialog. It builds the open or save record from
// the facade's values (flag bits, filter with NUL separators, name buffers), runs the installed
// dialog backend and turns what comes back into texts and numbers.
#pragma once

#include <QString>
#include <cstdint>

class QWidget;

namespace torvi {

inline constexpr int kFileBufferSize = 260;
inline constexpr int kMultiFileBufferSize = 8192;

// "|" and ":" become NUL, two NULs are appended; a null filter stays null.
QString convertDialogFilter(const QString& filter);
// Entry index (from 1) of a converted filter as description, NUL, pattern; empty when out of range.
QString chosenFilterEntry(const QString& convertedFilter, int index);

class DialogLayer {
public:
    std::uint32_t extendedError() const { return extendedError_; }

    // The open dialog. In-out: fileName, fileTitle, readOnly, filter, filterIndex, flags.
    // True when a file was chosen; then the current directory is the chosen file's folder.
    bool runOpenDialog(QString& fileName, QString& fileTitle, bool fileMustExist, bool multiSelect, bool& readOnly,
                       bool hideReadOnly, QString& filter, std::int32_t& filterIndex, const QString& initDir,
                       const QString& dialogTitle, const QString& defaultExt, QWidget* owner, std::int32_t& flags);
    // The save dialog. In-out: fileName, fileTitle, filter, filterIndex, flags. The current
    // directory is left as it was.
    bool runSaveDialog(QString& fileName, QString& fileTitle, bool overwritePrompt, QString& filter,
                       std::int32_t& filterIndex, const QString& initDir, const QString& dialogTitle,
                       const QString& defaultExt, QWidget* owner, std::int32_t& flags);

private:
    bool run(bool save, QString& fileName, QString& fileTitle, bool multiSelect, QString& filter,
             std::int32_t& filterIndex, const QString& initDir, const QString& dialogTitle, const QString& defaultExt,
             QWidget* owner, std::int32_t& flags, std::uint32_t sentFlags);

    std::uint32_t extendedError_ = 0;
};

}  // namespace torvi
