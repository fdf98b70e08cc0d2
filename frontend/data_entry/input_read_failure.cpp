/*
 * Builds the message shown when an input file cannot be read or is refused. readFailureText writes
 * a headline with the file name. When the failure has a line, it adds the line number and the part
 * that partText names. It ends with whatWasWrong's sentence for the problem. Any field quoted in
 * that sentence passes through shownField first, so raw file bytes are cut short and turned into
 * UTF-8 before they join the UTF-8 message. One flag, derived from the Language, picks Japanese or
 * English for every piece.
 */
#include "frontend/data_entry/input_read_failure.h"

#include <cstring>
#include <optional>

#include "protocol/cp932.h"

namespace torvi::data_entry {
namespace {

// A field is shown with at most this many characters.
constexpr std::size_t kShownFieldLength = 24;

// The field as the message shows it: code page 932 turned into UTF-8 (bytes that are not code page 932
// and control characters shown as "?"), cut after kShownFieldLength characters.
std::string shownField(const std::string& field) {
    // The cut is decided on the byte length of the raw field, so a 30-byte field shows its first
    // 24 bytes followed by "...", and a field of exactly 24 bytes shows whole.
    const bool cut = field.size() > kShownFieldLength;
    std::string bytes = field.substr(0, kShownFieldLength);
    // Control bytes are replaced before conversion, so a tab or line break from the file cannot
    // split or reshape the message.
    for (char& c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) c = '?';
    }
    std::optional<std::string> utf8 = cp932ToUtf8(bytes);
    // When the bytes do not convert as a whole, every byte from 0x80 up becomes "?", leaving only
    // ASCII, which is valid UTF-8 as it stands. The field is still shown rather than dropped.
    if (!utf8) {
        for (char& c : bytes) {
            if (static_cast<unsigned char>(c) >= 0x80) c = '?';
        }
        utf8 = bytes;
    }
    return *utf8 + (cut ? "..." : "");
}

// The index matters only for Counts and the numbered parts. For Counts, 1 and 2 name the layer and
// load counts, and any other index names the point count.
std::string partText(FilePart part, int index, bool japanese) {
    const std::string n = std::to_string(index);
    switch (part) {
        case FilePart::Labels:
            return japanese ? "見出し行" : "LABEL LINE";
        case FilePart::ResultNames:
            return japanese ? "出力ファイル名" : "RESULT FILE NAMES";
        case FilePart::Counts:
            if (index == 1) return japanese ? "層数" : "LAYER COUNT";
            if (index == 2) return japanese ? "載荷点数" : "LOAD COUNT";
            return japanese ? "着目点数" : "POINT COUNT";
        case FilePart::Layer:
            return japanese ? "層 " + n : "LAYER " + n;
        case FilePart::Load:
            return japanese ? "載荷点 " + n : "LOAD " + n;
        case FilePart::Point:
            return japanese ? "着目点 " + n : "POINT " + n;
    }
    // Reached only for a value outside the enumerators; the location then shows an empty part
    // name.
    return {};
}

std::string whatWasWrong(const ReadFailure& f, bool japanese) {
    // Worked out once for every problem, though only the field problems quote it.
    const std::string field = shownField(f.field);
    const std::string quoted = japanese ? "「" + field + "」" : "\"" + field + "\"";
    switch (f.problem) {
        case ReadProblem::CannotRead:
            return (japanese ? "システムの報告：" : "THE SYSTEM REPORTS: ") + std::string(std::strerror(f.systemError));
        case ReadProblem::TooLarge: {
            const std::string limit = std::to_string(f.limit);
            // A size of 0 means the system gave none, so the sentence leaves it out. For example,
            // size 5000000 with limit 4194304 gives "THE FILE IS TOO LARGE (5000000 BYTES): AN
            // INPUT FILE HOLDS AT MOST 4194304 BYTES."
            if (f.size == 0) {
                return japanese ? "ファイルが大きすぎます。入力ファイルは " + limit + " バイトまでです。"
                                : "THE FILE IS TOO LARGE: AN INPUT FILE HOLDS AT MOST " + limit + " BYTES.";
            }
            return japanese ? "ファイルが大きすぎます (" + std::to_string(f.size) + " バイト)。入力ファイルは " +
                                  limit + " バイトまでです。"
                            : "THE FILE IS TOO LARGE (" + std::to_string(f.size) +
                                  " BYTES): AN INPUT FILE HOLDS AT MOST " + limit + " BYTES.";
        }
        case ReadProblem::EndsEarly:
            return japanese ? "データの途中でファイルが終わっています。"
                            : "THE FILE ENDS BEFORE ITS DATA ARE COMPLETE.";
        case ReadProblem::NotANumber:
            return japanese ? quoted + "は数値ではありません。" : quoted + " IS NOT A NUMBER.";
        case ReadProblem::NotAWholeNumber:
            return japanese ? quoted + "は整数ではありません。" : quoted + " IS NOT A WHOLE NUMBER.";
        case ReadProblem::OutOfRange:
            return japanese ? quoted + "は -32768 から 32767 の範囲を超えています。"
                            : quoted + " IS OUTSIDE THE RANGE -32768 TO 32767.";
        case ReadProblem::CountOverLimit:
            return japanese ? quoted + "は上限の " + std::to_string(f.limit) + " を超えています。"
                            : quoted + " IS MORE THAN THE WINDOW HOLDS (AT MOST " + std::to_string(f.limit) + ").";
        case ReadProblem::RoundsPastLargest:
            return japanese ? quoted + "は大きすぎます。セルの15桁に丸めると扱える最大の数を超えます。"
                            : quoted +
                                  " IS TOO LARGE: ROUNDED TO THE 15 DIGITS OF A CELL IT EXCEEDS THE LARGEST "
                                  "NUMBER.";
        case ReadProblem::SolverOtherLines: {
            const std::string first = std::to_string(f.solverLine);
            const std::string last = std::to_string(f.solverLastLine);
            if (f.solverLastLine == f.solverLine) {
                return japanese ? "解析プログラムはこれを" + first + "行目から読みます。"
                                : "THE SOLVER WOULD TAKE IT FROM LINE " + first + ".";
            }
            return japanese ? "解析プログラムはこれを" + first + "行目から" + last + "行目にかけて読みます。"
                            : "THE SOLVER WOULD TAKE IT FROM LINES " + first + " TO " + last + ".";
        }
        case ReadProblem::SolverEndsEarly:
            return japanese ? "解析プログラムはこれを読み終える前にファイルの終わりに達します。"
                            : "THE SOLVER WOULD REACH THE END OF THE FILE BEFORE IT HAS READ IT.";
        case ReadProblem::SolverNotANumber:
            return japanese ? quoted + "は解析プログラムでは数値として読めません。"
                            : quoted + " IS NOT A NUMBER TO THE SOLVER.";
        case ReadProblem::SolverNotAWholeNumber:
            return japanese ? quoted + "は解析プログラムでは整数として読めません。"
                            : quoted + " IS NOT A WHOLE NUMBER TO THE SOLVER.";
        case ReadProblem::SolverOtherValues:
            return japanese ? "解析プログラムはここから別の値を読みます。" : "THE SOLVER WOULD READ OTHER VALUES HERE.";
    }
    // Reached only for a value outside the enumerators, leaving the headline without a reason.
    return {};
}

}  // namespace

std::string readFailureText(const ReadFailure& failure, const std::string& fileName, Language language) {
    const bool japanese = language == Language::Japanese;
    std::string text =
        (japanese ? "入力ファイルを読み込めませんでした：" : "THE INPUT FILE COULD NOT BE READ: ") + fileName + "\n";
    if (failure.line > 0) {
        const std::string line = std::to_string(failure.line);
        const std::string part = partText(failure.part, failure.index, japanese);
        text += japanese ? line + "行目（" + part + "）：" : "LINE " + line + " (" + part + "): ";
    }
    return text + whatWasWrong(failure, japanese);
}

}  // namespace torvi::data_entry
