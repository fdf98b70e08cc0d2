// How far a section grid may reach, and the position of its plane as the position box gives it.
//
// Every coordinate of a section grid stays within 99000 cm (990 m) of the origin: the loads, centre and
// radius together, on both axes; the position of the plane (the depth Z of an X-Y section, Y of an X-Z
// section); and the depth of an X-Z section's drawn bottom. The grid adds its margin of 20 cm beyond the
// outermost load edges, so its points lie within 99020 cm: the solvers print a point's coordinates in
// fields of 9 characters with two decimals (-99999.99 to 999999.99 cm), and the grid's fixed-point
// arithmetic (64-bit ten-thousandths, good to 9.2e14 cm) holds them with room to spare. No pavement
// section comes near 990 m, and a load that far out would only squeeze every other load into a few
// pixels of the picture.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "frontend/graphics/section/graphics_data_view.h"

namespace torvi::graphics {

inline constexpr double kMaxSectionReach = 99000.0;  // cm

// The position typed into a position box, by the leading-number rule of the grids (blanks anywhere are
// skipped, the number is the longest leading part that forms one, so " 5cm" is 5 and "1e1" is 10; a
// text that does not begin with a number, "abc", "", "cm5" or "-", is 0). Empty when the number lies
// beyond kMaxSectionReach either way (an infinity included). A negative depth is a number: the point
// check of the plan section refuses it as the layers' range, an X-Z section takes a negative Y.
std::optional<double> sectionPosition(const std::string& text);

// True when every load of rows 1 .. loadCount keeps its circle within kMaxSectionReach of the origin on
// both axes: |X| + |a| <= 99000 and |Y| + |a| <= 99000 (values by the leading-number rule).
bool loadsWithinReach(const GraphicsDataView& data, int loadCount);

// True when the layers drawn in an X-Z section (their thicknesses, the subgrade included) end within
// kMaxSectionReach of the surface.
bool drawnDepthWithinReach(const std::vector<double>& drawnThicknesses);

// The position as the picture's title shows it: the number used, in its general text form ("10" for a
// box holding "1e1", "5" for " 5cm", "0" for "abc").
std::string positionTitleText(double position);

}  // namespace torvi::graphics
