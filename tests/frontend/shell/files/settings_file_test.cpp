// The settings file: what is read back, what the window accepts of it, and the bytes NEXT writes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "frontend/shell/files/settings_file.h"

namespace torvi {
namespace {

// Each case pairs raw file bytes with whether parseSettings should read them and the three values
// it should give. CR LF and LF both end lines, and a last line without a line end still counts.
// The folder line keeps its leading blanks and commas, and numbers may be padded with blanks.
// Out-of-range values are kept unchecked. A number that is not whole ("2.5") still gives a read,
// with 0 in that field. A non-number, an empty number line, fewer than three lines or an empty
// file give no value.
TEST(SettingsFile, ParsesThreeLinesAndRefusesWhatIsNotOneTextAndTwoNumbers) {
    struct Case {
        const char* name;
        QByteArray content;
        // Whether parseSettings should return a value; when false, the remaining fields of the
        // case are not compared.
        bool read;
        QString folder;
        int unit, objective;
    };
    const Case cases[] = {
        {"CR LF", "/data/road\r\n 2 \r\n 1 \r\n", true, "/data/road", 2, 1},
        {"LF and no last line end", "/data/road\n3\n2", true, "/data/road", 3, 2},
        {"comma and leading blanks kept", "  /data/a,b\r\n 1 \r\n 2 \r\n", true, "  /data/a,b", 1, 2},
        {"code page 932 folder", "/data/\x95\xdc\x91\x95\r\n 1 \r\n 1 \r\n", true, QString::fromUtf8("/data/舗装"), 1,
         1},
        {"out of range kept as stored", "/d\r\n 7 \r\n -1 \r\n", true, "/d", 7, -1},
        {"not whole counts as no option", "/d\r\n 2.5 \r\n 1 \r\n", true, "/d", 0, 1},
        {"two lines", "/d\r\n 2 \r\n", false, {}, 0, 0},
        {"not a number", "/d\r\n two \r\n 1 \r\n", false, {}, 0, 0},
        {"empty number", "/d\r\n\r\n 1 \r\n", false, {}, 0, 0},
        {"empty file", "", false, {}, 0, 0},
    };
    // SCOPED_TRACE puts the case name into any failure message, since every case runs the same
    // assertions.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = parseSettings(c.content);
        // ASSERT rather than EXPECT, so a case that should read but does not ends the test before
        // the empty optional s is dereferenced.
        ASSERT_EQ(s.has_value(), c.read);
        if (!c.read) continue;
        EXPECT_EQ(s->folder, c.folder);
        EXPECT_EQ(s->unitSystem, c.unit);
        EXPECT_EQ(s->objective, c.objective);
    }
}

// acceptSettings refuses the whole setting unless the folder is an existing directory. A missing
// path (with or without a trailing separator), a plain file and empty text all give a default
// AcceptedSettings. An out-of-range unit (4) or objective (3) is accepted but replaced by 0, each
// on its own.
TEST(SettingsFile, AcceptsOnlyAnExistingFolderAndOnlyValuesInRange) {
    // QTemporaryDir gives a real folder that exists for the test and is removed with its contents
    // at the end.
    QTemporaryDir dir;
    const QString folder = dir.path();
    const QString file = dir.filePath("plain.txt");
    // An empty file is created so the "a file" case has a path that exists but is not a folder.
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    struct Case {
        const char* name;
        std::optional<StoredSettings> stored;
        AcceptedSettings expected;
    };
    const Case cases[] = {
        {"absent", std::nullopt, {}},
        {"valid", StoredSettings{folder, 2, 1}, {true, folder, 2, 1}},
        {"root", StoredSettings{"/", 3, 2}, {true, "/", 3, 2}},
        {"missing folder", StoredSettings{folder + "/gone", 2, 1}, {}},
        {"missing folder with separator", StoredSettings{folder + "/gone/", 2, 1}, {}},
        {"a file", StoredSettings{file, 2, 1}, {}},
        {"empty folder text", StoredSettings{"", 2, 1}, {}},
        {"unit out of range", StoredSettings{folder, 4, 1}, {true, folder, 0, 1}},
        {"objective out of range", StoredSettings{folder, 1, 3}, {true, folder, 1, 0}},
        {"zeros", StoredSettings{folder, 0, 0}, {true, folder, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const AcceptedSettings a = acceptSettings(c.stored);
        EXPECT_EQ(a.accepted, c.expected.accepted);
        EXPECT_EQ(a.folder, c.expected.folder);
        EXPECT_EQ(a.unitSystem, c.expected.unitSystem);
        EXPECT_EQ(a.objective, c.expected.objective);
    }
}

// The folder is written in code page 932 and each number is padded with one blank on either side,
// every line ending in CR LF. The comma and blank inside the folder text are written unquoted.
TEST(SettingsFile, WritesThreeCrLfLinesThroughATemporaryFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("torvi_px.ini");
    writeSettingsFile(path, QString::fromUtf8("/data/舗装, 2"), 2, 1);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("/data/\x95\xdc\x91\x95, 2\r\n 2 \r\n 1 \r\n"));
    f.close();
    // Only the target name may remain: the temporary file the write goes through must not be left
    // beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"torvi_px.ini"});
    // Read back as written.
    const auto back = readSettingsFile(path);
    // The reader must turn the code page 932 bytes back into the same folder text, comma and blank
    // included.
    ASSERT_TRUE(back);
    EXPECT_EQ(back->folder, QString::fromUtf8("/data/舗装, 2"));

    // A folder without a code page 932 form, or a folder that cannot be written, fails and leaves the
    // old file whole.
    EXPECT_ANY_THROW(writeSettingsFile(path, QString::fromUtf8("/data/\U0001F600"), 1, 1));
    // A target inside a missing folder must throw as well.
    EXPECT_ANY_THROW(writeSettingsFile(dir.filePath("missing/torvi_px.ini"), "/d", 1, 1));
    // f was closed after the first read, so it can be opened again. The bytes must equal the first
    // write exactly: neither failing write may have truncated or replaced the file.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("/data/\x95\xdc\x91\x95, 2\r\n 2 \r\n 1 \r\n"));
}

// nextAllowed requires both values to be nonzero and the unit not to exceed 3. routeOfObjective
// maps 1 to Analysis, 2 to GraphicsData and 0 to None.
TEST(SettingsFile, NextLeadsSomewhereOnlyWithBothChoices) {
    EXPECT_TRUE(nextAllowed(1, 1));
    EXPECT_TRUE(nextAllowed(3, 2));
    EXPECT_FALSE(nextAllowed(0, 1));
    EXPECT_FALSE(nextAllowed(2, 0));
    EXPECT_FALSE(nextAllowed(4, 1));
    EXPECT_EQ(routeOfObjective(1), NextWindow::Analysis);
    EXPECT_EQ(routeOfObjective(2), NextWindow::GraphicsData);
    EXPECT_EQ(routeOfObjective(0), NextWindow::None);
}

}  // namespace
}  // namespace torvi
