#include "frontend/shell/window_layer/design_colors.h"
#include "frontend/shell/windows/initial_setting_window.h"

#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "frontend/shell/window_layer/close_command.h"
#include "frontend/shell/dialogs/common_dialog.h"
#include "frontend/shell/window_layer/design_fonts.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/dialogs/folder_browser.h"
#include "frontend/shell/window_layer/guarded_handler.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/files/program_folder.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/files/shell_error.h"
#include "frontend/shell/window_layer/window_navigation.h"

namespace torvi {

namespace {

const QColor kNextBackground(0, 192, 192);


// Help viewer command of the topics dialog.
constexpr std::uint32_t kHelpFinder = 11;

QString settingsFilePath() { return programFolderFile(QString::fromLatin1(kSettingsFileName)); }

// A folder as the window shows it: the root keeps its separator, any other folder has none at the end.
QString ShownFolder(const QString& path) { return QDir::cleanPath(path); }

bool isJapanese(int base) { return base == 100; }

QString settingsWriteFailureText(int base, const QString& reason) {
    return (isJapanese(base) ? QString::fromUtf8("設定ファイルを保存できませんでした。\n")
                             : QStringLiteral("THE SETTINGS FILE COULD NOT BE WRITTEN.\n")) +
           reason;
}

}  // namespace

InitialSettingWindow::InitialSettingWindow(SettingWindowContext context, QWidget* parent) : DesignedWindow(parent), context_(std::move(context)) {
    setDesignClientSize(9540, 8070);
    createControls();
    connectSignals();
    load();
}

void InitialSettingWindow::createControls() {
    Label1 = addControl<QLabel>("Label1", {600, 360, 8415, 615});
    Frame1 = addControl<QGroupBox>("Frame1", {1320, 1320, 6975, 1455});
    Command1 = addControl<QPushButton>("Command1", {240, 600, 1455, 375}, Frame1);
    Label2 = addControl<QLabel>("Label2", {2040, 480, 4695, 735}, Frame1);
    Frame2 = addControl<QGroupBox>("Frame2", {1320, 3000, 6975, 2295});
    Option1 = addControl<QRadioButton>("Option1", {240, 480, 6495, 375}, Frame2);
    Option2 = addControl<QRadioButton>("Option2", {240, 1080, 6495, 375}, Frame2);
    Option3 = addControl<QRadioButton>("Option3", {240, 1680, 6495, 375}, Frame2);
    Frame3 = addControl<QGroupBox>("Frame3", {1320, 5520, 6975, 1335});
    Option4 = addControl<QRadioButton>("Option4", {240, 480, 3135, 375}, Frame3);
    Option5 = addControl<QRadioButton>("Option5", {3720, 480, 3015, 375}, Frame3);
    Command2 = addControl<QPushButton>("Command2", {1320, 7080, 1455, 375});
    Command3 = addControl<QPushButton>("Command3", {4080, 7080, 1695, 375});
    Command4 = addControl<QPushButton>("Command4", {6720, 7080, 1575, 375});

    applyDesignFont(*this, 10);
    Label1->setFont(designFont(20, true));
    Label1->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2),
                       static_cast<QWidget*>(Frame3), static_cast<QWidget*>(Option1), static_cast<QWidget*>(Option2),
                       static_cast<QWidget*>(Option3), static_cast<QWidget*>(Option4),
                       static_cast<QWidget*>(Option5)}) {
        setDesignColor(*w, QPalette::Window, kDesignLightOrange);
    }
    for (QWidget* w : {static_cast<QWidget*>(Label1), static_cast<QWidget*>(Frame1), static_cast<QWidget*>(Frame2),
                       static_cast<QWidget*>(Frame3)}) {
        setDesignColor(*w, QPalette::WindowText, kDesignFrameCaption);
    }
    for (QWidget* w : {static_cast<QWidget*>(Command1), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Option1),
                       static_cast<QWidget*>(Option2), static_cast<QWidget*>(Option3), static_cast<QWidget*>(Option4),
                       static_cast<QWidget*>(Option5)}) {
        setDesignColor(*w, QPalette::WindowText, Qt::black);
    }
    setDesignColor(*Command4, QPalette::Button, kNextBackground);
}

void InitialSettingWindow::connectSignals() {
    connect(Command1, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onSearch(); }); });
    for (QRadioButton* unit : {Option1, Option2, Option3}) {
        connect(unit, &QRadioButton::toggled, this, [this](bool on) {
            if (on) runGuarded(this, [&] { onUnitChosen(); });
        });
    }
    for (QRadioButton* goal : {Option4, Option5}) {
        connect(goal, &QRadioButton::toggled, this, [this](bool on) {
            if (on) runGuarded(this, [&] { onObjectiveChosen(); });
        });
    }
    connect(Command4, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onNext(); }); });
    connect(Command2, &QPushButton::clicked, this, [this] { runGuarded(this, [&] { onHelp(); }); });
    connect(Command3, &QPushButton::clicked, this, [] { endProgram(); });
}

void InitialSettingWindow::load() {
    applyWindowCaption();
    removeCloseCommand(*this);
    const int chosen = context_.languageBase ? context_.languageBase() : 0;
    computeLanguageBase(chosen == kJapaneseBase, chosen == kEnglishBase);

    const AcceptedSettings settings = acceptSettings(readSettingsFile(settingsFilePath()));
    if (settings.accepted) {
        Label2->setText(settings.folder);
        if (settings.unitSystem > 0) setOptionValue(*QList<QRadioButton*>{Option1, Option2, Option3}[settings.unitSystem - 1], true);
        if (settings.objective > 0) setOptionValue(settings.objective == 1 ? *Option4 : *Option5, true);
        Command4->setEnabled(nextAllowed(unitSystem(), objective()));
        Command1->setEnabled(true);
    } else {
        for (QRadioButton* o : {Option1, Option2, Option3, Option4, Option5}) {
            o->setEnabled(false);
            setOptionValue(*o, false);
        }
        Label2->setText(QString());
        Command4->setEnabled(false);
        Command1->setEnabled(true);
    }
    setCaptions();
}

void InitialSettingWindow::setCaptions() {
    Label1->setText(text(3));
    Frame1->setTitle(text(4));
    Command1->setText(text(5));
    Frame2->setTitle(text(6));
    Option1->setText(text(7));
    Option2->setText(text(8));
    Option3->setText(text(9));
    Frame3->setTitle(text(165));
    Option4->setText(text(160));
    Option5->setText(text(161));
    Command2->setText(text(10));
    Command3->setText(text(11));
    Command4->setText(text(12));
}

int InitialSettingWindow::unitSystem() const {
    if (Option1->isChecked()) return 1;
    if (Option2->isChecked()) return 2;
    if (Option3->isChecked()) return 3;
    return 0;
}

int InitialSettingWindow::objective() const {
    if (Option4->isChecked()) return 1;
    if (Option5->isChecked()) return 2;
    return 0;
}

void InitialSettingWindow::onSearch() {
    const std::optional<QString> chosen = BrowseForFolder(this, text(13));
    if (chosen && !chosen->isEmpty()) Label2->setText(ShownFolder(*chosen));
    if (!Label2->text().isEmpty()) {
        for (QRadioButton* o : {Option1, Option2, Option3}) o->setEnabled(true);
    }
}

void InitialSettingWindow::onUnitChosen() {
    Option4->setEnabled(true);
    Option5->setEnabled(true);
    // A stored objective may be on already: NEXT follows as soon as both choices are made.
    if (nextAllowed(unitSystem(), objective())) Command4->setEnabled(true);
}

void InitialSettingWindow::onObjectiveChosen() {
    if (!isVisible()) showAndRaise(*this);
    if (nextAllowed(unitSystem(), objective())) enableAndFocus(*Command4);
}

void InitialSettingWindow::onNext() {
    const int unit = unitSystem();
    const int goal = objective();
    try {
        writeSettingsFile(settingsFilePath(), Label2->text(), unit, goal);
    } catch (const ShellError& e) {
        // The choices hold for this run all the same; only the next start will not find them.
        msgBox(this, settingsWriteFailureText(languageBase(), e.description()), MsgStyle::Exclamation);
    }
    QWidget* next = context_.windowAfterSetting ? context_.windowAfterSetting(routeOfObjective(goal)) : nullptr;
    if (!next) {
        msgBox(this, windowNotAvailableText(isJapanese(languageBase())), MsgStyle::Exclamation);
        return;
    }
    goForward(*this, *next);
}

void InitialSettingWindow::onHelp() {
    const int chosen = context_.languageBase ? context_.languageBase() : 0;
    cCommonDialog dlg;
    dlg.hwnd = this;
    dlg.HelpCommand = kHelpFinder;
    if (chosen == kJapaneseBase) {
        dlg.HelpFile = programFolderFile(QString::fromLatin1(kHelpFileJapanese));
    } else if (chosen == kEnglishBase) {
        dlg.HelpFile = programFolderFile(QString::fromLatin1(kHelpFileEnglish));
    }
    dlg.ShowHelp();
}

}  // namespace torvi
