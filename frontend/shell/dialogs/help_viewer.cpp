/*
 * Provides the help window: a top-level widget holding a margin-less QTextBrowser, kept as one
 * instance through a QPointer that becomes null once the widget is destroyed. openFile reads the
 * file and refuses directories. It then resolves relative references against the file's folder and
 * shows the UTF-8 text as HTML, after joinJapaneseLines has removed line breaks that would
 * otherwise render as blanks inside Japanese text.
 */
#include "frontend/shell/dialogs/help_viewer.h"

#include "frontend/shell/files/file_helpers.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cerrno>

namespace torvi {
namespace {

QPointer<HelpViewer>& theViewer() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

}  // namespace

HelpViewer::HelpViewer(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("TORVI Help"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    browser_->setOpenExternalLinks(false);
    resize(720, 560);
}

QString joinJapaneseLines(const QString& html) {
    QString out;
    out.reserve(html.size());
    for (qsizetype i = 0; i < html.size(); ++i) {
        if (html[i] != QLatin1Char('\n')) {
            out += html[i];
            continue;
        }
        qsizetype before = out.size();
        while (before > 0 && (out[before - 1] == QLatin1Char(' ') || out[before - 1] == QLatin1Char('\r'))) --before;
        qsizetype after = i + 1;
        while (after < html.size() && html[after] == QLatin1Char(' ')) ++after;
        const QChar last = before > 0 ? out[before - 1] : QChar();
        const QChar next = after < html.size() ? html[after] : QChar();
        const bool japaneseBefore = last.unicode() > 0x7F;
        const bool japaneseAfter = next.unicode() > 0x7F && !(last.isLetterOrNumber() && last.unicode() <= 0x7F);
        // Examples: a Japanese character, a break, then a Japanese character join with no blank.
        // "abc", a break, then a Japanese character keeps the break, because an ASCII letter
        // precedes it. A break followed by another break or by the end of the text is kept.
        if ((japaneseBefore && next != QLatin1Char('\n') && !next.isNull()) || japaneseAfter) {
            out.truncate(before);
            // i lands on the last skipped blank, so the loop's increment continues at the next
            // character.
            i = after - 1;
        } else {
            out += html[i];
        }
    }
    return out;
}

int HelpViewer::openFile(const QString& path) {
    QByteArray content;
    if (const int error = readFileContent(path, content)) return error;
    // A path that readFileContent accepts but which is a directory is still refused with EISDIR.
    if (QFileInfo(path).isDir()) return EISDIR;
    // Relative images and links in the help file resolve against its folder.
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setHtml(joinJapaneseLines(QString::fromUtf8(content)));
    setWindowTitle(QFileInfo(path).fileName());
    return 0;
}

HelpViewer& HelpViewer::instance() {
    if (!theViewer()) theViewer() = new HelpViewer();
    return *theViewer();
}

HelpViewer* HelpViewer::existing() { return theViewer().data(); }

}  // namespace torvi
