/*
 * Builds the display's own message texts from a failure or an error number, choosing the Japanese
 * or English wording by a flag.
 */
#include "frontend/graphics/display/display_messages.h"

#include <new>
#include <stdexcept>

namespace torvi::graphics {

std::string drawingFailedText(bool japanese, std::exception_ptr failure) {
    std::string text = japanese ? "図を描けませんでした。" : "THE PICTURE COULD NOT BE DRAWN.";
    std::string reason;
    // Rethrows only to learn the failure's type; a null pointer or a type not derived from
    // std::exception leaves just the headline.
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        // Caught before std::exception, which bad_alloc derives from, so its own text gives way to
        // the fixed one; an empty what() adds no line either.
        reason = japanese ? "メモリが不足しています" : "NOT ENOUGH MEMORY";
    } catch (const std::exception& e) {
        reason = e.what();
    } catch (...) {}
    if (!reason.empty()) text += "\n" + reason;
    return text;
}

std::string pictureNotSavedText(bool japanese, const std::string& detail) {
    if (japanese) return "画像を保存できませんでした。\n" + detail;
    return "Error: " + detail;
}

std::string saveDialogFailedDetail(bool japanese, int errorNumber) {
    const std::string number = std::to_string(errorNumber);
    return japanese ? "保存のダイアログが失敗しました（" + number + "）" : "the save dialog failed (" + number + ")";
}

}  // namespace torvi::graphics
