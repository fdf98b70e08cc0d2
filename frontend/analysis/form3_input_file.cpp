// The analysis window's input steps: DATA OK! checks what the controls hold, SAVE DATA writes the
// analysis input file, OPEN FILE reads one back into the controls.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "frontend/shell/grid_editor/grid_numbers.h"
#include "frontend/analysis/failure_texts.h"
#include "frontend/analysis/form3_analysis.h"
#include "frontend/analysis/input_checks.h"
#include "frontend/analysis/input_file_reader.h"
#include "frontend/analysis/input_file_writer.h"
#include "frontend/analysis/text_ids.h"
#include "frontend/shell/dialogs/common_dialog.h"
#include "frontend/shell/texts/fixed_texts.h"
#include "frontend/shell/grid_editor/flex_grid.h"
#include "frontend/shell/dialogs/message_box.h"
#include "frontend/shell/dialogs/shell_error.h"

namespace torvi {

using analysis::DataGrid;
using analysis::WorkflowEvent;

namespace {

// File names are bytes as the file system takes them.
std::string NameBytes(const QString& name) { return QFile::encodeName(name).toStdString(); }
// Inverse of NameBytes: file-system bytes back to a QString for the name boxes.
QString NameText(const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); }
std::filesystem::path FolderPath(const QString& folder) { return std::filesystem::path(NameBytes(folder)); }

// Open dialog flags: the chosen file must exist, its folder must exist.
constexpr std::int32_t kOpenFlags = 6144;

// Copies the first count data rows of N columns into strings. Grid row 0 and column 0 are headers,
// hence the +1. Cells outside the grid stay empty, so GridRows<6> over a grid of 5 columns (header
// plus 4) leaves the last two fields of every row empty.
template <std::size_t N>
std::vector<std::array<std::string, N>> GridRows(const FlexGrid& grid, std::size_t count) {
    std::vector<std::array<std::string, N>> rows(count);
    for (std::size_t r = 0; r < count; ++r) {
        for (std::size_t c = 0; c < N; ++c) {
            const int row = static_cast<int>(r) + 1;
            const int col = static_cast<int>(c) + 1;
            if (row < grid.Rows() && col < grid.Cols()) rows[r][c] = grid.TextMatrix(row, col).toStdString();
        }
    }
    return rows;
}

// Writes row r to grid row r+1 and field c to column c+1, the same header offset GridRows uses.
template <std::size_t N>
void FillGridRows(FlexGrid& grid, const std::vector<std::array<std::string, N>>& rows) {
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < N; ++c)
            grid.SetTextMatrix(static_cast<int>(r) + 1, static_cast<int>(c) + 1, QString::fromStdString(rows[r][c]));
}

// The caption's count, clamped to the grid's data rows. A caption " 7" over a grid of 5 rows gives
// 4, and a negative or unreadable caption gives 0.
std::size_t RowsOfCount(const QLabel& label, const FlexGrid& grid) {
    const long long n = torvi::countFromCaption(label.text().toStdString());
    return static_cast<std::size_t>(std::clamp<long long>(n, 0, grid.Rows() - 1));
}

}  // namespace

// Captions are kept as their text for the checks, and each grid is read only as far as its
// caption's count reaches.
analysis::AnalysisProblem Form3::problemFromControls() const {
    analysis::AnalysisProblem p;
    p.layerCountCaption = Label7->text().toStdString();
    p.loadCountCaption = Label8->text().toStdString();
    p.pointCountCaption = Label9->text().toStdString();
    p.inputName = NameBytes(Text7->text());
    p.resultsName = NameBytes(Text8->text());
    p.principalName = NameBytes(Text1->text());
    p.layers = GridRows<4>(*MSFlexGrid1, RowsOfCount(*Label7, *MSFlexGrid1));
    p.loads = GridRows<6>(*MSFlexGrid2, RowsOfCount(*Label8, *MSFlexGrid2));
    p.points = GridRows<4>(*MSFlexGrid3, RowsOfCount(*Label9, *MSFlexGrid3));
    return p;
}

// Captions, scroll bars and name boxes are set before the cells. Each scroll bar takes the number
// of rows read for its table.
void Form3::fillFromProblem(const analysis::AnalysisProblem& p) {
    setCountCaption(DataGrid::Layers, QString::fromStdString(p.layerCountCaption));
    setCountCaption(DataGrid::Loads, QString::fromStdString(p.loadCountCaption));
    setCountCaption(DataGrid::Points, QString::fromStdString(p.pointCountCaption));
    VScroll1->setValue(static_cast<int>(p.layers.size()));
    VScroll2->setValue(static_cast<int>(p.loads.size()));
    VScroll3->setValue(static_cast<int>(p.points.size()));
    setNameBoxes(NameText(p.inputName), NameText(p.resultsName), NameText(p.principalName));
    FillGridRows(*MSFlexGrid1, p.layers);
    FillGridRows(*MSFlexGrid2, p.loads);
    FillGridRows(*MSFlexGrid3, p.points);
}

// A refusal carries the text id that is shown; the state then follows DataOkRefused and the boxes
// are left as typed.
void Form3::onDataOk() {
    const analysis::CheckOutcome outcome = analysis::checkAnalysisInput(problemFromControls());
    if (!outcome.passed()) {
        ReportInputErrorK(this, languageBase(), outcome.refusal->messageId);
        applyWorkflow(WorkflowEvent::DataOkRefused);
        return;
    }
    // On a pass the boxes are rewritten with the names as the checks returned them.
    setNameBoxes(NameText(outcome.names.inputName), NameText(outcome.names.resultsName),
                 NameText(outcome.names.principalName));
    applyWorkflow(WorkflowEvent::DataOkPassed);
}

void Form3::onSaveData() {
    const analysis::AnalysisProblem problem = problemFromControls();
    // The file goes into the working folder under the input name box's bytes.
    const std::filesystem::path file = FolderPath(workingFolder()) / problem.inputName;
    std::error_code ec;
    // An error while checking counts as no file, since exists with an error_code returns false
    // then, so no overwrite question is asked.
    if (std::filesystem::exists(file, ec)) {
        // Any answer but Yes is a decline: the user is asked to change the name and the state
        // follows SaveDeclined.
        if (MsgBox(this, text(analysis::text::kOverwriteExistingFile), MsgStyle::YesNo) != MsgAnswer::Yes) {
            MsgBox(this, text(analysis::text::kChangeFilename), MsgStyle::Information);
            applyWorkflow(WorkflowEvent::SaveDeclined);
            return;
        }
    }
    // Labels are asked for by text id and come back as UTF-8 std::string at the window's language.
    const WriteReport report = analysis::saveAnalysisInputFile(
        file, problem, unitSystem(), [this](int k) { return text(k).toStdString(); });
    if (!report.ok) {
        // Nothing was half-written; the window keeps its state so that SAVE DATA can be tried again.
        MsgBox(this, failureMessage(analysis::Failure::SaveInputFile, report.error), MsgStyle::Critical);
        return;
    }
    applyWorkflow(WorkflowEvent::SaveWritten);
}

void Form3::onOpenFile() {
    const QString folder = workingFolder();
    cCommonDialog dlg;
    dlg.DialogTitle = text(analysis::text::kSelectInputFile);
    dlg.CancelError = true;
    dlg.hwnd = this;
    dlg.flags = kOpenFlags;
    dlg.InitDir = folder;
    dlg.Filter = QString::fromLatin1(kAnalysisFileFilter);
    dlg.FilterIndex = 1;
    // Cancelling surfaces as a ShellError numbered kErrorUserCancelled and ends the step quietly;
    // any other ShellError is rethrown to the caller.
    try {
        dlg.ShowOpen();
    } catch (const ShellError& e) {
        if (e.number() == kErrorUserCancelled) return;
        throw;
    }

    // A nonzero result is the text id of the reason the chosen file is refused for this folder.
    const int refusal = analysis::chosenFileRefusal(FolderPath(dlg.Filename), FolderPath(folder));
    if (refusal != 0) {
        MsgBox(this, text(refusal), MsgStyle::Critical);
        return;
    }
    // The working folder is made current before the file is read.
    QDir::setCurrent(folder);

    // The file is read from the working folder by its title, not from the dialog's full Filename.
    const analysis::OpenOutcome outcome =
        analysis::openAnalysisInputFile(FolderPath(folder) / NameBytes(dlg.FileTitle));
    switch (outcome.kind) {
        // Failed returns with the controls unchanged and no message shown here.
        case analysis::OpenOutcome::Kind::Failed:
            return;
        case analysis::OpenOutcome::Kind::Refused:
            ReportInputErrorK(this, languageBase(), outcome.refusal.messageId);
            // When the outcome asks for it, focus goes to Command9.
            if (outcome.focusToQuit) Command9->setFocus(Qt::OtherFocusReason);
            return;
        case analysis::OpenOutcome::Kind::Loaded:
            break;
    }
    // The input name is the opened file's name without its folder.
    analysis::AnalysisProblem problem = outcome.problem;
    problem.inputName = NameBytes(dlg.FileTitle);
    fillFromProblem(problem);
    // Asked only after the controls are filled; Yes and No lead to different workflow states.
    const bool edit = MsgBox(this, text(analysis::text::kUpdateInputFile), MsgStyle::YesNo) == MsgAnswer::Yes;
    applyWorkflow(edit ? WorkflowEvent::OpenFileAnsweredYes : WorkflowEvent::OpenFileAnsweredNo);
}

}  // namespace torvi
