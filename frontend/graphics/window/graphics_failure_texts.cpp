/*
 * Gives the English or Japanese texts for the graphics window's run failures. There is a headline
 * table for run failures, read through failureMessageText, fixed texts for the plot-capacity and
 * reach refusals, and the combined text of a run that did not complete. Each function takes a
 * japanese flag and returns the English text when the flag is false.
 */
#include "frontend/graphics/window/graphics_failure_texts.h"

#include "frontend/shell/texts/failure_headlines.h"

namespace torvi::graphics {
namespace {

// One entry per RunFailure, holding its English and its Japanese headline. runFailureText hands
// the table, the flag and the detail to failureMessageText.
constexpr FailureHeadline<RunFailure> kHeadlines[] = {
    {RunFailure::GridFileNotWritten, "THE GRID FILE TORVI_PX.EVA COULD NOT BE WRITTEN.",
     "解析用ファイル TORVI_PX.EVA を書き込めませんでした。"},
    {RunFailure::EarlierResultsRemain, "THE RESULT FILES OF AN EARLIER RUN COULD NOT BE DELETED.",
     "前回の結果ファイルを削除できませんでした。"},
    {RunFailure::RunParametersFailed, "THE RUN PARAMETER FILE Initial_File COULD NOT BE WRITTEN.",
     "解析条件ファイル Initial_File を書き込めませんでした。"},
    {RunFailure::SolverNotStarted, "THE GRID SOLVER COULD NOT BE STARTED.", "解析プログラムを起動できませんでした。"},
    {RunFailure::VersionLineFailed, "THE VERSION LINE OF TORVI_PX.BRE COULD NOT BE WRITTEN.",
     "結果ファイル TORVI_PX.BRE のバージョン行を書き込めませんでした。"},
    {RunFailure::CsvGridFileNotWritten, "THE GRID FILE TORVI_PX.CSV COULD NOT BE WRITTEN.",
     "CSV ファイル TORVI_PX.CSV を書き込めませんでした。"},
    {RunFailure::FolderInUse, "ANOTHER RUN IS USING THE WORKING FOLDER. START THIS ONE WHEN IT HAS ENDED.",
     "別の解析がこの作業フォルダを使用中です。終了してから実行して下さい。"},
};

}  // namespace

std::string plotCapacityText(PlotCapacityExcess excess, bool japanese) {
    switch (excess) {
        case PlotCapacityExcess::PlanLines:
            // The numbers in these texts are the limits kMaxCoarseLines (300) and
            // kMaxVerticalLayers (49), written out; they do not follow those constants by
            // themselves.
            return japanese ? "描画できる格子線は各軸300本までです（荷重を近づけるか減らして下さい）"
                            : "AT MOST 300 GRID LINES PER AXIS CAN BE DRAWN (BRING THE LOADS CLOSER OR USE FEWER)";
        case PlotCapacityExcess::VerticalColumns:
            return japanese ? "描画できる格子線はX軸300本までです（荷重を近づけるか減らして下さい）"
                            : "AT MOST 300 GRID LINES ALONG X CAN BE DRAWN (BRING THE LOADS CLOSER OR USE FEWER)";
        case PlotCapacityExcess::VerticalLayers:
            return japanese ? "X-Z断面に描画できるのは49層までです"
                            : "AT MOST 49 LAYERS CAN BE DRAWN IN AN X-Z SECTION";
    }
    // This is reached only for a value outside the enumerators and gives an empty text.
    return {};
}

// Only the three reach refusals have texts here; every other outcome gives an empty string, so the
// caller needs its own text for those.
std::string reachRefusalText(SectionStartOutcome outcome, bool japanese) {
    switch (outcome) {
        case SectionStartOutcome::PositionBeyondReach:
            return japanese ? "位置ｴﾗｰ！ 位置は -99000 から 99000 までの数値(cm)で入力して下さい"
                            : "POSITION ERROR! TYPE THE POSITION AS A NUMBER FROM -99000 TO 99000 (cm)";
        case SectionStartOutcome::LoadsBeyondReach:
            return japanese ? "載荷位置ｴﾗｰ！ 載荷点（中心と半径）は X・Y とも原点から 99000cm 以内にして下さい"
                            : "LOAD POSITION ERROR! EVERY LOAD (CENTRE AND RADIUS) MUST LIE WITHIN 99000 cm OF THE "
                              "ORIGIN IN X AND Y";
        case SectionStartOutcome::LayersBeyondReach:
            return japanese
                       ? "層厚ｴﾗｰ！ X-Z断面は表面から 99000cm 以内に収めて下さい（路床は直上の層と同じ厚さで描きます）"
                       : "LAYER THICKNESS ERROR! THE X-Z SECTION MUST END WITHIN 99000 cm OF THE SURFACE (THE SUBGRADE "
                         "IS "
                         "DRAWN AS THICK AS THE LAYER ABOVE IT)";
        default:
            break;
    }
    return {};
}

std::string runFailureText(RunFailure failure, bool japanese, const std::string& detail) {
    return failureMessageText(kHeadlines, failure, japanese, detail);
}

std::string uncompletedRunText(const std::string& headline, const std::string& solverMessage,
                               const std::string& conversionReason) {
    // The solver's message takes precedence, and the conversion reason is used only when the
    // solver gave none. Example: an empty solver message and the reason "x" give the headline, a
    // blank line and then "x"; when both are empty, the headline stands alone.
    const std::string& why = solverMessage.empty() ? conversionReason : solverMessage;
    return why.empty() ? headline : headline + "\n\n" + why;
}

}  // namespace torvi::graphics
