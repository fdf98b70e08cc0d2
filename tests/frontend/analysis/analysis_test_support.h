// Test helpers of the analysis front-end: the label texts of the analysis input file in both languages
// (as the user-interface text table holds them), and the scratch folder of a test.
#pragma once

#include <string>

#include "frontend/data_entry/text_ids.h"
#include "frontend/data_entry/text_source.h"
#include "tests/frontend/shell/scratch_folder.h"

namespace torvi::analysis::test_support {

// The switch maps each label id of the input file to its text in the chosen language. The spacing
// characters inside each text are part of it. Any other id gives "TEXT " followed by its number,
// so 42 gives "TEXT 42".
inline std::string fileLabel(int k, bool japanese) {
    switch (k) {
        case data_entry::text::kOutputFilenameLabel:
            return japanese ? "出力ﾌｧｲﾙ名" : "OUTPUT FILENAME";
        case data_entry::text::kCountsLabel:
            return japanese ? "層数　　載荷点数　　着目点数" : "LAYERS  　LOADS     POINTS";
        case data_entry::text::kLayerPropertiesLabel:
            return japanese ? "層特性" : "LAYER PROPERTIES";
        case data_entry::text::kLayerHeaderKgf:
            // The kgf header and the MPa header below differ in more than the unit: the MPa text
            // begins with a space and is spaced differently.
            return japanese ? "弾性係数(kgf/cm2)　   ポアソン比　   　層厚(cm)　    層間すべり率"
                            : "MODULUS(kgf/cm2)　   　　   MU　       THICKNESS(cm)　   SLIP RATE";
        case data_entry::text::kLayerHeaderMpa:
            return japanese ? " 弾性係数(MPa)　      ポアソン比　   　層厚(cm)　    層間すべり率"
                            : " MODULUS(MPa)　      　　   MU  　      THICKNESS(cm)　  SLIP RATE";
        case data_entry::text::kLoadPointLabel:
            return japanese ? "載荷点" : "LOAD POINT";
        case data_entry::text::kLoadHeaderKgf:
            return japanese ? "鉛直荷重(kgf)      半径(cm)       X-座標(cm)      Y-座標(cm)     水平荷重(kgf)   "
                              "X-軸との角度(deg) "
                            : "VERT. LOAD(kgf)   RADIUS(cm)      X-AXIS(cm)      Y-AXIS(cm)     HORIZ. LOAD(kgf)    "
                              "ANGLE FROM X(deg)";
        case data_entry::text::kLoadHeaderKn:
            return japanese ? "鉛直荷重(kN)       半径(cm)       X-座標(cm)      Y-座標(cm)     水平荷重(kN)    "
                              "X-軸との角度(deg)"
                            : "VERT. LOAD(kN)    RADIUS(cm)      X-AXIS(cm)      Y-AXIS(cm)     HORIZ. LOAD(kN)    "
                              "ANGLE FROM X(deg)";
        case data_entry::text::kPointHeader:
            return japanese ? "層番号　     X-座標(cm)   Y-座標(cm)   Z-座標(cm)"
                            : "LAYER NO.   X-AXIS(cm)   Y-AXIS(cm)   Z-AXIS(cm)";
        case data_entry::text::kPointOfInterestLabel:
            return japanese ? "着目点" : "POINT OF INTEREST";
        // The fallback never throws, so an unexpected id shows up as a visible text instead of
        // failing.
        default:
            return "TEXT " + std::to_string(k);
    }
}

// The lambda captures the language flag by value, so the returned TextSource stays valid after
// this call.
inline data_entry::TextSource fileLabels(bool japanese) {
    return [japanese](int k) { return fileLabel(k, japanese); };
}

using torvi::test::ScratchFolder;

}  // namespace torvi::analysis::test_support
