// GCommonDialog: the system dialog layer under cCommonDialog. It builds the open or save record from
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

class GCommonDialog {
public:
    std::uint32_t APIReturn() const { return apiReturn_; }
    std::uint32_t ExtendedError() const { return extendedError_; }

    // The open dialog. In-out: fileName, fileTitle, readOnly, filter, filterIndex, flags.
    // True when a file was chosen; then the current directory is the chosen file's folder.
    bool apiGetOpenFileName2(QString& fileName, QString& fileTitle, bool fileMustExist, bool multiSelect,
                             bool& readOnly, bool hideReadOnly, QString& filter, std::int32_t& filterIndex,
                             const QString& initDir, const QString& dialogTitle, const QString& defaultExt,
                             QWidget* owner, std::int32_t& flags, std::intptr_t hInstance,
                             std::int32_t templateName);
    // The save dialog. In-out: fileName, fileTitle, filter, filterIndex, flags. The current
    // directory is left as it was.
    bool apiGetSaveFileName2(QString& fileName, QString& fileTitle, bool overwritePrompt, QString& filter,
                             std::int32_t& filterIndex, const QString& initDir, const QString& dialogTitle,
                             const QString& defaultExt, QWidget* owner, std::int32_t& flags,
                             std::intptr_t hInstance, std::int32_t templateName);

private:
    bool run(bool save, QString& fileName, QString& fileTitle, bool multiSelect, QString& filter,
             std::int32_t& filterIndex, const QString& initDir, const QString& dialogTitle,
             const QString& defaultExt, QWidget* owner, std::int32_t& flags, std::uint32_t sentFlags,
             std::intptr_t hInstance, std::int32_t templateName);

    std::uint32_t apiReturn_ = 0;
    std::uint32_t extendedError_ = 0;
};

}  // namespace torvi
