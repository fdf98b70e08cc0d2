#include "frontend/data_entry/run_files.h"

#include <system_error>

namespace torvi::data_entry {

WriteReport deleteFilesBeforeRun(const std::filesystem::path& workingFolder, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        const std::filesystem::path file = workingFolder / name;
        std::error_code error;
        std::filesystem::remove(file, error);
        if (!error) continue;
        // A file that is not there has nothing to delete, even where nothing can be deleted (a
        // read-only file system answers so before it looks for the name).
        std::error_code missing;
        if (std::filesystem::symlink_status(file, missing).type() == std::filesystem::file_type::not_found) continue;
        return {false, file.string() + ": " + error.message(), error.value()};
    }
    return {true, {}};
}

}  // namespace torvi::data_entry
