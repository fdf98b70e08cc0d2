#include "frontend/shell/files/settings_file.h"

#include <QFile>
#include <QFileInfo>
#include <charconv>
#include <cmath>
#include <limits>

#include "frontend/shell/files/cp932_text.h"
#include "frontend/shell/files/file_helpers.h"
#include "frontend/shell/files/shell_error.h"

namespace torvi {

namespace {

// A whole number written with blanks around it, read without the locale. A number that is not whole
// or does not fit an int gives 0, which no option has.
std::optional<int> parseStoredNumber(const QByteArray& line) {
    const QByteArray t = line.trimmed();
    if (t.isEmpty()) return std::nullopt;
    const char* first = t.constData();
    const char* last = first + t.size();
    // from_chars accepts no leading '+', so one is skipped here: " +2 " reads as 2.
    if (*first == '+') ++first;
    double value = 0;
    const auto [end, ec] = std::from_chars(first, last, value);
    // Trailing text such as "2x", or an infinity or NaN, gives nothing, and that rejects the whole
    // file.
    if (ec != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    // "2.5" or "1e12" is a number but no usable option, so it becomes 0, which acceptSettings
    // treats as none chosen.
    if (value != std::floor(value) || std::fabs(value) > std::numeric_limits<int>::max()) return 0;
    return static_cast<int>(value);
}

}  // namespace

std::optional<StoredSettings> parseSettings(const QByteArray& content) {
    const QList<QByteArray> lines = splitFileLines(content);
    // Lines after the third are ignored.
    if (lines.size() < 3) return std::nullopt;
    const std::optional<QString> folder = fromCp932(lines[0]);
    const std::optional<int> unit = parseStoredNumber(lines[1]);
    const std::optional<int> objective = parseStoredNumber(lines[2]);
    if (!folder || !unit || !objective) return std::nullopt;
    return StoredSettings{*folder, *unit, *objective};
}

std::optional<StoredSettings> readSettingsFile(const QString& path) {
    if (!fileExists(path)) return std::nullopt;
    QByteArray content;
    if (readFileContent(path, content) != 0) return std::nullopt;
    return parseSettings(content);
}

AcceptedSettings acceptSettings(const std::optional<StoredSettings>& stored) {
    AcceptedSettings a;
    // A missing, empty or non-folder path rejects everything, the numbers included.
    if (!stored || stored->folder.isEmpty() || !QFileInfo(stored->folder).isDir()) return a;
    a.accepted = true;
    a.folder = stored->folder;
    a.unitSystem = stored->unitSystem >= 1 && stored->unitSystem <= 3 ? stored->unitSystem : 0;
    a.objective = stored->objective >= 1 && stored->objective <= 2 ? stored->objective : 0;
    return a;
}

std::optional<QByteArray> settingsFileBytes(const QString& folder, int unitSystem, int objective) {
    const std::optional<QByteArray> line1 = toCp932(folder);
    if (!line1) return std::nullopt;
    // Each number is padded with one blank on each side: 2 becomes " 2 ".
    auto number = [](int n) { return QByteArray(" ") + QByteArray::number(n) + QByteArray(" "); };
    return joinLinesCrLf({*line1, number(unitSystem), number(objective)});
}

void writeSettingsFile(const QString& path, const QString& folder, int unitSystem, int objective) {
    const std::optional<QByteArray> bytes = settingsFileBytes(folder, unitSystem, objective);
    if (!bytes) {
        // The folder cannot be encoded, so nothing is written and the old file stays as it was.
        throw ShellError(
            0, QStringLiteral("TORVI_WIN.InitialSettingWindow"),
            QStringLiteral("The folder name has a character that the settings file cannot hold: ") + folder);
    }
    saveFileSafely(path, *bytes);
}

}  // namespace torvi
