// Shared procedures: titles, language base, presence tests, whole-file reading, CSV conversion.
#include "frontend/shell/files/file_helpers.h"
#include "frontend/shell/files/shell_error.h"
#include "frontend/shell/files/spaced_line_to_csv.h"
#include "frontend/shell/texts/language_base.h"
#include "frontend/shell/texts/program_title.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace torvi {
namespace {

// Creates or truncates path with the given bytes. The ASSERT returns only from this helper, so a
// failed open is reported but the calling test carries on.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // f is closed when it leaves scope, so the bytes are on disk before the caller looks at the
    // file.
    f.write(bytes);
}

// Modes 0 to 3 give fixed strings around the version; any other mode, negative included, gives
// "NA".
TEST(programTitle, ModesAndUnknownMode) {
    EXPECT_EQ(programTitle(0), "2.3");
    EXPECT_EQ(programTitle(1), "<TORVI Ver2.3>");
    EXPECT_EQ(programTitle(2), "- TORVI Ver2.3 -");
    EXPECT_EQ(programTitle(3), "TORVI Ver2.3");
    EXPECT_EQ(programTitle(7), "NA");
    EXPECT_EQ(programTitle(-1), "NA");
}

// With both options set Japanese wins; with neither the base is 0.
TEST(LanguageBase, FromTheTwoOptions) {
    EXPECT_EQ(languageBaseOf(true, false), kJapaneseBase);
    EXPECT_EQ(languageBaseOf(false, true), kEnglishBase);
    EXPECT_EQ(languageBaseOf(true, true), kJapaneseBase);  // Japanese is tested first
    EXPECT_EQ(languageBaseOf(false, false), 0);
}

// fileExists is true for an empty file and for a folder, and false for an empty name or a path
// under a missing folder.
TEST(fileExists, MissingEmptyFileAndFolder) {
    QTemporaryDir dir;
    const QString empty = dir.filePath("empty.bre");
    writeBytes(empty, {});
    EXPECT_TRUE(fileExists(empty));
    EXPECT_TRUE(fileExists(dir.path()));
    EXPECT_FALSE(fileExists(dir.filePath("missing.bre")));
    EXPECT_FALSE(fileExists(QString()));
    EXPECT_FALSE(fileExists(dir.filePath("missing/inside.bre")));
}

// A relative name is resolved against QDir::currentPath, so once the old directory is back the
// same name is no longer found.
TEST(fileExists, RelativeNameIsTakenInTheCurrentDirectory) {
    QTemporaryDir dir;
    writeBytes(dir.filePath("here.eva"), "x");
    const QString before = QDir::currentPath();
    // The current directory is process-wide. It is put back before the last check so later tests
    // do not run inside a folder removed at the end of this one.
    QDir::setCurrent(dir.path());
    EXPECT_TRUE(fileExists("here.eva"));
    QDir::setCurrent(before);
    EXPECT_FALSE(fileExists("here.eva"));
}

// On success readWholeFile returns the decoded text with line ends untouched. On failure it
// returns the error number as decimal digits: 2 for a missing file, 21 for a folder, the ENOENT
// and EISDIR values on Linux.
TEST(readWholeFile, DecodesCodePage932AndReportsErrorNumber) {
    QTemporaryDir dir;
    const QString path = dir.filePath("report.bre");
    // "層" in code page 932 is 0x91 0x77; lines keep their CR LF.
    writeBytes(path, QByteArray("A \x91\x77\r\nB\r\n"));
    EXPECT_EQ(readWholeFile(path), QString::fromUtf8("A 層\r\nB\r\n"));

    const QString missing = readWholeFile(dir.filePath("missing.bre"));
    EXPECT_EQ(missing, "2");                     // ENOENT, digits only
    EXPECT_EQ(readWholeFile(dir.path()), "21");  // EISDIR
}

// An invalid trail byte must not cut the decoding short: the text on both sides survives. What
// stands in its place is left unchecked.
TEST(readWholeFile, InvalidBytesDoNotLoseTheRest) {
    QTemporaryDir dir;
    const QString path = dir.filePath("odd.bre");
    writeBytes(path, QByteArray("ok \x81\x20 end"));  // a lead byte with an invalid trail byte
    const QString text = readWholeFile(path);
    EXPECT_TRUE(text.startsWith("ok "));
    EXPECT_TRUE(text.endsWith(" end"));
}

// A plain file gives false, but a missing path throws ShellError with number 2, so callers must be
// ready to catch.
TEST(isWritableFolder, FolderFileAndMissingPath) {
    QTemporaryDir dir;
    writeBytes(dir.filePath("f.txt"), "x");
    EXPECT_TRUE(isWritableFolder(dir.path()));
    EXPECT_FALSE(isWritableFolder(dir.filePath("f.txt")));
    try {
        isWritableFolder(dir.filePath("missing"));
        // Reached only when no exception was thrown.
        FAIL() << "a missing path must reach the caller as an error";
    } catch (const ShellError& e) {
        EXPECT_EQ(e.number(), 2);
    }
}

// Both paths are compared in canonical form, so a symbolic link, a trailing separator and ".."
// segments resolve to the same folder. An empty path never matches.
TEST(isSameFolder, ComparesCanonicalPaths) {
    QTemporaryDir dir;
    QDir(dir.path()).mkdir("real");
    QFile::link(dir.filePath("real"), dir.filePath("link"));
    EXPECT_TRUE(isSameFolder(dir.filePath("real"), dir.filePath("link")));
    EXPECT_TRUE(isSameFolder(dir.filePath("real") + "/", dir.filePath("real/../real")));
    EXPECT_FALSE(isSameFolder(dir.filePath("real"), dir.path()));
    EXPECT_FALSE(isSameFolder(dir.filePath("real"), QString()));
    const QString before = QDir::currentPath();
    // Whichever form currentPath gives after entering the folder through the link, it must still
    // match the link's path.
    QDir::setCurrent(dir.filePath("link"));
    EXPECT_TRUE(isSameFolder(QDir::currentPath(), dir.filePath("link")));
    QDir::setCurrent(before);
}

// The second save replaces the first content entirely rather than appending to it. A save into a
// missing folder throws ShellError and leaves no stray file in the existing folder.
TEST(saveFileSafely, ReplacesWholeAndFailureKeepsOldFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("torvi_px.ini");
    saveFileSafely(path, "one\r\n");
    saveFileSafely(path, "two\r\n");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "two\r\n");
    EXPECT_THROW(saveFileSafely(dir.filePath("missing/torvi_px.ini"), "x"), ShellError);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"torvi_px.ini"});
}

// CR LF, a lone LF and a lone CR each end a line. A final line end adds no empty line, but an
// empty line before it is kept. Empty input gives no lines.
TEST(splitFileLines, LineEndsAndLastLine) {
    EXPECT_EQ(splitFileLines(""), QList<QByteArray>{});
    EXPECT_EQ(splitFileLines("a\r\nb\nc"), (QList<QByteArray>{"a", "b", "c"}));
    EXPECT_EQ(splitFileLines("a\r\n\r\n"), (QList<QByteArray>{"a", ""}));
    EXPECT_EQ(splitFileLines("a\rb\r\n"), (QList<QByteArray>{"a", "b"}));
}

struct CsvCase {
    const char* line;
    const char* csv;
};

// Builds exact run lengths of blanks for the tables below.
QString blanks(int n) { return QString(n, QLatin1Char(' ')); }

// Between two fields, a run of m blanks gives 1 + (m - 1) / 12 commas, so 12 blanks give one and
// 13 give two. Leading blanks do not follow that rule and are pinned case by case: 7 and 9 give no
// comma while 8 gives one, and 20 gives two while 21 gives one. A trailing run of 13 gives a
// single comma.
TEST(csvFromSpacedLine, WorkedExamples) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"A B", "A,B"},
        {"A" + blanks(12) + "B", "A,B"},
        {"A" + blanks(13) + "B", "A,,B"},
        {"A" + blanks(24) + "B", "A,,B"},
        {"A" + blanks(25) + "B", "A,,,B"},
        {"A" + blanks(36) + "B", "A,,,B"},
        {"A" + blanks(37) + "B", "A,,,,B"},
        {blanks(3) + "A B ", "A,B"},
        {blanks(7) + "ABC", "ABC"},
        {blanks(8) + "ABC", ",ABC"},
        {blanks(9) + "ABC", "ABC"},
        {blanks(12) + "ABC", "ABC"},
        {blanks(13) + "A", ",A"},
        {blanks(19) + "ABC", ",ABC"},
        {blanks(20) + "ABC", ",,ABC"},
        {blanks(21) + "ABC", ",ABC"},
        {blanks(32) + "ABC", ",,,ABC"},
        {"A" + blanks(13), "A,"},
        {"   <TORVI Ver2.3>", "<TORVI,Ver2.3>"},
        {"", ""},
        {"A", "A"},
        {"AB", "AB"},
    };
    for (const auto& [line, csv] : cases) {
        EXPECT_EQ(csvFromSpacedLine(line), csv) << "line [" << line.toStdString() << "]";
    }
}

TEST(csvFromSpacedLine, BlankOnlyLines) {
    // A line of blanks alone gives an empty result up to 24 blanks and a single comma from 25 to
    // 36.
    for (int m = 1; m <= 24; ++m) EXPECT_EQ(csvFromSpacedLine(blanks(m)), "") << m << " blanks";
    for (int m = 25; m <= 36; ++m) EXPECT_EQ(csvFromSpacedLine(blanks(m)), ",") << m << " blanks";
}

TEST(csvFromSpacedLine, RunLengthsInsideALine) {
    // A run of m blanks gives 1 + (m - 1) / 12 commas.
    for (int m = 1; m <= 40; ++m) {
        const QString csv = csvFromSpacedLine("A" + blanks(m) + "B");
        // Worked values: m = 12 gives 1 + 11/12 = 1 comma, m = 13 gives 2, m = 24 gives 2 and m =
        // 25 gives 3.
        EXPECT_EQ(csv.count(','), 1 + (m - 1) / 12) << m << " blanks";
    }
}

TEST(csvFromSpacedLine, ResultRowGivesOneFieldPerNumber) {
    // A fixed-width result row: every run here is shorter than 13 blanks, so the leading run
    // vanishes and each gap becomes exactly one comma.
    const QString row = "    0.00      0.00      5.00  -1.2345E-02   0.0000E+00  1.0000E+00";
    EXPECT_EQ(csvFromSpacedLine(row), "0.00,0.00,5.00,-1.2345E-02,0.0000E+00,1.0000E+00");
}

TEST(csvFromSpacedLine, OtherSeparatorAndBytes) {
    // The two extra arguments are the character that forms runs and the separator written for
    // them. "A  B" with blank and blank gives "A B", and "x--y" with '-' and ';' gives "x;y".
    EXPECT_EQ(csvFromSpacedLine(QString("A  B"), QLatin1Char(' '), QLatin1Char(' ')), "A B");
    EXPECT_EQ(csvFromSpacedLine(QString("x--y"), QLatin1Char('-'), QLatin1Char(';')), "x;y");
    // Code page 932 bytes: "層" (0x91 0x77) between runs of blanks.
    EXPECT_EQ(csvFromSpacedLine(QByteArray("        \x91\x77  1.0")), QByteArray(",\x91\x77,1.0"));
}

}  // namespace
}  // namespace torvi
