// Driving the program's own (Qt) file dialog offscreen, as a user would: a test arranges what to do once the
// modal dialog is open, then opens it. Used by the dialog layer's tests and by SAVE PICTURE's.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <memory>

#include "frontend/shell/dialogs/dialog_backend.h"
#include "frontend/shell/dialogs/qt_dialog_backend.h"
#include "tests/frontend/shell/shell_test_app.h"

namespace torvi::test {

// The dialog's name box.
inline QLineEdit* fileNameBox(QFileDialog& d) { return d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

// A name typed into the name box (as the user types: whether the box has the focus does not matter).
inline void typeFileName(QFileDialog& d, const QString& name) {
    QLineEdit* box = fileNameBox(d);
    ASSERT_NE(box, nullptr);
    box->setText(name);
}

// The dialog as the user meets it: its window active and the focus in its name box. Whether that has
// happened when a test first sees the dialog depends on the platform's timing, and it matters: with the
// focus in the box, QFileDialog::selectFile leaves the box's text as it is.
inline void focusFileNameBox(QFileDialog& d) {
    d.activateWindow();
    for (int i = 0; i < 100 && !fileNameBox(d)->hasFocus(); ++i) {
        QApplication::processEvents();
        fileNameBox(d)->setFocus(Qt::ActiveWindowFocusReason);
    }
    EXPECT_TRUE(fileNameBox(d)->hasFocus());
}

// Calls act on the modal file dialog once it is open, with the focus in its name box; rejects any dialog
// still open later, so that a failed test cannot hang.
inline void whenFileDialogOpens(std::function<void(QFileDialog&)> act) {
    auto* poll = new QTimer(&testApplication());
    QObject::connect(poll, &QTimer::timeout, poll, [poll, act] {
        if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            poll->deleteLater();
            poll->stop();
            focusFileNameBox(*d);
            act(*d);
        }
    });
    poll->start(10);
    QTimer::singleShot(10000, &testApplication(), [] {
        if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
    });
}

// Tests of the program's own dialogs, offscreen: the Qt backend in place of the one before, a scratch
// folder, and the current directory put back afterwards (an open dialog moves it).
class QtDialogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        testApplication();
        cwd = QDir::currentPath();
        previous = setDialogBackend(std::make_shared<QtDialogBackend>());
    }
    void TearDown() override {
        setDialogBackend(previous);
        QDir::setCurrent(cwd);
    }
    std::shared_ptr<DialogBackend> previous;
    QTemporaryDir dir;
    QString cwd;
};

}  // namespace torvi::test
