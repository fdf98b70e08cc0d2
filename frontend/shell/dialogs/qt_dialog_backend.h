// The program's dialogs: Qt's own (non-native) file dialog, a folder browser and the in-app help
// viewer. The file dialog takes a name holding a wildcard as the platform's does: it lists the files that
// match and stays open. Tests drive these dialogs through QApplication::activeModalWidget().
#pragma once

#include "frontend/shell/dialogs/dialog_backend.h"

#include <QStringList>

namespace torvi {

// The Qt name filters of a converted dialog filter ("description (patterns)", patterns separated by
// blanks), in entry order.
QStringList qtNameFilters(const QString& convertedFilter);

class QtDialogBackend : public DialogBackend {
public:
    bool getOpenFileName(FileDialogRecord& record) override;
    bool getSaveFileName(FileDialogRecord& record) override;
    std::uint32_t extendedError() override { return 0; }
    HelpOutcome showHelp(QWidget* owner, const QString& helpFile, std::uint32_t command, std::uintptr_t data) override;
    std::optional<QString> browseForFolder(QWidget* owner, const QString& title, std::uint32_t flags) override;

private:
    bool run(FileDialogRecord& record);
};

}  // namespace torvi
