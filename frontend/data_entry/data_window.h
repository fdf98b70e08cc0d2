// DataWindow, what the analysis window and the graphics data window have alike: NEW DATA and IMPORT FROM
// FILE with OPEN FILE, the counts with their scroll bars, the layer and load grids (the analysis window
// adds its point grid) with their in-cell editor, the input file's name box, and PREVIOUS, CLEAR FORM,
// DATA OK!, SAVE DATA, HELP and QUIT. The base holds these controls, the counts and grids, and the steps
// that both windows take alike: OPEN FILE, SAVE DATA, PREVIOUS, HELP and QUIT.
//
// Each window places every control itself (its own layout, in its own order), sets up the
// part it shares through DataWindowSetUp, and keeps what is its own: its further controls and texts,
// NEW DATA, IMPORT FROM FILE, CLEAR FORM, DATA OK!, its way on (ANALYZE, TO GRAPHICS), its enabling
// table, and the file kind it reads and writes.
#pragma once

#include <QPalette>
#include <QString>
#include <array>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "frontend/data_entry/data_window_steps.h"
#include "frontend/data_entry/grid_rules.h"
#include "frontend/data_entry/input_file_reading.h"
#include "frontend/data_entry/text_source.h"
#include "frontend/shell/files/file_name_bytes.h"
#include "frontend/shell/grid_editor/grid_cells.h"
#include "frontend/shell/window_layer/data_window_context.h"
#include "frontend/shell/window_layer/enabling_table.h"
#include "frontend/shell/window_layer/window_base.h"
#include "protocol/whole_file.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollBar;

namespace torvi {

class FlexGrid;
class GridEditorHolder;
class GridCellEditor;

namespace data_entry {

// How a window sets up the part it shares with the other data window.
struct DataWindowSetUp {
    double widthTwips = 0;  // the client size, in twips
    double heightTwips = 0;
    std::vector<DataGrid> grids;  // the window's grids, in the order the window adds them
    int designRows = 1;           // the rows of each grid before its count first sets them
    // A count caption resizes, labels and enables its grid only when it changes (else at every setting).
    bool countChangeOnly = false;
    // No headers are written for a unit system outside 1-3.
    bool headersNeedKnownUnit = false;
    QPalette::ColorRole gridTextRole = QPalette::WindowText;  // the grids' black text
    const char* fileFilter = "";                              // OPEN FILE's filter of the window's file kind
};

}  // namespace data_entry

class DataWindow : public DesignedWindow {
    Q_OBJECT
public:
    ~DataWindow() override;

    // The controls that the program, its tests and tools work with; the frames and captions are
    // reached by their object names.
    QRadioButton* newDataOption() const { return newDataOption_; }
    QRadioButton* importFromFileOption() const { return importFromFileOption_; }
    QPushButton* openFileButton() const { return openFileButton_; }
    QLabel* layerCountBox() const { return countBoxes_[0]; }
    QLabel* loadCountBox() const { return countBoxes_[1]; }
    QScrollBar* layerCountScroll() const { return countScrolls_[0]; }
    QScrollBar* loadCountScroll() const { return countScrolls_[1]; }
    QLineEdit* inputFileBox() const { return inputFileBox_; }
    FlexGrid* layerGrid() const { return grids_[0]; }
    FlexGrid* loadGrid() const { return grids_[1]; }
    QPushButton* previousButton() const { return previousButton_; }
    QPushButton* clearFormButton() const { return clearFormButton_; }
    QPushButton* dataOkButton() const { return dataOkButton_; }
    QPushButton* saveDataButton() const { return saveDataButton_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* quitButton() const { return quitButton_; }

    QString workingFolder() const;
    int unitSystem() const;
    // The language chosen in the start-up window.
    data_entry::Language language() const;
    // The window's failure message in that language, with the library's detail under it.
    QString failureMessage(data_entry::Failure failure, const std::string& detail) const;
    // The window's cell editor (none until a grid first takes the focus).
    GridCellEditor* cellEditor() const;

protected:
    DataWindow(data_entry::DataWindowSetUp setUp, const DataWindowContext& context, QWidget* parent = nullptr);

    // What the window read of the windows before it.
    const DataWindowContext& dataContext() const { return context_; }

    // The steps of the shared handlers that each window takes its own way (its enabling table).
    enum class SharedStep { OpenFileAnsweredNo, OpenFileAnsweredYes, SaveDeclined, SaveFailed, SaveWritten };
    virtual void applySharedStep(SharedStep step) = 0;
    // OPEN FILE: reads the chosen file of the window's kind; a file that loaded is put into the controls,
    // named by its name without its folder.
    virtual data_entry::InputFileOpening openChosenFile(const data_entry::ChosenInputFile& chosen) = 0;
    // SAVE DATA: writes what the controls hold into the window's kind of input file.
    virtual WriteReport writeInputFile(const std::filesystem::path& file) const = 0;

    virtual void onNewData() = 0;
    virtual void onImportFromFile() = 0;
    virtual void onClearForm() = 0;
    virtual void onDataOk() = 0;

    // The set-up after the window has added its controls: the count scroll bars, the grids' columns and
    // design rows, the cell editor on the grids.
    void setUpSharedControls();
    // The window's font and the styles of the shared frames, options, counts, grids and buttons.
    void applySharedAppearance();
    // The shared controls' signals to their handlers, and the window's way on (ANALYZE, TO GRAPHICS) to
    // onForward.
    void connectSharedSignals(QPushButton* forward, std::function<void()> onForward);
    // The keyboard order of the window's controls, first to last.
    void setKeyboardOrder(std::initializer_list<QWidget*> order);
    // The shared controls' captions (the title and the name box's caption are the window's own).
    void setSharedCaptions();

    // Counts and grids.
    FlexGrid& grid(data_entry::DataGrid which) const { return *grids_[slot(which)]; }
    QLabel& countBox(data_entry::DataGrid which) const { return *countBoxes_[slot(which)]; }
    QScrollBar& countScroll(data_entry::DataGrid which) const { return *countScrolls_[slot(which)]; }
    const std::vector<data_entry::DataGrid>& grids() const { return setUp_.grids; }
    void setCountCaption(data_entry::DataGrid which, const QString& caption);
    void setAllCounts(const QString& caption);
    // A count read from a file: its caption, and its scroll bar at its number of rows.
    void showCount(data_entry::DataGrid which, const std::string& caption, std::size_t rows);
    void setAllCountScrolls(int value);
    void enableCountScrolls();
    void setGridHeaders();
    void clearGridHeaders();
    // The count caption and the data rows of a grid as the plain logic takes them.
    std::string countCaption(data_entry::DataGrid which) const;
    template <std::size_t N>
    std::vector<std::array<std::string, N>> gridRows(data_entry::DataGrid which) const {
        return gridCells<N>(grid(which), rowsOfCountCaption(countText(which), grid(which)));
    }
    std::string inputName() const;
    // The table's texts in the window's language, as the file writers take them.
    data_entry::TextSource fileTexts() const;

    // OPEN FILE's reading of the chosen file with read; a file that loaded is named by the chosen name
    // (name, without its folder) and put into the controls with fill.
    template <class Problem, class Fill>
    data_entry::InputFileOpening openInto(const data_entry::ChosenInputFile& chosen,
                                          data_entry::OpenOutcome<Problem> (*read)(std::string_view,
                                                                                   const std::string&),
                                          std::string Problem::*name, Fill fill) {
        data_entry::OpenOutcome<Problem> outcome = data_entry::openInputFile(chosen.path, read);
        if (outcome.kind == data_entry::InputFileOpening::Kind::Loaded) {
            outcome.problem.*name = chosen.name;
            fill(outcome.problem);
        }
        return outcome;
    }

    // The groups of the window's enabling table, whose controls come in this order: the options, OPEN
    // FILE, PREVIOUS, CLEAR FORM, DATA OK!, SAVE DATA, the way on (forward), HELP and QUIT, the name
    // boxes, the scroll bars, the grids.
    template <class Control>
    ControlGroups<Control> workflowGroups(QWidget* forward, std::vector<QWidget*> names) const {
        ControlGroups<Control> groups{{{newDataOption_, importFromFileOption_},
                                       {openFileButton_},
                                       {previousButton_},
                                       {clearFormButton_},
                                       {dataOkButton_},
                                       {saveDataButton_},
                                       {forward},
                                       {helpButton_, quitButton_},
                                       std::move(names),
                                       {},
                                       {}}};
        for (data_entry::DataGrid g : grids()) {
            groups[groups.size() - 2].push_back(countScrolls_[slot(g)]);
            groups[groups.size() - 1].push_back(grids_[slot(g)]);
        }
        return groups;
    }

    static std::size_t slot(data_entry::DataGrid which) { return static_cast<std::size_t>(which); }

    // The shared controls, which the window adds in its own order.
    QLabel* titleLabel_ = nullptr;
    QGroupBox* dataFrame_ = nullptr;
    QRadioButton* newDataOption_ = nullptr;
    QRadioButton* importFromFileOption_ = nullptr;
    QPushButton* openFileButton_ = nullptr;
    QGroupBox* countsFrame_ = nullptr;
    QLabel* layersLabel_ = nullptr;
    QLabel* loadsLabel_ = nullptr;
    std::array<QLabel*, 3> countBoxes_{};        // by DataGrid
    std::array<QScrollBar*, 3> countScrolls_{};  // by DataGrid
    QLineEdit* inputFileBox_ = nullptr;
    QGroupBox* layersFrame_ = nullptr;
    QGroupBox* loadsFrame_ = nullptr;
    std::array<FlexGrid*, 3> grids_{};  // by DataGrid
    QPushButton* previousButton_ = nullptr;
    QPushButton* clearFormButton_ = nullptr;
    QPushButton* dataOkButton_ = nullptr;
    QPushButton* saveDataButton_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* quitButton_ = nullptr;

private:
    QString countText(data_entry::DataGrid which) const;
    void resizeGridToCount(data_entry::DataGrid which);
    void onCountScrolled(data_entry::DataGrid which, int value);
    void onOpenFile();
    void onSaveData();
    void onPrevious();
    void onHelp();

    data_entry::DataWindowSetUp setUp_;
    DataWindowContext context_;
    GridEditorHolder* editors_ = nullptr;
};

}  // namespace torvi
