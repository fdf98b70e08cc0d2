// The in-app help viewer: one window showing a help file (HTML of our own, UTF-8).
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace torvi {

// The help text as HTML shows it: a line break becomes a blank, which a Japanese sentence has none of.
// Drops the line breaks (with the blanks around them) that follow a Japanese character, or that come
// before one after anything but an ASCII letter or digit.
QString joinJapaneseLines(const QString& html);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* parent = nullptr);
    // Loads a help file; returns 0, or the errno when it cannot be read.
    int openFile(const QString& path);
    QTextBrowser* browser() const { return browser_; }

    // The one viewer of the program (created on first use), or nullptr when none is open.
    static HelpViewer& instance();
    static HelpViewer* existing();

private:
    QTextBrowser* browser_;
};

}  // namespace torvi
