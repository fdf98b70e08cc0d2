// The program's windows as ProgramWindows wires them: NEXT of the initial-setting window opens the
// window of the objective, each window reads the language, the unit system and the working folder of
// the windows before it, TO GRAPHICS opens the graphics window over the graphics data window, and
// PREVIOUS shows the earlier window again and unloads the one it leaves. The later windows are driven
// by the captions of their buttons, as a user finds them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QLineEdit>
#include <QScrollBar>
#include <memory>

#include "frontend/app/program_windows.h"
#include "frontend/data_entry/unit_system.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/dialogs/scripted_dialogs.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/texts/language_base.h"
#include "tests/frontend/shell/linked_program_folder.h"
#include "tests/frontend/shell/program_start_support.h"
#include "tests/frontend/shell/scratch_folder.h"
#include "tests/frontend/shell/shell_test_app.h"

namespace torvi {
namespace {

QString Q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

QByteArray readWhole(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The button or option of a window that shows caption, or nullptr.
QAbstractButton* captioned(const QWidget& window, const char* caption) {
    for (QAbstractButton* b : window.findChildren<QAbstractButton*>()) {
        if (b->text() == QLatin1String(caption)) return b;
    }
    return nullptr;
}

void clickCaptioned(const QWidget& window, const char* caption) {
    QAbstractButton* button = captioned(window, caption);
    ASSERT_NE(button, nullptr) << "no button " << caption;
    button->click();
}

// The first designed control of a kind, in the order the window created them.
template <class W>
W* firstControl(const DesignedWindow& window, ControlKind kind) {
    for (int i = 0; i < window.controlCount(); ++i) {
        if (window.controlAt(i).kind == kind) return qobject_cast<W*>(window.controlAt(i).widget.data());
    }
    return nullptr;
}

// The frames of a window show their own background inside their line: along the row just above the
// frame's bottom line, where no control of the designs reaches, every pixel but those of the line's
// corners is the frame's background, not the faint grey the platform style lays over a frame's inside.
void expectFramesShowTheirBackground(QWidget& window) {
    const QList<QGroupBox*> frames = window.findChildren<QGroupBox*>();
    EXPECT_FALSE(frames.isEmpty()) << window.objectName().toStdString();
    for (QGroupBox* frame : frames) {
        const QColor background = frame->palette().color(QPalette::Window);
        const QImage image = frame->grab().toImage();
        const int y = image.height() - 4;
        int other = 0;
        for (int x = 6; x < image.width() - 6; ++x) other += QColor(image.pixel(x, y)) != background;
        EXPECT_EQ(other, 0) << frame->objectName().toStdString() << " at y " << y << ": "
                            << QColor(image.pixel(image.width() / 2, y)).name().toStdString();
    }
}

std::string enabling(const GraphicsDataWindow& window) {
    std::string s;
    for (bool on : window.workflowState().enabled) s += on ? '1' : '0';
    return s;
}

class ProgramWindowsTest : public test::ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        test::testApplication();
        setProgramFolder(programs_.path());
    }
    void TearDown() override {
        windows_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QDir::setCurrent(QDir::tempPath());
        setProgramFolder(QString());
        ScratchFolder::TearDown();
    }

    // The start-up window in English, the initial-setting window with the scratch folder and a unit system.
    InitialSettingWindow& toInitialSetting(int unitSystem) {
        InitialSettingWindow& setting = test::startUpToInitialSetting(*windows_, false, *dialogs_, Q(folder()));
        setting.unitOption(unitSystem)->click();
        return setting;
    }

    test::LinkedProgramFolder programs_;
    ScopedScriptedMessageBoxes boxes_;
    ScopedScriptedDialogs dialogs_;
    std::unique_ptr<ProgramWindows> windows_ = std::make_unique<ProgramWindows>();
};

TEST_F(ProgramWindowsTest, TheLaterWindowsReadTheChoicesOfTheEarlierOnes) {
    ProgramWindows& windows = *windows_;
    EXPECT_EQ(windows.chosenLanguageBase(), 0);
    EXPECT_EQ(windows.chosenUnitSystem(), 0);
    EXPECT_EQ(windows.shownWorkingFolder(), "");
    toInitialSetting(data_entry::kUnitsKgfToMpa);
    EXPECT_EQ(windows.chosenLanguageBase(), kEnglishBase);
    EXPECT_EQ(windows.chosenUnitSystem(), data_entry::kUnitsKgfToMpa);
    EXPECT_EQ(windows.shownWorkingFolder(), Q(folder()));
    EXPECT_EQ(windows.windowAfterSetting(NextWindow::None), nullptr);
    EXPECT_FALSE(windows.analysisWindow.isLoaded());
    EXPECT_FALSE(windows.graphicsDataWindow.isLoaded());
}

TEST_F(ProgramWindowsTest, EveryFrameOfEveryWindowShowsItsOwnBackground) {
    ProgramWindows& windows = *windows_;
    toInitialSetting(data_entry::kUnitsKnMpa);
    const std::vector<QWidget*> shown = {&windows.versionWindow.get(),      &windows.initialSettingWindow.get(),
                                         &windows.analysisWindow.get(),     &windows.resultViewer.get(),
                                         &windows.graphicsDataWindow.get(), &windows.graphicsWindow.get()};
    for (QWidget* window : shown) {
        window->show();
        expectFramesShowTheirBackground(*window);
    }
    expectFramesShowTheirBackground(windows.startupWindow.get());
}

TEST_F(ProgramWindowsTest, NextOpensTheWindowOfTheObjectiveAndPreviousUnloadsIt) {
    ProgramWindows& windows = *windows_;
    InitialSettingWindow& setting = toInitialSetting(data_entry::kUnitsKgf);
    setting.graphicsOption()->click();
    setting.nextButton()->click();
    GraphicsDataWindow* f = windows.graphicsDataWindow.ifLoaded();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(setting.isVisible());
    EXPECT_EQ(f->unitSystem(), data_entry::kUnitsKgf);
    EXPECT_EQ(f->workingFolder(), Q(folder()));
    EXPECT_TRUE(boxes_->shown.empty());

    // TO GRAPHICS shows the graphics window over the data window.
    QAbstractButton* toGraphics = captioned(*f, "TO GRAPHICS");
    ASSERT_NE(toGraphics, nullptr);
    toGraphics->setEnabled(true);
    toGraphics->click();
    ASSERT_NE(windows.graphicsWindow.ifLoaded(), nullptr);
    EXPECT_TRUE(windows.graphicsWindow.ifLoaded()->isVisible());
    EXPECT_FALSE(f->isVisible());
    windows.graphicsWindow.unload();
    showAndRaise(*f);

    // PREVIOUS unloads the data window; the next NEXT loads it afresh.
    QScrollBar* layerCount = firstControl<QScrollBar>(*f, ControlKind::ScrollBar);
    QLineEdit* fileName = firstControl<QLineEdit>(*f, ControlKind::TextBox);
    ASSERT_NE(layerCount, nullptr);
    ASSERT_NE(fileName, nullptr);
    clickCaptioned(*f, "NEW DATA");
    layerCount->setValue(4);
    fileName->setText(QStringLiteral("kept.ven"));
    EXPECT_NE(f->dataView().layerCountCaption, "0");
    clickCaptioned(*f, "PREVIOUS");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.graphicsDataWindow.ifLoaded(), nullptr);
    EXPECT_TRUE(setting.isVisible());

    setting.nextButton()->click();
    GraphicsDataWindow* again = windows.graphicsDataWindow.ifLoaded();
    ASSERT_NE(again, nullptr);
    layerCount = firstControl<QScrollBar>(*again, ControlKind::ScrollBar);
    fileName = firstControl<QLineEdit>(*again, ControlKind::TextBox);
    ASSERT_NE(layerCount, nullptr);
    ASSERT_NE(fileName, nullptr);
    EXPECT_EQ(again->dataView().layerCountCaption, "0");
    EXPECT_EQ(layerCount->value(), 0);
    EXPECT_EQ(fileName->text(), "");
    EXPECT_EQ(enabling(*again), "10100001000");
    clickCaptioned(*again, "PREVIOUS");

    // The analysis objective opens the analysis window.
    setting.analysisOption()->click();
    setting.nextButton()->click();
    ASSERT_NE(windows.analysisWindow.ifLoaded(), nullptr);
    EXPECT_TRUE(windows.analysisWindow.ifLoaded()->isVisible());
    EXPECT_EQ(windows.analysisWindow.ifLoaded()->unitSystem(), data_entry::kUnitsKgf);
    EXPECT_EQ(windows.analysisWindow.ifLoaded()->workingFolder(), Q(folder()));
}

TEST_F(ProgramWindowsTest, ToGraphicsOpensTheWindowOverTheDataWindowAndPreviousComesBack) {
    ProgramWindows& windows = *windows_;
    InitialSettingWindow& setting = toInitialSetting(data_entry::kUnitsKnMpa);
    setting.graphicsOption()->click();
    const QString builtSettings = QStringLiteral(TORVI_PROGRAM_DIR "/torvi_px.ini");
    const QByteArray builtSettingsBefore = readWhole(builtSettings);
    setting.nextButton()->click();
    GraphicsDataWindow* graphicsDataWindow = windows.graphicsDataWindow.ifLoaded();
    ASSERT_NE(graphicsDataWindow, nullptr);
    // NEXT keeps the settings in the test's own program folder, never in the built program's.
    EXPECT_TRUE(QFile::exists(programs_.filePath(QStringLiteral("torvi_px.ini"))));
    EXPECT_EQ(readWhole(builtSettings), builtSettingsBefore);

    QAbstractButton* toGraphics = captioned(*graphicsDataWindow, "TO GRAPHICS");
    ASSERT_NE(toGraphics, nullptr);
    toGraphics->setEnabled(true);
    toGraphics->click();
    GraphicsWindow* graphicsWindow = windows.graphicsWindow.ifLoaded();
    ASSERT_NE(graphicsWindow, nullptr);
    EXPECT_TRUE(graphicsWindow->isVisible());
    EXPECT_EQ(graphicsWindow->languageBase(), kEnglishBase);
    EXPECT_EQ(graphicsWindow->unitSystem(), data_entry::kUnitsKnMpa);
    EXPECT_EQ(graphicsWindow->workingFolder(), Q(folder()));
    EXPECT_EQ(graphicsWindow->context().graphicsData().layerCountCaption,
              graphicsDataWindow->dataView().layerCountCaption);

    clickCaptioned(*graphicsWindow, "PREVIOUS");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(windows.graphicsWindow.ifLoaded(), nullptr);
    EXPECT_TRUE(graphicsDataWindow->isVisible());
}

}  // namespace
}  // namespace torvi
