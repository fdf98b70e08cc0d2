// Widget tests of the graphics window: the window made at the design scale on a scratch working folder,
// the graphics data it reads, scripted message boxes that also note which buttons were usable when a
// box was shown, and a stand-in grid solver.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <memory>

#include "frontend/data_entry/unit_system.h"
#include "frontend/graphics/run_test_support.h"
#include "frontend/graphics/window/graphics_window.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/dialogs/scripted_dialogs.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/form_scaling.h"
#include "tests/frontend/shell/data_window_test_support.h"
#include "tests/frontend/shell/linked_program_folder.h"
#include "tests/frontend/shell/shell_test_app.h"
#include "tests/frontend/shell/widget_test_support.h"

namespace torvi::graphics::run_test_support {

using torvi::test::Q;

// The buttons of the window as "1" (shown and enabled) or "0", in the order START ANALYSIS (X-Y), START ANALYSIS (X-Z),
// PREVIOUS, HELP, >>, SAVE PICTURE, CLEAR FORM, QUIT, RE-DRAW.
inline std::string usableButtons(const GraphicsWindow& w) {
    std::string s;
    for (const QPushButton* b :
         {w.planStartButton(), w.verticalStartButton(), w.previousButton(), w.helpButton(), w.contourSettingButton(),
          w.savePictureButton(), w.clearFormButton(), w.quitButton(), w.redrawButton()}) {
        s += b->isEnabled() && !b->isHidden() ? '1' : '0';
    }
    return s;
}

// Message boxes answered from a script, each noted with the window's buttons at that moment.
class NotingMessageBoxes : public MessageBoxLayer {
public:
    struct Shown {
        QString text;
        int style;
        QString title;
        std::string buttons;
    };
    explicit NotingMessageBoxes(const GraphicsWindow* const* window) : window_(window) {}
    int show(QWidget*, const QString& text, int style, const QString& title) override {
        shown.push_back({text, style, title.isEmpty() ? QStringLiteral("TORVI Ver2.3") : title,
                         *window_ ? usableButtons(**window_) : std::string()});
        if (!answers.empty()) {
            const int a = answers.front();
            answers.pop_front();
            return a;
        }
        return (style & 0xF) == MsgStyle::YesNo ? MsgAnswer::Yes : MsgAnswer::Ok;
    }
    std::vector<Shown> shown;
    std::deque<int> answers;

private:
    const GraphicsWindow* const* window_;
};

class GraphicsWindowTest : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        torvi::test::testApplication();
        setProgramFolder(programs_.path());
        boxes_ = std::make_shared<NotingMessageBoxes>(&current_);
        previousLayer_ = setMessageBoxLayer(boxes_);
    }
    void TearDown() override {
        window_.reset();
        current_ = nullptr;
        QApplication::processEvents();
        setMessageBoxLayer(previousLayer_);
        QDir::setCurrent(QDir::tempPath());
        setProgramFolder(QString());
        ::unsetenv("STAND_IN_MODE");
        ScratchFolder::TearDown();
    }

    // Opens the window; solver: the grid solver's path (empty: the stand-in).
    GraphicsWindow& open(int languageBase = kEnglishBase, int unitSystem = data_entry::kUnitsKgf,
                         QString solver = QString()) {
        GraphicsWindowContext context;
        context.languageBase = [languageBase] { return languageBase; };
        context.unitSystem = [unitSystem] { return unitSystem; };
        context.workingFolder = [this] { return Q(folder()); };
        context.graphicsData = [this] { return data; };
        context.previous = [this](bool unlockInputs) {
            ++previousPressed;
            previousUnlocked = unlockInputs;
        };
        context.scaleWindow = [](DesignedWindow& w) { scaleWindowToScreenSize(w, QSize(810, 640), 15); };
        context.gridSolverProgram =
            solver.isNull() ? QStringLiteral(TORVI_FIXTURES_DIR "/grid-run/stand_in_grid_solver") : solver;
        if (!ownDisplay) {
            context.loadCsvGrid = [this](GraphicsWindow&, const CsvGridHandOver& h) {
                handOvers.push_back(h);
                csvAtHandOver = readBytes("TORVI_PX.CSV");
                return drawSucceeds;
            };
        }
        window_ = std::make_unique<GraphicsWindow>(context);
        current_ = window_.get();
        torvi::test::activate(*window_);
        return *window_;
    }
    GraphicsWindow& w() { return *window_; }
    NotingMessageBoxes& boxes() { return *boxes_; }

    void chooseComponent(int index) {
        w().componentList()->setCurrentIndex(index);
        emit w().componentList()->activated(index);
    }
    void typeInto(QLineEdit& box, const QString& text) {
        box.setFocus(Qt::OtherFocusReason);
        for (QChar c : text) torvi::test::typeChar(c, &box);
    }
    // Component EPSx, the section, its position typed (and deleted again when emptied), START ANALYSIS
    // pressed.
    void runSection(bool plan, const QString& position, int component = 0, bool emptied = false) {
        chooseComponent(component);
        (plan ? w().planSectionOption() : w().verticalSectionOption())->click();
        typeInto(*(plan ? w().depthBox() : w().positionBox()), position);
        if (emptied) (plan ? w().depthBox() : w().positionBox())->clear();
        (plan ? w().planStartButton() : w().verticalStartButton())->click();
    }

    GraphicsDataView data = layered({"15"}, {oneLoad()});
    std::vector<CsvGridHandOver> handOvers;
    std::string csvAtHandOver;
    bool drawSucceeds = true;
    int previousPressed = 0;
    bool previousUnlocked = false;
    bool ownDisplay = false;  // true: the window loads and draws the CSV grid file itself
    torvi::test::LinkedProgramFolder programs_;

private:
    std::unique_ptr<GraphicsWindow> window_;
    const GraphicsWindow* current_ = nullptr;
    std::shared_ptr<NotingMessageBoxes> boxes_;
    std::shared_ptr<MessageBoxLayer> previousLayer_;
};

}  // namespace torvi::graphics::run_test_support
