#include "solver/input/input_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "solver/text/cp932.h"

namespace torvi {

const char* programName(SolverBuild build) { return build == SolverBuild::Grid ? "TORVI_PX22" : "TORVI_PX12"; }

std::optional<std::string> readInputFile(const std::filesystem::path& folder, const std::string& name,
                                         InputFileFailure& failure) {
    failure = {name, ""};
    if (name.empty()) {
        failure.what = "no file name given";
        return std::nullopt;
    }
    const std::filesystem::path path = folder / std::filesystem::path(name);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        failure.what = std::string("cannot be opened for reading: ") + std::strerror(errno);
        return std::nullopt;
    }
    std::string content;
    char buffer[65536];
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, file.get());
        content.append(buffer, n);
        if (n < sizeof buffer) break;
    }
    if (std::ferror(file.get())) {
        failure.what = std::string("cannot be read: ") + std::strerror(errno);
        return std::nullopt;
    }
    return content;
}

void reportFileFailure(std::ostream& errors, SolverBuild build, const InputFileFailure& failure) {
    const std::string shown = cp932ToUtf8(failure.file).value_or(failure.file);
    errors << programName(build) << ": \"" << shown << "\": " << failure.what << '\n';
    errors.flush();
}

}  // namespace torvi
