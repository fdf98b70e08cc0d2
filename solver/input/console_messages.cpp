/*
 * Builds the console's error lines. text picks a message's two strings, its number width and its
 * blank-line flags by id, in Japanese when language_ is 1 and in English otherwise. format joins
 * these around the right-aligned number, adding a second number only where secondNumber supplies
 * one.
 */
#include "solver/input/console_messages.h"

namespace torvi {

// Pads a number on the left with spaces to width columns, and a number that does not fit becomes
// width asterisks, e.g. 42 in 3 columns gives " 42" and 12345 in 3 gives "***". A minus sign
// counts as one of the digits.
std::string rightAligned(long long number, int width) {
    const std::string digits = std::to_string(number);
    const auto w = static_cast<std::size_t>(width);
    if (digits.size() > w) return std::string(w, '*');
    return std::string(w - digits.size(), ' ') + digits;
}

// The table of messages, one case per message with its two languages side by side: long because the
// table is, and kept whole so that each message is read beside its translation.
MessageText MessageTable::text(MessageId id) const {
    // Any language value other than 1 gives English.
    const bool japanese = language_ == 1;
    const bool grid = build_ == SolverBuild::Grid;
    switch (id) {
        case MessageId::ResultsFileName:
            // Messages with width 0 print no number, so format ignores the number passed with
            // them.
            return japanese ? MessageText{" エラー! XYZ-ファイルがない", "", 0, true, true}
                            : MessageText{" ERROR: XYZ-FILE IS MISSING!", "", 0, true, true};
        case MessageId::PrincipalFileName:
            return japanese ? MessageText{" エラー! EIGEN-ファイルがない", "", 0, true, true}
                            : MessageText{" ERROR: EIGEN-FILE IS MISSING!", "", 0, true, true};
        case MessageId::Counts:
            return japanese ? MessageText{" エラー! 層数か載荷数か注目点", "", 0, true, false}
                            : MessageText{" ERROR: NUMBER OF LAYERS, LOAD OR MEASUREMENT POINTS!", "", 0, true, true};
        case MessageId::Memory:
            return japanese ? MessageText{" メモリが足りない -> 計算規模を小さくしてください!", "", 0, true, true}
                            : MessageText{" NO ENOUGH MEMORY -> SHOULD REDUCE PROBLEM SIZE!", "", 0, false, true};
        case MessageId::LayerProperties:
            // Each language's width is used as it stands: here the layer number takes 3 columns in
            // Japanese and 12 in English.
            return japanese ? MessageText{" エラー！ ", "層の特性", 3, true, true}
                            : MessageText{" ERROR: PROPERTIES OF LAYER-", "!", 12, true, true};
        case MessageId::PoissonRatio:
            return japanese ? MessageText{" MU(", ")を0.5以下にして下さい!", 12, true, true}
                            : MessageText{" MU(", ") SHOULD BE <= 0.50!", 12, true, false};
        case MessageId::NegativeSlip:
            // The Grid build's Japanese wording differs here, and this is the only entry that
            // depends on the build.
            return japanese ? MessageText{grid ? " 層間すべり率の" : " 層間すべり率", " 番が零以上にして下さい!", 3,
                                          true, true}
                            : MessageText{" SLIP RATE NO. ", " SHOULD BE >= 0!", 3, true, true};
        case MessageId::SlipOneOrMore:
            return japanese ? MessageText{" 層間すべり率", " 番が１以下にして下さい!", 3, true, true}
                            : MessageText{" SLIP RATE NO. ", " SHOULD BE < 1.0!", 3, true, true};
        case MessageId::BottomProperties:
            return japanese ? MessageText{" エラー！ ", "層の特性", 3, true, true}
                            : MessageText{" ERROR: PROPERTIES OF LAYER-", "!", 3, true, true};
        case MessageId::BottomPoissonRatio:
            return japanese ? MessageText{" MU(", ")を0.5以下にして下さい!", 12, true, true}
                            : MessageText{" MU(", ") SHOULD BE <= 0.50", 3, true, true};
        case MessageId::Load:
            return japanese ? MessageText{" エラー！　", "の載荷点!", 3, true, true}
                            : MessageText{" ERROR: DATA OF LOAD-", "!", 3, true, true};
        case MessageId::PointRecord:
            return japanese ? MessageText{" エラー！　", "の注目点!", 5, true, true}
                            : MessageText{" ERROR: MEASUREMENT POINT-", "!", 4, true, true};
        case MessageId::PointLayerNumber:
            return japanese ? MessageText{" エラー！　", "の注目点の層数番号", 5, true, true}
                            : MessageText{" ERROR: LAYER NUMBER FOR MEASUREMENT POINT-", "", 5, true, true};
        case MessageId::PointDepth:
            return japanese
                       ? MessageText{" エラー！　", "注目点の層数番号もしくはZ-座標", 5, true, true}
                       : MessageText{" ERROR: LAYER NUMBER OR Z-COORDINATE OF MEASUREMENT POINT-", "", 5, true, true};
        case MessageId::FolderInUse:
            return japanese ? MessageText{" エラー! この作業フォルダでは別の解析が実行中です!", "", 0, true, true}
                            : MessageText{" ERROR: ANOTHER RUN IS USING THIS WORKING FOLDER!", "", 0, true, true};
        case MessageId::RunFileNotRegular:
            return japanese ? MessageText{" エラー! Initial_Fileが通常のファイルではない!", "", 0, true, true}
                            : MessageText{" ERROR: Initial_File IS NOT A REGULAR FILE!", "", 0, true, true};
        case MessageId::InputNotRegular:
            return japanese ? MessageText{" エラー! 入力ファイルが通常のファイルではない!", "", 0, true, true}
                            : MessageText{" ERROR: INPUT FILE IS NOT A REGULAR FILE!", "", 0, true, true};
        case MessageId::PointTooFar:
            return japanese ? MessageText{" エラー！　", "の注目点の座標が大きすぎて出力できない!", 7, true, true}
                            : MessageText{" ERROR: COORDINATES OF MEASUREMENT POINT-", " TOO LARGE TO PRINT!", 7, true,
                                          true};
        case MessageId::LoadResults:
            // The load number follows these words, and secondNumber supplies it together with the
            // closing words in both languages.
            return japanese ? MessageText{" エラー！　", "の注目点の", 7, true, true}
                            : MessageText{" ERROR: RESULTS AT MEASUREMENT POINT-", " OF LOAD-", 7, true, true};
        case MessageId::TotalResults:
            return japanese ? MessageText{" エラー！　", "の注目点の総計の結果が出力できない!", 7, true, true}
                            : MessageText{" ERROR: TOTAL RESULTS AT MEASUREMENT POINT-", " CANNOT BE PRINTED!", 7, true,
                                          true};
        case MessageId::PrincipalResults:
            return japanese ? MessageText{" エラー！　", "の注目点の主値が出力できない!", 7, true, true}
                            : MessageText{" ERROR: PRINCIPAL VALUES AT MEASUREMENT POINT-", " CANNOT BE PRINTED!", 7,
                                          true, true};
    }
    return {};
}

SecondNumberText MessageTable::secondNumber(MessageId id) const {
    // Only LoadResults carries a second number, the load, in 3 columns. Every other id gets a
    // default value, which format skips unless its width is positive.
    if (id != MessageId::LoadResults) return {};
    return language_ == 1 ? SecondNumberText{3, "の載荷による結果が出力できない!"}
                          : SecondNumberText{3, " CANNOT BE PRINTED!"};
}

// E.g. format(LoadResults, 12, 2) in English gives a blank line, then " ERROR: RESULTS AT
// MEASUREMENT POINT-", "     12", " OF LOAD-", "  2" and " CANNOT BE PRINTED!", then a newline and
// another blank line.
std::string MessageTable::format(MessageId id, long long number, long long second) const {
    const MessageText t = text(id);
    std::string out;
    // A message may open and close with a blank line, each flag taken from its entry for that id
    // and language.
    if (t.emptyBefore) out += '\n';
    out += t.first;
    if (t.width > 0) out += rightAligned(number, t.width);
    out += t.second;
    // second is read only when secondNumber gives a positive width, so callers of other messages
    // may leave it out.
    if (const SecondNumberText n = secondNumber(id); n.width > 0) out += rightAligned(second, n.width) + n.after;
    out += '\n';
    if (t.emptyAfter) out += '\n';
    return out;
}

}  // namespace torvi
