#include "frontend/data_entry/run_files.h"

#include <algorithm>
#include <system_error>

#include "frontend/data_entry/file_name_form.h"

namespace torvi::data_entry {

RunResultFiles runResultFiles(const std::string& resultsName, const std::string& principalName) {
    return {resultsName, principalName, csvCopyName(resultsName), csvCopyName(principalName)};
}

std::vector<std::string> filesToDeleteBeforeRun(const std::string& inputName, const RunResultFiles& files) {
    std::vector<std::string> names;
    for (const std::string& name : {files.results, files.principal, files.resultsCsv, files.principalCsv}) {
        if (name.empty() || name == inputName) continue;
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    return names;
}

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
