// The graphics window's own state beside its controls: the component chosen, the contour-line count, the
// sub-steps per coarse step and whether the contour-setting frame is open; and, in one record, the value
// grid the window has loaded.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "frontend/graphics/contour/plot_frame.h"
#include "frontend/graphics/contour/plot_grid.h"
#include "frontend/graphics/display/redraw_decision.h"
#include "frontend/graphics/section/section_grid.h"

namespace torvi::graphics {

inline constexpr int kDefaultContourLineCount = 20;

struct GraphicsWindowState {
    OutputComponentId OutputComponent = OutputComponentId::None;
    int ContourLineCount = kDefaultContourLineCount;
    int SubdivisionFactor = kRefinementSteps;
    bool ContourFrameOpen = false;
};

// The value grid the window has loaded. A grid is loaded from the end of a run (or of RE-DRAW's
// re-read) until a position or section change, CLEAR FORM or a failed re-read drops it. The window's own
// contour display keeps the plot grid it loaded and what the title of its pictures says; a stand-in display
// (tests of the run) loads and draws the grid itself, so the window keeps no plot grid of it. The record of
// the conversion tells what the CSV grid file last handed over belongs to, written with the file (never
// re-read from the option buttons or the list, which the user may have changed since); it outlives the grid.
class LoadedGrid {
public:
    bool isLoaded() const { return loaded_; }
    // The plot grid of the window's own display; null when none is loaded.
    const PlotGrid* plot() const { return plot_ ? &*plot_ : nullptr; }
    const TitleInputs& title() const { return title_; }
    const LoadedGridRecord& conversion() const { return conversion_; }

    void recordConversion(SectionKind section, OutputComponentId component) { conversion_ = {section, component}; }
    void load(PlotGrid plot, TitleInputs title) {
        plot_ = std::move(plot);
        title_ = std::move(title);
        loaded_ = true;
    }
    // A grid the stand-in display has loaded and drawn.
    void loadFromStandIn() {
        plot_.reset();
        loaded_ = true;
    }
    void drop() {
        plot_.reset();
        loaded_ = false;
    }

private:
    bool loaded_ = false;
    std::optional<PlotGrid> plot_;
    TitleInputs title_;
    LoadedGridRecord conversion_;
};

}  // namespace torvi::graphics
