// Drawing the contour plot into the graphics window's picture: the one entry point of the display.
//
// renderContourPlot clears the picture, sets its user coordinates so that the plot area has its margins,
// then draws, each later step over the earlier ones: the colour fill, the contour lines, the frame and
// scales, the computed points, their values, the title and the legend, each under its display item.
// The picture keeps the drawing (and the user coordinates, which the value read-out uses afterwards).
#pragma once

#include <functional>

#include "frontend/graphics/contour/plot_frame.h"
#include "frontend/graphics/contour/plot_grid.h"
#include "frontend/graphics/picture/picture_box.h"

namespace torvi::graphics {

// The five display items of the window.
struct DisplayItems {
    bool colorFill = true;      // CONTOUR (COLORFILL); also makes the contour lines grey
    bool contourLines = false;  // CONTOUR (LINE)
    bool legend = true;         // LEGEND
    bool points = false;        // ANALYTICAL POINTS
    bool values = false;        // ANALYTICAL RESULTS; the frame is then drawn without its scales
};

// How the fill and the lines are drawn: per device pixel and per cell's own levels (the window), or one
// box per cell and every level in every cell (the benchmark and the test that both agree).
enum class DrawingMethod { Fast, Literal };

struct ContourPlotRequest {
    DisplayItems items;
    double scaleMin = 0.0;  // colour-scale limits (and the first and last contour level)
    double scaleMax = 0.0;
    int contourLineCount = 20;  // fewer than 2 draw no lines
    TitleInputs title;
    DrawingMethod method = DrawingMethod::Fast;
    // Called after each batch of contour lines is drawn (thousands of levels take seconds): the window
    // keeps itself alive there. The picture does not depend on it.
    std::function<void()> afterBatch;
};

// Draws the plot grid into the picture. False when nothing but the cleared picture could be drawn: a
// plot area without width or height, or a picture too small for its margins.
bool renderContourPlot(PictureBox& picture, const PlotGrid& grid, const ContourPlotRequest& request);

}  // namespace torvi::graphics
