// Renders the analysis window holding the example problem, and the result viewer on the results file
// (VIEW ALL and VIEW IN SUB-DIVISIONS), to PNG files; then the viewer's PREVIOUS question and the open
// dialog that OPEN FILE shows (the program's own, whose buttons Qt gives in the chosen language). The
// solver of the program folder computes the results in a scratch working folder; message boxes answer
// themselves.
//
//   QT_QPA_PLATFORM=offscreen build/tools/torvi_analysis_screenshots docs [ja]
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "frontend/analysis/analysis_text_ids.h"
#include "frontend/analysis/analysis_window.h"
#include "frontend/analysis/result_viewer.h"
#include "frontend/data_entry/text_ids.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/texts/platform_translations.h"
#include "frontend/shell/texts/program_title.h"
#include "frontend/shell/texts/ui_text_table.h"
#include "frontend/shell/window_layer/close_command.h"
#include "tools/screenshot_setup.h"

namespace {

void savePicture(QWidget& window, const QString& file) {
    torvi::screenshots::writePicture(window.grab().toImage(), file);
}

// The dialog with a caption bar above it that holds its title (the offscreen platform draws no window
// frames, and a dialog is known by its title).
void saveDialogPicture(QWidget& dialog, const QString& file) {
    const QImage content = dialog.grab().toImage();
    const int caption = QFontMetrics(dialog.font()).height() + 10;
    QImage picture(content.width(), content.height() + caption, QImage::Format_RGB32);
    picture.fill(QColor(0, 0, 128));
    QPainter painter(&picture);
    painter.drawImage(0, caption, content);
    QFont font = dialog.font();
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(QRect(8, 0, content.width() - 16, caption), Qt::AlignVCenter | Qt::AlignLeft,
                     dialog.windowTitle());
    painter.end();
    torvi::screenshots::writePicture(picture, file);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    torvi::configureApplication(app);
    // NEW DATA makes the working folder the current directory: the pictures' folder is taken whole first.
    const auto [out, japanese] = torvi::screenshots::readPictureArguments(argc, argv);
    const QString suffix = japanese ? QStringLiteral("_ja") : QString();
    torvi::usePlatformTranslations(japanese);
    torvi::ScopedScriptedMessageBoxes boxes;

    QTemporaryDir work;
    torvi::AnalysisWindowContext context;
    torvi::screenshots::fillWindowContext(context, japanese, 3, work);
    // The tool lies in build/tools, the solver in the program folder build/bin.
    context.solverProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin/TORVI_PX12");
    // The viewer that ANALYZE opens, held beside the window as the program holds it.
    torvi::AnalysisWindow* window = nullptr;
    torvi::LoadedWindow<torvi::ResultViewer> viewer([&window] { return new torvi::ResultViewer(*window); });
    context.resultViewer = &viewer;
    torvi::AnalysisWindow analysisWindow(context);
    window = &analysisWindow;
    analysisWindow.show();

    analysisWindow.newDataOption()->click();
    analysisWindow.layerCountScroll()->setValue(2);
    analysisWindow.loadCountScroll()->setValue(1);
    analysisWindow.pointCountScroll()->setValue(3);
    const char* layers[2][4] = {{"3000", "0.35", "10", "0"}, {"100", "0.4", "", ""}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            analysisWindow.layerGrid()->setTextMatrix(r + 1, c + 1, QString::fromLatin1(layers[r][c]));
    const char* load[6] = {"49", "15", "0", "0", "0", "0"};
    for (int c = 0; c < 6; ++c) analysisWindow.loadGrid()->setTextMatrix(1, c + 1, QString::fromLatin1(load[c]));
    const char* points[3][4] = {{"1", "0", "0", "5"}, {"2", "0", "0", "20"}, {"2", "30", "0", "40"}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            analysisWindow.pointGrid()->setTextMatrix(r + 1, c + 1, QString::fromLatin1(points[r][c]));
    app.processEvents();
    savePicture(analysisWindow, out + "/analysis_window" + suffix + ".png");
    analysisWindow.dataOkButton()->click();
    analysisWindow.saveDataButton()->click();

    analysisWindow.analyzeButton()->click();
    torvi::ResultViewer* shownViewer = analysisWindow.resultViewer();
    if (!shownViewer) {
        std::fprintf(stderr, "the analysis did not complete: %s\n",
                     boxes->shown.empty() ? "" : qPrintable(boxes->shown.back().text));
        return 1;
    }
    app.processEvents();
    savePicture(*shownViewer, out + "/result_viewer_all" + suffix + ".png");
    shownViewer->viewSubdivisionsOption()->click();
    app.processEvents();
    savePicture(*shownViewer, out + "/result_viewer_bands" + suffix + ".png");

    // PREVIOUS asks "UPDATE INPUT DATA?"; a question is answered only by its two buttons.
    const int base = japanese ? 100 : 273;
    const auto question =
        torvi::makeMessageBox(shownViewer, torvi::uiText(base, torvi::analysis::text::kUpdateInputData),
                              torvi::MsgStyle::YesNo, torvi::programTitle(3));
    question->show();
    app.processEvents();
    savePicture(*question, out + "/question" + suffix + ".png");
    question->hide();

    // OPEN FILE's dialog, as the window opens it: CLEAR FORM, IMPORT FROM FILE, OPEN FILE; the dialog is
    // drawn once it is shown, then cancelled.
    shownViewer->hide();
    analysisWindow.show();
    analysisWindow.clearFormButton()->click();
    analysisWindow.importFromFileOption()->click();
    bool dialogDrawn = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) return;
        watch.stop();
        saveDialogPicture(*dialog, out + "/open_dialog" + suffix + ".png");
        dialogDrawn = true;
        dialog->reject();
    });
    watch.start(50);
    analysisWindow.openFileButton()->click();
    watch.stop();
    if (!dialogDrawn) std::fprintf(stderr, "OPEN FILE showed no file dialog\n");
    return dialogDrawn && !torvi::screenshots::pictureFailed() ? 0 : 1;
}
