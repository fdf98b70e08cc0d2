/*
 * Decides whether a file chosen in the open dialog may be read, returning 0 or the text id of its
 * refusal.
 */
#include "frontend/data_entry/file_choice.h"

#include <system_error>

#include "frontend/data_entry/text_ids.h"

namespace torvi::data_entry {

int chosenFileRefusal(const std::filesystem::path& chosenFile, const std::filesystem::path& workingFolder) {
    std::error_code error;
    // The parent folder of the absolute path is made canonical, so that relative forms and ".."
    // parts of the same folder compare equal to the working folder.
    const std::filesystem::path chosenFolder =
        std::filesystem::weakly_canonical(std::filesystem::absolute(chosenFile, error).parent_path(), error);
    if (error) return text::kUseDataFromDesignatedFolder;
    const std::filesystem::path working = std::filesystem::weakly_canonical(workingFolder, error);
    // The folder test comes first, so a missing file in a wrong folder gets the designated-folder
    // message, not the missing-file one.
    if (error || chosenFolder != working) return text::kUseDataFromDesignatedFolder;
    if (!std::filesystem::is_regular_file(chosenFile, error)) return text::kInputFileMissingOrEmpty;
    const auto size = std::filesystem::file_size(chosenFile, error);
    // A file whose size cannot be read is treated like an empty one.
    if (error || size == 0) return text::kInputFileMissingOrEmpty;
    return 0;
}

}  // namespace torvi::data_entry
