// Offsets k of the user-interface texts that only the graphics data window uses; the text shown is the
// one of id languageBase + k. The messages and file labels it shares with the analysis window are named
// in frontend/data_entry/text_ids.h.
#pragma once

namespace torvi::graphics::text {

inline constexpr int kToGraphics = 80;            // "TO GRAPHICS"
inline constexpr int kGraphicsTitle = 162;        // "INITIAL SETTING FOR GRAPHICS PRESENTATION"
inline constexpr int kGraphicsCountsLabel = 166;  // "LAYERS  　LOADS", line 1 of the graphics input file

}  // namespace torvi::graphics::text
