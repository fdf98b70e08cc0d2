/*
 * Builds and runs the initial-setting window: its controls at fixed twip positions, its captions
 * in the chosen language, and the enabling chain folder, units, objective, NEXT. The constructor
 * fixes the size, creates the controls, connects their signals and then loads. Because load comes
 * last, the stored choices it switches on run the same handlers as clicks would. The options and
 * the folder label hold all of the window's state: unitSystem, objective and workingFolder read
 * them back, and onNext passes them on to the settings file and the next window.
 */
#include "frontend/shell/windows/initial_setting_window.h"
#include "frontend/shell/window_layer/design_colors.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "frontend/shell/dialogs/common_dialog.h"
#include "frontend/shell/dialogs/folder_browser.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/files/shell_error.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/window_layer/window_navigation.h"
#include "frontend/shell/windows/initial_setting_text_ids.h"

namespace torvi {

using namespace initial_setting::text;

namespace {

// Used as the Button-role colour, so only NEXT is painted in it.
const QColor kNextBackground(0, 192, 192);

// Help viewer command of the topics dialog.
constexpr std::uint32_t kHelpFinder = 11;

// The settings file is always looked for in the program folder, whatever working folder is chosen.
QString settingsFilePath() { return programFolderFile(QString::fromLatin1(kSettingsFileName)); }

// A folder as the window shows it: the root keeps its separator, any other folder has none at the end.
QString shownFolder(const QString& path) { return QDir::cleanPath(path); }

bool isJapanese(int base) { return base == kJapaneseBase; }

// The reason from the ShellError follows the fixed sentence on a new line; every base other than
// Japanese gets the English sentence.
QString settingsWriteFailureText(int base, const QString& reason) {
    return (isJapanese(base) ? QString::fromUtf8("設定ファイルを保存できませんでした。\n")
                             : QStringLiteral("THE SETTINGS FILE COULD NOT BE WRITTEN.\n")) +
           reason;
}

}  // namespace

InitialSettingWindow::InitialSettingWindow(SettingWindowContext context, QWidget* parent)
    : DesignedWindow(parent), context_(std::move(context)) {
    // 9540 x 8070 twips is 636 x 538 pixels at 15 twips per pixel.
    setDesignClientSize(9540, 8070);
    createControls();
    connectSignals();
    // Runs after connectSignals, so the options that load switches on fire onUnitChosen and
    // onObjectiveChosen.
    load();
}

void InitialSettingWindow::createControls() {
    titleLabel_ = addControl<QLabel>("titleLabel", {600, 360, 8415, 615});
    folderFrame_ = addControl<QGroupBox>("folderFrame", {1320, 1320, 6975, 1455});
    // Twips are relative to the container: the button at 240, 600 inside folderFrame sits at 1560,
    // 1920 twips (104, 128 pixels) from the window's corner.
    searchButton_ = addControl<QPushButton>("searchButton", {240, 600, 1455, 375}, folderFrame_);
    workingFolderLabel_ = addControl<QLabel>("workingFolderLabel", {2040, 480, 4695, 735}, folderFrame_);
    unitFrame_ = addControl<QGroupBox>("unitFrame", {1320, 3000, 6975, 2295});
    // All three options share unitFrame as their parent, so auto-exclusivity makes them one group,
    // separate from the two objective options in objectiveFrame.
    unitOptions_ = {addControl<QRadioButton>("kgfUnitsOption", {240, 480, 6495, 375}, unitFrame_),
                    addControl<QRadioButton>("kgfMpaUnitsOption", {240, 1080, 6495, 375}, unitFrame_),
                    addControl<QRadioButton>("kNMpaUnitsOption", {240, 1680, 6495, 375}, unitFrame_)};
    objectiveFrame_ = addControl<QGroupBox>("objectiveFrame", {1320, 5520, 6975, 1335});
    analysisOption_ = addControl<QRadioButton>("analysisOption", {240, 480, 3135, 375}, objectiveFrame_);
    graphicsOption_ = addControl<QRadioButton>("graphicsOption", {3720, 480, 3015, 375}, objectiveFrame_);
    helpButton_ = addControl<QPushButton>("helpButton", {1320, 7080, 1455, 375});
    quitButton_ = addControl<QPushButton>("quitButton", {4080, 7080, 1695, 375});
    nextButton_ = addControl<QPushButton>("nextButton", {6720, 7080, 1575, 375});

    // Everything gets size 10 first; the title alone is then raised to 20 bold.
    applyDesignFont(*this, 10);
    titleLabel_->setFont(designFont(20, true));
    titleLabel_->setAlignment(Qt::AlignCenter);
    workingFolderLabel_->setWordWrap(true);
    workingFolderLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const std::array<QWidget*, 5> options{unitOptions_[0], unitOptions_[1], unitOptions_[2], analysisOption_,
                                          graphicsOption_};
    const std::array<QWidget*, 4> captions{titleLabel_, folderFrame_, unitFrame_, objectiveFrame_};
    // The frames, the title and the options get the light orange background; only the captions
    // take the frame caption colour for text, and the options, SEARCH and the folder label are
    // black.
    for (QWidget* w : captions) setDesignColor(*w, QPalette::Window, kDesignLightOrange);
    for (QWidget* w : options) setDesignColor(*w, QPalette::Window, kDesignLightOrange);
    for (QWidget* w : captions) setDesignColor(*w, QPalette::WindowText, kDesignFrameCaption);
    setDesignColor(*searchButton_, QPalette::WindowText, Qt::black);
    setDesignColor(*workingFolderLabel_, QPalette::WindowText, Qt::black);
    for (QWidget* w : options) setDesignColor(*w, QPalette::WindowText, Qt::black);
    setDesignColor(*nextButton_, QPalette::Button, kNextBackground);
}

void InitialSettingWindow::connectSignals() {
    connect(searchButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onSearch(); }); });
    for (QRadioButton* unit : unitOptions_) {
        // toggled also fires for the option being switched off; handling only on means a change
        // from one option to another runs the handler once.
        connect(unit, &QRadioButton::toggled, this, [this](bool on) {
            if (on) runGuarded(this, [&] { onUnitChosen(); });
        });
    }
    for (QRadioButton* goal : {analysisOption_, graphicsOption_}) {
        connect(goal, &QRadioButton::toggled, this, [this](bool on) {
            if (on) runGuarded(this, [&] { onObjectiveChosen(); });
        });
    }
    connect(nextButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onNext(); }); });
    connect(helpButton_, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onHelp(); }); });
    // QUIT ends the program directly, without runGuarded.
    connect(quitButton_, &QPushButton::clicked, this, [] { endProgram(); });
}

void InitialSettingWindow::load() {
    applyWindowCaption();
    removeCloseCommand(*this);
    // Without a languageBase callback the base is 0, so computeLanguageBase is told neither
    // Japanese nor English.
    const int chosen = context_.languageBase ? context_.languageBase() : 0;
    computeLanguageBase(chosen == kJapaneseBase, chosen == kEnglishBase);

    const AcceptedSettings settings = acceptSettings(readSettingsFile(settingsFilePath()));
    if (settings.accepted) {
        workingFolderLabel_->setText(settings.folder);
        // A zero means no stored choice, so nothing is switched on. A stored objective of 1 picks
        // analysis and any other nonzero value picks graphics; switching it on runs
        // onObjectiveChosen, which shows and raises the window while it is still hidden.
        if (settings.unitSystem > 0) setOptionValue(*unitOption(settings.unitSystem), true);
        if (settings.objective > 0) setOptionValue(settings.objective == 1 ? *analysisOption_ : *graphicsOption_, true);
        // Set again after the handlers have run, from the final pair of choices.
        nextButton_->setEnabled(nextAllowed(unitSystem(), objective()));
        searchButton_->setEnabled(true);
    } else {
        // Without accepted settings only SEARCH is usable. Clearing emits toggled(false), which
        // the handlers ignore.
        for (QRadioButton* o : {unitOptions_[0], unitOptions_[1], unitOptions_[2], analysisOption_, graphicsOption_}) {
            o->setEnabled(false);
            setOptionValue(*o, false);
        }
        workingFolderLabel_->setText(QString());
        nextButton_->setEnabled(false);
        searchButton_->setEnabled(true);
    }
    // Captions come last, once computeLanguageBase has set the base that text() reads.
    setCaptions();
}

void InitialSettingWindow::setCaptions() {
    titleLabel_->setText(text(kTitle));
    folderFrame_->setTitle(text(kFolderFrame));
    searchButton_->setText(text(kSearch));
    unitFrame_->setTitle(text(kUnitsFrame));
    unitOptions_[0]->setText(text(kUnitsKgf));
    unitOptions_[1]->setText(text(kUnitsKgfToMpa));
    unitOptions_[2]->setText(text(kUnitsKnMpa));
    objectiveFrame_->setTitle(text(kObjectiveFrame));
    analysisOption_->setText(text(kAnalysisOnly));
    graphicsOption_->setText(text(kGraphics));
    helpButton_->setText(text(kHelp));
    quitButton_->setText(text(kQuit));
    nextButton_->setText(text(kNext));
}

// Returns the first checked option of 1 to 3; within the group at most one is checked.
int InitialSettingWindow::unitSystem() const {
    for (int system = 1; system <= 3; ++system) {
        if (unitOption(system)->isChecked()) return system;
    }
    return 0;
}

QString InitialSettingWindow::workingFolder() const { return workingFolderLabel_->text(); }

int InitialSettingWindow::objective() const {
    if (analysisOption_->isChecked()) return 1;
    if (graphicsOption_->isChecked()) return 2;
    return 0;
}

// A cancelled or empty choice keeps the previous folder. The unit options are enabled whenever any
// folder is shown, whether it was just chosen or came from the settings file.
void InitialSettingWindow::onSearch() {
    const std::optional<QString> chosen = askForFolder(this, text(kSelectFolder));
    if (chosen && !chosen->isEmpty()) workingFolderLabel_->setText(shownFolder(*chosen));
    if (!workingFolderLabel_->text().isEmpty()) {
        for (QRadioButton* o : unitOptions_) o->setEnabled(true);
    }
}

void InitialSettingWindow::onUnitChosen() {
    analysisOption_->setEnabled(true);
    graphicsOption_->setEnabled(true);
    // A stored objective may be on already: NEXT follows as soon as both choices are made.
    if (nextAllowed(unitSystem(), objective())) nextButton_->setEnabled(true);
}

void InitialSettingWindow::onObjectiveChosen() {
    // load can reach this during construction, before the first show; showAndRaise then also
    // centres the window.
    if (!isVisible()) showAndRaise(*this);
    if (nextAllowed(unitSystem(), objective())) enableAndFocus(*nextButton_);
}

void InitialSettingWindow::onNext() {
    // Both choices are read once, so the file and the route use the same values.
    const int unit = unitSystem();
    const int goal = objective();
    try {
        writeSettingsFile(settingsFilePath(), workingFolderLabel_->text(), unit, goal);
    } catch (const ShellError& e) {
        // The choices hold for this run all the same; only the next start will not find them.
        msgBox(this, settingsWriteFailureText(languageBase(), e.description()), MsgStyle::Exclamation);
    }
    // NEXT is enabled only once an objective is chosen, and each objective has its window.
    QWidget* next = context_.windowAfterSetting ? context_.windowAfterSetting(routeOfObjective(goal)) : nullptr;
    // With no next window, this window stays shown and nothing else changes.
    if (next) goForward(*this, *next);
}

void InitialSettingWindow::onHelp() {
    // The help file follows the start-up window's choice as it is now. With neither language
    // chosen, no help file is set before showHelp.
    const int chosen = context_.languageBase ? context_.languageBase() : 0;
    CommonDialog dlg;
    dlg.owner = this;
    dlg.helpCommand = kHelpFinder;
    if (chosen == kJapaneseBase) {
        dlg.helpFile = programFolderFile(QString::fromLatin1(kHelpFileJapanese));
    } else if (chosen == kEnglishBase) {
        dlg.helpFile = programFolderFile(QString::fromLatin1(kHelpFileEnglish));
    }
    dlg.showHelp();
}

}  // namespace torvi
