// The in-app help viewer: one window showing a help file (HTML of our own, UTF-8).
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace torvi {

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Loads a help file; returns 0, or the errno when it cannot be read.
    int openFile(const QString& path);
    QString currentFile() const { return file_; }
    QTextBrowser* browser() const { return browser_; }

    // The one viewer of the program (created on first use), or nullptr when none is open.
    static HelpViewer& instance();
    static HelpViewer* existing();

private:
    QTextBrowser* browser_;
    QString file_;
};

}  // namespace torvi
