/*
 * A top-level window that shows one HTML help file at a time. openFile reads the file's bytes with
 * POSIX calls, decodes them as UTF-8 and hands them to a QTextBrowser whose search path is the
 * file's folder. instance() creates the one shared viewer on first use, and again after it has
 * been destroyed; existing() only reports it and is null when there is none.
 */
#include "frontend/shell/help_viewer.h"

#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace torvi {
namespace {

// The QPointer turns null when the viewer is deleted, so instance() then builds a new one rather
// than returning a dangling object.
QPointer<HelpViewer>& theViewer() {
    static QPointer<HelpViewer> viewer;
    return viewer;
}

// Reads a whole file; returns 0 or the errno.
int readFile(const QString& path, QByteArray& content) {
    if (path.isEmpty()) return ENOENT;
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            // A read interrupted by a signal is retried, so only a real read failure ends the loop
            // with its errno.
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return error;
        }
        content.append(buffer, static_cast<qsizetype>(n));
    }
    ::close(fd);
    return 0;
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

int HelpViewer::openFile(const QString& path) {
    QByteArray content;
    if (const int error = readFile(path, content)) return error;
    // This is checked only after the read, so an error from opening or reading the path is what
    // gets returned.
    if (QFileInfo(path).isDir()) return EISDIR;
    file_ = path;
    // Relative links and images in the help page resolve against the folder of the file that was
    // opened.
    browser_->setSearchPaths({QFileInfo(path).absolutePath()});
    browser_->setHtml(QString::fromUtf8(content));
    setWindowTitle(QFileInfo(path).fileName());
    return 0;
}

HelpViewer& HelpViewer::instance() {
    if (!theViewer()) theViewer() = new HelpViewer();
    return *theViewer();
}

HelpViewer* HelpViewer::existing() { return theViewer().data(); }

}  // namespace torvi
