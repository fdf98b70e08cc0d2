/*
 * Turns the facade's open and save arguments into a FileDialogRecord, runs it through the
 * installed backend, and writes the result back into the caller's in-out references. runOpenDialog
 * and runSaveDialog only choose the flag bits to send. run pads the name buffers and converts the
 * filter to its NUL-separated form. On return, run either clears every output and keeps the
 * backend's extended error, or cuts the names at their first NUL and picks out the chosen filter
 * entry. A successful open dialog also changes the process's current directory.
 */
#include "frontend/shell/dialogs/dialog_layer.h"

#include "frontend/shell/dialogs/dialog_backend.h"

#include <QDir>
#include <QFileInfo>

namespace torvi {
namespace {

const QChar kNul(u'\0');

// A name followed by NULs up to size characters; a longer name makes the buffer grow (no fixed limit
// on path lengths).
QString padded(const QString& text, int size) {
    QString buffer = text;
    // Example: "a.txt" with size 260 gives 260 characters, the name and 255 NULs. A 300-character
    // name gives 301 characters, so at least one NUL always follows the name.
    const qsizetype length = std::max<qsizetype>(size, text.size() + 1);
    buffer.append(QString(length - text.size(), kNul));
    return buffer;
}

QString upToNul(const QString& buffer) {
    const qsizetype n = buffer.indexOf(kNul);
    // A buffer with no NUL comes back whole.
    return n < 0 ? buffer : buffer.left(n);
}

// The names an open dialog for several files gives back: the whole buffer (folder, NUL, each file,
// NUL) without the padding after it.
QString chosenNames(const QString& fileBuffer) {
    QString names = fileBuffer;
    while (names.endsWith(kNul) && names.size() > 1 && names.at(names.size() - 2) == kNul) names.chop(1);
    return names;
}

// As the platform's open dialog did: the chosen file's folder becomes the current directory.
void enterFolderOfChosenFile(const QString& fileBuffer) {
    // With several files the buffer starts with the folder, so that folder itself becomes current.
    // With one file, its parent folder does.
    const QFileInfo chosenItem(upToNul(fileBuffer));
    QDir::setCurrent(chosenItem.isDir() ? chosenItem.absoluteFilePath() : chosenItem.absolutePath());
}

}  // namespace

QString convertDialogFilter(const QString& filter) {
    // A null filter stays null, so the backend gets no filter. An empty but non-null one becomes
    // two NULs.
    if (filter.isNull()) return QString();
    QString out;
    out.reserve(filter.size() + 2);
    // Example: "Text|*.txt" and "Text:*.txt" both become "Text\0*.txt\0\0".
    for (QChar c : filter) out.append(c == u'|' || c == u':' ? kNul : c);
    out.append(kNul);
    out.append(kNul);
    return out;
}

QString chosenFilterEntry(const QString& convertedFilter, int index) {
    // Gives an empty, non-null string for an empty filter or an index of 0 or below.
    if (convertedFilter.isEmpty() || index < 1) return QStringLiteral("");
    // Entries are description, NUL, pattern, NUL; the list ends at an empty description.
    const QStringList parts = convertedFilter.split(kNul);
    int entry = 0;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty()) break;
        if (++entry == index) return parts[i] + kNul + parts[i + 1];
    }
    return QStringLiteral("");
}

bool DialogLayer::runOpenDialog(QString& fileName, QString& fileTitle, bool fileMustExist, bool multiSelect,
                                bool& readOnly, bool hideReadOnly, QString& filter, std::int32_t& filterIndex,
                                const QString& initDir, const QString& dialogTitle, const QString& defaultExt,
                                QWidget* owner, std::int32_t& flags) {
    std::uint32_t sent = 0;
    if (readOnly) sent |= OpenFlag::ReadOnly;
    if (hideReadOnly) sent |= OpenFlag::HideReadOnly;
    if (fileMustExist) sent |= OpenFlag::FileMustExist;
    // Multi-select sends Explorer alongside AllowMultiSelect. The Qt backend reads only
    // AllowMultiSelect.
    if (multiSelect) sent |= OpenFlag::AllowMultiSelect | OpenFlag::Explorer;
    const bool chosen = run(false, fileName, fileTitle, multiSelect, filter, filterIndex, initDir, dialogTitle,
                            defaultExt, owner, flags, sent);
    // readOnly changes only on success, from the ReadOnly bit the backend hands back. After a
    // cancel it keeps the caller's value, even though flags is reset to 0.
    if (chosen) readOnly = (static_cast<std::uint32_t>(flags) & OpenFlag::ReadOnly) != 0;
    return chosen;
}

bool DialogLayer::runSaveDialog(QString& fileName, QString& fileTitle, bool overwritePrompt, QString& filter,
                                std::int32_t& filterIndex, const QString& initDir, const QString& dialogTitle,
                                const QString& defaultExt, QWidget* owner, std::int32_t& flags) {
    // A save dialog always hides the read-only box and never sends ReadOnly, FileMustExist or the
    // multi-select bits.
    std::uint32_t sent = OpenFlag::HideReadOnly;
    if (overwritePrompt) sent |= OpenFlag::OverwritePrompt;
    return run(true, fileName, fileTitle, false, filter, filterIndex, initDir, dialogTitle, defaultExt, owner, flags,
               sent);
}

bool DialogLayer::run(bool save, QString& fileName, QString& fileTitle, bool multiSelect, QString& filter,
                      std::int32_t& filterIndex, const QString& initDir, const QString& dialogTitle,
                      const QString& defaultExt, QWidget* owner, std::int32_t& flags, std::uint32_t sentFlags) {
    // Cleared first, so a successful run reports 0 rather than the previous dialog's error.
    extendedError_ = 0;

    FileDialogRecord record;
    record.save = save;
    record.owner = owner;
    record.filter = convertDialogFilter(filter);
    record.filterIndex = filterIndex;
    // An open dialog with multi-select gets a title buffer as large as its file buffer, while a
    // save dialog's title buffer is always kFileBufferSize. maxFile and maxFileTitle record the
    // padded sizes, which exceed the constants when the offered text is longer.
    const int size = multiSelect ? kMultiFileBufferSize : kFileBufferSize;
    record.fileBuffer = padded(fileName, size);
    record.maxFile = static_cast<int>(record.fileBuffer.size());
    record.titleBuffer = padded(fileTitle, save ? kFileBufferSize : size);
    record.maxFileTitle = static_cast<int>(record.titleBuffer.size());
    record.initialDir = initDir;
    record.dialogTitle = dialogTitle;
    record.defaultExt = defaultExt;
    record.flags = sentFlags;

    DialogBackend& backend = currentDialogBackend();
    const bool chosen = save ? backend.getSaveFileName(record) : backend.getOpenFileName(record);

    // Nothing chosen: every in-out value is reset, with filterIndex set to -1 for open and 0 for
    // save.
    if (!chosen) {
        extendedError_ = backend.extendedError();
        fileName = QStringLiteral("");
        fileTitle = QStringLiteral("");
        filter = QStringLiteral("");
        flags = 0;
        filterIndex = save ? 0 : -1;
        return false;
    }

    // With multi-select, the whole NUL-separated list goes back as fileName and fileTitle keeps
    // the caller's value. Otherwise both names are cut at their first NUL.
    if (multiSelect && !save) {
        fileName = chosenNames(record.fileBuffer);
    } else {
        fileName = upToNul(record.fileBuffer);
        fileTitle = upToNul(record.titleBuffer);
    }
    flags = static_cast<std::int32_t>(record.flags);
    filterIndex = record.filterIndex;
    // filter becomes only the chosen entry, e.g. "B\0*.b" for index 2, or an empty string when the
    // index matches no entry.
    filter = chosenFilterEntry(record.filter, record.filterIndex);

    // A save dialog leaves the current directory as it was.
    if (!save) enterFolderOfChosenFile(record.fileBuffer);
    return true;
}

}  // namespace torvi
