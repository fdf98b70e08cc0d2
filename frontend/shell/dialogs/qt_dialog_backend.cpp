/*
 * Implements the program's dialog backend with Qt's non-native QFileDialog. It reads the
 * NUL-separated FileDialogRecord built by the dialog layer and writes the choice back in the same
 * form. Open and save share run: flag bits pick the accept and file modes, and the converted
 * filter becomes Qt name filters. The chosen names are packed as one path, or as a folder followed
 * by names for several files. Help requests open or close the single HelpViewer, and the folder
 * browser returns a cleaned directory path.
 */
#include "frontend/shell/dialogs/qt_dialog_backend.h"

#include "frontend/shell/dialogs/help_viewer.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>

namespace torvi {
namespace {

const QChar kNul(u'\0');

QString upToNul(const QString& buffer) {
    const qsizetype n = buffer.indexOf(kNul);
    return n < 0 ? buffer : buffer.left(n);
}

bool nameHoldsWildcard(const QString& name) {
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

// Qt's file dialog, taking a name as the platform's dialog takes it: a name that holds a wildcard ("*.bmp",
// the name SAVE PICTURE offers) names no file but the files to list. Accepting it lists the names that
// match it (separated by ";" for several) and keeps the dialog open; nothing is chosen.
class FileDialog : public QFileDialog {
public:
    using QFileDialog::QFileDialog;

    // Only the first selected name holding a wildcard is applied. Returning without
    // QFileDialog::accept keeps exec running with the new listing.
    void accept() override {
        const QStringList files = selectedFiles();
        for (const QString& file : files) {
            const QString name = QFileInfo(file).fileName();
            if (!nameHoldsWildcard(name)) continue;
            QStringList patterns;
            // Example: "*.bmp; *.png" yields the patterns *.bmp and *.png.
            for (const QString& p : name.split(QLatin1Char(';'), Qt::SkipEmptyParts)) patterns.append(p.trimmed());
            if (auto* model = findChild<QFileSystemModel*>()) model->setNameFilters(patterns);
            return;
        }
        // No wildcard in any selected name: the dialog closes as usual.
        QFileDialog::accept();
    }
};

}  // namespace

QStringList qtNameFilters(const QString& convertedFilter) {
    QStringList filters;
    const QStringList parts = convertedFilter.split(kNul);
    // Example: "Text\0*.txt;*.log\0\0" gives "Text (*.txt *.log)", while "Text (*.txt)\0*.txt\0\0"
    // stays "Text (*.txt)". A null filter splits into one empty part and gives no filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString& description = parts[i];
        if (description.isEmpty()) break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A description that already ends with its patterns in brackets is taken as it stands.
        if (description.endsWith(QLatin1Char('(') + patterns + QLatin1Char(')')))
            filters.append(description);
        else
            filters.append(description + QStringLiteral(" (") + patterns + QLatin1Char(')'));
    }
    return filters;
}

// Open and save share one path; record.save decides the mode.
bool QtDialogBackend::getOpenFileName(FileDialogRecord& record) { return run(record); }
bool QtDialogBackend::getSaveFileName(FileDialogRecord& record) { return run(record); }

bool QtDialogBackend::run(FileDialogRecord& record) {
    // A null or empty initial folder means the current directory.
    const QString folder = record.initialDir.isEmpty() ? QDir::currentPath() : record.initialDir;
    FileDialog dialog(record.owner, record.dialogTitle, folder);
    dialog.setObjectName(QStringLiteral("TorviFileDialog"));
    // Keeps Qt's widget-based dialog, whose file-system model FileDialog::accept looks up.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (record.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // Qt asks before overwriting unless DontConfirmOverwrite is set, so the option is the
        // negation of OverwritePrompt.
        dialog.setOption(QFileDialog::DontConfirmOverwrite, !(record.flags & OpenFlag::OverwritePrompt));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        // AllowMultiSelect outranks FileMustExist; with neither bit, an open dialog accepts any
        // name.
        if (record.flags & OpenFlag::AllowMultiSelect)
            dialog.setFileMode(QFileDialog::ExistingFiles);
        else if (record.flags & OpenFlag::FileMustExist)
            dialog.setFileMode(QFileDialog::ExistingFile);
        else
            dialog.setFileMode(QFileDialog::AnyFile);
    }
    if (!record.defaultExt.isEmpty()) dialog.setDefaultSuffix(record.defaultExt);
    const QStringList filters = qtNameFilters(record.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // filterIndex counts from 1. Out of range, the filter Qt selects by default stays.
        if (record.filterIndex >= 1 && record.filterIndex <= filters.size())
            dialog.selectNameFilter(filters[record.filterIndex - 1]);
    }
    // Taken up to the first NUL, so the padding never reaches Qt.
    const QString offered = upToNul(record.fileBuffer);
    if (!offered.isEmpty()) dialog.selectFile(offered);

    if (dialog.exec() != QDialog::Accepted) return false;
    const QStringList files = dialog.selectedFiles();
    // An accepted dialog with no selection still counts as nothing chosen.
    if (files.isEmpty()) return false;

    QString chosen;
    // Example: one file gives its native path and a NUL. a.txt and b.txt in /d give
    // "/d\0a.txt\0b.txt\0\0", with the folder taken from the first file.
    if (files.size() == 1) {
        chosen = QDir::toNativeSeparators(files.first()) + kNul;
    } else {
        chosen = QFileInfo(files.first()).absolutePath() + kNul;
        for (const QString& f : files) chosen += QFileInfo(f).fileName() + kNul;
        chosen += kNul;
    }
    record.fileBuffer = chosen;
    // The title is always the first file's name, even when several files were chosen.
    record.titleBuffer = QFileInfo(files.first()).fileName() + kNul;
    const qsizetype filterIndex = filters.indexOf(dialog.selectedNameFilter());
    // Written back as a 1-based index only when Qt's selected filter is one of the built list;
    // otherwise the index that was sent stays.
    if (filterIndex >= 0) record.filterIndex = static_cast<int>(filterIndex) + 1;
    return true;
}

DialogBackend::HelpOutcome QtDialogBackend::showHelp(QWidget*, const QString& helpFile, std::uint32_t command,
                                                     std::uintptr_t) {
    // Quit only closes a viewer that exists and reports success even when none does; the help file
    // is not read.
    if (command == HelpCommandCode::Quit) {
        if (HelpViewer* viewer = HelpViewer::existing()) viewer->close();
        return {};
    }
    // Every other command loads helpFile the same way, and the data argument is not used.
    HelpViewer& viewer = HelpViewer::instance();
    // A read failure returns ok false with openFile's errno, and the viewer is not shown.
    if (const int error = viewer.openFile(helpFile)) return {false, error};
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
    return {};
}

std::optional<QString> QtDialogBackend::browseForFolder(QWidget* owner, const QString& title, std::uint32_t) {
    // Starts in the current directory; the flags argument is ignored.
    QFileDialog dialog(owner, title, QDir::currentPath());
    dialog.setObjectName(QStringLiteral("TorviFolderBrowser"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    // cleanPath removes "." and ".." parts and any trailing separator. A cancel or an empty
    // selection gives nullopt.
    return QDir::cleanPath(dialog.selectedFiles().first());
}

}  // namespace torvi
