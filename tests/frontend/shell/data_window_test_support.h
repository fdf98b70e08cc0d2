// Widget tests of a data window (the analysis window, the graphics data window): one offscreen
// QApplication, a scratch working folder, scripted message boxes and dialogs, the window made at the
// design scale with an injected context, typing through the grid editor, and the enabling of the
// workflow as a short text.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QSize>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/dialogs/scripted_dialogs.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/window_layer/form_scaling.h"
#include "frontend/shell/window_layer/window_base.h"
#include "tests/frontend/shell/linked_program_folder.h"
#include "tests/frontend/shell/scratch_folder.h"
#include "tests/frontend/shell/widget_test_support.h"

namespace torvi::test {

inline QString Q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

// The workflow groups' enabling as "1"/"0", in the order of the window's groups.
template <class Window>
std::string enablingOf(const Window& w) {
    std::string s;
    for (bool on : w.workflowState().enabled) s += on ? '1' : '0';
    return s;
}

// Where a control stands: its name, the frame that holds it ("" for the window), its twips.
struct PlacedControl {
    const char* name;
    const char* in;
    TwipRect rect;
};

// Every control of placed is at its place, in its frame.
inline void expectPlacedControls(const DesignedWindow& window, std::span<const PlacedControl> placed) {
    for (const PlacedControl& p : placed) {
        QWidget* widget = window.control(QString::fromLatin1(p.name));
        ASSERT_NE(widget, nullptr) << p.name;
        EXPECT_EQ(twipGeometry(*widget), p.rect) << p.name;
        const QWidget* container = widget->parentWidget();
        ASSERT_NE(container, nullptr) << p.name;
        EXPECT_EQ(container == &window ? QString() : container->objectName(), QString::fromLatin1(p.in)) << p.name;
    }
}

// A scratch working folder with a data window on it; message boxes and dialogs are scripted.
template <class Window, class Context>
class DataWindowTest : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        testApplication();
        setProgramFolder(programs_.path());
    }
    void TearDown() override {
        window_.reset();
        QApplication::processEvents();
        QDir::setCurrent(QDir::tempPath());
        setProgramFolder(QString());
        ScratchFolder::TearDown();
    }

    // The context of a window on the scratch folder: the language, the unit system unit_, PREVIOUS
    // noted in previousPressed_, the design scale.
    Context windowContext(int languageBase) {
        Context context;
        context.languageBase = [languageBase] { return languageBase; };
        context.unitSystem = [this] { return unit_; };
        context.workingFolder = [this] { return Q(folder()); };
        context.previous = [this] { previousPressed_ = true; };
        context.scaleWindow = [](DesignedWindow& w) { scaleWindowToScreenSize(w, QSize(810, 640), 15); };
        return context;
    }
    // Makes the window over the context with the unit system and shows it active.
    Window& showWindow(Context context, int unitSystem) {
        unit_ = unitSystem;
        window_ = std::make_unique<Window>(std::move(context));
        current_ = window_.get();
        activate(*window_);
        return *window_;
    }
    Window& w() { return *current_; }

    // Types text into a cell through the in-cell editor, ending with Enter.
    void typeCell(FlexGrid& grid, int row, int col, const QString& text) {
        grid.setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        grid.setActiveRow(row);
        grid.setActiveCol(col);
        for (QChar c : text) typeChar(c);
        pressKey(Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
    }

    LinkedProgramFolder programs_;
    ScopedScriptedMessageBoxes boxes_;
    ScopedScriptedDialogs dialogs_;
    std::unique_ptr<Window> window_;
    Window* current_ = nullptr;  // the window the helpers type into
    int unit_ = 3;
    bool previousPressed_ = false;
};

}  // namespace torvi::test
