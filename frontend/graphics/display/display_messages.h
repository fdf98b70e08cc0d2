// The display controls' own messages (those the user-interface text table has no entry for), in the
// window's language, as UTF-8: a drawing that failed and a picture that could not be saved.
#pragma once

#include <exception>
#include <string>

namespace torvi::graphics {

// A drawing (or the loading before it) that failed: the headline, then the reason on a line of its own
// ("NOT ENOUGH MEMORY" for an allocation that failed, else the failure's own text when it has one).
std::string drawingFailedText(bool japanese, std::exception_ptr failure);

// SAVE PICTURE failed: English "Error: " and the detail (the file and the system's reason), Japanese a
// headline and the detail on a line of its own.
std::string pictureNotSavedText(bool japanese, const std::string& detail);

// The detail of a save dialog that failed with its error number (and no description of its own).
std::string saveDialogFailedDetail(bool japanese, int errorNumber);

}  // namespace torvi::graphics
