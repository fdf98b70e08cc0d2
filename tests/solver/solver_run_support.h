// Runs a solver program in a temporary copy of a fixture folder, and reads its reports back.
#pragma once

#include <gtest/gtest.h>

#include "protocol/line_split.h"
#include "protocol/run_parameter_file.h"
#include "tests/solver/program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace torvi::test {

namespace fs = std::filesystem;

inline std::string readBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

struct RunResult {
    int exitStatus = -1;  // -1 when ended by a signal
    int signal = 0;
    std::string out, err;
};

// A temporary working folder holding a copy of one fixture folder.
class RunFolder {
public:
    explicit RunFolder(const std::string& fixture) {
        std::string pattern = (fs::temp_directory_path() / "torvi-run-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
        base_ = pattern;
        dir_ = base_ / "work";
        fs::create_directory(dir_);
        fs::copy(fs::path(TORVI_FIXTURES_DIR) / fixture, dir_, fs::copy_options::recursive);
        fs::permissions(base_, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    }
    ~RunFolder() {
        std::error_code ec;
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(base_, ec);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const fs::path& dir() const { return dir_; }
    fs::path operator/(const std::string& name) const { return dir_ / name; }
    bool exists(const std::string& name) const { return fs::exists(dir_ / name); }
    std::string read(const std::string& name) const { return readBytes(dir_ / name); }
    void write(const std::string& name, const std::string& bytes) const { writeBytes(dir_ / name, bytes); }

    // The run parameter file as the front-end writes it.
    void initialFile(int language, int unitSystem, const std::string& inputName, bool grid = false) const {
        write(kRunParameterFile,
              runParameterFileBytes(language, unitSystem, inputName, grid ? kGridRunInputLabel : kPointRunInputLabel));
    }

    // Replaces line `number` (from 1) of a CR LF file.
    void replaceLine(const std::string& name, int number, const std::string& text) const {
        std::string bytes = read(name);
        std::size_t start = 0;
        for (int i = 1; i < number; ++i) start = bytes.find("\r\n", start) + 2;
        const std::size_t end = bytes.find("\r\n", start);
        bytes.replace(start, end - start, text);
        write(name, bytes);
    }

    // Every name in the folder.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(dir_)) out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

    // Runs build/bin/<program> with no arguments in the folder, standard input from /dev/null.
    // childSetup runs in the child just before the program starts.
    RunResult run(const std::string& program, const std::function<void()>& childSetup = {}) const {
        const fs::path outFile = base_ / "stdout", errFile = base_ / "stderr";
        const ProgramEnd end = runProgram(program, dir_, outFile, errFile, childSetup);
        RunResult r;
        r.exitStatus = end.exitStatus;
        r.signal = end.signal;
        r.out = readBytes(outFile);
        r.err = readBytes(errFile);
        return r;
    }

private:
    fs::path base_, dir_;
};

// Lines of a report (CR LF), without their line ends.
inline std::vector<std::string> reportLines(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string_view line : torvi::splitLines(text)) out.emplace_back(line);
    return out;
}

// Lines of a text whose every line must end in CR LF (a failure where one does not), without their line ends.
inline std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> out;
    for (const std::string_view line : torvi::splitLines(text)) {
        const std::size_t end = static_cast<std::size_t>(line.data() - text.data()) + line.size();
        EXPECT_EQ(text.compare(end, 2, "\r\n"), 0) << "line " << out.size() + 1 << " does not end in CR LF";
        out.emplace_back(line);
    }
    return out;
}

// A number of a report field; a three-digit exponent stands without its E ("1.0000+100").
inline double reportNumber(std::string_view field) {
    while (!field.empty() && field.front() == ' ') field.remove_prefix(1);
    std::string s(field);
    const auto sign = s.find_first_of("+-", 1);
    if (sign != std::string::npos && s[sign - 1] != 'E') s.insert(sign, "E");
    double v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    EXPECT_TRUE(res.ec == std::errc() && res.ptr == s.data() + s.size()) << "not a number: [" << s << "]";
    return v;
}

inline std::vector<double> blankSeparatedNumbers(const std::string& line) {
    std::vector<double> out;
    std::istringstream in(line);
    for (std::string field; in >> field;) out.push_back(reportNumber(field));
    return out;
}

using ResultRow = std::array<double, 18>;

// The result rows of a results file: the lines after the second title and its two header lines.
inline std::vector<ResultRow> resultRows(const std::string& text) {
    const auto lines = reportLines(text);
    int titles = 0;
    std::size_t i = 0;
    for (; i < lines.size() && titles < 2; ++i) titles += lines[i].rfind("   ===", 0) == 0;
    std::vector<ResultRow> rows;
    for (i += 2; i < lines.size(); ++i) {
        const auto numbers = blankSeparatedNumbers(lines[i]);
        EXPECT_EQ(numbers.size(), 18u) << lines[i];
        ResultRow row{};
        for (std::size_t k = 0; k < 18 && k < numbers.size(); ++k) row[k] = numbers[k];
        rows.push_back(row);
    }
    return rows;
}

// One point block of a principal-values file.
struct PointBlock {
    std::array<double, 3> xyz{};
    std::array<double, 3> stress{}, strain{};
    std::array<std::array<double, 3>, 3> direction{};
    double energy = 0;
    std::array<double, 3> shear{}, gamma{}, normal{};
    std::array<std::array<double, 3>, 3> first{}, second{};
};

inline std::vector<PointBlock> pointBlocks(const std::string& text) {
    std::vector<PointBlock> out;
    int principalRow = 0, shearRow = 0;
    for (const std::string& line : reportLines(text)) {
        if (line.size() == 59 && line.rfind(std::string(31, ' '), 0) == 0) {
            out.emplace_back();
            for (int c = 0; c < 3; ++c) out.back().xyz[c] = reportNumber(line.substr(31 + 10 * c, 8));
            principalRow = shearRow = 0;
        } else if (!out.empty() && line.size() == 59 && line.rfind("     ", 0) == 0) {
            auto& b = out.back();
            const int k = principalRow++;
            b.stress[k] = reportNumber(line.substr(7, 12));
            b.strain[k] = reportNumber(line.substr(20, 12));
            for (int c = 0; c < 3; ++c) b.direction[k][c] = reportNumber(line.substr(34 + 9 * c, 7));
        } else if (!out.empty() && line.size() == 101) {
            auto& b = out.back();
            const int k = shearRow++;
            b.shear[k] = reportNumber(line.substr(7, 12));
            b.gamma[k] = reportNumber(line.substr(20, 12));
            for (int c = 0; c < 3; ++c) b.first[k][c] = reportNumber(line.substr(34 + 9 * c, 7));
            b.normal[k] = reportNumber(line.substr(62, 12));
            for (int c = 0; c < 3; ++c) b.second[k][c] = reportNumber(line.substr(76 + 9 * c, 7));
        } else if (!out.empty() && (line.size() == 31 || line.size() == 32) && line[line.size() - 9] == '.') {
            out.back().energy = reportNumber(line.substr(line.size() - 12));
        }
    }
    return out;
}

}  // namespace torvi::test
