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

int HelpViewer::openFile(const QString& path) {
    QByteArray content;
    if (const int error = ReadFileBytes(path, content)) return error;
    if (QFileInfo(path).isDir()) return EISDIR;
    file_ = path;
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
