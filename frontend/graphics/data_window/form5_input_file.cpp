// The graphics data window's input steps: DATA OK! checks what the controls hold, SAVE DATA writes the
// graphics input file, OPEN FILE reads one back into the controls.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <algorithm>

#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/analysis/input_file_reader.h"
#include "frontend/analysis/text_ids.h"
#include "frontend/graphics/data_window/form5_graphics_data.h"
#include "frontend/graphics/data_window/graphics_data_checks.h"
#include "frontend/graphics/data_window/graphics_input_file_reader.h"
#include "frontend/graphics/data_window/graphics_input_file_writer.h"
#include "frontend/shell/dialogs/common_dialog.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/dialogs/shell_error.h"

namespace torvi {

using graphics::DataEvent;
namespace atext = analysis::text;

namespace {

// File names are bytes as the file system takes them.
std::string NameBytes(const QString& name) { return QFile::encodeName(name).toStdString(); }
// The inverse of NameBytes: turns file-system bytes back into text for the name box.
QString NameText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }
// The path is built from the encoded bytes, so a folder name is handed to std::filesystem as QFile
// encodes it.
std::filesystem::path FolderPath(const QString& folder) { return std::filesystem::path(NameBytes(folder)); }

// Open dialog flags: the chosen file must exist, its folder must exist.
constexpr std::int32_t kOpenFlags = 6144;

// Data rows 1..count of a grid (as many as the grid holds), columns 1..N.
template <std::size_t N>
std::vector<std::array<std::string, N>> GridRows(const FlexGrid& grid, const QLabel& count) {
    // The count caption is clamped to the grid's data rows, which are Rows() minus the header row.
    // For example, caption 5 in a 4-row grid reads 3 rows, and a negative count reads none.
    const long long n = countFromCaption(count.text().toStdString());
    const std::size_t rows = static_cast<std::size_t>(std::clamp<long long>(n, 0, grid.Rows() - 1));
    std::vector<std::array<std::string, N>> cells(rows);
    for (std::size_t r = 0; r < rows; ++r)
        for (std::size_t c = 0; c < N; ++c)
            cells[r][c] = grid.TextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1).toStdString();
    return cells;
}

// Writes rows 1..size. An empty text is not written, so that cell keeps whatever it already held.
template <std::size_t N>
void FillGridRows(FlexGrid& grid, const std::vector<std::array<std::string, N>>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < N; ++c)
            if (!rows[r][c].empty())
                grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1, QString::fromStdString(rows[r][c]));
}

}  // namespace

// Takes a snapshot of the controls for the check and the save: both count captions, the name box
// as file-system bytes, and the cells that the counts cover.
graphics::GraphicsProblem Form5::problemFromControls() const {
    graphics::GraphicsProblem p;
    p.layerCountCaption = Label4->text().toStdString();
    p.loadCountCaption = Label5->text().toStdString();
    p.fileName = NameBytes(Text3->text());
    p.layerRows = GridRows<4>(*MSFlexGrid1, *Label4);
    p.loadRows = GridRows<6>(*MSFlexGrid2, *Label5);
    return p;
}

// The view is built from the same snapshot that DATA OK! checks.
graphics::GraphicsDataView Form5::dataView() const { return problemFromControls(); }

// The count captions and scroll bars are set before any cell is written. The name box gets the
// problem's file name decoded back to text.
void Form5::fillFromProblem(const graphics::GraphicsProblem& p) {
    setCountCaption(analysis::DataGrid::Layers, QString::fromStdString(p.layerCountCaption));
    setCountCaption(analysis::DataGrid::Loads, QString::fromStdString(p.loadCountCaption));
    VScroll1->setValue(static_cast<int>(p.layerRows.size()));
    VScroll2->setValue(static_cast<int>(p.loadRows.size()));
    Text3->setText(NameText(p.fileName));
    FillGridRows(*MSFlexGrid1, p.layerRows);
    FillGridRows(*MSFlexGrid2, p.loadRows);
}

void Form5::onDataOk() {
    // A refusal over the counts or the name leads to a different workflow event than a refusal
    // over a row. Which controls are enabled afterwards depends on where the check stopped.
    const graphics::GraphicsCheckOutcome outcome = graphics::checkGraphicsInput(problemFromControls());
    if (!outcome.passed()) {
        ReportInputErrorK(this, languageBase(), outcome.refusal->messageId);
        const int id = outcome.refusal->messageId;
        applyWorkflow(id == atext::kInitialSettingError || id == atext::kInOutputFileError
                          ? DataEvent::DataOkRefusedCountsOrName
                          : DataEvent::DataOkRefusedRow);
        return;
    }
    // On success the box shows the name in normal form; for example, a typed pave.VEN becomes
    // pave_VEN.ven.
    Text3->setText(NameText(outcome.normalName));
    applyWorkflow(DataEvent::DataOkPassed);
}

void Form5::onSaveData() {
    const graphics::GraphicsProblem problem = problemFromControls();
    // The file is always placed in the working folder under the name box's bytes.
    const std::filesystem::path file = FolderPath(workingFolder()) / problem.fileName;
    std::error_code ec;
    // When exists fails, it sets ec and returns false, so the save goes ahead without the
    // overwrite question.
    if (std::filesystem::exists(file, ec)) {
        if (MsgBox(this, text(atext::kOverwriteExistingFile), MsgStyle::YesNo) != MsgAnswer::Yes) {
            MsgBox(this, text(atext::kChangeFilename), MsgStyle::Information);
            applyWorkflow(DataEvent::SaveNotWritten);
            return;
        }
    }
    // The writer receives a callback that turns a text id into the window's text in the current
    // language.
    const WriteReport report = graphics::saveGraphicsInputFile(file, problem, unitSystem(),
                                                               [this](int k) { return text(k).toStdString(); });
    if (!report.ok) {
        // Nothing was half-written and an existing file is whole; a new name or another try follows DATA OK!.
        MsgBox(this, failureMessage(analysis::Failure::SaveInputFile, report.error), MsgStyle::Critical);
        applyWorkflow(DataEvent::SaveNotWritten);
        return;
    }
    applyWorkflow(DataEvent::SaveWritten);
}

void Form5::onOpenFile() {
    const QString folder = workingFolder();
    cCommonDialog dlg;
    dlg.DialogTitle = text(atext::kSelectInputFile);
    dlg.CancelError = true;
    dlg.hwnd = this;
    dlg.flags = kOpenFlags;
    dlg.InitDir = folder;
    dlg.Filter = QString::fromLatin1(kGraphicsFileFilter);
    dlg.FilterIndex = 1;
    // With CancelError set, cancelling the dialog throws a ShellError with kErrorUserCancelled,
    // and the step ends quietly. Any other error propagates to the caller.
    try {
        dlg.ShowOpen();
    } catch (const ShellError& e) {
        if (e.number() == kErrorUserCancelled) return;
        throw;
    }

    // chosenFileRefusal gives a message id for the chosen file against the working folder, or 0
    // when there is none to show.
    const int refusal = analysis::chosenFileRefusal(FolderPath(dlg.Filename), FolderPath(folder));
    if (refusal != 0) {
        MsgBox(this, text(refusal), MsgStyle::Critical);
        return;
    }
    // The file is read and later saved in the working folder.
    QDir::setCurrent(folder);

    // The file is opened as the working folder joined with the dialog's FileTitle, after the check
    // above has passed.
    const graphics::GraphicsOpenOutcome outcome =
        graphics::openGraphicsInputFile(FolderPath(folder) / NameBytes(dlg.FileTitle));
    switch (outcome.kind) {
        // A Failed outcome returns here with no message. A Refused one reports its input error and
        // moves focus to Command9.
        case graphics::GraphicsOpenOutcome::Kind::Failed:
            return;
        case graphics::GraphicsOpenOutcome::Kind::Refused:
            ReportInputErrorK(this, languageBase(), outcome.refusal.messageId);
            Command9->setFocus(Qt::OtherFocusReason);
            return;
        case graphics::GraphicsOpenOutcome::Kind::Loaded:
            break;
    }
    // The name box shows the opened file's name without its folder.
    graphics::GraphicsProblem problem = outcome.problem;
    problem.fileName = NameBytes(dlg.FileTitle);
    fillFromProblem(problem);
    // The user's answer picks the workflow event, and that event sets which controls are enabled
    // after the load.
    const bool edit = MsgBox(this, text(atext::kUpdateInputFile), MsgStyle::YesNo) == MsgAnswer::Yes;
    applyWorkflow(edit ? DataEvent::OpenFileAnsweredYes : DataEvent::OpenFileAnsweredNo);
}

}  // namespace torvi
